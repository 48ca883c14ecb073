/*
 * Holds the one state of the premises' lights and tells listeners when it is set. Both a press of
 * the switch and a loaded save go through Load, so the range check and the event stand in one
 * place. The saved game keeps the state as its enum number.
 */
#include "game/business_day/lighting/LightSwitchManager.h"

#include "engine/data/Type.h"
#include "game/business_day/BusinessDaySaveData.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {
namespace {

// Must equal the number of states in LightSwitchStateEnum, since both the wrap-around and the
// range check rest on it.
constexpr int kStateCount = 3;

}  // namespace

void LightSwitchManager::Describe(Type<LightSwitchManager>& type) {
    type.Field("OnStateChanged", &LightSwitchManager::OnStateChanged);
}

bool LightSwitchManager::IsObjectInArea(const SceneObject& object) {
    const auto store = PlacedObjectStorage::Existing();
    // With no storage in the scene, nothing counts as being on the premises.
    return store && store->IsInSaveArea(object.Position());
}

void LightSwitchManager::ChangeState() {
    // Off is 2, and (2 + 1) % 3 gives 0, which is Auto again.
    Load((Save() + 1) % kStateCount);
}

void LightSwitchManager::Load(int savedState) {
    const bool known = savedState >= 0 && savedState < kStateCount;
    // A number outside 0 to 2 falls back to Auto.
    currState = known ? static_cast<LightSwitchStateEnum>(savedState) : LightSwitchStateEnum::Auto;
    OnStateChanged.Raise(currState);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "light-switch",
    .load =
        [](OfflineDataManager& save) {
            if (const auto lights = LightSwitchManager::Existing())
                lights->Load(save.Part<BusinessDaySaved>().lightSwitchState);
        },
    .gather =
        [](OfflineDataManager& save) {
            if (auto lights = LightSwitchManager::Existing())
                save.Part<BusinessDaySaved>().lightSwitchState = lights->Save();
        },
});

}  // namespace

}  // namespace pundo
