#include "engine/physics/simulation/PhysicsSystem.h"

namespace pundo {
namespace {

constexpr std::array kTriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
constexpr std::array kCollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                     &Component::OnCollisionExit};

// One side of a touch. It is noted before any hook runs, because a hook may switch the collider off.
struct Party {
    explicit Party(Collider& collider)
        : collider(collider),
          body(collider.Proxy()->body),
          object(*collider.Object()),
          bodyObject(body ? *body->Object() : object) {}

    template <class Hook, class Argument>
    void Tell(Hook hook, Argument& argument) const {
        TellComponents(object, hook, argument);
        if (&bodyObject != &object) TellComponents(bodyObject, hook, argument);
    }

    void TellStay(Collider& other) const {
        TellStayTo(object, other);
        if (&bodyObject != &object) TellStayTo(bodyObject, other);
    }

    // Most components ignore stays, and an object all of whose components do hears of none.
    static void TellStayTo(SceneObject& listener, Collider& other) {
        if (listener.IgnoresTriggerStays()) return;
        const auto wants = [](const Component& component) { return component.TakesTriggerStays(); };
        TellComponents(listener, &Component::OnTriggerStay, other, wants);
        const auto takes = [](const Component* component) { return component->TakesTriggerStays(); };
        if (std::ranges::none_of(listener.RawComponents(), takes)) listener.MarkIgnoresTriggerStays();
    }

    Collider& collider;
    Ref<RigidBody> body;
    SceneObject& object;
    SceneObject& bodyObject;
};

// Most objects soon turn out to ignore stays, which come in every step, so that is asked before anything else.
bool NobodyTakesStays(const Collider& collider) {
    if (!collider.Object()->IgnoresTriggerStays()) return false;
    const RigidBody* body = collider.Proxy()->body.Get();
    return !body || body->Object()->IgnoresTriggerStays();
}

void ReportTrigger(const ColliderPair<Collider>& touch, TouchStage stage) {
    if (stage == TouchStage::Stay) {
        const std::uint32_t takers = World<StayTakers>().attached;
        if (touch.quietAt == takers) return;
        if (NobodyTakesStays(*touch.first) && NobodyTakesStays(*touch.second)) {
            touch.quietAt = takers;
            return;
        }
    }
    const Party first(*touch.first), second(*touch.second);
    if (stage == TouchStage::Stay) {
        first.TellStay(second.collider);
        second.TellStay(first.collider);
        return;
    }
    first.Tell(kTriggerHooks[static_cast<int>(stage)], second.collider);
    second.Tell(kTriggerHooks[static_cast<int>(stage)], first.collider);
}

void ReportCollision(const SolidTouch& touch, TouchStage stage) {
    const auto tell = [&](const Party& own, const Party& other, float side) {
        const Collision collision{other.collider,
                                  other.bodyObject,
                                  other.body,
                                  own.collider,
                                  touch.point,
                                  touch.normal * side,
                                  touch.relativeVelocity * side};
        own.Tell(kCollisionHooks[static_cast<int>(stage)], collision);
    };
    const Party first(*touch.first), second(*touch.second);
    tell(first, second, 1);
    tell(second, first, -1);
}

}  // namespace

void PhysicsSystem::Run(Phase phase) {
    if (phase == Phase::AfterPhysics) return simulation.Show(Time::PhysicsBlend());
    simulation.Step();
    std::vector<SolidTouch> solid = simulation.Touches();
    triggerTouches.Advance(FindTriggerTouches(), ReportTrigger, &World<StayTakers>().attached);
    solidTouches.Advance(std::move(solid), ReportCollision);
}

void PhysicsSystem::Remove(ColliderProxy& collider) {
    removedSinceTriggers.push_back(collider.id);
    simulation.Withdraw(collider);
    colliders.Remove(collider);
}

// Only the colliders that changed are looked at; a touch between two others goes on.
std::vector<PhysicsSystem::TriggerTouch> PhysicsSystem::FindTriggerTouches() {
    colliders.Refresh();
    // A touch goes on while both sides are as they were: neither switched off, nor waiting to be tested again below.
    // Those are few, and a touch's key holds the ids of its sides, so the many touches that go on need not have
    // their colliders fetched from memory.
    std::vector<std::uint32_t> endedIds = std::exchange(removedSinceTriggers, {});
    for (const ColliderProxy* changed : colliders.changedForTriggers.Queued()) endedIds.push_back(changed->id);
    std::ranges::sort(endedIds);
    // A step ends few, and a mask of their ids' low bits turns most touches away without a search.
    std::uint64_t endedBits = 0;
    for (const std::uint32_t id : endedIds) endedBits |= std::uint64_t{1} << (id & 63);
    const auto ended = [&](std::uint64_t id) {
        return (endedBits >> (id & 63) & 1) != 0 && std::ranges::binary_search(endedIds, id);
    };
    std::vector<TriggerTouch> touches;
    touches.reserve(triggerTouches.Current().size());
    for (const TriggerTouch& touch : triggerTouches.Current()) {
        if (touch.first && touch.second && !ended(touch.key >> 32) && !ended(touch.key & 0xFFFFFFFF)) {
            touches.push_back(touch);
        }
    }
    const PhysicsRules& rules = World<PhysicsRules>();
    colliders.changedForTriggers.Drain([&](const ColliderProxy& changed) {
        if (!changed.IsPresent()) return;
        const auto test = [&](const ColliderProxy& other) {
            // The same body on both sides, or none on either, makes no touch.
            if (other.body == changed.body || !rules.Meet(changed.layer, other.layer)) return;
            if (changed.volume.Overlaps(other.volume)) touches.emplace_back(changed.collider, other.collider);
        };
        if (changed.trigger) {
            colliders.ForEachIn(changed.volume.WorldBounds(), test);
        } else {
            colliders.ForEachTriggerIn(changed.volume.WorldBounds(), test);
        }
    });
    return touches;
}

}  // namespace pundo
