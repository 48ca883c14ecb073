/*
 * Works out the picture, the name and the effect of one reward from its type, amount and id. The
 * file-local lookups answer for their own kinds and come back empty for the rest, so the showing
 * methods try them in turn and take the first that answers. Granting first asks whether the reward
 * is claimable, then hands it to the system that keeps that kind of thing. The record itself never
 * changes, so it does not remember having been granted.
 */
#include "game/rewards/RewardData.h"

#include <cmath>
#include <optional>

#include "engine/core/Format.h"
#include "game/customers/presentation/NPCSkinManager.h"
#include "game/customisation/skins/PlayerSkinItem.h"
#include "game/devices/delivery/DeliveryOrderData.h"
#include "game/devices/delivery/MailboxSystem.h"
#include "game/framework/GameManager.h"
#include "game/framework/NPCIconData.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/progression/Ledger.h"
#include "game/progression/level/LevelXPManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/staff/StaffManager.h"

namespace pundo {
namespace {

// Empty means that the reward is not a currency. CustBoost is listed for its picture and name,
// although ReceiveReward does not pay it out.
std::optional<MoneyType> CurrencyOf(RewardTypeEnum kind) {
    switch (kind) {
        case RewardTypeEnum::Lp: return MoneyType::Lp;
        case RewardTypeEnum::Crystal: return MoneyType::Crystal;
        case RewardTypeEnum::BuildingMaterial: return MoneyType::BuildingMaterial;
        case RewardTypeEnum::CustBoost: return MoneyType::CustBoost;
        case RewardTypeEnum::FortuneTicket: return MoneyType::Ticket;
        default: return std::nullopt;
    }
}

Ref<BuildItem> ItemOf(const RewardData& reward) {
    const bool isItem = reward.RewardType == RewardTypeEnum::Item || reward.RewardType == RewardTypeEnum::SiLambat;
    return isItem ? DataManager::Instance()->GetBuildItemData(reward.RewardID) : nullptr;
}

Ref<PlayerSkinItem> SkinOf(const RewardData& reward) {
    const bool isSkin = reward.RewardType == RewardTypeEnum::Wardrobe;
    return isSkin ? DataManager::Instance()->GetSkinData(reward.RewardID) : nullptr;
}

// The manager may be absent, so it is tested before use; a staff reward then simply has no picture
// and no name.
Ref<BusinessStaffBaseClass> StaffOf(const RewardData& reward) {
    const auto staff = StaffManager::Existing();
    return reward.RewardType == RewardTypeEnum::Staff && staff ? staff->GetStaff(reward.RewardID) : nullptr;
}

}  // namespace

void RewardData::Describe(Type<RewardData>& type) {
    // The first three fields stand in the order of the short form in data, so [Item, 2, Egg] is
    // read as the type Item, the amount 2 and the id Egg. ProbabilityInheritedFromGroup is left
    // out because it is not read from data.
    type.Field("RewardType", &RewardData::RewardType).Required();
    type.Field("RewardAmount", &RewardData::RewardAmount);
    type.Field("RewardID", &RewardData::RewardID);
    type.Field("itemRarity", &RewardData::itemRarity);
    type.Field("otherSprite", &RewardData::otherSprite);
    type.Field("otherName", &RewardData::otherName).Names("text");
}

Sprite RewardData::spriteImg() const {
    if (const auto currency = CurrencyOf(RewardType)) return GameManager::Instance()->GetSpriteCurrency(*currency);
    if (const auto item = ItemOf(*this)) return item->ItemSprite();
    if (const auto skin = SkinOf(*this)) return skin->iconSprite;
    if (RewardType == RewardTypeEnum::StoreXp) return LevelXPManager::Instance()->xpPopupIcon;
    // A staff member without an icon falls through to the last line and gets an empty sprite.
    if (const auto member = StaffOf(*this); member && member->NpcIcon()) return member->NpcIcon()->iconNPC;
    return RewardType == RewardTypeEnum::Other ? otherSprite : Sprite();
}

std::string RewardData::nameFinal() const {
    if (const auto currency = CurrencyOf(RewardType)) return TextFormat::CurrencyMoney(RewardAmount, *currency);
    if (RewardType == RewardTypeEnum::StoreXp) return FormatNumber(RewardAmount) + " XP";
    const std::string id = nameID();
    return id.empty() ? "" : Localize(id);
}

std::string RewardData::nameID() const {
    if (CurrencyOf(RewardType) || RewardType == RewardTypeEnum::StoreXp) return "";
    if (const auto item = ItemOf(*this)) return item->itemNameID;
    if (const auto skin = SkinOf(*this)) return skin->NameID;
    if (const auto member = StaffOf(*this); member && member->NpcIcon()) return member->NpcIcon()->nameStringID;
    return RewardType == RewardTypeEnum::Other ? otherName : "";
}

void RewardData::ShowName(LanguageText& label) const {
    const std::string id = nameID();
    // An empty id means either an amount, which is written as fixed text, or a name that was not
    // found, which leaves the label blank.
    id.empty() ? label.SetRawText(nameFinal()) : label.SetStringIDText(id);
}

bool RewardData::IsRewardClaimable() const {
    if (RewardType != RewardTypeEnum::Wardrobe) return true;
    const auto skin = SkinOf(*this);
    if (!skin) {
        Log::Warning("[RewardData] Wardrobe with id '{}' doesn't exists in DataManager", RewardID);
        return false;
    }
    // Clothes for the player need no staff. Those for staff wait until the staff type converted
    // from the skin's model is unlocked, and are not claimable where no staff manager exists.
    if (skin->IsPlayerSkin()) return true;
    const auto staff = StaffManager::Existing();
    return staff && staff->IsStaffUnlocked(NPCSkinManager::GetConvertedStaffType(skin->SkinModelType));
}

bool RewardData::IsRewardAlreadyEarned() const {
    return RewardType == RewardTypeEnum::Wardrobe && DataManager::Instance()->IsWardrobeSkinUnlocked(RewardID);
}

void RewardData::ReceiveReward(bool usePopUp) const {
    if (!IsRewardClaimable()) return;
    switch (RewardType) {
        case RewardTypeEnum::Lp:
        case RewardTypeEnum::Crystal:
        case RewardTypeEnum::BuildingMaterial:
        case RewardTypeEnum::FortuneTicket:
            // CurrencyOf has a value for each of these four types, so the result is used without a
            // test; a type added to this group must be added there too.
            GameManager::Instance()->AddCurrency(*CurrencyOf(RewardType), RewardAmount, usePopUp);
            break;
        case RewardTypeEnum::Item:
            if (const auto item = ItemOf(*this)) {
                // The amount is cut to a whole number and raised to at least 1: 2.9 gives 2, while
                // the default of 0 gives 1. An infinite or NaN amount is caught first, as it has
                // no whole number to cut to.
                const int count = std::isfinite(RewardAmount) ? std::max(TruncateToInt(RewardAmount), 1) : 1;
                InventoryManager::Instance()->AddItem(item, InventoryTypeEnum::GlobalBag, count);
            }
            break;
        case RewardTypeEnum::SiLambat:
            if (const auto mail = MailboxSystem::Existing()) {
                mail->AddItemToMailbox(MailboxSystem::LOOTMAILBOX_ID, RewardID);
            } else {
                // With no mailbox system present, the order goes straight into the saved
                // deliveries. RewardAmount is not used in either branch.
                OfflineDataManager::Instance()->Part<DeliveriesSaved>().mailboxOrderDataList.push_back(
                    {RewardID, MailboxSystem::LOOTMAILBOX_ID});
            }
            break;
        case RewardTypeEnum::StoreXp: Ledger::AddRankXP(RewardAmount); break;
        case RewardTypeEnum::Wardrobe: DataManager::Instance()->UnlockWardrobeSkin(RewardID); break;
        default: break;
    }
}

}  // namespace pundo
