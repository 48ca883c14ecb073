/*
 * Takes the panel out of play on creation, and on request fills a dropdown with the IDs of the
 * events that GameEventManager holds. A call made before that manager exists logs a warning and
 * leaves hasPopulated false, so a later call can still fill the list.
 */
#include "game/app/CheatsUiScript.h"

#include "engine/ui/widgets/Dropdown.h"
#include "game/events/core/GameEventManager.h"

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
    if (const auto events = GameEventManager::Existing()) {
        std::vector<std::string> ids;
        for (const Ref<GameEvent>& event : events->Events()) {
            // Null entries are skipped, so the list can be shorter than Events().
            if (event) ids.push_back(event->eventID);
        }
        obstacleDropdown->SetOptions(std::move(ids));
        hasPopulated = true;
        return;
    }
    Log::Warning("[CheatsUiScript] GameEventManager instance not found.");
}

}  // namespace pundo
