#pragma once

#include <functional>
#include <vector>

namespace cinder {

struct Source;

/// A field for what a button, an animation event or a shown object does: public handlers to call, objects to show or
/// hide, components to switch. Running it does each in turn; a target that is gone throws `MissingReference`.
class Calls {
public:
    void operator()() const;
    bool empty() const { return calls.empty(); }
    void add(std::function<void()> call) { calls.push_back(std::move(call)); }

private:
    std::vector<std::function<void()>> calls;
};

void read(const Source& source, Calls& out);

} // namespace cinder
