#pragma once

#include "engine/scene/fields.hpp"

namespace cinder {

class Bar;
class Image;

/// A number that stays within a range. While the range is the wrong way round, it is the minimum.
class Gauge {
public:
    float value() const { return value_; }
    float min() const { return min_; }
    float max() const { return max_; }
    /// From 0 at the minimum to 1 at the maximum.
    float share() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

    void setValue(float value) { set(value, min_, max_); }
    void setMin(float min) { set(value_, min, max_); }
    void setMax(float max) { set(value_, min_, max); }

    /// The bar that shows it, while that exists.
    const Ref<Bar>& widget() const { return bar; }

private:
    friend class Bar;

    void set(float value, float min, float max);
    void clamp();

    float value_ = 0, min_ = 0, max_ = 1;
    Ref<Bar> bar;
};

/// Shows a gauge by filling an image. It works whether it is shown or not, and a new value is traced as `bar`.
class Bar : public Component {
public:
    static void describe(Kind<Bar>& kind);

    float value() const { return gauge->value(); }
    float min() const { return gauge->min(); }
    float max() const { return gauge->max(); }
    void setValue(float value) { gauge->setValue(value); }
    void setMin(float min) { gauge->setMin(min); }
    void setMax(float max) { gauge->setMax(max); }

    void loaded() override;

private:
    friend class BarRef;
    friend class Gauge;

    void showGauge();

    std::shared_ptr<Gauge> gauge = std::make_shared<Gauge>();
    Ref<Image> fill;
};

/// A field that refers to a bar, and goes on reading and writing its value once its object has been removed:
/// `slider->value()`, `slider->setValue(10)`. Using one that was never set throws `MissingReference`.
class BarRef {
public:
    BarRef() = default;
    BarRef(Bar& bar) : gauge(bar.gauge) {}

    explicit operator bool() const { return gauge != nullptr; }

    Gauge& operator*() const {
        if (!gauge)
            throwMissingReference();
        return *gauge;
    }
    Gauge* operator->() const { return &**this; }

private:
    std::shared_ptr<Gauge> gauge;
};

template <>
inline constexpr bool mustBeSet<BarRef> = true;

void read(const Source& source, BarRef& out);

} // namespace cinder
