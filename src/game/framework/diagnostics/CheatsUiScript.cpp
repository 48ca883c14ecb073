#include "game/framework/diagnostics/CheatsUiScript.h"

#include "engine/ui/widgets/Dropdown.h"

namespace pundo {

void CheatsUiScript::Describe(Type<CheatsUiScript>& type) {
    type.Field("cheatsPanel", &CheatsUiScript::cheatsPanel).Required();
    type.Field("obstacleDropdown", &CheatsUiScript::obstacleDropdown);
    type.Operation("PopulateEventDropdown", &CheatsUiScript::PopulateEventDropdown);
}

void CheatsUiScript::OnCreate() {
    Destroy(Object());
    cheatsPanel->SetActive(false);
}

void CheatsUiScript::PopulateEventDropdown() {
    if (hasPopulated) return;
    obstacleDropdown->SetOptions({});
    // TODO(events): if a GameEventManager exists, list the eventID of each of its listOfEvents, set hasPopulated,
    // return
    Log::Warning("[CheatsUiScript] GameEventManager instance not found.");
}

}  // namespace pundo
