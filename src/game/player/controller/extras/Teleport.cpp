/*
 * Sends bodies that enter the trigger to a target, which may itself be a Teleport. The player's
 * own object goes through the hub, so that its movement and camera come along; other bodies are
 * posed directly, unless playerOnly is set. A receiving pad is told beforehand which collider to
 * ignore until it leaves, or two linked pads would pass a visitor back and forth.
 */
#include "game/player/controller/extras/Teleport.h"

#include "engine/audio/Sound.h"
#include "engine/physics/Physics.h"
#include "game/player/controller/ControllerAudio.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/Player.h"

namespace pundo {
namespace {

void PlayAt(Ref<Sound> clip, Vec3 position) {
    // In order: spatial blend, nearest and furthest rolloff distance in metres, and volume.
    ControllerAudio::CreateSFX(clip, position, {1, 1, 10, 0.5f});
}

}  // namespace

void Teleport::Describe(Type<Teleport>& type) {
    type.Field("target", &Teleport::target);
    type.Field("exit", &Teleport::exit);
    type.Field("playerOnly", &Teleport::playerOnly);
    type.Field("rotateToTargetDir", &Teleport::rotateToTargetDir);
    type.Field("outClip", &Teleport::outClip);
    type.Field("inClip", &Teleport::inClip);
}

void Teleport::TeleportTo(Ref<SceneObject> object, const SceneObject& arrival) const {
    object->SetPose(arrival.Position(), rotateToTargetDir ? arrival.Rotation() : object->Rotation());
    PlayAt(outClip, Position());
}

void Teleport::TeleportTo(Collider& visitor, Teleport& pad) const {
    // Marked before the move, so that the pad's OnTriggerEnter already ignores this collider when
    // it arrives.
    pad.waitForColliderExit = visitor;
    TeleportTo(visitor.Body()->Object(), *pad.Arrival());
}

void Teleport::OnTriggerEnter(Collider& other) {
    const Ref<RigidBody> body = other.Body();
    if (!body || body->IsKinematic() || waitForColliderExit == &other) return;

    if (GameUtils::IsLayer(*other.Object(), Layers::Index("Player"))) {
        // Other objects on the Player layer are not sent at all, whatever playerOnly says.
        if (Player::Instance() && other.Object() == Player::Instance()->Object()) SendPlayer(other);
    } else if (!playerOnly) {
        if (const Ref<Teleport> pad = target->Get<Teleport>())
            TeleportTo(other, *pad);
        else
            TeleportTo(body->Object(), *target);
    }
}

void Teleport::OnTriggerExit(Collider& other) {
    // From here on the visitor's next entry counts again.
    if (waitForColliderExit == &other) waitForColliderExit = nullptr;
}

void Teleport::OnCreate() {
    if (!target) {
        Log::Warning("Target can't be null");
        SetActive(false);
    } else if (target == Object()) {
        Log::Error("Target can't be itself");
    }
}

void Teleport::SendPlayer(Collider& body) {
    const Ref<Teleport> pad = target->Get<Teleport>();
    if (pad) pad->waitForColliderExit = body;
    PlayAt(pad ? pad->inClip : inClip, target->Position());
    const Ref<SceneObject> arrival = pad ? pad->Arrival() : target;
    // Without a rotation the hub keeps the player's present heading.
    Player::Instance()->Teleport(arrival->Position(),
                                 rotateToTargetDir ? std::optional(arrival->Rotation()) : std::nullopt);
    PlayAt(outClip, Position());
}

}  // namespace pundo
