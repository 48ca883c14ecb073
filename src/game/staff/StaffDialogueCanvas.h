#pragma once

#include <string>
#include <vector>

#include "game/customers/presentation/LookAtCamScript.h"

namespace pundo {

class AnimationOpenClose;
class HudParts;
class LanguageText;
class Rect;
class UiGroup;

// The bubble above a member's head that says why it cannot work. A request to open or close it while it is still
// moving is dropped. Up close it keeps one size while the member fills the view, so that it would stand above the
// window's top or under the HUD: it then slides on the screen, as little as takes it into the window and off the
// HUD's regions.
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
    void Turn(bool shown, bool useAnim);
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<AnimationOpenClose> canvasAnim;
    Ref<UiGroup> canvasGroup;
    Ref<LanguageText> dialogueText;
    bool isShown = false;
    bool isAnimating = false;
    std::string textID;
    Ref<HudParts> hud;                   // which the bubble never hides behind
    std::vector<Ref<Rect>> keepClearOf;  // and what else of its member's it would cover
    Vec3 restPosition{0};                // local, over the head
};

}  // namespace pundo
