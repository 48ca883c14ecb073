/*
 * Shows the player's balances and follows their changes. OnEnable subscribes to the four currency
 * events and then pushes the current balances through the same Change methods, so the first
 * display and later updates share one path. Each Change method ends in Refit, because a new number
 * can change the width of its text. OnDisable takes the subscriptions back.
 */
#include "game/rewards/shops/UICurrencyScript.h"

#include "engine/data/Type.h"
#include "engine/ui/Text.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/ui/layout/ContentSizeFitters.h"

namespace pundo {

void UICurrencyScript::Describe(Type<UICurrencyScript>& type) {
    using Self = UICurrencyScript;
    type.Field("_layoutGroup", &Self::_layoutGroup);
    type.Field("textLp", &Self::textLp).Required();
    type.Field("textCrystal", &Self::textCrystal);
    type.Field("textTicket", &Self::textTicket);
    type.Field("textMaterial", &Self::textMaterial);
    type.Field("showTicketPanel", &Self::showTicketPanel);
    type.Field("showMaterialPanel", &Self::showMaterialPanel);
    type.Field("ticketPanel", &Self::ticketPanel);
    type.Field("materialPanel", &Self::materialPanel);
}

void UICurrencyScript::OnEnable() {
    const auto game = GameManager::Instance();
    game->OnLpChange.Add(this, &UICurrencyScript::ChangeTextLp);
    game->OnCrystalChange.Add(this, &UICurrencyScript::ChangeTextMp);
    game->OnTicketChange.Add(this, &UICurrencyScript::ChangeTextTicket);
    game->OnMaterialChange.Add(this, &UICurrencyScript::ChangeTextMaterial);
    // The flags are applied again at each enabling, so a panel switched off elsewhere returns if
    // its flag is set.
    if (ticketPanel) ticketPanel->SetActive(showTicketPanel);
    if (materialPanel) materialPanel->SetActive(showMaterialPanel);
    // Balances may have changed while the panel was disabled and not listening, so all four are
    // read afresh.
    ChangeTextLp(game->GetCurrency(MoneyType::Lp));
    ChangeTextMp(game->GetCurrency(MoneyType::Crystal));
    ChangeTextTicket(game->GetCurrency(MoneyType::Ticket));
    ChangeTextMaterial(game->GetCurrency(MoneyType::BuildingMaterial));
}

void UICurrencyScript::OnDisable() {
    // Existing is used because the manager may already be gone, for example at shutdown; then
    // there is nothing to unsubscribe from.
    const auto game = GameManager::Existing();
    if (!game) return;
    game->OnLpChange.RemoveOwner(this);
    game->OnCrystalChange.RemoveOwner(this);
    game->OnTicketChange.RemoveOwner(this);
    game->OnMaterialChange.RemoveOwner(this);
}

void UICurrencyScript::ChangeTextLp(float balance) {
    // No null test here, as textLp is the one text marked Required.
    textLp->SetText(TextFormat::CurrencyMoney(balance));
    Refit();
}

void UICurrencyScript::ChangeTextMp(float balance) {
    if (textCrystal) textCrystal->SetText(TextFormat::CurrencyDigit(balance));
    Refit();
}

void UICurrencyScript::ChangeTextTicket(float balance) {
    if (textTicket) textTicket->SetText(TextFormat::CurrencyDigit(balance));
    Refit();
}

void UICurrencyScript::ChangeTextMaterial(float balance) {
    if (textMaterial) textMaterial->SetText(TextFormat::CurrencyDigit(balance));
    Refit();
}

void UICurrencyScript::Refit() {
    if (_layoutGroup) _layoutGroup->RefreshContentFitters();
}

}  // namespace pundo
