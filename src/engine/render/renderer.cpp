/*
 * Builds each frame as one mesh and hands it to the target. The atlas and the mesh are made ready
 * first, then a painter fills the mesh with the scene and, if asked, the components' marks on top.
 * A system in the world counts scene changes, which tells the renderer when to empty the atlas.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/fill_count.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/world.hpp"

namespace cinder {
namespace {

class PaintedMarks final : public Marks {
public:
    explicit PaintedMarks(Painter& with) : painter(with) {}

    void line(Vec2 from, Vec2 to, Colour colour) override { painter.line(from, to, 1.5f, colour); }

    // Drawn as 36 chords of 10 degrees; the last runs from 350 to 360 and closes the ring.
    void circle(Vec2 centre, float radius, Colour colour) override {
        constexpr int step = 10;
        const auto at = [&](int angle) { return centre + direction(static_cast<float>(angle)) * radius; };
        for (int angle = 0; angle < 360; angle += step)
            line(at(angle), at(angle + step), colour);
    }

private:
    Painter& painter;
};

Pixel opaque(Colour colour) {
    const auto channel = [](float value) {
        // Clamped first, as a float that does not fit a byte has no defined conversion. The 0.5
        // rounds to the nearest: 0.5 gives 127.5, then 128.
        return static_cast<std::uint8_t>(glm::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
    };
    return {channel(colour.r), channel(colour.g), channel(colour.b), 255};
}

} // namespace

struct Renderer::SceneWatch : System {
    void beginFrame() override { started = true; }
    void sceneChanged() override {
        started = false;
        ++count;
    }

    bool started = true;
    // A count and not a flag, so that `draw` can compare it with `drawnScene`: several changes
    // between two draws clear the atlas once.
    int count = 0;
};

Renderer::Renderer(World& of, Target& on) : world(of), target(on), scenes(of.get<SceneWatch>()), atlas(of, on) {}

bool Renderer::sceneHasStarted() const {
    return scenes.started;
}

void Renderer::draw() {
    const Screen& screen = world.get<Screen>();
    const Camera* camera = Camera::main(world);
    // Nobody notices the cost of fresh pages here, as they would if the last scene's pictures filled them in a fight.
    if (std::exchange(drawnScene, scenes.count) != scenes.count)
        atlas.clear();
    atlas.beginFrame(screen.size);
    mesh.clear();

    Painter painter{atlas, mesh, screen.box()};
    std::vector<std::string> names;
    painter.naming = counting && counting->detailed ? &names : nullptr;
    world.get<DrawOrder>().drawScene(painter, world.root(), camera ? std::optional{camera->view()} : std::nullopt);
    // Marks are placed through the camera's view, so without a camera there are none.
    if (outlines && camera) {
        painter.enter(camera->view());
        PaintedMarks marks{painter};
        for (Component* component : world.root().findAllWithin<Component>())
            if (component->live())
                component->guarded([&] { component->drawMarks(marks); });
    }
    // Finished before it is counted and drawn, so that both work on the same batches.
    mesh.finish(screen.size, room);
    if (counting)
        counting->add(mesh, names);
    target.draw(glm::ivec2{screen.size}, opaque(camera ? camera->background : Camera::defaultBackground), mesh);
}

} // namespace cinder
