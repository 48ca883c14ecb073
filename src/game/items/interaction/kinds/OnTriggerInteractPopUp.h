#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/ui/PopUpWindowContent.h"

namespace pundo {

// Something to read: it shows its pages in a window, with the game paused.
class OnTriggerInteractPopUp : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerInteractPopUp>& type);

    void Execute() override;

private:
    PopUpWindowContentPerPlatform popUpContent;
    PopUpWindowTypeEnum popupType = PopUpWindowTypeEnum::Notice;
};

}  // namespace pundo
