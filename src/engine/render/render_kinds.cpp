/*
 * Registers the render components with the given `Kinds`, each class under a string of its own, so
 * a class can be renamed in the code without changing its registered name.
 */
#include "engine/render/render_kinds.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/parallax.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/shapes.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/kind.hpp"

namespace cinder {

void addRenderKinds(Kinds& kinds) {
    kinds.add<Camera>("Camera");
    kinds.add<Group>("Group");
    kinds.add<Sprite>("Sprite");
    kinds.add<TiledSprite>("TiledSprite");
    kinds.add<Shape>("Shape");
    kinds.add<Ribbon>("Ribbon");
    kinds.add<Parallax>("Parallax");
    kinds.add<Particles>("Particles");
}

} // namespace cinder
