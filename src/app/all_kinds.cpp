/*
 * Fills one `Kinds` object by passing it through the engine's, the network's and then the game's
 * own add functions, each of which receives what the earlier ones left there. `play` calls this
 * before it makes the `World`, which is given the result, so the table is filled before a scene
 * opens.
 */
#include "app/all_kinds.hpp"

#include "economy/economy_kinds.hpp"
#include "enemies/enemy_kinds.hpp"
#include "engine/animation/animation_kinds.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/physics/physics_kinds.hpp"
#include "engine/render/render_kinds.hpp"
#include "engine/scene/scene_kinds.hpp"
#include "engine/ui/widget_kinds.hpp"
#include "frontend/frontend_kinds.hpp"
#include "hero/hero_kinds.hpp"
#include "levels/level_kinds.hpp"
#include "match/match_kinds.hpp"
#include "net/scene/net_kinds.hpp"

namespace cinder {

Kinds allKinds() {
    Kinds kinds;
    addSceneKinds(kinds);
    addRenderKinds(kinds);
    addPhysicsKinds(kinds);
    addAnimationKinds(kinds);
    addAudioKinds(kinds);
    addWidgetKinds(kinds);
    addNetKinds(kinds);
    enemies::addEnemyKinds(kinds);
    levels::addLevelKinds(kinds);
    economy::addEconomyKinds(kinds);
    hero::addHeroKinds(kinds);
    frontend::addFrontendKinds(kinds);
    match::addMatchKinds(kinds);
    return kinds;
}

} // namespace cinder
