#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class FollowObjectScript;

// Marks a location in the world, and ends the tracking when the player walks into it.
class MapMarkerScript : public Component {
public:
    static void Describe(Type<MapMarkerScript>& type);

    // Shows the marker there at its own height, following nothing.
    void Place(Vec3 location, bool armed);
    // The trigger goes off at once, and comes on only after a moment.
    void SetTrigger(bool active);
    void OpenMapScreen();
    void CloseMapScreen() { isMapScrenOpen = false; }

    bool isMapScrenOpen = false;  // the minimap then leaves the sprite alone
    Ref<SceneObject> markerSprite;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Collider> coll;
    Ref<FollowObjectScript> followObject;
    Tween arming;
};

}  // namespace pundo
