/*
 * Fills in one interaction prompt from a trigger and keeps the player's balance beside the price
 * up to date. ShowTrigger drives the name, icon, price and badge steps, while Open and Close only
 * handle the animation. If isShowMoney is set, SetPrice also subscribes to the balance of the
 * price's currency, and it drops the earlier subscription each time it is called.
 */
#include "game/items/interaction/InteractionButtonScript.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/player/PlayerScript.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {
namespace {

// A requirement of 0 or less hides the badge and leaves its text untouched.
void ShowBadge(SceneObject& panel, LanguageText& text, int requirement) {
    panel.SetActive(requirement > 0);
    if (requirement > 0) text.SetSubText({"{value}", requirement});
}

}  // namespace

void InteractionButtonScript::Describe(Type<InteractionButtonScript>& type) {
    using Self = InteractionButtonScript;
    type.Field("selectedIndicator", &Self::selectedIndicator);
    type.Field("interactKey", &Self::interactKey).Required();
    type.Field("clickKey", &Self::clickKey).Required();
    type.Field("interactionNameText", &Self::interactionNameText).Required();
    type.Field("interactionIcon", &Self::interactionIcon).Required();
    type.Field("pricePanel", &Self::pricePanel).Required();
    type.Field("priceIcon", &Self::priceIcon).Required();
    type.Field("priceText", &Self::priceText).Required();
    // The three money fields after this are used only when it is set, which is why they are not
    // marked as required.
    type.Field("isShowMoney", &Self::isShowMoney);
    type.Field("playerMoneyPanel", &Self::playerMoneyPanel);
    type.Field("playerMoneyIcon", &Self::playerMoneyIcon);
    type.Field("playerMoneyText", &Self::playerMoneyText);
    type.Field("levelRequirementPanel", &Self::levelRequirementPanel).Required();
    type.Field("levelMinText", &Self::levelMinText).Required();
    type.Field("businessRankReqPanel", &Self::businessRankReqPanel).Required();
    type.Field("businessRankReqText", &Self::businessRankReqText).Required();
    type.Field("anim", &Self::anim).Required();
}

void InteractionButtonScript::ShowTrigger(const TriggerEventBaseClass& trigger) {
    interactKey->SetActive(!trigger.interactWithLeftMouseClick);
    clickKey->SetActive(trigger.interactWithLeftMouseClick);
    // A verb takes precedence: "Open: {value}" is filled with the trigger's plain name, and
    // ShownName is not asked.
    if (trigger.interactionVerbStringID.empty()) {
        PromptName name = trigger.ShownName();
        if (name.values.empty()) {
            SetInteractionName(name.textID);
        } else {
            interactionNameText->SetStringIDText(std::move(name.textID), std::move(name.values));
        }
    } else {
        interactionNameText->SetStringIDText(trigger.interactionVerbStringID,
                                             {SubstituteText::OfText("{value}", trigger.interactionNameStringID)});
    }
    SetInteractionIcon(trigger.interactionIcon);
    // A trigger without a price becomes an amount of 0, which makes SetPrice hide the panel.
    const InteractionPrice price = trigger.ShownPrice().value_or(InteractionPrice{});
    SetPrice(price.amount > 0, price.amount, price.moneyType);
    // The numbers come from the hooks and not from the fields, so a kind of trigger can show other
    // requirements than the ones it stores.
    ShowBadge(*levelRequirementPanel, *levelMinText, trigger.ShownLevel());
    ShowBadge(*businessRankReqPanel, *businessRankReqText, trigger.ShownRank());
}

// A prompt that is closing is still active, so it needs the second test to be opened again.
void InteractionButtonScript::Open() {
    if (!Object()->IsActiveSelf() || anim->IsAnimatingClose()) anim->ButtonAnimationOpen();
}

// Skips a prompt that is hidden or already closing, so the animation is not started twice.
void InteractionButtonScript::Close() {
    if (Object()->IsActiveSelf() && !anim->IsAnimatingClose()) anim->ButtonAnimationClose();
}

void InteractionButtonScript::SetInteractionName(const std::string& stringID) {
    interactionNameText->SetStringIDText(stringID);
}

void InteractionButtonScript::SetInteractionIcon(Sprite icon) {
    // Without a player there is no default to take, and the icon stays empty.
    if (const auto player = PlayerScript::Existing(); player && !icon)
        icon = player->playerInteractScript->defaultInteractionIcon;
    interactionIcon->SetSprite(std::move(icon));
}

void InteractionButtonScript::SetSelected(bool isSelected) {
    if (selectedIndicator) selectedIndicator->SetActive(isSelected);
}

// The reduction is in percent, from 0 for the full price to 100 for nothing.
void InteractionButtonScript::SetPrice(bool active, float price, MoneyType moneyType, float priceReductionPercent) {
    pricePanel->SetActive(active);
    if (isShowMoney) playerMoneyPanel->SetActive(active);
    // Done before the early return, so a hidden price follows no balance, and a change of currency
    // leaves no listener on the old one.
    UnsubPlayerMoneyChangedListener();
    if (!active) return;

    const auto game = GameManager::Instance();
    priceIcon->SetSprite(game->GetSpriteCurrency(moneyType));
    // A price of 200 with a reduction of 25 gives 200 * (1 - 0.25) = 150.
    priceText->SetText(game->GetFormattedCurrency(moneyType, price * (1 - priceReductionPercent / 100), false));
    if (isShowMoney) FollowBalance(moneyType);
}

// Listens only to the event of the given currency, so changes in the others do not overwrite the
// text.
void InteractionButtonScript::FollowBalance(MoneyType moneyType) {
    const auto game = GameManager::Instance();
    const auto listener = &InteractionButtonScript::PlayerMoneyChangedListener;
    // Must be set before the listener runs, since the listener formats with this currency.
    playerMoneyType = moneyType;
    if (moneyType == MoneyType::Lp) game->OnLpChange.Add(this, listener);
    if (moneyType == MoneyType::Crystal) game->OnCrystalChange.Add(this, listener);
    if (moneyType == MoneyType::Ticket) game->OnTicketChange.Add(this, listener);
    playerMoneyIcon->SetSprite(game->GetSpriteCurrency(moneyType));
    // Fills in the balance now, without waiting for the first change.
    PlayerMoneyChangedListener(GameManager::kHeldAmount);
}

void InteractionButtonScript::PlayerMoneyChangedListener(float value) {
    playerMoneyText->SetText(GameManager::Instance()->GetFormattedCurrency(playerMoneyType, value, false));
}

// Removes this prompt from all three events, so it need not know which one it had joined. If the
// game manager does not exist, there is nothing to leave.
void InteractionButtonScript::UnsubPlayerMoneyChangedListener() {
    const auto game = GameManager::Existing();
    if (!game) return;
    for (Event<float>* change : {&game->OnLpChange, &game->OnCrystalChange, &game->OnTicketChange}) {
        change->RemoveOwner(this);
    }
}

}  // namespace pundo
