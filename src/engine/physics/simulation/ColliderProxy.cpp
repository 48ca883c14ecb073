/*
 * Creates and destroys proxies where Actor is a complete type, as destroying fixedActor requires.
 */
#include "engine/physics/simulation/ColliderProxy.h"

#include "engine/physics/simulation/Actor.h"

namespace pundo {

ColliderProxy::ColliderProxy(Collider& collider, std::uint32_t id)
    : collider(collider), id(id), trigger(collider.IsTrigger()) {}

ColliderProxy::~ColliderProxy() = default;

}  // namespace pundo
