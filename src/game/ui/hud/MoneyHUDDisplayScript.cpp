/*
 * Writes the held amounts of three currencies into labels and opens or closes the display that
 * carries them. A start-up step calls Init on the displays of the scene's HUD, which hooks the
 * setters to the game manager's change events, so that an event rewrites the label of its
 * currency. AnimOpen chooses the currencies to show and refreshes the labels before it starts the
 * animation.
 */
#include "game/ui/hud/MoneyHUDDisplayScript.h"

#include "engine/core/Lists.h"
#include "engine/ui/Text.h"
#include "game/framework/GameManager.h"
#include "game/framework/startup/Startup.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {
namespace {

// A null label is skipped, because the text fields, unlike the display objects, are not marked as
// required.
void Write(Ref<Text> label, MoneyType currency, float amount) {
    if (label) label->SetText(GameManager::Instance()->GetFormattedCurrency(currency, amount, false));
}

}  // namespace

void MoneyHUDDisplayScript::Describe(Type<MoneyHUDDisplayScript>& type) {
    using Self = MoneyHUDDisplayScript;
    type.Field("moneyDisplay", &Self::moneyDisplay).Required();
    type.Field("moneyText", &Self::moneyText);
    type.Field("crystelDisplay", &Self::crystelDisplay).Required();
    type.Field("crystalText", &Self::crystalText);
    type.Field("ticketDisplay", &Self::ticketDisplay).Required();
    type.Field("ticketText", &Self::ticketText);
    type.Field("anim", &Self::anim).Required();
}

void MoneyHUDDisplayScript::Init() {
    const auto game = GameManager::Instance();
    game->OnLpChange.Add(this, &MoneyHUDDisplayScript::SetMoneyText);
    game->OnCrystalChange.Add(this, &MoneyHUDDisplayScript::SetCrystalText);
    game->OnTicketChange.Add(this, &MoneyHUDDisplayScript::SetTicketText);
    // An event only reports a change, so the labels need this first writing to show anything
    // before one comes.
    ShowHeldAmounts();
}

void MoneyHUDDisplayScript::SetMoneyText(float amount) {
    Write(moneyText, MoneyType::Lp, amount);
}

void MoneyHUDDisplayScript::SetCrystalText(float amount) {
    Write(crystalText, MoneyType::Crystal, amount);
}

void MoneyHUDDisplayScript::SetTicketText(float amount) {
    Write(ticketText, MoneyType::Ticket, amount);
}

void MoneyHUDDisplayScript::ShowHeldAmounts() {
    // The constant goes through the same setters as the amounts from events, so both are formatted
    // alike.
    SetMoneyText(GameManager::kHeldAmount);
    SetCrystalText(GameManager::kHeldAmount);
    SetTicketText(GameManager::kHeldAmount);
}

void MoneyHUDDisplayScript::SetDisplay(const std::vector<MoneyType>& currencies) {
    // Each object is switched on or off by whether its currency is in the list, so order and
    // duplicates do not matter and an empty list hides all three.
    moneyDisplay->SetActive(Contains(currencies, MoneyType::Lp));
    crystelDisplay->SetActive(Contains(currencies, MoneyType::Crystal));
    ticketDisplay->SetActive(Contains(currencies, MoneyType::Ticket));
}

void MoneyHUDDisplayScript::AnimOpen(const std::vector<MoneyType>& currencies) {
    SetDisplay(currencies);
    ShowHeldAmounts();
    anim->ButtonAnimationOpen();
}

void MoneyHUDDisplayScript::AnimClose() {
    anim->ButtonAnimationClose();
}

namespace {

// Its step in the scene's start-up (framework/startup/StartupOrder.cpp).
[[maybe_unused]] const bool startupStep =
    Startup::Add({"money-hud", [](OfflineDataManager&) {
                      const auto hud = GameHud::Existing();
                      // Without a HUD the step has nothing to set up and ends quietly.
                      if (!hud) return;
                      for (const auto& display : {hud->moneyDisplayHUD, hud->hudCurrencyDisplay}) {
                          // Either display may be unset, but one that is set must carry this
                          // component, as the result of Get is used unchecked.
                          if (display) display->Get<MoneyHUDDisplayScript>()->Init();
                      }
                  }});

}  // namespace

}  // namespace pundo
