#pragma once

#include "engine/core/Color.h"
#include "engine/data/Asset.h"
#include "engine/ui/Sprite.h"
#include "game/framework/ItemPrice.h"

namespace pundo {

// Saves hold the names, which are also the text ids of the skills' titles.
enum class SkillIDEnum {
    DecreaseDeliveryTime,
    DiskonBills1,
    DiskonBills2,
    DiskonAppBahanPundo1,
    DiskonAppBahanPundo2,
    DiskonAppDecoration1,
    DiskonAppDecoration2,
    DiskonBiayaGajiStaf1,
    DiskonBiayaGajiStaf2,
    CustSpawnDelayReduction1,
    CustSpawnDelayReduction2,
    CustSpawnDelayReduction3,
    IncreaseCustomerMovement1,
    IncreaseCustomerMovement2,
    IncreaseCustomerMovement3,
    ReduceObstacleChance1,
    ReduceObstacleChance2,
    ReduceObstacleChance3,
    BuffPlayerJump,
    BuffStoreXP1,
    BuffStoreXP2,
    BuffStoreXP3,
    MovementSpeed1,
    MovementSpeed2,
    MovementSpeed3,
    BuffPlayerHealth1,
    BuffPlayerHealth2,
    BuffPlayerHealth3,
};

// What a skill can improve.
enum class SkillStatBuffTypeEnum {
    DecreaseDeliveryTime,
    DiskonBills,
    DiskonAppBahanPundo,
    DiskonAppDecoration,
    DiskonBiayaGajiStaf,
    CustSpawnDelayReduction,
    IncreaseCustomerMovement,
    ReduceObstacleChance,
    BuffPlayerJump,
    BuffStoreXP,
    MovementSpeed,
    BuffPlayerHealth,
};

enum class SkillStatBuffValueType { Point, Percentage };

// One improvement.
struct SkillStatBuff {
    static void Describe(Type<SkillStatBuff>& description);

    SkillStatBuffTypeEnum type{};
    SkillStatBuffValueType valueType{};
    float value = 0;  // points or percent, as valueType says
};

// A skill that is bought once.
class SkillData : public Asset {
public:
    static void Describe(Type<SkillData>& type);

    SkillIDEnum skillID{};
    int skillLevel = 0;     // shown on the tree when above 0
    std::string skillDesc;  // its {value} is that of the first buff
    Sprite skillIconSprite;
    Color iconColor = kWhite;
    bool requiresPreviousSkillUnlocked = true;
    std::vector<SkillIDEnum> skillUnlockedRequirement;
    ItemPrice price;
    std::vector<SkillStatBuff> statBuff;
};

}  // namespace pundo
