#pragma once

#include "engine/scene/Component.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"

namespace pundo {

// Switches objects on once the saved game has met a pop-up.
class OneTimePopupGameobjectActivator : public Component {
public:
    static void Describe(Type<OneTimePopupGameobjectActivator>& description);

private:
    void OnFirstFrame() override;
    bool HasBeenShown() const;
    void Init();
    void PopupShownListener(OneTimePopUpTypeEnum shown);

    OneTimePopUpTypeEnum type{};
    ObjectsToActivateDeactivate objectsAfterPopupShown;
};

// Shows a pop-up for a button or an event, and goes on by one of its two events.
class ShowOneTimePopupScript : public Component {
public:
    static void Describe(Type<ShowOneTimePopupScript>& type);

    void TryShowPopup();

    Event<> OnPopupClosed;
    Event<> OnNoPopup;

private:
    OneTimePopUpTypeEnum popupType{};
};

}  // namespace pundo
