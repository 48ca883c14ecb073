/*
 * Runs a door from the people reported by its volumes. Arrivals and departures keep peopleList,
 * and the list decides when OpenDoor and CloseDoor are called; both go through Move, which drives
 * the animators and colliders. Saved quests can lock the door, and then arrivals and departures
 * are ignored. Some time after a movement OnFrame repeats the order once, for animators that did
 * not reach their state. Init must run before the door reacts to anyone, as it subscribes to the
 * volumes.
 */
#include "game/items/doors/DoorScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/utility/EntityEnumFlag.h"
#include "game/items/doors/OnAutomaticDoor.h"
#include "game/quests/core/QuestManager.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {
namespace {

// Replaces delayToEnableCollider when the fail-safe repeats an opening.
constexpr float kFailSafeColliderDelay = 1.05f;  // seconds

bool MayOpenDoors(const SceneObject& object) {
    return EntityEnumFlag::IsOn(object, EntityEnum::CanOpenDoor) ||
           EntityEnumFlag::IsOn(object, EntityEnum::CanOpenDoorStaffOnly);
}

const Quest_Data* SavedQuest(const std::string& questID) {
    return FindBy(OfflineDataManager::Instance()->questDataList, &Quest_Data::questID, questID);
}

}  // namespace

void DoorScript::Describe(Type<DoorScript>& type) {
    using Self = DoorScript;
    type.Field("onAutomaticDoor", &Self::onAutomaticDoor);
    type.Field("additionalDoorCollider", &Self::additionalDoorCollider);
    type.Field("animators", &Self::animators);
    type.Field("openAnimationName", &Self::openAnimationName);
    type.Field("closeAnimationName", &Self::closeAnimationName);
    type.Field("colliders", &Self::colliders);
    type.Field("isUsingCollider", &Self::isUsingCollider);
    type.Field("delayToEnableCollider", &Self::delayToEnableCollider);
    type.Field("questIDToUnlockDoor", &Self::questIDToUnlockDoor).Names("quest");
    type.Field("questIDToLockDoor", &Self::questIDToLockDoor).Names("quest");
    type.Field("sfxName", &Self::sfxName).Names("sound");
    type.Field("useFailSafe", &Self::useFailSafe);
    type.Field("timerFailSafe", &Self::timerFailSafe);
    type.Operation("OpenDoor", &Self::OpenDoor);
    type.Operation("CloseDoor", &Self::CloseDoor);
    type.Operation("CloseAndDisableDoor", &Self::CloseAndDisableDoor);
    type.Operation("EnableDoor", &Self::EnableDoor);
}

void DoorScript::OnFirstFrame() {
    // The set-up waits for the game manager because it reads saved quests. In a scene without a
    // manager the door is never wired to its volumes.
    if (GameManager::HasInstance()) GameManager::WaitUntilInitialize({this, [this] { Init(); }});
}

std::vector<Ref<OnAutomaticDoor>> DoorScript::Volumes() const {
    std::vector<Ref<OnAutomaticDoor>> volumes = additionalDoorCollider;
    volumes.push_back(onAutomaticDoor);
    // References left unset are dropped here, so callers can use every volume without a check.
    std::erase_if(volumes, [](const auto& volume) { return !volume; });
    return volumes;
}

void DoorScript::Init() {
    for (const Ref<OnAutomaticDoor>& volume : Volumes()) {
        volume->TriggerEnterEvent.Add(this, &DoorScript::TriggerEnter);
        volume->TriggerExitEvent.Add(this, &DoorScript::TriggerExit);
    }
    QuestChecker();
    // A new day closes a door left open, unless somebody is still listed near it.
    if (const auto clock = DayNightManager::Existing()) clock->OnDayStart.Add(this, &DoorScript::OnDayChangeListener);
}

void DoorScript::QuestChecker() {
    if (!questIDToUnlockDoor.empty()) {
        const Quest_Data* key = SavedQuest(questIDToUnlockDoor);
        // A quest with no saved record counts as unclaimed, so the door starts locked.
        close = !key || !key->isClaimed;
    }
    if (const Quest_Data* lock = SavedQuest(questIDToLockDoor)) close = lock->isClaimed;
    const auto quests = QuestManager::Existing();
    // Only a quest still to be claimed is worth listening for; its claim lifts the lock during
    // play.
    if (quests && !questIDToUnlockDoor.empty() && !quests->IsCompletedQuestClaimed(questIDToUnlockDoor)) {
        quests->OnQuestClaimed.Add(this, &DoorScript::QuestCompletedListener);
    }
}

