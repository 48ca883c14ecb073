#include "game/business_day/lighting/LightSwitchManager.h"

#include "engine/data/Type.h"
#include "game/items/world/PlacedObjectStorage.h"

namespace pundo {
namespace {

constexpr int kStateCount = 3;

}  // namespace

void LightSwitchManager::Describe(Type<LightSwitchManager>& type) {
    type.Field("OnStateChanged", &LightSwitchManager::OnStateChanged);
}

bool LightSwitchManager::IsObjectInArea(const SceneObject& object) {
    const auto store = PlacedObjectStorage::Existing();
    return store && store->IsInSaveArea(object.Position());
}

void LightSwitchManager::ChangeState() {
    Load((Save() + 1) % kStateCount);
}

void LightSwitchManager::Load(int savedState) {
    const bool known = savedState >= 0 && savedState < kStateCount;
    currState = known ? static_cast<LightSwitchStateEnum>(savedState) : LightSwitchStateEnum::Auto;
    OnStateChanged.Raise(currState);
}

}  // namespace pundo
