#pragma once

#include <deque>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/ui/PopUpWindowContent.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"

namespace pundo {

// Whether a pop-up opens by itself, or only waits unread behind the HUD's badge.
enum class TutorialPopupType { ForceOpenPopup, Notification };

// One entry of the catalogue of one-time pop-ups. The name of its type is also the text id of its title.
struct OneTimePopUpContent {
    static void Describe(Type<OneTimePopUpContent>& type);

    bool IsPopupNotRead() const;
    bool HasPopupShown() const;
    void MarkRead() const;

    TutorialPopupType popupType = TutorialPopupType::ForceOpenPopup;
    OneTimePopUpTypeEnum type{};
    PopUpWindowContentPerPlatform popupContent;
};

// Explains each feature the first time that a saved game meets it.
class OneTimePopUpManagers : public SingletonSceneSpecific<OneTimePopUpManagers> {
public:
    static void Describe(Type<OneTimePopUpManagers>& type);

    // OnPopupClosed runs once the window has been read, and OnNoPopup at once when none opens. For an entry of the
    // kind Notification neither runs.
    void TryShowPopUp(OneTimePopUpTypeEnum type, Callback<> OnPopupClosed = {}, Callback<> OnNoPopup = {},
                      bool bypassOneTimeChecking = false);
    // Files a pop-up as unread. False when it has been met before.
    bool MarkPopupNotRead(OneTimePopUpTypeEnum type);
    // Opens a pop-up that has been met, for reading again.
    void ShowPopupFromTutorialCollection(OneTimePopUpTypeEnum type);
    // Forced pop-ups queued behind the open window, which open one by one as each is read.
    bool HasTipsWaiting() const { return !waiting.empty(); }

    std::vector<OneTimePopUpContent> popupsList;
    Event<OneTimePopUpTypeEnum> OnPopupShown;  // also when one is announced as unread

private:
    struct Waiting {
        OneTimePopUpTypeEnum type;
        Callback<> OnPopupClosed;
    };

    // The first entry of the type, which gives the pages, and the last, which gives the kind.
    const OneTimePopUpContent* FindEntry(OneTimePopUpTypeEnum type) const;
    const OneTimePopUpContent* FindKindEntry(OneTimePopUpTypeEnum type) const;
    void OpenWindow(const OneTimePopUpContent& entry, Callback<> OnPopupClosed);
    Routine ShowNextWaiting();

    // Forced pop-ups that came while the window was taken; each opens when the one before has been read.
    std::deque<Waiting> waiting;
    bool hearsWindowClose = false;
};

}  // namespace pundo
