/*
 * Turns calls from the scene into requests for one-time pop-ups, all through Raise. Only the
 * mailbox tip has a condition of its own, asked through a function that is handed in from
 * elsewhere.
 */
#include "game/ui/tips/TutorialNotifier.h"

#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {
namespace {

// Gives no callbacks, so the caller does not learn whether a window opened.
void Raise(OneTimePopUpTypeEnum type) {
    OneTimePopUpManagers::Instance()->TryShowPopUp(type);
}

// Given by a static initialiser, before the application exists; never changed after.
TutorialNotifier::EmptyMailboxes& MailboxesEmpty() {
    static TutorialNotifier::EmptyMailboxes areEmpty = nullptr;
    return areEmpty;
}

}  // namespace

// Returns true so that a static variable can be initialised by this call.
bool TutorialNotifier::AnswerEmptyMailboxes(EmptyMailboxes areEmpty) {
    MailboxesEmpty() = areEmpty;
    return true;
}

void TutorialNotifier::Describe(Type<TutorialNotifier>& type) {
    type.Operation("NotifyTutorial", &TutorialNotifier::NotifyTutorial);
    type.Operation("ShowMailboxNotify", &TutorialNotifier::ShowMailboxNotify);
}

void TutorialNotifier::NotifyTutorial(OneTimePopUpTypeEnum type) {
    Raise(type);
}

void TutorialNotifier::ShowMailboxNotify() {
    // With no function given, the tip is raised without asking. When the mailboxes are empty
    // nothing is recorded, so a later call can still raise it.
    if (MailboxesEmpty() && MailboxesEmpty()()) return;
    Raise(OneTimePopUpTypeEnum::MailboxTutorial);
}

void PopUpWorldInteractions::Describe(Type<PopUpWorldInteractions>& type) {
    type.Operation("OnShowDumpsterPopUp", &PopUpWorldInteractions::OnShowDumpsterPopUp);
    type.Operation("OnShowSecondHandPopUp", &PopUpWorldInteractions::OnShowSecondHandPopUp);
    type.Operation("OnShowTokoBukuPopUp", &PopUpWorldInteractions::OnShowTokoBukuPopUp);
    type.Operation("OnShowMinigameFishingPopUp", &PopUpWorldInteractions::OnShowMinigameFishingPopUp);
    type.Operation("OnShowMinigameBasketPopUp", &PopUpWorldInteractions::OnShowMinigameBasketPopUp);
}

// This and the methods below need no check for repeated triggers, since TryShowPopUp neither opens
// a forced pop-up already listed as shown nor files a Notification twice.
void PopUpWorldInteractions::OnShowDumpsterPopUp() {
    Raise(OneTimePopUpTypeEnum::TempatSampah);
}

void PopUpWorldInteractions::OnShowSecondHandPopUp() {
    Raise(OneTimePopUpTypeEnum::TokoBekas);
}

void PopUpWorldInteractions::OnShowTokoBukuPopUp() {
    Raise(OneTimePopUpTypeEnum::TokoBuku);
}

void PopUpWorldInteractions::OnShowMinigameFishingPopUp() {
    Raise(OneTimePopUpTypeEnum::FishingMinigame);
}

void PopUpWorldInteractions::OnShowMinigameBasketPopUp() {
    Raise(OneTimePopUpTypeEnum::BasketMinigame);
}

}  // namespace pundo
