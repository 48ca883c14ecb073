/*
 * Lets the player set a bet by buttons, slider or typed text and hands the confirmed amount on.
 * Open takes a snapshot of the player's money, the edit handlers change the one current bet, and
 * Refresh writes that bet back to the widgets. Confirming gives the bet to the blackjack deal,
 * when there is one, then raises the event and closes the panel.
 */
#include "game/minigames/playroom/PlayroomMinigameBetUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/data/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/minigames/casino/BlackJack.h"

namespace pundo {

void PlayroomMinigameBetUI::Describe(Type<PlayroomMinigameBetUI>& type) {
    using Self = PlayroomMinigameBetUI;
    type.Field("betPopup", &Self::betPopup).Required();
    type.Field("playerCurrencyText", &Self::playerCurrencyText);
    type.Field("addButton", &Self::addButton);
    type.Field("reduceButton", &Self::reduceButton);
    type.Field("confirmButton", &Self::confirmButton);
    type.Field("inputField", &Self::inputField);
    type.Field("betSlider", &Self::betSlider);
    type.Field("sliderValueText", &Self::sliderValueText);
    type.Field("minBet", &Self::minBet);
    type.Field("maxBet", &Self::maxBet);
    type.Field("stepBet", &Self::stepBet);
    type.Field("blackJackDeal", &Self::blackJackDeal);
    type.Field("casiyesGame", &Self::casiyesGame);
    type.Field("OnBetConfirmed", &Self::OnBetConfirmed);
    type.Operation("Open", &Self::Open);
    type.Operation("Close", &Self::Close);
    type.Operation("OnAddBet", &Self::OnAddBet);
    type.Operation("OnReduceBet", &Self::OnReduceBet);
    type.Operation("OnConfirmBet", &Self::OnConfirmBet);
    type.Operation("OnEndEdit", &Self::OnEndEdit);
    type.Operation("OnSliderChanged", &Self::OnSliderChanged);
}

void PlayroomMinigameBetUI::Open() {
    const float money = GameManager::Instance()->GetCurrency(MoneyType::Lp);
    // A player with less than the least bet starts at all they have: 30 Lp against a least of 50
    // opens at 30.
    currentBet = std::min(money, minBet);
    // Read once per opening. The limits and the confirm check use this value, not the live
    // balance.
    playerCurrency = money;
    betPopup->SetActive(true);
    Refresh();
}

void PlayroomMinigameBetUI::Close() {
    betPopup->SetActive(false);
}

void PlayroomMinigameBetUI::OnAddBet() {
    if (currentBet + stepBet > maxBet) return;
    currentBet += stepBet;
    Refresh();
}

void PlayroomMinigameBetUI::OnReduceBet() {
    if (currentBet - stepBet < minBet) return;
    currentBet -= stepBet;
    Refresh();
}

void PlayroomMinigameBetUI::OnConfirmBet() {
    // Typed and slider bets are held to maxBet but not to the player's money, so the check is made
    // here. The panel stays open on a bet that is too high.
    if (currentBet > playerCurrency) return;
    // Set before the event, so its listeners find the deal already holding the bet. The cast drops
    // any fraction.
    if (blackJackDeal) blackJackDeal->SetBetValue(static_cast<int>(currentBet));
    OnBetConfirmed.Raise(currentBet);
    Close();
}

void PlayroomMinigameBetUI::OnEndEdit(const std::string& typed) {
    if (Trim(typed).empty()) return;
    // Text that is no number becomes 0 and is then raised to minBet. With the default limits
    // "5000" becomes 1000, while 130 stays 130, as typed bets are not rounded to a step.
    inputBetCache = ParseFloat(typed).value_or(0);
    if (inputBetCache > maxBet) inputBetCache = maxBet;
    if (inputBetCache < minBet) inputBetCache = minBet;
    if (inputField) inputField->SetTextSilently(TextFormat::CurrencyMoney(inputBetCache));
    currentBet = inputBetCache;
}

void PlayroomMinigameBetUI::OnSliderChanged(float value) {
    if (!betSlider) return;
    betSlider->SetRange(minBet, maxBet);
    // Snaps to the nearest step: with a step of 50, 130 / 50 = 2.6 rounds to 3 and gives 150.
    // stepBet must not be 0.
    currentBet = std::nearbyint(betSlider->Value() / stepBet) * stepBet;
    betSlider->SetValueSilently(currentBet);
    if (sliderValueText) sliderValueText->SetText(TextFormat::CurrencyMoney(currentBet));
    Refresh();
}

void PlayroomMinigameBetUI::Refresh() {
    // The silent setters matter here, as OnSliderChanged itself ends in Refresh and a change that
    // notified could come back round.
    if (inputField) inputField->SetTextSilently(TextFormat::CurrencyMoney(currentBet));
    if (playerCurrencyText) {
        playerCurrencyText->SetStringIDText("minigame-bet-balance",
                                            {{"{amount}", TextFormat::CurrencyMoney(playerCurrency)}});
    }
    // Offered only if the next step is affordable: at a bet of 100 with 120 Lp, 150 is over 120
    // and the button goes off.
    if (addButton) addButton->SetInteractable(currentBet + stepBet <= std::min(playerCurrency, maxBet));
    if (reduceButton) reduceButton->SetInteractable(currentBet - stepBet >= minBet);
    if (!betSlider) return;
    betSlider->SetRange(minBet, std::min(playerCurrency, maxBet));
    betSlider->SetValueSilently(currentBet);
    if (sliderValueText) sliderValueText->SetText(TextFormat::CurrencyMoney(currentBet));
}

}  // namespace pundo
