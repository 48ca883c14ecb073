#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Sound;

// A pad that sends the player, or a loose object, to a point or to another pad.
class Teleport : public Component {
public:
    static void Describe(Type<Teleport>& type);

    void TeleportTo(Ref<SceneObject> object, const SceneObject& arrival) const;
    // The other pad leaves the visitor alone until it has stepped off.
    void TeleportTo(Collider& visitor, Teleport& pad) const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override;
    void SendPlayer(Collider& body);
    Ref<SceneObject> Arrival() const { return exit ? exit : Object(); }

    Ref<SceneObject> target;
    Ref<SceneObject> exit;  // where those sent to this pad come out
    bool playerOnly = true;
    bool rotateToTargetDir = true;
    Ref<Sound> outClip;
    Ref<Sound> inClip;

    Ref<Collider> waitForColliderExit;
};

}  // namespace pundo
