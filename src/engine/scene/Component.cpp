/*
 * Passes a component's requests on to the shared Lifecycle and RoutineScheduler, and keeps flags
 * that spare them needless work. The base versions of the frame hooks and of OnTriggerStay opt the
 * component out when they run, so an override that calls its base version loses that hook.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"

namespace pundo {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled);
    type.Operation("SetEnabled", &Component::SetEnabled);
}

std::string Component::Path() const {
    return object ? object->Path() + ":" + typeInfo->name : "a loose component";
}

// Before the component has woken this stores the flag alone, and Sync reads it when the object
// first becomes active. Afterwards OnEnable or OnDisable runs inside this call.
void Component::SetEnabled(bool on) {
    enabled = on;
    if (woken) World<Lifecycle>().Sync(*this);
}

bool Component::IsDoomed() const {
    return doomed || object->IsDoomed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActive()) {
        Log::Info("{}: a routine was not started, because the object is inactive", Path());
        return {};
    }
    hasStartedRoutines = true;
    return World<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The flag spares a component without routines the walk over the whole list in StopAll.
    if (std::exchange(hasStartedRoutines, false)) World<RoutineScheduler>().StopAll(*this);
}

void Component::WatchMoves() {
    watchesMoves = object->watched = true;
}

void Component::WatchLocalPose() {
    watchesLocalPose = object->poseWatched = true;
}

void Component::OnTriggerStay(Collider&) {
    ignoresTriggerStays = typeInfo->ignoresTriggerStays = true;
}

void Component::OnFrame() {
    // The idle bit stays set, so JoinTicks leaves the component off this list even after it is
    // disabled and enabled again.
    World<Lifecycle>().StopTicking(*this, Lifecycle::kFrame);
}
void Component::OnLateFrame() {
    World<Lifecycle>().StopTicking(*this, Lifecycle::kLateFrame);
}
void Component::OnPhysicsStep() {
    World<Lifecycle>().StopTicking(*this, Lifecycle::kPhysicsStep);
}

}  // namespace pundo
