#include "engine/render/window.hpp"

#include "engine/render/bitmap_target.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace cinder {
namespace {

using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

template <class T>
T* made(T* thing, std::string_view what) {
    if (!thing)
        throw std::runtime_error{fmt::format("cannot make {}: {}", what, SDL_GetError())};
    return thing;
}

Texture makeTexture(SDL_Renderer* renderer, int width, int height) {
    return {
        made(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height), "a texture"),
        SDL_DestroyTexture};
}

void upload(const Texture& texture, glm::ivec2 topLeft, const Bitmap& bitmap) {
    const SDL_Rect area{topLeft.x, topLeft.y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(texture.get(), &area, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
}

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class CardTarget final : public Target {
public:
    explicit CardTarget(SDL_Renderer* with) : renderer(with) {}

    void addPage(int size) override {
        int spareSize = 0;
        if (!spare.empty() && SDL_QueryTexture(spare.back().get(), nullptr, nullptr, &spareSize, nullptr) == 0 &&
            spareSize == size) {
            pages.push_back(std::move(spare.back()));
            spare.pop_back();
            return;
        }
        SDL_Texture* page = pages.emplace_back(makeTexture(renderer, size, size)).get();
        SDL_SetTextureBlendMode(page, premultipliedBlending());
        SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
    }
    /// The driver frees a texture only once the frames that read it are done. So a fresh start would hold its old
    /// pages and its new ones at once, and the old are written over instead.
    void removePages() override { std::ranges::move(pages, std::back_inserter(spare)), pages.clear(); }
    void write(int page, glm::ivec2 topLeft, const Bitmap& bitmap) override { upload(pages[page], topLeft, bitmap); }

    void draw(glm::ivec2 /*size*/, Pixel background, const Mesh& mesh) override {
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
        SDL_RenderClear(renderer);
        constexpr int stride = sizeof(Mesh::Vertex);
        for (const Mesh::Batch& batch : mesh.batches) {
            const Mesh::Vertex& first = mesh.vertices[batch.firstVertex];
            const bool plain = batch.page == Mesh::Batch::plain;
            if (!batch.blended)
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_RenderGeometryRaw(renderer, plain ? nullptr : pages[batch.page].get(), &first.position.x, stride,
                                  reinterpret_cast<const SDL_Color*>(&first.colour), stride,
                                  plain ? nullptr : &first.onPage.x, stride, batch.vertexCount,
                                  &mesh.indices[batch.firstIndex], batch.indexCount, sizeof(int));
            if (!batch.blended)
                SDL_SetRenderDrawBlendMode(renderer, premultipliedBlending());
        }
        spare.clear();
    }

private:
    SDL_Renderer* renderer;
    std::vector<Texture> pages, spare;
};

/// For a machine without a graphics driver: slow, but it looks the same.
class CopyingTarget final : public BitmapTarget {
public:
    explicit CopyingTarget(SDL_Renderer* with) : renderer(with) {}

    void draw(glm::ivec2 size, Pixel background, const Mesh& mesh) override {
        BitmapTarget::draw(size, background, mesh);
        const Texture texture = makeTexture(renderer, size.x, size.y);
        upload(texture, {0, 0}, bitmap());
        SDL_RenderCopy(renderer, texture.get(), nullptr, nullptr);
    }

private:
    SDL_Renderer* renderer;
};

/// Mesa's software rasteriser, which draws where there is no graphics card, starts a thread for each core, and the
/// game's thread wakes each of them several times a frame. Four keep up with a frame at 1280x720 and cost that thread
/// a fifth less. The rasteriser reads this when the window is made, and nothing else reads it.
constexpr const char* rasteriserThreads = "LP_NUM_THREADS";
constexpr int fewestRasteriserThreads = 4;

} // namespace

Window::Video::Video() {
    // Unless the player has said how many.
    if (!std::getenv(rasteriserThreads))
        settingThreads = setenv(rasteriserThreads,
                                std::to_string(std::min(SDL_GetCPUCount(), fewestRasteriserThreads)).c_str(), 0) == 0;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error{fmt::format("cannot open a display: {}", SDL_GetError())};
    // With no display SDL falls back on drawing for nobody, and the game would seem to hang.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view{SDL_GetCurrentVideoDriver()} == "offscreen") {
        SDL_Quit();
        throw std::runtime_error{"cannot open a display"};
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, Vec2 size)
    : window(
          made(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               "a window"),
          SDL_DestroyWindow),
      renderer(made(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "a renderer"),
               SDL_DestroyRenderer) {
    // Made, so no longer needed, and kept from what the game starts, such as a browser.
    if (std::exchange(video.settingThreads, false))
        unsetenv(rasteriserThreads);
    SDL_SetWindowMinimumSize(window.get(), 64, 64);
    if (SDL_SetRenderDrawBlendMode(renderer.get(), premultipliedBlending()) == 0)
        target_ = std::make_unique<CardTarget>(renderer.get());
    else
        target_ = std::make_unique<CopyingTarget>(renderer.get());
}

void Window::present() {
    SDL_RenderPresent(renderer.get());
}

Vec2 Window::size() const {
    glm::ivec2 pixels{0};
    SDL_GetRendererOutputSize(renderer.get(), &pixels.x, &pixels.y);
    return glm::max(pixels, 1);
}

bool Window::minimised() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

double Window::keepRate(int framesPerSecond) {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    const int displayRate = mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    const bool follow = framesPerSecond <= 0 || std::abs(framesPerSecond - displayRate) <= 1;
    if (std::exchange(synchronised, follow) != follow)
        SDL_RenderSetVSync(renderer.get(), follow);
    return 1.0 / (follow ? displayRate : framesPerSecond);
}

} // namespace cinder
