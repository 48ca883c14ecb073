#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Animator;
class OnAutomaticDoor;

// A door that opens for those who may open doors, and closes behind the last of them. It moves by its animators'
// triggers "open" and "close", by switching colliders, or both.
class DoorScript : public Component {
public:
    static void Describe(Type<DoorScript>& type);

    bool IsOpen() const { return isOpen; }
    // Its volumes are switched off, so that it opens for nobody.
    bool IsDisabled() const;
    void OpenDoor() { Move(true); }
    void CloseDoor() { Move(false); }
    // These switch its volumes off and on.
    void CloseAndDisableDoor();
    void EnableDoor();

    void QuestCompletedListener(const std::string& qID);
    void OnDayChangeListener() { CloseIfNobodyIsNear(); }

protected:
    virtual void Init();
    virtual void TriggerEnter(Ref<SceneObject> obj);
    virtual void TriggerExit(Ref<SceneObject> obj);
    virtual void Move(bool open);
    bool IsAnyoneNear();

    std::string sfxName;  // of a movement by hand

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    std::vector<Ref<OnAutomaticDoor>> Volumes() const;
    void QuestChecker();
    void CloseIfNobodyIsNear();
    void SendAnimatorTrigger();
    void ToggleColliders(bool enable);
    void ClearTheWay(float seconds);

    Ref<OnAutomaticDoor> onAutomaticDoor;
    std::vector<Ref<OnAutomaticDoor>> additionalDoorCollider;
    std::vector<Ref<Animator>> animators;
    std::string openAnimationName = "Open";
    std::string closeAnimationName = "Closed";
    std::vector<Ref<Collider>> colliders;  // off during a movement
    bool isUsingCollider = false;          // and on again after it
    float delayToEnableCollider = 0;       // seconds
    std::string questIDToUnlockDoor;
    std::string questIDToLockDoor;
    bool useFailSafe = true;  // a while after a movement, repeats it for an animator that missed it
    float timerFailSafe = 3;  // seconds

    bool close = false;  // locked
    bool isOpen = false;
    std::vector<Ref<SceneObject>> peopleList;
    bool handleFailSafe = false;
    float counterFailSafe = 0;  // seconds
};

}  // namespace pundo
