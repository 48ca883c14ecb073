/*
 * Trades Lp for building material and back through a keypad screen, and pays a piece of material
 * for an advert. A trade has just two pieces of state, the typed digits and the direction, and
 * TypedExchange works out the shown result, the question in the popup and the final payment afresh
 * from them. StartExchange sets the direction, OnClickTrade checks the balance and asks, and
 * OnClickConfirmYes moves the currency. The advert button runs apart from this, on a saved marker
 * that a change of day removes.
 */
#include "game/progression/atm/AtmUi.h"

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/progression/Purchases.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedMarkers.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

// The Lp that one piece of material costs or brings in. Counts are 64-bit because the largest
// entry when selling, 99,999,999 pieces, comes to 9,999,999,900,000 Lp.
constexpr std::int64_t kLpPerMaterial = 100'000;
// Digits the player may enter, not counting the 0 that valueFromString starts with. After eight of
// them the string is nine characters long, so the <= test in OnClickNumberBtn turns the next one
// away.
constexpr std::size_t kMaxDigits = 8;
constexpr const char* kAdvertUsed = "atm_ads";

}  // namespace

void AtmInteraction::Describe(Type<AtmInteraction>& type) {
    type.Base<TriggerEventBaseClass>();
}

void AtmInteraction::OnFirstFrame() {
    TriggerEventBaseClass::OnFirstFrame();
    const auto screen = GameUIScreensManager::Instance()->Screen<AtmUi>("atmScreen");
    if (screen) GameManager::WaitUntilInitialize({screen, &AtmUi::FollowDays});
}

void AtmInteraction::Execute() {
    TriggerEventBaseClass::Execute();
    GameUIScreensManager::Instance()->OpenAtmScreen();
}

void AtmUi::Describe(Type<AtmUi>& type) {
    type.Base<AnimatedScreen>();
    type.Field("mainPanel", &AtmUi::mainPanel).Required();
    type.Field("exchangePanel", &AtmUi::exchangePanel).Required();
    type.Field("valueFromText", &AtmUi::valueFromText).Required();
    type.Field("valueFromIcon", &AtmUi::valueFromIcon).Required();
    type.Field("valueToText", &AtmUi::valueToText).Required();
    type.Field("valueToIcon", &AtmUi::valueToIcon).Required();
    type.Field("confirmPopup", &AtmUi::confirmPopup).Required();
    type.Field("confirmPopupText", &AtmUi::confirmPopupText).Required();
    type.Field("LpToMatExchangeRateText", &AtmUi::LpToMatExchangeRateText).Required();
    type.Field("btnAds", &AtmUi::btnAds).Required();
    type.Operation("OnClickLpToMat", &AtmUi::OnClickLpToMat);
    type.Operation("OnClickMatToLp", &AtmUi::OnClickMatToLp);
    type.Operation("OnClickBack", &AtmUi::OnClickBack);
    type.Operation("OnClickNumberBtn", &AtmUi::OnClickNumberBtn);
    type.Operation("OnClickDel", &AtmUi::OnClickDel);
    type.Operation("OnClickDelAll", &AtmUi::OnClickDelAll);
    type.Operation("OnClickTrade", &AtmUi::OnClickTrade);
    type.Operation("OnClickConfirmYes", &AtmUi::OnClickConfirmYes);
    type.Operation("OnClickConfirmNo", &AtmUi::OnClickConfirmNo);
    type.Operation("OnClickAds", &AtmUi::OnClickAds);
}

void AtmUi::OpenMenu() {
    AnimatedScreen::OpenMenu();
    // The screen may have been left in the middle of an exchange, so each opening starts again
    // from the main panel.
    OnClickBack();
    LpToMatExchangeRateText->SetText(TextFormat::CurrencyDigit(kLpPerMaterial));
}

void AtmUi::OnFrame() {
    // Keys are ignored while the question is up, so they cannot change the amount that
    // OnClickConfirmYes works out again after the player has agreed to it.
    if (confirmPopup->Object()->IsActiveSelf()) return;
    const Input& input = World<Input>();
    for (int digit = 0; digit <= 9; ++digit) {
        // The digit is added to the code of the 0 key, which needs both sets of number keys to run
        // from 0 to 9 without a gap in Key.
        if (input.Pressed(static_cast<Key>(static_cast<int>(Key::Numpad0) + digit)) ||
            input.Pressed(static_cast<Key>(static_cast<int>(Key::Digit0) + digit))) {
            OnClickNumberBtn(digit);
        }
    }
    if (input.Pressed(Key::Backspace)) OnClickDel();
}

void AtmUi::OnClickBack() {
    mainPanel->SetActive(true);
    exchangePanel->SetActive(false);
    confirmPopup->SetActive(false);
}

