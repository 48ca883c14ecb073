/*
 * Decides whether a one-time pop-up opens, waits for the window or is filed as unread, and records
 * the outcome in two lists of the saved game. TryShowPopUp is the way in for a first meeting, and
 * ShowPopupFromTutorialCollection for reading again. Only one window is open at a time: forced
 * pop-ups that find it taken go into a queue, and each closing of the window starts a routine that
 * opens the next. OnPopupShown is raised after the lists have changed, so listeners can read them.
 */
#include "game/ui/tips/OneTimePopUpManagers.h"

#include "game/framework/ThePlayer.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/input/InputManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {
namespace {

// Both helpers return the save's own list by reference, so what is pushed or erased through them
// changes the saved data.
std::vector<int>& Shown() {
    return OfflineDataManager::Instance()->oneTimePopUpShown;
}

std::vector<int>& Unread() {
    return OfflineDataManager::Instance()->oneTimePopUpNotRead;
}

int Number(OneTimePopUpTypeEnum type) {
    return static_cast<int>(type);
}

bool HasBeenMet(OneTimePopUpTypeEnum type) {
    return Contains(Shown(), Number(type)) || Contains(Unread(), Number(type));
}

bool IsAtCashier() {
    return ThePlayer::IsAtCashier();
}

void RefreshBadges() {
    if (const auto hud = GameHud::Existing()) hud->RefreshBadges();
}

}  // namespace

void OneTimePopUpContent::Describe(Type<OneTimePopUpContent>& type) {
    type.Field("type", &OneTimePopUpContent::type).Required();
    type.Field("popupType", &OneTimePopUpContent::popupType);
    type.Field("popupContent", &OneTimePopUpContent::popupContent);
}

bool OneTimePopUpContent::IsPopupNotRead() const {
    return Contains(Unread(), Number(type));
}

bool OneTimePopUpContent::HasPopupShown() const {
    return Contains(Shown(), Number(type));
}

void OneTimePopUpContent::MarkRead() const {
    std::erase(Unread(), Number(type));
    // A pop-up read from the collection may already be in the list, and this keeps its number from
    // being added again.
    if (!HasPopupShown()) Shown().push_back(Number(type));
    RefreshBadges();
}

void OneTimePopUpManagers::Describe(Type<OneTimePopUpManagers>& type) {
    type.Field("popupsList", &OneTimePopUpManagers::popupsList);
    type.Field("OnPopupShown", &OneTimePopUpManagers::OnPopupShown);
}

const OneTimePopUpContent* OneTimePopUpManagers::FindEntry(OneTimePopUpTypeEnum type) const {
    return FindBy(popupsList, &OneTimePopUpContent::type, type);
}

// Where a type has two entries, the last decides whether it opens or waits unread, and the first gives its pages.
const OneTimePopUpContent* OneTimePopUpManagers::FindKindEntry(OneTimePopUpTypeEnum type) const {
    // Walks from the back, so for entries A, B, A of the kinds forced, forced, Notification, type
    // A counts as a Notification.
    for (auto entry = popupsList.rbegin(); entry != popupsList.rend(); ++entry) {
        if (entry->type == type) return &*entry;
    }
    return nullptr;
}

void OneTimePopUpManagers::TryShowPopUp(OneTimePopUpTypeEnum type, Callback<> OnPopupClosed, Callback<> OnNoPopup,
                                        bool bypassOneTimeChecking) {
    const OneTimePopUpContent* kind = FindKindEntry(type);
    if (!kind) return OnNoPopup();
    if (kind->popupType == TutorialPopupType::Notification) {
        // The event is raised only at the first filing; a type already shown or unread passes in
        // silence.
        if (MarkPopupNotRead(type)) OnPopupShown.Raise(type);
        return;
    }
    // Only the shown list counts here, so a pop-up that was filed as unread at the cashier can
    // still open at a later call.
    if (kind->HasPopupShown() && !bypassOneTimeChecking) return OnNoPopup();
    if (IsAtCashier()) {
        MarkPopupNotRead(type);
        // The caller goes on at once instead of waiting for a window that does not open now.
        return OnNoPopup();
    }

    // Recorded even if it only joins the queue below, so a second call for the same type meanwhile
    // gets OnNoPopup and does not queue it twice.
    Shown().push_back(Number(type));
    // A second window would take the place of the first before it was read, and its caller would wait for ever.
    const auto overlays = UIUtilityManager::Instance();
    if (overlays->IsPopUpWindowOpen()) {
        waiting.push_back({type, std::move(OnPopupClosed)});
        // Subscribes at the first wait only. A second subscription would start two routines for
        // each closing.
        if (!std::exchange(hearsWindowClose, true)) {
            overlays->OnPopUpWindowClosed.Add(this, [this] { StartRoutine(ShowNextWaiting()); });
        }
    } else {
        // FindEntry cannot return null here, since FindKindEntry has found an entry of this type
        // in the same list.
        OpenWindow(*FindEntry(type), std::move(OnPopupClosed));
    }
    OnPopupShown.Raise(type);
}

void OneTimePopUpManagers::OpenWindow(const OneTimePopUpContent& entry, Callback<> OnPopupClosed) {
    const PopUpWindowContentPerPlatform& content = entry.popupContent;
    UIUtilityManager::Instance()->ShowPopUpWindow(PopUpWindowTypeEnum::Tutorial, content.PopUpContent(),
                                                  std::move(OnPopupClosed), true, content.allPagesNeedToBeSeenToClose);
}

// A frame later, once the button that closed the window has run all its actions.
Routine OneTimePopUpManagers::ShowNextWaiting() {
    co_await NextFrame();
    // Another window may have opened during that frame. The queue is then left as it is, and the
    // closing of that window starts this routine again.
    if (waiting.empty() || UIUtilityManager::Instance()->IsPopUpWindowOpen()) co_return;
    // Taken out of the queue before it opens, so HasTipsWaiting counts only those still behind it.
    Waiting next = std::move(waiting.front());
    waiting.pop_front();
    if (const OneTimePopUpContent* entry = FindEntry(next.type)) OpenWindow(*entry, std::move(next.OnPopupClosed));
}

bool OneTimePopUpManagers::MarkPopupNotRead(OneTimePopUpTypeEnum type) {
    if (HasBeenMet(type)) return false;
    PlaySFX("Notification");
    Unread().push_back(Number(type));
    RefreshBadges();
    return true;
}

void OneTimePopUpManagers::ShowPopupFromTutorialCollection(OneTimePopUpTypeEnum type) {
    const OneTimePopUpContent* entry = FindEntry(type);
    // A type that the save has not met does not open from here.
    if (!entry || !HasBeenMet(type)) return;
    entry->MarkRead();

    // The action stays off while the window is open, and the callback given below turns it on
    // again when the window closes.
    InputManager::Instance()->tabletAction->SetEnabled(false);
    UIUtilityManager::Instance()->ShowPopUpWindow(PopUpWindowTypeEnum::Tutorial, entry->popupContent.PopUpContent(),
                                                  [] { InputManager::Instance()->tabletAction->SetEnabled(true); });
}

}  // namespace pundo
