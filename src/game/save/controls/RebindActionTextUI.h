#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class LanguageText;

// Puts the name of one input action into the prompt that waits for its new key.
class RebindActionTextUI : public Component {
public:
    static void Describe(Type<RebindActionTextUI>& type);

    void Set();

private:
    Ref<LanguageText> actionTextUI;
    Ref<LanguageText> popupTextUI;
};

}  // namespace pundo
