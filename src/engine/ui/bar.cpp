/*
 * Keeps a bar's number in a shared `Gauge`, which outlives the bar for any `BarRef` and updates
 * the image while the bar exists.
 */
#include "engine/ui/bar.hpp"

#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"

namespace cinder {

void Gauge::clamp() {
    // The minimum is applied last, so it wins: 5 with minimum 10 and maximum 0 becomes 10.
    value_ = std::max(min_, std::min(value_, max_));
}

void Gauge::set(float value, float min, float max) {
    const float before = std::exchange(value_, value);
    min_ = min;
    max_ = max;
    clamp();
    if (!bar)
        return;
    bar->showGauge();
    // Compared after clamping: setting 3 on a full 0 to 1 bar traces nothing.
    if (value_ != before && bar->world().tracer)
        bar->world().trace("bar", bar->object(), fmt::format("{}", value_));
}

void Bar::describe(Kind<Bar>& kind) {
    kind.field("value", [](Bar& bar) -> float& { return bar.gauge->value_; });
    kind.field("min", [](Bar& bar) -> float& { return bar.gauge->min_; });
    kind.field("max", [](Bar& bar) -> float& { return bar.gauge->max_; });
    kind.optional("fill", &Bar::fill);
}

void Bar::loaded() {
    gauge->bar = this;
    gauge->clamp();
    showGauge();
}

void Bar::showGauge() {
    if (fill)
        fill->setFill(gauge->share());
}

void read(const Source& source, BarRef& out) {
    Ref<Bar> bar;
    read(source, bar);
    out = *bar;
}

} // namespace cinder
