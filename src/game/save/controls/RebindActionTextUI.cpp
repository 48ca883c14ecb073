/*
 * Fills the placeholder in the key-binding prompt with the string id of the action's own label, so
 * one prompt text serves different actions.
 */
#include "game/save/controls/RebindActionTextUI.h"

#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"

namespace pundo {

void RebindActionTextUI::Describe(Type<RebindActionTextUI>& type) {
    type.Field("actionTextUI", &RebindActionTextUI::actionTextUI).Required();
    type.Field("popupTextUI", &RebindActionTextUI::popupTextUI).Required();
    type.Operation("Set", &RebindActionTextUI::Set);
}

void RebindActionTextUI::Set() {
    popupTextUI->SetStringIDText("wait-binding-info", {SubstituteText::OfText("[KEYWORD]", actionTextUI->StringID())});
}

}  // namespace pundo
