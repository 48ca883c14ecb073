/*
 * Runs the price list: a row per dish, and an editor for the price of one dish at a time. Slider,
 * step buttons and typed text all lead to ProposePrice, which keeps the pending price in
 * _newPriceCache and shows it in the controls. The product itself changes only in
 * ApplyPriceChange, or at once through SetToMarketPrice. _editedEntry tells which dish is being
 * edited, and is null while the editor is closed.
 */
#include "game/kitchen/menu/PundoMenuUI.h"

#include "engine/core/Format.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/progression/rating/BusinessRatingSystem.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

namespace {

constexpr float kPriceUnit = 100;  // Lp
// A step is this share of the pending price, but at least kPriceUnit.
constexpr float kStepShare = 0.1f;

}  // namespace

void PundoMenuUI::Describe(Type<PundoMenuUI>& type) {
    using Self = PundoMenuUI;
    type.Base<AnimatedScreen>();
    type.Field("menuEntryPrefab", &Self::menuEntryPrefab).Required();
    type.Field("menuEntryRoot", &Self::menuEntryRoot).Required();
    type.Field("editPriceInterface", &Self::editPriceInterface).Required();
    type.Field("editedName", &Self::editedName).Required();
    type.Field("inputField", &Self::inputField).Required();
    type.Field("placeholder", &Self::placeholder).Required();
    type.Field("priceSlider", &Self::priceSlider).Required();
    type.Field("menuSubtitle", &Self::menuSubtitle).Required();
    type.Field("starFill", &Self::starFill);
    type.Operation("CloseEditPriceInterface", &Self::CloseEditPriceInterface);
    type.Operation("AddPriceButton", &Self::AddPriceButton);
    type.Operation("ReducePriceButton", &Self::ReducePriceButton);
    type.Operation("ApplyPriceChange", &Self::ApplyPriceChange);
}

void PundoMenuUI::OpenMenu() {
    AnimatedScreen::OpenMenu();
    // The flag is set as it is read, so the rows and handlers are set up on the first opening
    // only; a second pass would add the handlers again.
    if (!std::exchange(_isInitialize, true)) InitializeUI();
    RefreshUI();
}

void PundoMenuUI::CloseMenu() {
    // Closing the menu drops a price that was proposed but not applied.
    if (_editedEntry) CloseEditPriceInterface();
    AnimatedScreen::CloseMenu();
}

void PundoMenuUI::InitializeUI() {
    menuSubtitle->SetStringIDText("ui-menu-pundo-subtitle",
                                  {{"{value}", ShownName(OfflineDataManager::Instance()->playerName)}});
    const auto dishes = BusinessProductManager::Instance()->GetProducts<PundoProductContainer>();
    _menuEntries.Show(Count(dishes), menuEntryPrefab, menuEntryRoot, [&](int i, PundoMenuEntry& entry) {
        entry.InitializeEntry(dishes[i], {this, &PundoMenuUI::OpenEditPriceInterface},
                              {this, &PundoMenuUI::SetToMarketPrice});
    });
    priceSlider->onChanged.Add(this, &PundoMenuUI::OnSliderValueChange);
    inputField->validator = [](TypedCharacter& typed) { ValidateInput(typed); };
    inputField->onBeginEdit.Add(this, &PundoMenuUI::OnInputFieldSelected);
    inputField->onEndEdit.Add(this, &PundoMenuUI::OnEndEdit);
}

void PundoMenuUI::RefreshUI() {
    for (int star = 0; star < Count(starFill); ++star) {
        starFill[star]->SetFill(BusinessRatingSystem::Instance()->StarFill(star));
    }
    for (const Ref<PundoMenuEntry>& entry : _menuEntries) {
        entry->DisplayInfo();
        // Rows exist for locked dishes as well, so a dish unlocked later only needs to be made
        // visible at the next refresh.
        entry->SetActive(entry->Product->IsUnlock());
    }
}

Ref<PundoMenuEntry> PundoMenuUI::GetEntry(const ProductPtr& product) const {
    const auto* found = FindIf(_menuEntries, [&](const auto& entry) { return entry->Product == product; });
    return found ? *found : nullptr;
}

// Takes effect at once, without the editor or its rounding.
void PundoMenuUI::SetToMarketPrice(ProductPtr container) {
    const Ref<PundoMenuEntry> entry = GetEntry(container);
    if (!entry) return;
    container->SetPrice(container->MarketPrice());
    entry->DisplayInfo();
}