void DoorScript::QuestCompletedListener(const std::string& qID) {
    // This lifts the lock without moving the door. The next permitted arrival opens it.
    if (qID == questIDToUnlockDoor) close = false;
}

void DoorScript::TriggerEnter(Ref<SceneObject> obj) {
    if (close || !MayOpenDoors(*obj)) return;
    // The same object can be reported by more than one volume, so it is listed once.
    if (!Contains(peopleList, obj)) peopleList.push_back(obj);
    OpenDoor();
}

void DoorScript::TriggerExit(Ref<SceneObject> obj) {
    if (close) return;
    // Departures are not checked for permission. Erasing someone who was never listed changes
    // nothing, and closing a closed door ends at once in Move.
    std::erase(peopleList, obj);
    CloseIfNobodyIsNear();
}

// Those who were destroyed in the doorway never left it.
bool DoorScript::IsAnyoneNear() {
    std::erase_if(peopleList, [](const Ref<SceneObject>& person) { return !person; });
    return !peopleList.empty();
}

void DoorScript::CloseIfNobodyIsNear() {
    if (!IsAnyoneNear()) CloseDoor();
}

void DoorScript::Move(bool open) {
    // Stores the new state and compares the old one in a single step. A second order in the same
    // direction stops here, so it neither triggers the animators again nor switches the colliders
    // off. The state must be stored first, as SendAnimatorTrigger reads isOpen.
    if (std::exchange(isOpen, open) == open) return;
    SendAnimatorTrigger();
    ClearTheWay(delayToEnableCollider);
    handleFailSafe = useFailSafe;
}

void DoorScript::SendAnimatorTrigger() {
    for (const Ref<Animator>& animator : animators) {
        // An order that has not been carried out yet no longer stands.
        animator->ResetTrigger(isOpen ? "close" : "open");
        // An animator already in the wanted state gets no trigger, so the fail-safe reaches only
        // those that lag behind.
        if (animator->StateName() != (isOpen ? openAnimationName : closeAnimationName)) {
            animator->SetTrigger(isOpen ? "open" : "close");
        }
    }
}

void DoorScript::ToggleColliders(bool enable) {
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(enable);
    }
}

// Colliders go off at once so that the moving door blocks nobody. They return after the delay only
// with isUsingCollider; otherwise they stay off until something else enables them, such as the
// fail-safe on a closed door.
void DoorScript::ClearTheWay(float seconds) {
    ToggleColliders(false);
    if (isUsingCollider) Delay(seconds, [this] { ToggleColliders(true); });
}

void DoorScript::OnFrame() {
    // The time runs only while nobody is listed. A visitor pauses the count without resetting it:
    // after 2 of 3 seconds, 1 second is left when the list is empty again. Doors without animators
    // have nothing to repeat.
    if (!handleFailSafe || animators.empty() || !peopleList.empty()) return;
    if (counterFailSafe < timerFailSafe) {
        counterFailSafe += Time::Delta();
        return;
    }
    SendAnimatorTrigger();
    // An open door has its colliders switched off again, while a closed one gets them back
    // directly, even without isUsingCollider.
    isOpen ? ClearTheWay(kFailSafeColliderDelay) : ToggleColliders(true);
    // One repeat for each movement; the next Move arms it again.
    handleFailSafe = false;
    counterFailSafe = 0;
}

void DoorScript::CloseAndDisableDoor() {
    if (!onAutomaticDoor) return;
    for (const Ref<OnAutomaticDoor>& volume : Volumes()) volume->SetActive(false);
    // A volume that is switched off reports no exits.
    peopleList.clear();
    if (!additionalDoorCollider.empty()) CloseDoor();
}

bool DoorScript::IsDisabled() const {
    // The main volume speaks for all, since the whole set is switched together. A door without one
    // never counts as disabled.
    return onAutomaticDoor && !onAutomaticDoor->Object()->IsActiveSelf();
}

// Switching the volumes on does not open the door; that waits for an arrival.
void DoorScript::EnableDoor() {
    if (!onAutomaticDoor) return;
    for (const Ref<OnAutomaticDoor>& volume : Volumes()) volume->SetActive(true);
}

}  // namespace pundo
