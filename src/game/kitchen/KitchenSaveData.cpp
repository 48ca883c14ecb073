/*
 * Lists the kitchen's saved fields by name and adds them to the slot record as one part.
 * KitchenSaved holds the four smaller records by value, so a fresh one starts with zeros, empty
 * strings and an empty recipe list. A new member needs its own line in the Describe of its struct,
 * because C++ cannot list members by itself.
 */
#include "game/kitchen/KitchenSaveData.h"

#include "game/save/records/SlotParts.h"

namespace pundo {

void PundoAssemblingTableData::Describe(Type<PundoAssemblingTableData>& type) {
    type.Field("currentPundo", &PundoAssemblingTableData::currentPundo);
    type.Field("currentSohun", &PundoAssemblingTableData::currentSohun);
    type.Field("currentSayur", &PundoAssemblingTableData::currentSayur);
    type.Field("currentSambal", &PundoAssemblingTableData::currentSambal);
    type.Field("currentKecap", &PundoAssemblingTableData::currentKecap);
    type.Field("currentMie", &PundoAssemblingTableData::currentMie);
    type.Field("currentPundoTahu", &PundoAssemblingTableData::currentPundoTahu);
    type.Field("currentPundoBeranak", &PundoAssemblingTableData::currentPundoBeranak);
    type.Field("currentTetelan", &PundoAssemblingTableData::currentTetelan);
}

// The tank's size and what is left in it are separate fields, so a part-used tank keeps both
// numbers.
void GasSystemData::Describe(Type<GasSystemData>& type) {
    type.Field("tankType", &GasSystemData::tankType);
    type.Field("gasVolume", &GasSystemData::gasVolume);
    type.Field("currentGasVolume", &GasSystemData::currentGasVolume);
}

void BuffSaveData::Describe(Type<BuffSaveData>& type) {
    type.Field("activeBrothID", &BuffSaveData::activeBrothID);
    type.Field("brothRemainingDays", &BuffSaveData::brothRemainingDays);
}

void KalduTableData::Describe(Type<KalduTableData>& type) {
    type.Field("_potLevel", &KalduTableData::_potLevel);
    type.Field("_priceIngredientLevel", &KalduTableData::_priceIngredientLevel);
    type.Field("_teknikKalduLevel", &KalduTableData::_teknikKalduLevel);
    type.Field("_unlockIngredientLevel", &KalduTableData::_unlockIngredientLevel);
    type.Field("_pinnedRecipeIDs", &KalduTableData::_pinnedRecipeIDs);
    // This is separate from activeBrothID in BuffSaveData: one broth waits in the pot while the
    // other is already giving its buff.
    type.Field("_readyBrothID", &KalduTableData::_readyBrothID);
}

void KitchenSaved::Describe(Type<KitchenSaved>& type) {
    type.Field("pundoAssemblingTableData", &KitchenSaved::pundoAssemblingTableData);
    type.Field("gasSystemData", &KitchenSaved::gasSystemData);
    type.Field("kalduTableData", &KitchenSaved::kalduTableData);
    type.Field("brothBuffData", &KitchenSaved::brothBuffData);
}

namespace {

// Runs during static initialization, so no other code has to call it. The bool exists only to give
// the call a place at namespace scope, and nothing reads it, hence maybe_unused.
[[maybe_unused]] const bool addedKitchenSaved = SlotParts::Add<KitchenSaved>();

}  // namespace

}  // namespace pundo
