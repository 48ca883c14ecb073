#pragma once

#include <string>
#include <vector>

#include "engine/data/Type.h"

namespace pundo {

// The ingredient stocks of the assembling station.
struct PundoAssemblingTableData {
    static void Describe(Type<PundoAssemblingTableData>& type);

    int currentPundo = 0;         // portions
    int currentSohun = 0;         // portions
    int currentSayur = 0;         // portions
    int currentSambal = 0;        // portions
    int currentKecap = 0;         // portions
    int currentMie = 0;           // portions
    int currentPundoTahu = 0;     // portions
    int currentPundoBeranak = 0;  // portions
    int currentTetelan = 0;       // portions
};

// The installed gas tank. Three zeros mean that there is none.
struct GasSystemData {
    static void Describe(Type<GasSystemData>& type);

    int tankType = 0;          // a GasTankType
    int gasVolume = 0;         // when full
    int currentGasVolume = 0;  // bowls' worth of gas left
};

// The broth whose buff is active.
struct BuffSaveData {
    static void Describe(Type<BuffSaveData>& type);

    std::string activeBrothID;
    int brothRemainingDays = 0;  // days
};

// The upgrade levels and pinned recipes of the broth table.
struct KalduTableData {
    static void Describe(Type<KalduTableData>& type);

    int _potLevel = 0;               // an upgrade level
    int _priceIngredientLevel = 0;   // an upgrade level
    int _teknikKalduLevel = 0;       // an upgrade level
    int _unlockIngredientLevel = 0;  // an upgrade level
    std::vector<std::string> _pinnedRecipeIDs;
    std::string _readyBrothID;  // the item of a cooked broth still in the table's pot; empty for none
};

// The kitchen's part of the slot record.
struct KitchenSaved {
    static void Describe(Type<KitchenSaved>& type);

    PundoAssemblingTableData pundoAssemblingTableData;
    GasSystemData gasSystemData;
    KalduTableData kalduTableData;
    BuffSaveData brothBuffData;
};

}  // namespace pundo
