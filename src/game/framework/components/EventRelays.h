/*
 * Passes engine callbacks straight on to an event that each class inherits from the Relay
 * template. The trigger relays hand over the other collider, the collision relays the collision
 * itself, and the enable and disable relays nothing. None of them remembers earlier calls, so an
 * event is raised as often as its callback arrives.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

// Components that turn one notification of the engine into an event, so that it can be wired in data:
//
//     TriggerEnterRelay: {event: ~Door Door.Open, isTriggeredPlayerOnly: true}
namespace pundo {

using ColliderEvent = Event<Ref<Collider>>;
using Collider2DEvent = Event<Ref<Collider2D>>;
using CollisionEvent = Event<const Collision&>;
using Collision2DEvent = Event<const Collision2D&>;

// What all relays share: the event, and its description.
template <class Self, class RelayedEvent>
class Relay : public Component {
public:
    // Self is the derived class, so each relay gets a description typed for itself without writing
    // one. A relay with further fields declares its own Describe and calls this from it.
    static void Describe(Type<Self>& type) { type.Field("event", &Relay::event); }

    RelayedEvent event;
};

// Lets every collider through by default; the filter, when set, goes by the tag of the other
// collider.
class TriggerEnterRelay : public Relay<TriggerEnterRelay, ColliderEvent> {
public:
    static void Describe(Type<TriggerEnterRelay>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    bool isTriggeredPlayerOnly = false;  // and not even the player while a thug is fighting
};

class TriggerExitRelay : public Relay<TriggerExitRelay, ColliderEvent> {
public:
    static void Describe(Type<TriggerExitRelay>& type);

private:
    void OnTriggerExit(Collider& other) override;

    // Goes by the tag alone, with no exception for a fight.
    bool isTriggeredPlayerOnly = false;
};

// Raises for each stay callback, not once per visit, so whatever is wired to it must bear being
// repeated.
class TriggerStayRelay : public Relay<TriggerStayRelay, ColliderEvent> {
    void OnTriggerStay(Collider& other) override { event.Raise(other); }
};

// The 2D trigger relays have no player filter; a listener that cares has to check the collider it
// is given.
class TriggerEnter2DRelay : public Relay<TriggerEnter2DRelay, Collider2DEvent> {
    void OnTriggerEnter2D(Collider2D& other) override { event.Raise(other); }
};

class TriggerExit2DRelay : public Relay<TriggerExit2DRelay, Collider2DEvent> {
    void OnTriggerExit2D(Collider2D& other) override { event.Raise(other); }
};

class TriggerStay2DRelay : public Relay<TriggerStay2DRelay, Collider2DEvent> {
    void OnTriggerStay2D(Collider2D& other) override { event.Raise(other); }
};

// The collision is passed by reference and not kept, so a listener that needs it after the call
// should copy what it wants.
class CollisionEnterRelay : public Relay<CollisionEnterRelay, CollisionEvent> {
    void OnCollisionEnter(const Collision& collision) override { event.Raise(collision); }
};

class CollisionExitRelay : public Relay<CollisionExitRelay, CollisionEvent> {
    void OnCollisionExit(const Collision& collision) override { event.Raise(collision); }
};

class CollisionStayRelay : public Relay<CollisionStayRelay, CollisionEvent> {
    void OnCollisionStay(const Collision& collision) override { event.Raise(collision); }
};

// Collision2D is a type of its own, so a listener written for the 3D collision relays doesn't fit
// this event.
class CollisionEnter2DRelay : public Relay<CollisionEnter2DRelay, Collision2DEvent> {
    void OnCollisionEnter2D(const Collision2D& collision) override { event.Raise(collision); }
};

class CollisionExit2DRelay : public Relay<CollisionExit2DRelay, Collision2DEvent> {
    void OnCollisionExit2D(const Collision2D& collision) override { event.Raise(collision); }
};

class CollisionStay2DRelay : public Relay<CollisionStay2DRelay, Collision2DEvent> {
    void OnCollisionStay2D(const Collision2D& collision) override { event.Raise(collision); }
};

// Raises at every enabling, not just the first, so something meant to happen once needs its own
// guard.
class EnableEvent : public Relay<EnableEvent, Event<>> {
    void OnEnable() override { event.Raise(); }
};

// Listeners run inside OnDisable, while this component is being switched off.
class DisableEvent : public Relay<DisableEvent, Event<>> {
    void OnDisable() override { event.Raise(); }
};

}  // namespace pundo
