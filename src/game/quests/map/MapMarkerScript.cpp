/*
 * Places a marker in the world and controls the trigger that ends the tracking of a quest when the
 * player touches it.
 */
#include "game/quests/map/MapMarkerScript.h"

#include "engine/physics/Collider.h"
#include "game/framework/components/Movers.h"
#include "game/quests/map/MapScreenScript.h"

namespace pundo {
namespace {

constexpr float kArmingDelay = 2;  // seconds

}  // namespace

void MapMarkerScript::Describe(Type<MapMarkerScript>& type) {
    type.Field("markerSprite", &MapMarkerScript::markerSprite).Required();
    type.Field("coll", &MapMarkerScript::coll).Required();
    type.Field("followObject", &MapMarkerScript::followObject);
    type.Operation("OpenMapScreen", &MapMarkerScript::OpenMapScreen);
    type.Operation("CloseMapScreen", &MapMarkerScript::CloseMapScreen);
}

void MapMarkerScript::Place(Vec3 location, bool armed) {
    Object()->SetPosition({location.x, Position().y, location.z});
    SetActive(true);
    SetTrigger(armed);
    // An object still being followed would pull the marker away from its new place.
    if (followObject) followObject->objectToFollow = nullptr;
}

void MapMarkerScript::SetTrigger(bool active) {
    // A pending arming is cancelled first, so switching off during the wait holds, and switching
    // on again restarts the full two seconds.
    arming.Cancel();
    coll->SetEnabled(false);
    if (active) arming = Delay(kArmingDelay, [this] { coll->SetEnabled(true); });
}

void MapMarkerScript::OpenMapScreen() {
    isMapScrenOpen = true;
    // Puts the sprite back on the marker itself, undoing any offset it had.
    markerSprite->SetLocalPosition(Vec3(0));
}

void MapMarkerScript::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) MapScreenScript::Instance()->ClearMarkedQuest();
}

}  // namespace pundo
