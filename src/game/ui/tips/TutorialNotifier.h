#pragma once

#include "engine/scene/Component.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"

namespace pundo {

// Lets an event in the scene raise a one-time pop-up.
class TutorialNotifier : public Component {
public:
    static void Describe(Type<TutorialNotifier>& type);
    // Whether the scene has a mailbox system whose mailboxes all stand empty, so that the mailbox's tip waits: given
    // once by a static initialiser beside the mailboxes (devices/delivery/MailboxSystem.cpp).
    using EmptyMailboxes = bool (*)();
    static bool AnswerEmptyMailboxes(EmptyMailboxes areEmpty);

    void NotifyTutorial(OneTimePopUpTypeEnum type);
    void ShowMailboxNotify();
};

// The pop-ups of places in the town, for their triggers to call.
class PopUpWorldInteractions : public Component {
public:
    static void Describe(Type<PopUpWorldInteractions>& type);

    void OnShowDumpsterPopUp();
    void OnShowSecondHandPopUp();
    void OnShowTokoBukuPopUp();
    void OnShowMinigameFishingPopUp();
    void OnShowMinigameBasketPopUp();
};

}  // namespace pundo
