#pragma once

#include "engine/render/atlas.hpp"
#include "engine/render/hiding.hpp"
#include "engine/render/target.hpp"

namespace cinder {

struct FillCount;

/// Draws a world's frames on a target, at the size of its `Screen`. A world that has none pays nothing for pictures.
class Renderer {
public:
    /// Both must outlive it.
    Renderer(World& world, Target& target);

    /// A scene comes in at the end of a frame, and is not fit to be seen until it has started in the next.
    bool sceneHasStarted() const;
    void draw();
    /// Of the last frame.
    std::size_t drawCalls() const { return mesh.batches.size(); }

    bool outlines = false;         ///< Also draws colliders and the components' editing marks.
    FillCount* counting = nullptr; ///< Adds up the pixels that each frame fills, if set.

private:
    struct SceneWatch;

    World& world;
    Target& target;
    const SceneWatch& scenes;
    int drawnScene = 0;
    Atlas atlas;
    Mesh mesh;
    hiding::Room room;
};

} // namespace cinder
