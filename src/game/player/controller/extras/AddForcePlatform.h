#pragma once

#include "engine/physics/RigidBody.h"

namespace pundo {

// A trigger volume that pushes the player, once on entry or for as long as he stays.
class AddForcePlatform : public Component {
public:
    static void Describe(Type<AddForcePlatform>& type);

    // Standing still counts as going the push's way.
    bool MatchDir(Vec3 direction) const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    Event<> OnAddForce;

private:
    Vec3 WorldForce() const;
    bool Accepts(const RigidBody& body) const { return !matchDirection || MatchDir(body.Velocity()); }
    void ResetPush();

    Push mode = Push::Force;
    Vec3 force{0};  // in the object's own space
    bool continuous = false;
    float smoothSpeed = 1;  // how fast a continuous push builds up, per second
    bool matchDirection = false;
    float matchMaxAngle = 80;  // degrees

    float currentSpeed = 0;  // 0..1
    bool eventFlag = false;  // this push has been announced
};

}  // namespace pundo
