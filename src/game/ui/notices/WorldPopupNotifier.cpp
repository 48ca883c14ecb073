/*
 * Shows messages in the world from a pool of reusable entries. The notifier picks an entry that is
 * not shown, or adds one, and the entry then runs by itself: it opens, waits, closes and resets.
 * IsShown spans that whole run and is what the notifier goes by, both to find a free entry and to
 * refuse a second message for the same target.
 */
#include "game/ui/notices/WorldPopupNotifier.h"

#include "engine/core/Lists.h"
#include "engine/ui/UiGroup.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {
namespace {

constexpr int kFirstEntries = 3;

}  // namespace

void WorldPopupEntry::Describe(Type<WorldPopupEntry>& type) {
    type.Field("animator", &WorldPopupEntry::animator).Required();
    type.Field("canvas", &WorldPopupEntry::canvas).Required();
    type.Field("popupText", &WorldPopupEntry::popupText).Required();
}

void WorldPopupEntry::ShowPopup(Ref<SceneObject> target, Vec3 position, Vec3 offset, Vec3 rotation,
                                const std::string& messageID, float duration) {
    IsShown = true;
    TargetObject = target;
    const Quat turn = FromEuler(rotation);
    // The turn is applied to the offset too, so an offset in front of the spawn point stays in
    // front whichever way it faces.
    Object()->SetPose(position + turn * offset, turn);
    popupText->SetStringIDText(messageID);
    SetActive(true);
    animator->AnimationOpen(
        {.OnDoneAnimating = {this, [this, duration] { stay = Delay(duration, &WorldPopupEntry::Close); }}});
}

void WorldPopupEntry::Close() {
    // The entry counts as shown until the closing animation is done, so it is neither reused nor
    // doubled for its target before then.
    animator->AnimationClose({.OnDoneAnimating = {this, &WorldPopupEntry::ResetPopup}});
}

void WorldPopupEntry::ResetPopup() {
    IsShown = false;
    TargetObject = nullptr;
    // A delay still running would close the entry during its next use.
    stay.Cancel();
    SetActive(false);
    Object()->SetPosition(Vec3(0));
    canvas->Object()->SetLocalScale(Vec3(0));
    canvas->SetAlpha(1);
}

void WorldPopupNotifier::Describe(Type<WorldPopupNotifier>& type) {
    type.Field("entryPrefab", &WorldPopupNotifier::entryPrefab).Required();
    type.Field("popupDuration", &WorldPopupNotifier::popupDuration);
}

void WorldPopupNotifier::OnCreate() {
    SceneInstance::OnCreate();
    popupEntries.InitializePooledMono(kFirstEntries, entryPrefab, Object(),
                                      [](int, WorldPopupEntry& entry) { entry.ResetPopup(); });
}

Ref<WorldPopupEntry> WorldPopupNotifier::AddEntry() {
    const Ref<WorldPopupEntry> entry = popupEntries.Add(entryPrefab, Object());
    entry->ResetPopup();
    return entry;
}

void WorldPopupNotifier::ShowPopup(Ref<SceneObject> target, Ref<SceneObject> spawnPoint, Vec3 offset,
                                   const std::string& messageID) {
    // A repeated message for the same target is dropped, even with another text, and does not
    // extend the first.
    if (FindIf(popupEntries.ListUsedMono(),
               [&](const auto& entry) { return entry->IsShown && entry->TargetObject == target; }))
        return;
    const auto* idle = FindIf(popupEntries.ListUsedMono(), [](const auto& entry) { return !entry->IsShown; });
    // The pool grows when every used entry is busy, so a message for a new target is not turned
    // away.
    const Ref<WorldPopupEntry> entry = idle ? *idle : AddEntry();
    entry->ShowPopup(target, spawnPoint->Position(), offset, spawnPoint->Euler(), messageID, popupDuration);
}

}  // namespace pundo
