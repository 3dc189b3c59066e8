/*
 * Declares one registration function for each group of level kinds, and addLevelKinds, which runs
 * them all.
 */
#pragma once

namespace cinder {
// A forward declaration is enough for the references below and spares includers the engine header.
class Kinds;
}

namespace cinder::levels {

void addLevelKinds(Kinds& kinds);

// Each is in the file of its name.
void addEndings(Kinds& kinds);
void addEntrances(Kinds& kinds);
void addFinishes(Kinds& kinds);
void addHazards(Kinds& kinds);
void addLoaders(Kinds& kinds);
void addPlatforms(Kinds& kinds);
void addProps(Kinds& kinds);
void addScenery(Kinds& kinds);
void addSetPieces(Kinds& kinds);
void addSetPieceTriggers(Kinds& kinds);
void addStaging(Kinds& kinds);
void addStories(Kinds& kinds);
void addVans(Kinds& kinds);
void addWakeUpTriggers(Kinds& kinds);
void addWaves(Kinds& kinds);
void addZones(Kinds& kinds);

} // namespace cinder::levels
