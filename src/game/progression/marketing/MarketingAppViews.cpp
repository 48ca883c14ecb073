/*
 * Drives three views for hiring marketing: a product entry, a map of spots and a description with
 * prices for two durations. Each is given its product by the caller, reads the current state from
 * the marketing managers and reports the player's choice through a callback. The views draw when
 * called and subscribe to no manager events, so the caller must refresh them after a change.
 */
#include "game/progression/marketing/MarketingAppViews.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/progression/marketing/MarketingManager.h"
#include "game/progression/marketing/MarketingProductSpotManager.h"
#include "game/ui/OpenClosePopUp.h"

namespace pundo {

namespace {

constexpr int kShortHire = 3;  // days
constexpr int kLongHire = 7;

void ShowPrice(LanguageText& label, const MarketingProduct& product, int days) {
    // The hire price is per day: at 50, the two buttons show 150 for three days and 350 for seven.
    const float total = product.hirePrice * static_cast<float>(days);
    label.SetStringIDText("ui-marketing-hire-button-text",
                          {{"{value}", GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp, total)}});
}

void CloseIfShown(OpenClosePopUp& popup) {
    // Lets a close request arrive when the popup is already closed without running CloseMenu
    // again.
    if (popup.Object()->IsActiveSelf()) popup.CloseMenu();
}

}  // namespace

void UIMarketingEntry::Describe(Type<UIMarketingEntry>& type) {
    using Self = UIMarketingEntry;
    type.Field("itemIconDisplay", &Self::itemIconDisplay).Required();
    type.Field("titleText", &Self::titleText).Required();
    type.Field("descriptionText", &Self::descriptionText).Required();
    type.Field("hireOneDayButton", &Self::hireOneDayButton).Required();
    type.Field("hireButtons", &Self::hireButtons).Required();
    type.Field("activeMarketingDisplay", &Self::activeMarketingDisplay).Required();
    type.Field("durationCounter", &Self::durationCounter).Required();
    type.Field("durationText", &Self::durationText).Required();
}

void UIMarketingEntry::Initialize(Ref<MarketingProduct> shown, Callback<> hire) {
    product = shown;
    Object()->SetName(product->marketingProductID);
    titleText->SetStringID(product->productTitleID);
    descriptionText->SetStringID(product->productDescriptionID);
    itemIconDisplay->SetSprite(product->productIcon);
    // An entry can be initialised again for another product; without this, one click would also
    // run the earlier callback.
    hireOneDayButton->onClick.RemoveAll();
    hireOneDayButton->onClick.Add(hire);
}

// Needs Initialize first, since it looks up the product stored there. The hire buttons and the
// running display exclude each other.
void UIMarketingEntry::SetActiveCounter() {
    const ActiveProductContainer* active = MarketingManager::Instance()->GetActiveProduct(product->marketingProductID);
    hireButtons->SetActive(!active);
    activeMarketingDisplay->SetActive(active != nullptr);
    if (!active) return;
    // The slider receives the number of days itself, not a fraction.
    durationCounter->SetValue(static_cast<float>(active->currentActiveDuration));
    durationText->SetStringIDText("ui-marketing-active-count-text", {{"{day}", active->currentActiveDuration}});
}

void UIMarketingMap::Describe(Type<UIMarketingMap>& type) {
    using Self = UIMarketingMap;
    type.Field("mapPopup", &Self::mapPopup).Required();
    // These three lists run in parallel: one index means the same spot in each. The two text lists
    // must reach as far as the buttons in use, since they are read with a checked index.
    type.Field("spotButtons", &Self::spotButtons);
    type.Field("usedSpotTextButtons", &Self::usedSpotTextButtons);
    type.Field("unusedSpotTextButtons", &Self::unusedSpotTextButtons);
    type.Operation("SelectSpot", &Self::SelectSpot);
    type.Operation("CloseMenu", &Self::CloseMenu);
}

void UIMarketingMap::OpenMap(const MarketingProduct& product, Callback<int> spotSelected) {
    // Each opening replaces the callback of the one before.
    onSpotSelected = std::move(spotSelected);
    mapPopup->OpenMenu();
    RefreshMapStatus(product);
}

void UIMarketingMap::CloseMenu() {
    CloseIfShown(*mapPopup);
}

void UIMarketingMap::RefreshMapStatus(const MarketingProduct& product) {
    const auto manager = MarketingProductSpotManager::Instance();
    // Clears the points left by an earlier product type before those of this type are shown.
    manager->HideAllUIAndWorldSpots();
    const std::vector<SpotData> spots = manager->GetSpotsByType(product.type);
    for (int index = 0; index < Count(spotButtons); ++index) {
        // Five buttons and three spots leave the last two buttons hidden. Spots beyond the last
        // button get no button.
        spotButtons[index]->SetActive(HasIndex(spots, index));
        if (!HasIndex(spots, index)) continue;
        const SpotData& spot = spots[index];
        if (spot.uiPoint) spot.uiPoint->SetActive(true);
        spot.UpdateUIPointColor();
        usedSpotTextButtons.at(index)->SetActive(spot.isHired);
        unusedSpotTextButtons.at(index)->SetActive(!spot.isHired);
        // A hired spot stays visible with its used label, but cannot be clicked.
        spotButtons[index]->SetInteractable(!spot.isHired);
    }
}

void UIMarketingSpotDescription::Describe(Type<UIMarketingSpotDescription>& type) {
    using Self = UIMarketingSpotDescription;
    type.Field("popUp", &Self::popUp).Required();
    type.Field("hirePriceText", &Self::hirePriceText).Required();
    type.Field("hireWeekPriceText", &Self::hireWeekPriceText).Required();
    type.Field("crowdDescTexts", &Self::crowdDescTexts);
    type.Operation("HireThreeDays", &Self::HireThreeDays);
    type.Operation("HireOneWeek", &Self::HireOneWeek);
    type.Operation("CloseDesc", &Self::CloseDesc);
}

void UIMarketingSpotDescription::OpenDescription(const MarketingProduct& product, int spotIndex,
                                                 Callback<int> durationSelected) {
    onDurationSelected = std::move(durationSelected);
    // If the spot is not found, the crowd texts keep their earlier state and the prices are still
    // shown.
    if (const SpotData* spot = MarketingProductSpotManager::Instance()->GetSpotData(product.type, spotIndex)) {
        // The threshold serves as an index: a value of 1 shows the second text and hides the rest.
        // A value outside the list hides them all.
        for (int level = 0; level < Count(crowdDescTexts); ++level)
            crowdDescTexts[level]->SetActive(level == spot->crowdThreshold);
    }
    ShowPrice(*hirePriceText, product, kShortHire);
    ShowPrice(*hireWeekPriceText, product, kLongHire);
    popUp->OpenMenu();
}

void UIMarketingSpotDescription::HireThreeDays() {
    Pick(kShortHire);
}

void UIMarketingSpotDescription::HireOneWeek() {
    Pick(kLongHire);
}

void UIMarketingSpotDescription::Pick(int days) {
    // OpenDescription must have stored the callback by now. It runs while the popup is still open,
    // with 3 or 7 days.
    onDurationSelected(days);
    CloseDesc();
}

void UIMarketingSpotDescription::CloseDesc() {
    CloseIfShown(*popUp);
}

}  // namespace pundo
