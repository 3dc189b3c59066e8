/*
 * Collects the fighters' bodies inside the circle, then casts a ray towards each to find the
 * distance that sets its damage.
 */
#include "match/weapons/blast.hpp"

#include "engine/physics/physics.hpp"
#include "match/fighter/player_controller.hpp"
#include "match/helper.hpp"
#include "match/rules/game_manager.hpp"

namespace cinder::match {

void dealDamage(const Blast& blast, const Component& source) {
    const Physics& physics = source.world().get<Physics>();
    const QueryFilter fighters{physics.layers({fighterLayer})};
    for (Collider* body : physics.overlapCircle(blast.centre, blast.radius, fighters)) {
        PlayerController* victim = PlayerController::of(*body);
        if (!victim || victim->invulnerable() ||
            (victim->playerInstance == blast.owner && !GameManager::of(source).allowHurtingSelf))
            continue;
        // The ray meets only the fighters' layer, so walls do not shield. All hits are taken,
        // since another fighter may stand in front of this one.
        const std::vector<Hit> hits =
            physics.castRayAll(blast.centre, victim->centre() - blast.centre, blast.radius, fighters);
        if (const auto hit = std::ranges::find(hits, body, &Hit::collider); hit != hits.end()) {
            // With a damage of 80 and a radius of 4, a body met at distance 1 takes (1 - 0.25) *
            // 80 = 60.
            const float amount = (1 - hit->distance / blast.radius) * static_cast<float>(blast.damage);
            victim->applyDamage(blast.owner->playerID, static_cast<int>(std::lrint(amount)), false);
        }
    }
}

} // namespace cinder::match
