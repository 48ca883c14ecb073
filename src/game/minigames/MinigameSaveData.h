#pragma once

#include <string>

#include "engine/data/Type.h"

namespace pundo {

// The state of one night-market stall.
struct PasarMalamSaveData {
    static void Describe(Type<PasarMalamSaveData>& type);

    std::string prizeGroupName;  // written, never read
    int prizeGroupIndex = 0;     // index of the prize group
    float currentCost = 0;       // the next paid play's fee, in the money of the stall's price
};

// One bird pole and its bird.
struct BirdPoleSaveData {
    static void Describe(Type<BirdPoleSaveData>& type);

    std::string poleID;
    std::string birdID;  // empty without a bird
    std::string birdName;
    bool birdFlying = false;
    float currentMaterialAmount = 0;  // in the nest, in Lp
    float flyingMaterialAmount = 0;   // what the bird that is away brings, in Lp
};

// The minigames' part of the slot record: the night market and the bird poles.
struct MinigamesSaved {
    static void Describe(Type<MinigamesSaved>& type);

    std::vector<PasarMalamSaveData> pasarMalamDataList;
    std::vector<BirdPoleSaveData> birdPoleData;
};

}  // namespace pundo
