/*
 * Runs the base interaction and then asks the save manager to save as at a save point.
 */
#include "game/items/interaction/kinds/OnTriggerSave.h"

#include "engine/data/Type.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void OnTriggerSave::Describe(Type<OnTriggerSave>& type) {
    type.Base<TriggerEventBaseClass>();
}

void OnTriggerSave::Execute() {
    TriggerEventBaseClass::Execute();
    OfflineDataManager::Instance()->SaveAtSavePoint();
}

}  // namespace pundo
