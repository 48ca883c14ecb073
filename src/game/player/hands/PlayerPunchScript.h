#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace pundo {

struct RayHit;

// The punch of an empty hand. The hand's clip says when it lands and when it is over.
class PlayerPunchScript : public Component {
public:
    static void Describe(Type<PlayerPunchScript>& type);

    // Does nothing while a punch is under way.
    void StartPunch();
    void PunchAnimEvent();
    void PunchingAnimDone();
    // What a punch that landed now would strike: the first body ahead within the fist's reach, if it can be punched.
    Ref<SceneObject> InReach() const;

    bool isPunching = false;
    bool is1HitPunch = false;

private:
    RayHit Ahead() const;

    Ref<SceneObject> playerCamera;
    LayerMask raycastLayerMask;
    float raycastDist = 4;  // metres
    Ref<SceneObject> hitParticle;
    float safetyDelay = 1;  // seconds after which a punch ends even if its clip was cut short
    Tween activeTweenId;
};

// On the first-person hand: hands its clips' events to the punch and to the held tool.
class PlayerHandAnimEventHandler : public Component {
public:
    static void Describe(Type<PlayerHandAnimEventHandler>& type);
};

}  // namespace pundo
