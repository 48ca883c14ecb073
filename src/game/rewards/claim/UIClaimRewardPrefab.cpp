/*
 * Fills one reward card with its picture, name, amount and particles. LookOf maps the kind of
 * reward to a colour, a particle group and, for countable kinds, a text id; SetReward applies that
 * look to the widgets. SetReward sets each of these anew, so a card can be reused for another
 * kind.
 */
#include "game/rewards/claim/UIClaimRewardPrefab.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/TextFormat.h"

namespace pundo {

void UIClaimRewardPrefab::Describe(Type<UIClaimRewardPrefab>& type) {
    using Self = UIClaimRewardPrefab;
    type.Field("itemImage", &Self::itemImage).Required();
    type.Field("itemText", &Self::itemText).Required();
    type.Field("valueText", &Self::valueText).Required();
    type.Field("particleItem", &Self::particleItem);
    type.Field("particleLP", &Self::particleLP);
    type.Field("particleCrystal", &Self::particleCrystal);
    type.Field("particleXP", &Self::particleXP);
    type.Field("particleMaterial", &Self::particleMaterial);
    type.Field("lpBgColor", &Self::lpBgColor);
    type.Field("crystalBgColor", &Self::crystalBgColor);
    type.Field("xpBgColor", &Self::xpBgColor);
    type.Field("itemBgColor", &Self::itemBgColor);
    type.Field("ticketBgColor", &Self::ticketBgColor);
    type.Field("materialBgColor", &Self::materialBgColor);
}

UIClaimRewardPrefab::Look UIClaimRewardPrefab::LookOf(RewardTypeEnum kind) const {
    switch (kind) {
        case RewardTypeEnum::Lp: return {lpBgColor, particleLP, true, "money"};
        case RewardTypeEnum::Crystal: return {crystalBgColor, particleCrystal, true, "crystal"};
        case RewardTypeEnum::StoreXp: return {xpBgColor, particleXP, true, "store-xp"};
        case RewardTypeEnum::BuildingMaterial: return {materialBgColor, particleMaterial, true, "building-material"};
        case RewardTypeEnum::CustBoost: return {materialBgColor, particleMaterial, true, "cust-boost"};
        case RewardTypeEnum::FortuneTicket: return {ticketBgColor, particleItem, true, "fortune-ticket"};
        // Kinds not listed above are shown as single items: they name no amount and no text id, so
        // SetReward takes the name from the reward itself.
        default: return {itemBgColor, particleItem};
    }
}

void UIClaimRewardPrefab::SetReward(const RewardData& reward) {
    const Look look = LookOf(reward.RewardType);
    for (const Particles* group : {&particleItem, &particleLP, &particleCrystal, &particleXP, &particleMaterial}) {
        // Groups are compared by address, not by content, so the look has to refer to the card's
        // own member; a copy would match none and leave all particles off. FortuneTicket shares
        // particleItem with plain items, and CustBoost shares particleMaterial.
        SetAllActive(*group, group == &look.particles);
    }
    itemImage->SetSprite(reward.spriteImg());

    // By its text id where it has one, so that the name follows a language picked while the card shows.
    if (look.nameID) {
        itemText->SetStringIDText(look.nameID);
    } else if (!look.hasAmount && !reward.nameFinal().empty()) {
        reward.ShowName(*itemText);
    } else {
        // The last resort, for a reward with neither a text id nor a name: the bare name of its
        // enum value.
        itemText->SetRawText(EnumName(reward.RewardType));
    }
    // The look's colour goes on the two texts, here and on the amount below.
    itemText->SetColor(look.color);

    // Switched both ways, so that a card last used for a plain item shows its amount again. The
    // text is set even while hidden.
    valueText->SetActive(look.hasAmount);
    valueText->SetText(TextFormat::CurrencyDigit(reward.RewardAmount));
    valueText->SetColor(look.color);
}

}  // namespace pundo
