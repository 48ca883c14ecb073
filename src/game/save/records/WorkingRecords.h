#pragma once

#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "game/save/records/BusinessStatTypeEnum.h"

namespace pundo {

// The progress of one quest step.
struct Quest_Data {
    static void Describe(Type<Quest_Data>& type);

    std::string questID;
    int currProgress = 0;  // steps of progress
    bool isClaimed = false;
};

// The progress of one achievement.
struct SaveAchievementData {
    static void Describe(Type<SaveAchievementData>& type);

    std::string id;
    int progress = 0;  // deeds counted
    bool claimed = false;
};

// A number kept under an id.
struct GenericFloatWithIdSaveData {
    static void Describe(Type<GenericFloatWithIdSaveData>& type);

    std::string floatId;
    float floatValue = 0;  // in the measure its id names
};

// The value of one statistic.
struct BusinessStatSaveData {
    static void Describe(Type<BusinessStatSaveData>& type);

    BusinessStatTypeEnum type = BusinessStatTypeEnum::CurrentDay;
    float value = 0;  // in the measure its type names
};

// One running cooldown.
struct CooldownSaveData {
    static void Describe(Type<CooldownSaveData>& type);

    std::string cooldownID;
    float timer = 0;  // seconds
};

// One planted farm plot.
struct LandSaveData {
    static void Describe(Type<LandSaveData>& type);

    std::string landID;
    float currentDuration = 0;  // watered days still needed
    float currentHumidity = 0;  // 0..100
    std::string seedItemID;
    int plantKind = 0;  // a KindOfPlant
    bool isWatered = false;
};

// The paint on one surface.
struct PaintableSurfaceSaveData {
    static void Describe(Type<PaintableSurfaceSaveData>& type);

    std::string surfaceID;
    std::string appliedPaintID;
};

// The code that this game drew for a redeem reward.
struct RandomizedRedeemCodeSaveData {
    static void Describe(Type<RandomizedRedeemCodeSaveData>& type);

    std::string rewardID;
    std::string randomizedRedeemCode;
};

// The hits that one demolishable object has taken.
struct DemolishObjectSaveData {
    static void Describe(Type<DemolishObjectSaveData>& type);

    std::string objectID;
    int currHit = 0;  // hits
};

// How many of each required item have been thrown into one target.
struct GenericThrowableSystemSaveData {
    static void Describe(Type<GenericThrowableSystemSaveData>& type);

    std::string throwableSystemID;
    std::vector<int> requiredItemsThrownAmount;
};

// The countdown of one group of random events. It never reaches a slot.
struct EventGroupTimerData {
    static void Describe(Type<EventGroupTimerData>& type);

    std::string eventGroupID;
    float timer = 0;  // seconds
};

}  // namespace pundo
