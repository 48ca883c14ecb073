#pragma once

#include <string>

#include "engine/data/Type.h"
#include "engine/ui/Sprite.h"
#include "game/items/definitions/ItemData.h"

namespace pundo {

enum class RewardTypeEnum {
    Lp,
    Crystal,
    Item,
    Other,
    StoreXp,
    SiLambat,
    SkinRumah,
    BuildingMaterial,
    Wardrobe,
    CustBoost,
    Staff,
    FortuneTicket
};

// Anything that the player receives: {RewardTypeEnum::Lp, 5000} in code, and `[Lp, 5000]` or `[Item, 2, Egg]` in data.
// Granting and showing are separate steps; the claim screen only shows.
class LanguageText;

struct RewardData {
    static void Describe(Type<RewardData>& type);

    Sprite spriteImg() const;
    // In the player's language. For money and experience it is the amount.
    std::string nameFinal() const;
    // The text id of that name, so that a label may follow a change of language; empty for an amount.
    std::string nameID() const;
    // Writes the name on a label, by its text id where it has one, so that it follows a change of language.
    void ShowName(LanguageText& label) const;

    // False only for clothes that are unknown, or are made for staff who have not joined yet.
    bool IsRewardClaimable() const;
    // True only for clothes that are owned.
    bool IsRewardAlreadyEarned() const;
    // Other, SkinRumah, CustBoost and Staff rewards grant nothing. The caller saves.
    void ReceiveReward(bool usePopUp = false) const;
    // Only warns of clothes that are unknown.
    void ShowRewardPopUpOnlyNotGrantingReward() const { IsRewardClaimable(); }

    RewardTypeEnum RewardType = RewardTypeEnum::Lp;
    float RewardAmount = 0;  // in the unit of its type: Lp, crystals, items, XP and so on
    std::string RewardID;    // of the item, the clothes or the staff member
    RarityEnum itemRarity = RarityEnum::Common;
    Sprite otherSprite;
    std::string otherName;                    // a text id
    float ProbabilityInheritedFromGroup = 0;  // percent; a loot box fills it in
};

}  // namespace pundo
