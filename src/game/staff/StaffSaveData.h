#pragma once

#include <string>

#include "engine/data/Type.h"

namespace pundo {

// The state of one member of staff.
struct StaffSaveData {
    static void Describe(Type<StaffSaveData>& type);

    std::string staffID;
    bool isUnlocked = false;
    int remainingDur = 0;  // days
    bool isUpgraded = false;
    int basicUpgradeLvl = 0;  // index into the member's basic upgrade levels
    bool isAutoPay = false;
};

// One slot of the drinks staff's stock.
struct StaffDrinkInventoryData {
    static void Describe(Type<StaffDrinkInventoryData>& type);

    std::string itemID;
    int count = 0;  // pieces
};

// The staff's part of the slot record.
struct StaffSaved {
    static void Describe(Type<StaffSaved>& type);

    std::vector<StaffSaveData> staffDataList;
    std::vector<StaffDrinkInventoryData> staffDrinkInventoryDataList;
};

}  // namespace pundo
