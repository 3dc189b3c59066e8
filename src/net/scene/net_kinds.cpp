/*
 * Registers the network component types with `Kinds`, each under its class name as text.
 */
#include "net/scene/net_kinds.hpp"

#include "net/scene/network_templates.hpp"
#include "net/scene/network_view.hpp"

namespace cinder {

void addNetKinds(Kinds& kinds) {
    kinds.add<net::NetworkTemplates>("NetworkTemplates");
    kinds.add<net::NetworkView>("NetworkView");
}

} // namespace cinder
