/*
 * Runs one gun from its row of the table: the row decides which fields it has, how it is timed and
 * which animator parameters it sets. Each frame clears the parameters of the last one, writes the
 * label, reloads an empty magazine and then tries to fire. That order lets a parameter set by a
 * shot or a reload last until the next frame. Automatic guns are timed by `intervalLeft` and the
 * others by `cooldown`, while `reloadLeft` holds back both.
 */
#include "hero/weapons/gun.hpp"

#include "common/inputs.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/text.hpp"
#include "hero/controls.hpp"
#include "hero/hero_kinds.hpp"
#include "hero/weapons/launch.hpp"

namespace cinder::hero {
namespace {

using Style = GunRow::Style;

constexpr int goldRounds = 8, goldSpares = 6;
constexpr float buckshotScale = 2.1f;

} // namespace

void Gun::describe(Kind<Gun>& kind, const GunRow& row) {
    kind.inherit<HeldWeapon>().field("player", &Gun::player).field("patron", &Gun::label).handler("Shoot", &Gun::shoot);

    // Registers one barrel's four fields. The suffix tells the barrels apart: a twin gun has
    // "Shooter" and "Shooter2", any other only the first.
    const auto describeBarrel = [&kind](Barrel Gun::*barrel, const std::string& suffix) {
        kind.field(
            "Shooter" + suffix, [barrel](Gun & gun) -> auto& { return (gun.*barrel).muzzle; });
        kind.field(
            "Bullet" + suffix, [barrel](Gun & gun) -> auto& { return (gun.*barrel).bullet; });
        kind.field(
            "shellExtractor" + suffix, [barrel](Gun & gun) -> auto& { return (gun.*barrel).port; });
        kind.field(
            "shell" + suffix, [barrel](Gun & gun) -> auto& { return (gun.*barrel).shell; });
    };
    describeBarrel(&Gun::first, "");
    if (row.style == Style::twin)
        describeBarrel(&Gun::second, "2");

    if (row.style != Style::pistol)
        kind.field(row.own.arm, &Gun::arm);
    if (row.automatic())
        kind.field(row.own.report, &Gun::firing).field("time", &Gun::interval);
    else
        kind.field(row.own.report, &Gun::shotSound);
    if (row.reloads())
        kind.optional("Sound", &Gun::reloadSound);
    if (row.comesInGold)
        kind.field("Gold", &Gun::gold);
}

// A pistol has no arm field of its own and uses the left shoulder. The sound source is checked
// here because `shoot` needs it for every gun that is not automatic, so a lack shows at loading
// and not at the first shot.
void Gun::loaded() {
    if (row.style == Style::pistol)
        arm = leftShoulder;
    if (!row.automatic() && !object().find<SoundSource>())
        throw ContentError{object().lacks(typeid(SoundSource))};
}

void Gun::refill() {
    rounds = row.rounds;
    spares = world().get<Prefs>().get(row.spares);
}

// An active `gold` object overrides both counts, so they must be set after `refill`.
void Gun::wake() {
    refill();
    if (gold && gold->active()) {
        rounds = goldRounds;
        spares = goldSpares;
    }
}

void Gun::enable() {
    setParameter(row.parameters.select, true);
    takeHold(row.style == Style::pistol ? Hold::oneHanded : Hold::twoHanded);
    raise(*arm);
}

// No next frame will tidy up after a gun that is put away in the middle of a burst.
void Gun::disable() {
    clearParameters();
    hideFiring();
}

void Gun::frame(float dt) {
    clearParameters();
    label->setText(row.reloads() ? fmt::format("{}/{}", rounds, spares) : std::to_string(rounds));
    reloadIfEmpty(dt);
    fireIfAble(dt);
}

// The magazine is full at once, and `reloadLeft` alone keeps the gun from firing. With 20 rounds
// and 7 spares, the frame after the last shot sets 20 and 6, while the label, written earlier in
// that frame, still reads "0/7". Without spares the gun stays empty.
void Gun::reloadIfEmpty(float dt) {
    if (reloadLeft > 0)
        reloadLeft -= dt;
    if (rounds > 0)
        return;
    hideFiring();
    cooldown.ready = true;
    if (spares <= 0)
        return;
    reloadLeft += row.reload;
    showEffect(reloadSound, object());
    rounds = row.rounds;
    --spares;
    setParameter(row.parameters.reload, true);
}

void Gun::fireIfAble(float dt) {
    // Returns without hiding `firing`, so it stays visible between the shots of a burst.
    if (intervalLeft > 0) {
        intervalLeft -= dt;
        return;
    }
    if (!row.automatic())
        cooldown.run(dt, row.cooldown);
    const bool ready = row.automatic() || cooldown.ready;
    if (ready && rounds > 0 && reloadLeft <= 0 && controls(*this).held(inputs::fire)) {
        shoot();
        raise(*arm);
    } else {
        hideFiring();
    }
}

void Gun::shoot() {
    launchShots();
    const Ejection ejection = Ejection::upwards(*first.port);
    ejection.eject(first.shell, *first.port);
    if (row.style == Style::twin)
        ejection.eject(second.shell, *second.port);
    // A twin gun spends a round from each barrel: 24 rounds make 12 shots.
    rounds -= row.style == Style::twin ? 2 : 1;
    setShooting(true);
    if (row.automatic()) {
        intervalLeft = interval;
        firing->show();
    } else {
        cooldown.ready = false;
        object().get<SoundSource>().playOnce(shotSound);
    }
}

// Both barrels take the velocity found at the first muzzle, so a pair of bullets flies in
// parallel.
void Gun::launchShots() {
    const Object& hero = player->object();
    const Vec2 velocity = muzzleVelocity(*first.muzzle, row.speed, hero);
    Object& shot = launch(first.bullet, *first.muzzle, velocity);
    // Mirrors the shot with the hero: a hero scaled -1 in x gives (-2.1, 2.1).
    if (row.style == Style::shotgun)
        shot.setScale({std::copysign(buckshotScale, hero.scale().x), buckshotScale});
    if (row.style == Style::twin)
        launch(second.bullet, *second.muzzle, velocity);
}

void Gun::setShooting(bool shooting) {
    setParameter(row.parameters.shoot, shooting);
    setParameter(row.parameters.shootSecond, shooting);
}

void Gun::clearParameters() {
    setShooting(false);
    setParameter(row.parameters.select, false);
    setParameter(row.parameters.reload, false);
}

void Gun::hideFiring() {
    if (firing)
        firing->hide();
}

void Gun::drawMarks(Marks& marks) const {
    markPoint(marks, first.muzzle);
}

// Each row serves two kinds, one for each rig. The guns keep a reference to their row, so the
// table must outlive them.
void addGunKinds(Kinds& kinds) {
    for (const GunRow& row : gunTable) {
        kinds.add<Gun>(row.kind, row);
        kinds.add<Gun>(row.singleScriptKind, row);
    }
}

} // namespace cinder::hero
