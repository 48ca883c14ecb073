/*
 * Passes a reset or a cancel on to the listed rows in turn; a row that is not waiting ignores the
 * cancel, and a reset may swap keys between actions.
 */
#include "game/framework/input/ResetBind.h"

#include "engine/data/Type.h"
#include "game/framework/input/RebindActionUI.h"

namespace pundo {

void ResetBind::Describe(Type<ResetBind>& type) {
    type.Field("binds", &ResetBind::binds);
    type.Operation("ResetAllBinds", &ResetBind::ResetAllBinds);
    type.Operation("CancelRebind", &ResetBind::CancelRebind);
}

void ResetBind::ResetAllBinds() {
    for (const Ref<RebindActionUI>& bind : binds) bind->ResetToDefault();
}

void ResetBind::CancelRebind() {
    for (const Ref<RebindActionUI>& bind : binds) bind->CancelRebind();
}

}  // namespace pundo
