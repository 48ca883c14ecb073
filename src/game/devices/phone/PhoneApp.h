#pragma once

#include "game/ui/AnimatedScreen.h"

namespace pundo {

// An app on the phone. The screen manager does not know it, so it closes itself.
class PhoneApp : public AnimatedScreen {
public:
    void CloseUI() override { CloseMenu(); }
};

}  // namespace pundo