void AtmUi::StartExchange(AtmExchangeType type) {
    // Set before OnClickDelAll, because SetTyped already works out the received amount in the
    // current direction. The clearing also drops digits typed while the main panel was showing,
    // since OnFrame accepts them there too.
    currExchangeType = type;
    mainPanel->SetActive(false);
    exchangePanel->SetActive(true);
    OnClickDelAll();
    const Exchange exchange = TypedExchange();
    valueFromIcon->SetSprite(GameManager::Instance()->GetSpriteCurrency(exchange.given.type));
    valueToIcon->SetSprite(GameManager::Instance()->GetSpriteCurrency(exchange.received.type));
}

void AtmUi::OnClickNumberBtn(int digit) {
    if (valueFromString.size() <= kMaxDigits) SetTyped(valueFromString + std::to_string(digit));
}

void AtmUi::OnClickDel() {
    // The leading 0 has to stay, because TypedAmount passes the string to std::stoll, which throws
    // on an empty one. "057" becomes "05", then "0", and remains "0".
    SetTyped(valueFromString.size() > 1 ? valueFromString.substr(0, valueFromString.size() - 1) : "0");
}

void AtmUi::SetTyped(std::string digits) {
    valueFromString = std::move(digits);
    valueFromText->SetText(TextFormat::CurrencyDigit(static_cast<double>(TypedAmount())));
    valueToText->SetText(TextFormat::CurrencyDigit(static_cast<double>(TypedExchange().received.count)));
}

// Counts whole pieces of material first and derives the Lp from them. With 250,000 typed, buying
// takes 200,000 Lp for 2 pieces; with 99,999 typed both counts are 0. Selling 3 pieces gives
// 300,000 Lp.
AtmUi::Exchange AtmUi::TypedExchange() const {
    const bool buying = currExchangeType == AtmExchangeType::LpToMat;
    const Amount material{MoneyType::BuildingMaterial, buying ? TypedAmount() / kLpPerMaterial : TypedAmount()};
    const Amount money{MoneyType::Lp, material.count * kLpPerMaterial};
    return buying ? Exchange{money, material} : Exchange{material, money};
}

bool AtmUi::Has(Amount amount) {
    return GameManager::Instance()->GetCurrency(amount.type) >= static_cast<float>(amount.count);
}

std::string AtmUi::Highlighted(Amount amount) {
    return fmt::format("<color={}>{}</color>", amount.type == MoneyType::Lp ? "#92CEA1" : "#FACDAC",
                       GameManager::Instance()->GetFormattedCurrency(amount.type, static_cast<float>(amount.count)));
}

void AtmUi::OnClickTrade() {
    const auto [given, received] = TypedExchange();
    // Either nothing is typed or the Lp does not reach the price of one piece.
    if (given.count == 0) return;
    if (!Has(given)) return Refuse();
    confirmPopupText->SetStringIDText("atm-confirm-popup",
                                      {{"{value1}", Highlighted(given)}, {"{value2}", Highlighted(received)}});
    confirmPopup->OpenMenu();
}

// The given currency is taken first, and if that fails nothing is credited and the popup stays
// open. Clearing the amount after a trade makes a second press of yes find a count of 0 and stop.
void AtmUi::OnClickConfirmYes() {
    const auto [given, received] = TypedExchange();
    const auto game = GameManager::Instance();
    if (given.count == 0 || !game->ReduceCurrency(given.type, static_cast<float>(given.count), false)) return;
    game->AddCurrency(received.type, static_cast<float>(received.count));
    Purchases::Conclude();
    OnClickDelAll();
    confirmPopup->CloseMenu();
}

void AtmUi::OnClickConfirmNo() {
    confirmPopup->CloseMenu();
}

void AtmUi::FollowDays() {
    // The marker remembers the used advert, so the button stays hidden when the game is loaded
    // again before the day changes.
    btnAds->SetActive(!SavedMarkers::Has(kAdvertUsed));
    DayNightManager::Instance()->OnChangeDay.Add(this, &AtmUi::RenewAdvert);
}

void AtmUi::RenewAdvert() {
    btnAds->SetActive(true);
    SavedMarkers::Remove(kAdvertUsed);
}

void AtmUi::OnClickAds() {
    // Runs only when the adverts manager calls it, so the click alone neither pays nor uses up the
    // advert.
    const auto reward = [this] {
        PlaySFX("Cheering2");
        SavedMarkers::Add(kAdvertUsed);
        GameManager::Instance()->AddCurrency(MoneyType::BuildingMaterial, 1);
        btnAds->SetActive(false);
    };
    VelmarindoAdsManager::Instance()->ShowRewarded({this, reward});
}

}  // namespace pundo
