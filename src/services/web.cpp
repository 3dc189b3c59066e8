#include "services/web.hpp"

#include <curl/curl.h>

namespace cinder {
namespace {

/// One transfer on curl's multi interface, advanced a little at each poll.
class CurlRequest final : public WebRequest {
public:
    CurlRequest(const std::string& url, std::chrono::milliseconds timeout) {
        CURL* handle = transfer.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 8L);
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle, CURLOPT_USERAGENT, "Cinderfront");
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &discard);
        // Otherwise giving up waits for a name look-up that hangs, and the frame waits with it.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        if (curl_multi_add_handle(driver.get(), handle) != CURLM_OK)
            state = State::Failed;
    }

    ~CurlRequest() override { curl_multi_remove_handle(driver.get(), transfer.get()); }

    State poll() override {
        if (state != State::Pending)
            return state;
        int remaining = 0;
        if (curl_multi_perform(driver.get(), &remaining) != CURLM_OK)
            state = State::Failed;
        else if (const CURLMsg* done = curl_multi_info_read(driver.get(), &remaining))
            state = done->data.result == CURLE_OK ? State::Answered : State::Failed;
        return state;
    }

private:
    static std::size_t discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

    // The transfer comes first because making one also sets the library up.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{curl_multi_init(), curl_multi_cleanup};
    State state = State::Pending;
};

} // namespace

std::unique_ptr<WebRequest> CurlWeb::get(const std::string& url) {
    return std::make_unique<CurlRequest>(url, timeout);
}

} // namespace cinder
