/*
 * Fills reward cards. The basic card takes an icon and a chance, and SetUpRewardCard adds the rest
 * on top: the name, the chance to show and, on a skin card, the corner icon and the owned mark.
 * Parts that a card does not have are skipped, so one routine serves differently built cards.
 */
#include "game/rewards/lootbox/CaseItemBase.h"

#include "engine/core/Format.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/customisation/skins/SkinModelTypeUIData.h"
#include "game/framework/NPCIconData.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/DataManager.h"
#include "game/rewards/RewardData.h"

namespace pundo {

void CaseItemBase::Describe(Type<CaseItemBase>& type) {
    using Self = CaseItemBase;
    type.Field("itemIcon", &Self::itemIcon);
    type.Field("itemRarity", &Self::itemRarity);
    type.Field("rarityText", &Self::rarityText);
    type.Field("itemNameText", &Self::itemNameText);
    type.Field("percentageText", &Self::percentageText);
}

// The name is left unused here; SetUpRewardCard is what writes it.
void CaseItemBase::Setup(Sprite icon, const std::string&) {
    if (itemIcon) itemIcon->SetSprite(std::move(icon));
}

void CaseItemBase::Setup(Sprite icon, Sprite, const std::string&, const std::string&) {
    if (itemIcon) itemIcon->SetSprite(std::move(icon));
}

void CaseItemBase::SetProbabilityInheritedFromGroup(float percent) {
    probability = percent;
    ShowChance(percent);
}

void CaseItemBase::ShowChance(float percent) {
    if (percentageText) percentageText->SetText(fmt::format("{}%", FormatTrimmed(percent, 2)));
}

void CaseSkinItem::Describe(Type<CaseSkinItem>& type) {
    type.Base<CaseItemBase>();
    type.Field("cornerIconIMG", &CaseSkinItem::cornerIconIMG);
    type.Field("ownedObj", &CaseSkinItem::ownedObj);
}

void CaseSkinItem::Setup(bool owned) {
    if (ownedObj) ownedObj->SetActive(owned);
}

void SetUpRewardCard(const RewardData& reward, CaseItemBase& card, bool markOwned, float chance) {
    if (card.itemNameText) card.itemNameText->SetText(reward.nameFinal());
    if (card.itemIcon) card.itemIcon->SetSprite(reward.spriteImg());
    card.SetProbabilityInheritedFromGroup(reward.ProbabilityInheritedFromGroup);
    // Has to follow the line above, which writes the group's chance into the same text. With a
    // group's chance of 40 and a reward's own of 10, the card keeps 40 and shows 10.
    card.ShowChance(chance);
    const Ref<CaseSkinItem> skinCard = card.Get<CaseSkinItem>();
    if (!skinCard) return;
    const bool isSkin = reward.RewardType == RewardTypeEnum::Wardrobe;
    if (skinCard->cornerIconIMG) {
        // Set both ways, as the card may have shown another reward before.
        skinCard->cornerIconIMG->Object()->SetActive(isSkin);
        if (isSkin) skinCard->cornerIconIMG->SetSprite(reward.spriteImg());
    }
    if (isSkin && card.itemIcon) {
        const SkinModelTypeUIData* wearer = DataManager::Instance()->GetSkinModelTypeUIData(reward.RewardID);
        // Replaces the skin's own sprite set above; without a wearer's icon that sprite stays.
        if (wearer && wearer->_npcIconData) card.itemIcon->SetSprite(wearer->_npcIconData->iconNPC);
    }
    // Called for other rewards too, so that a mark left from a skin is switched off.
    skinCard->Setup(isSkin && markOwned && reward.IsRewardAlreadyEarned());
}

}  // namespace pundo
