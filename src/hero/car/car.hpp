/*
 * Lets the car's parts be registered without showing their classes.
 */
#pragma once

namespace cinder {
class Kinds;
}

namespace cinder::hero {

void addCarKinds(Kinds& kinds);
void addCarGunKinds(Kinds& kinds);

} // namespace cinder::hero
