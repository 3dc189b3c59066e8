/*
 * Three ways to browse the children of an object, one at a time. The first steps by its two
 * buttons and stops at the ends, the second snaps a scroll bar to the nearest item on each frame,
 * and the third wraps round by keys or buttons. The first two read the children afresh whenever
 * they act, but the third keeps the list that it took at its start.
 */
#include "engine/input/input.hpp"
#include "engine/scene/kind.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "frontend/frontend_kinds.hpp"

namespace cinder::frontend {
namespace {

/// Shows one of its children at a time, between a previous and a next button.
class CarSelect : public Component {
public:
    static void describe(Kind<CarSelect>& kind) {
        kind.field("previousButton", &CarSelect::previousButton)
            .field("nextButton", &CarSelect::nextButton)
            .handler("ChageCar", &CarSelect::changeCar);
    }

private:
    void changeCar(int change) {
        currentCar += change;
        // The buttons close at the ends, so steps of one stay in range: with 4 children, index 0
        // closes the previous button and index 3 the next.
        const auto& cars = object().children();
        previousButton->interactable = currentCar != 0;
        nextButton->interactable = currentCar != std::ssize(cars) - 1;
        for (std::size_t i = 0; i < cars.size(); ++i)
            cars[i]->setActive(static_cast<int>(i) == currentCar);
    }

    Ref<Button> previousButton, nextButton;
    int currentCar = 0;
};

// A scale of 1 leaves the items behind at their normal size, so that only the front one changes.
struct CarouselRow {
    std::string_view name;
    float otherScale; ///< Of the items that are not in front.
};

constexpr CarouselRow carousels[] = {{"SwipeMenu", 0.9f}, {"SwipeMenu2", 1}};

/// Snaps a scroll bar to the child nearest to where it was let go, and makes that child larger.
class Carousel : public Component {
public:
    explicit Carousel(const CarouselRow& from) : row(from) {}
    static void describe(Kind<Carousel>& kind, const CarouselRow&) { kind.field("scrollbar", &Carousel::scrollbar); }

    void frame(float) override {
        const auto& items = object().children();
        const Input& input = world().get<Input>();
        const bool held = input.pointerHeld();
        // Remembers where the bar was last held. The snap aims from this and not from the bar's
        // present value, so its own movement can't change the target. It begins at 0, which puts
        // the first item in front.
        if (held)
            heldAt = scrollbar->value();
        // One item has no gap to its neighbour, and the division below would be by zero.
        if (items.size() < 2)
            return;

        // The items lie evenly from 0 to 1: 5 of them are 0.25 apart, at 0, 0.25, 0.5, 0.75 and 1.
        const float apart = 1.0f / static_cast<float>(items.size() - 1);
        // The snapping would undo the list's own answer to the mouse wheel.
        for (const Input::Event& event : input.events())
            if (event.type == Input::Event::Type::wheel)
                heldAt = glm::clamp(heldAt - event.notches * apart, 0.0f, 1.0f);

        for (std::size_t front = 0; front < items.size(); ++front) {
            const float place = apart * static_cast<float>(front);
            // An item is in front when the bar was let go within half a gap of it. With 5 items
            // and a value of 0.6, that is the one at 0.5, as 0.1 is less than 0.125.
            if (std::abs(heldAt - place) >= apart / 2)
                continue;
            // While held, the bar is left to the pointer and only the sizes change. After that
            // each frame covers a tenth of what remains, as from 0.6 to 0.59 on the way to 0.5.
            if (!held)
                scrollbar->setValue(glm::mix(scrollbar->value(), place, 0.1f));
            for (std::size_t i = 0; i < items.size(); ++i)
                items[i]->setScale(glm::mix(items[i]->scale(), Vec2{i == front ? 1.2f : row.otherScale}, 0.11f));
        }
    }

private:
    const CarouselRow& row;
    Ref<ScrollBar> scrollbar;
    float heldAt = 0;
};

/// Cycles through the children of a container, by the arrow keys or by buttons, and names the one that is shown.
class ModelPreview : public Component {
public:
    static void describe(Kind<ModelPreview>& kind) {
        kind.field("modelContainer", &ModelPreview::modelContainer)
            .field("currentModelName", &ModelPreview::currentModelName)
            .field("modelIndex", &ModelPreview::modelIndex)
            .handler("NextModel", [](ModelPreview& self) { self.step(1); })
            .handler("PrevModel", [](ModelPreview& self) { self.step(-1); });
    }

    void loaded() override {
        // An empty container fails here too, since an index of 0 isn't below a count of 0.
        if (modelIndex < 0 || modelIndex >= std::ssize(modelContainer->children()))
            throw ContentError{"modelContainer: it has no child to begin with"};
    }

    void start() override {
        for (const auto& child : modelContainer->children())
            models.emplace_back(*child);
        // A step of 0 shows and names the first model without moving on. Steps touch only the old
        // and the new model, so the others must begin hidden.
        step(0);
    }

    void frame(float) override {
        const Input& input = world().get<Input>();
        if (input.pressed(Key::right))
            step(1);
        if (input.pressed(Key::left))
            step(-1);
    }

private:
    void step(int by) {
        const int count = static_cast<int>(models.size());
        // The list is empty until start has filled it, and the remainder below can't be taken by
        // zero.
        if (count == 0)
            return;
        activeModel().hide();
        // Adding the count keeps the sum from going negative, where the remainder would be
        // negative too. With 4 models, a step back from 0 gives 3, and a step on from 3 gives 0.
        modelIndex = (modelIndex + by + count) % count;
        activeModel().show();
        currentModelName->setText(activeModel().name());
    }
    Object& activeModel() const { return *models[static_cast<std::size_t>(modelIndex)]; }

    Ref<Object> modelContainer;
    Ref<Text> currentModelName;
    std::vector<Ref<Object>> models;
    int modelIndex = 0;
};

} // namespace

void addShowcase(Kinds& kinds) {
    kinds.add<CarSelect>("CarSelect");
    kinds.addFamily<Carousel>(carousels);
    kinds.add<ModelPreview>("ModelPreview");
}

} // namespace cinder::frontend
