#include "game/staff/StaffDialogueCanvas.h"

#include "engine/data/Type.h"
#include "engine/ui/UiGroup.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void StaffDialogueCanvas::Describe(Type<StaffDialogueCanvas>& type) {
    type.Base<LookAtCamScript>();
    type.Field("canvasAnim", &StaffDialogueCanvas::canvasAnim).Required();
    type.Field("canvasGroup", &StaffDialogueCanvas::canvasGroup).Required();
    type.Field("dialogueText", &StaffDialogueCanvas::dialogueText).Required();
}

void StaffDialogueCanvas::SetDialogueText(const std::string& id) {
    textID = id;
    dialogueText->SetStringIDText(id);
}

void StaffDialogueCanvas::ShowCanvas(bool useAnim) {
    if (!useAnim) {
        canvasGroup->SetAlpha(1);
        isShown = true;
        return;
    }
    if (isAnimating) return;
    canvasAnim->AnimationOpen(
        {.OnStartAnimating = {this, [this] { isAnimating = true; }}, .OnDoneAnimating = {this, [this] {
                                                                                             isShown = true;
                                                                                             isAnimating = false;
                                                                                         }}});
}

void StaffDialogueCanvas::HideCanvas(bool useAnim) {
    if (!useAnim) {
        canvasGroup->SetAlpha(0);
        isShown = false;
        return;
    }
    if (isAnimating) return;
    canvasAnim->AnimationClose(
        {.OnStartAnimating = {this, [this] { isAnimating = true; }}, .OnDoneAnimating = {this, [this] {
                                                                                             isShown = false;
                                                                                             isAnimating = false;
                                                                                         }}});
}

}  // namespace pundo
