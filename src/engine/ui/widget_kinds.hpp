#pragma once

namespace cinder {

class Kinds;

void addWidgetKinds(Kinds& kinds);

} // namespace cinder
