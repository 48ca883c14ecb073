/*
 * Lets the player set the price of each feature, with one pooled row for each entry in the price
 * manager's list. The buttons, the text field and the slider all bound their price and pass it to
 * ShowPrice, which caches it and writes it to every widget of the row. ApplySliderPriceChanges
 * then hands the cached price to the manager. Buttons and typing apply at once, while a slider
 * move changes only the cache and the display until ApplySliderPriceChanges is called.
 */
#include "game/devices/apps/UIAppPricePal.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/items/furnishing/FeaturePriceManager.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {
namespace {

// A feature's price is money, written as every other amount of the game is, both before and after it changes.
std::string PriceText(float price) {
    return GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp, price);
}

}  // namespace

void PricePalEntry::Describe(Type<PricePalEntry>& type) {
    using Self = PricePalEntry;
    type.Field("featureImage", &Self::featureImage).Required();
    type.Field("lockPanel", &Self::lockPanel).Required();
    type.Field("featureName", &Self::featureName).Required();
    type.Field("featureDescription", &Self::featureDescription).Required();
    type.Field("featureUnlockDesc", &Self::featureUnlockDesc).Required();
    type.Field("inputField", &Self::inputField).Required();
    type.Field("currentPriceValue", &Self::currentPriceValue).Required();
    type.Field("priceSlider", &Self::priceSlider).Required();
    type.Operation("AddPriceButton", &Self::AddPriceButton);
    type.Operation("ReducePriceButton", &Self::ReducePriceButton);
    type.Operation("OnInputFieldSelected", &Self::OnInputFieldSelected);
    type.Operation("OnEndEdit", &Self::OnEndEdit);
    type.Operation("OnSliderValueChange", &Self::OnSliderValueChange);
    type.Operation("ApplySliderPriceChanges", &Self::ApplySliderPriceChanges);
}

void PricePalEntry::InitializeEntry(const FeatureConfig& feature) {
    featureID = feature.featureID;
    featureName->SetStringIDText(feature.featureNameStringID);
    featureDescription->SetStringIDText(feature.featureDescriptionStringID);
    featureUnlockDesc->SetStringIDText(feature.featureUnlockDescStringID);
    featureImage->SetSprite(feature.featureIcon);
    lockPanel->SetActive(!feature.IsUnlocked());

    const std::string price = PriceText(feature.CurrentPrice());
    // The field stays empty with the price as its placeholder, so leaving it untouched counts as
    // blank in OnEndEdit and changes nothing.
    inputField->SetTextSilently({});
    inputField->Placeholder()->SetText(price);
    currentPriceValue->SetText(price);
    priceSlider->SetMax(FeatureConfig::MaxPrice);
    priceSlider->SetValueSilently(feature.CurrentPrice());
    // A reused row may still hold a price edited for another feature. Clearing it makes the next
    // change start from this feature's own price.
    newPriceCache.reset();
}

// The manager's answer is dereferenced untested, so InitializeEntry must first have set featureID
// to a feature the manager knows.
const FeatureConfig& PricePalEntry::Config() const {
    return *FeaturePriceManager::Instance()->GetConfig(featureID);
}

// The default price is the lower bound, so the player can raise a price but never take it below
// the default. With a default of 50, cutting 52 by a tenth gives 46.8, which comes back as 50.
float PricePalEntry::Bounded(float price) const {
    return Clamp(price, Config().defaultPrice, FeatureConfig::MaxPrice);
}

void PricePalEntry::ShowPrice(float price) {
    newPriceCache = price;
    // Set silently because OnSliderValueChange itself calls this method, and a set that raised the
    // change event would lead back here.
    priceSlider->SetValueSilently(price);
    currentPriceValue->SetText(PriceText(price));
    inputField->SetTextSilently(PriceText(price));
    inputField->Placeholder()->SetText(PriceText(price));
}

// The step is a share of the present price, so up and down do not cancel out: 100 goes up to 110,
// and a tenth off that gives 99, provided the bounds allow it.
void PricePalEntry::ChangePriceBy(float fraction) {
    const float base = newPriceCache.value_or(Config().CurrentPrice());
    ShowPrice(Bounded(base + base * fraction));
    ApplySliderPriceChanges();
}

// Swaps the formatted money text for a plain number of at most two decimals, which is easier to
// edit and can be parsed again.
void PricePalEntry::OnInputFieldSelected() {
    inputField->SetTextSilently(FormatTrimmed(newPriceCache.value_or(Config().CurrentPrice()), 2));
    inputField->MoveCaretToEnd();
}

void PricePalEntry::OnEndEdit(const std::string& typed) {
    // Blank input keeps the present price, unlike text that cannot be read as a number, which
    // falls back to the default.
    if (Trim(typed).empty()) return;
    // A money sign typed before the number is left out: the price is read from the digits.
    std::string digits = ReplaceAll(ReplaceAll(typed, "$", ""), ",", ".");
    // The text may still carry the currency's own prefix, which would stop the number from
    // parsing. It is looked for only at the start, after dollar signs are gone and commas have
    // become points, so "$12,50" arrives here as "12.50".
    if (digits.starts_with(TextFormat::GetPrefix(MoneyType::Lp)))
        digits.erase(0, TextFormat::GetPrefix(MoneyType::Lp).size());
    const std::optional<float> price = ParseFloat(digits);
    // What is no number counts as 0, and so as the default price.
    ShowPrice(Bounded(price.value_or(0)));
    ApplySliderPriceChanges();
}

void PricePalEntry::OnSliderValueChange() {
    // Rounds to hundredths before bounding: 12.3456 becomes 1234.56, then 1235, then 12.35.
    ShowPrice(Bounded(std::nearbyint(priceSlider->Value() * 100) / 100));
}

void PricePalEntry::ApplySliderPriceChanges() {
    // With no edit since the row was set up there is nothing to send. The cache is kept after
    // sending, so the next button press builds on it.
    if (newPriceCache) FeaturePriceManager::Instance()->UpdatePrice(featureID, *newPriceCache);
}

void UIAppPricePal::Describe(Type<UIAppPricePal>& type) {
    type.Base<PcApp>();
    type.Field("entryPrefab", &UIAppPricePal::entryPrefab).Required();
    type.Field("entryRoot", &UIAppPricePal::entryRoot).Required();
}

void UIAppPricePal::OpenMenu() {
    PcApp::OpenMenu();
    const auto prices = FeaturePriceManager::Existing();
    if (!prices) return;
    entries.Show(Count(prices->featureList), entryPrefab, entryRoot,
                 [&](int i, PricePalEntry& row) { row.InitializeEntry(prices->featureList[i]); });
}

void UIAppPricePal::CloseMenu() {
    PcApp::CloseMenu();
    // Asks for a save once on closing rather than at each price change, and does so even if no
    // price was touched.
    OfflineDataManager::Instance()->MarkSaveIsRequired();
}

}  // namespace pundo