void PundoMenuUI::OpenEditPriceInterface(ProductPtr editedProduct) {
    const Ref<PundoMenuEntry> entry = GetEntry(editedProduct);
    if (!entry) return;

    editPriceInterface->OpenMenu();
    editedName->SetStringIDText(editedProduct->product->itemNameID);
    placeholder->SetText(TextFormat::CurrencyMoney(editedProduct->CurrentPrice()));
    inputField->SetText("");
    // The range goes first, so that the price is set against this dish's maximum and not the one
    // left by the last dish. The value is set silently, as filling in the editor is not a price
    // change.
    priceSlider->SetMax(editedProduct->MaxPrice());
    priceSlider->SetValueSilently(editedProduct->CurrentPrice());
    // After a fresh opening the change handlers ignore events until this is set, so filling in the
    // controls proposes nothing.
    _editedEntry = entry;
}

void PundoMenuUI::CloseEditPriceInterface() {
    _editedEntry = nullptr;
    // Without this the next dish would start from the price proposed for this one.
    _newPriceCache.reset();
    editPriceInterface->CloseMenu();
}

void PundoMenuUI::ApplyPriceChange() {
    if (!_editedEntry) return;
    // Ends the typing first, so that text still in the field reaches OnEndEdit and becomes the
    // pending price before it is read below.
    inputField->EndEdit();
    _editedEntry->Product->SetPrice(PendingPrice());
    _editedEntry->DisplayInfo();
    CloseEditPriceInterface();
}

// The proposed price, or the current one if nothing was proposed. Needs an edited entry even when
// the cache is set, because the argument of value_or is evaluated either way.
float PundoMenuUI::PendingPrice() const {
    return _newPriceCache.value_or(_editedEntry->Product->CurrentPrice());
}

// Limits the price to between 0 and the dish's maximum, then rounds down: 12,370 becomes 12,300.
// The slider is set silently, or it would report the change and lead back here. The field is
// cleared so that the placeholder with the new price shows through.
void PundoMenuUI::ProposePrice(float price) {
    _newPriceCache = BaseProductContainer::RoundDownToHundreds(Clamp(price, 0, _editedEntry->Product->MaxPrice()));
    priceSlider->SetValueSilently(*_newPriceCache);
    inputField->SetText("");
    placeholder->SetText(TextFormat::CurrencyMoney(*_newPriceCache));
}

void PundoMenuUI::StepPrice(float direction) {
    if (!_editedEntry) return;
    // From 5,000 a step up adds 500, while from 600 a tenth would be 60, so 100 is added. Up and
    // down need not cancel out: 5,500 less 550 is 4,950, which ProposePrice rounds down to 4,900.
    const float stepped = PendingPrice() + direction * std::max(PendingPrice() * kStepShare, kPriceUnit);
    // To the cent first, so that a price a hair under a hundred does not lose it.
    ProposePrice(Round(stepped * 100) / 100);
}

void PundoMenuUI::OnSliderValueChange(float value) {
    // Rounds to the nearest unit, unlike ProposePrice: a slider at 1,260 gives 1,300.
    if (_editedEntry) ProposePrice(Round(value / kPriceUnit) * kPriceUnit);
}

// Lets through digits and a single dot. Any other character is replaced by 0, so a minus sign
// can't be typed.
void PundoMenuUI::ValidateInput(TypedCharacter& typed) {
    const bool digit = typed.character >= U'0' && typed.character <= U'9';
    const bool firstDot = typed.character == U'.' && typed.text.find('.') == std::string::npos;
    if (!digit && !firstDot) typed.character = 0;
}

void PundoMenuUI::OnInputFieldSelected() {
    // The placeholder holds the pending price as money text, so typing starts from that figure
    // without its currency sign.
    inputField->SetText(ReplaceAll(placeholder->GetText(), "Lp", ""));
    inputField->MoveCaretToEnd();
}

void PundoMenuUI::OnEndEdit(const std::string& value) {
    // An empty field leaves the pending price alone, so selecting the field and clearing it
    // changes nothing.
    if (!_editedEntry || Trim(value).empty()) return;
    // Dots are taken as separators of thousands and removed, so "1.500" is read as 1500. Text that
    // still isn't a number keeps the pending price.
    ProposePrice(ParseFloat(ReplaceAll(ReplaceAll(value, "Lp", ""), ".", "")).value_or(PendingPrice()));
}

}  // namespace pundo
