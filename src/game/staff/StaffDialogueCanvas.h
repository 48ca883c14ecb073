#pragma once

#include <string>

#include "game/customers/presentation/LookAtCamScript.h"

namespace pundo {

class AnimationOpenClose;
class LanguageText;
class UiGroup;

// The bubble above a member's head that says why it cannot work. A request to open or close it while it is still
// moving is dropped.
class StaffDialogueCanvas : public LookAtCamScript {
public:
    static void Describe(Type<StaffDialogueCanvas>& type);

    void SetDialogueText(const std::string& textID);
    void ShowCanvas(bool useAnim);
    void HideCanvas(bool useAnim);

    bool IsShown() const { return isShown; }
    bool IsAnimating() const { return isAnimating; }
    const std::string& TextID() const { return textID; }

private:
    Ref<AnimationOpenClose> canvasAnim;
    Ref<UiGroup> canvasGroup;
    Ref<LanguageText> dialogueText;
    bool isShown = false;
    bool isAnimating = false;
    std::string textID;
};

}  // namespace pundo
