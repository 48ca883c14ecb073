/*
 * Drives the panel above a customer: a spoken line with an icon, a payment, or a draining bar for
 * patience and orders. The public Show methods first clear all panels and then switch on their
 * own, so one view replaces another and extras such as the pay or drink panel must be added after
 * that. Lines and icons are looked up by dialogue id in a list set up in the data. For a bar, the
 * full value is stored when it is shown, and later updates pass only the current one.
 */
#include "game/customers/CustomerCanvasScript.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/business_day/products/BaseProductContainer.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/items/definitions/BuildItem.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

namespace {

// An empty sprite hides the image, so callers can pass one to mean no icon.
void ShowIcon(Image& image, const Sprite& icon) {
    image.SetSprite(icon);
    image.SetActive(static_cast<bool>(icon));
}

}  // namespace

void CustomerCanvasDialogueContent::Describe(Type<CustomerCanvasDialogueContent>& description) {
    using Self = CustomerCanvasDialogueContent;
    description.Field("id", &Self::id);
    description.Field("type", &Self::type);
    description.Field("icon", &Self::icon);
    description.Field("dialogueStringId", &Self::dialogueStringId).Names("text");
}

void CustomerCanvasScript::Describe(Type<CustomerCanvasScript>& type) {
    using Self = CustomerCanvasScript;
    type.Base<LookAtCamScript>();
    type.Field("globalPanel", &Self::globalPanel).Required();
    type.Field("durationPanel", &Self::durationPanel).Required();
    type.Field("dialoguePanel", &Self::dialoguePanel).Required();
    type.Field("dialogueTextPanel", &Self::dialogueTextPanel).Required();
    type.Field("payPanel", &Self::payPanel).Required();
    type.Field("additionalPanel", &Self::additionalPanel).Required();
    type.Field("custNumberIcon", &Self::custNumberIcon).Required();
    type.Field("customerNumber", &Self::customerNumber).Required();
    type.Field("payText", &Self::payText).Required();
    type.Field("tipText", &Self::tipText).Required();
    type.Field("dialogueText", &Self::dialogueText).Required();
    type.Field("dialogueIcon", &Self::dialogueIcon).Required();
    type.Field("payIcon", &Self::payIcon).Required();
    type.Field("additionalPanelIcon", &Self::additionalPanelIcon).Required();
    type.Field("durationBar", &Self::durationBar).Required();
    type.Field("durationPanelIcon", &Self::durationPanelIcon).Required();
    type.Field("additionalPanelAnim", &Self::additionalPanelAnim).Required();
    type.Field("lpIcon", &Self::lpIcon);
    type.Field("materialIcon", &Self::materialIcon);
    type.Field("crystalIcon", &Self::crystalIcon);
    type.Field("dialoguePositiveColor", &Self::dialoguePositiveColor);
    type.Field("dialogueNegativeColor", &Self::dialogueNegativeColor);
    type.Field("standingHeight", &Self::standingHeight);
    type.Field("seatedHeight", &Self::seatedHeight);
    type.Field("durationColor", &Self::durationColor);
    type.Field("dialogueContentList", &Self::dialogueContentList);
}

// Uses the customer's own default settling time, so panel and body move together. Cancelling first
// keeps a quick change of posture from leaving two tweens at odds.
void CustomerCanvasScript::SetSeated(bool seated) {
    Tween::CancelAll(Object());
    Tween::MoveLocal(Object(), kUp * (seated ? seatedHeight : standingHeight),
                     CustomerBaseClass::TWEEN_TO_IDLE_POS_DUR);
}

void CustomerCanvasScript::HideAllPanel() {
    SetAllActive({globalPanel, payPanel, dialoguePanel, dialogueTextPanel, dialogueIcon->Object(), durationPanel,
                  custNumberIcon, durationPanelIcon->Object(), additionalPanel},
                 false);
}

// Null when the list has no entry for the id, so callers must test the result.
const CustomerCanvasDialogueContent* CustomerCanvasScript::GetDialogueContent(Dialogue id) const {
    return FindBy(dialogueContentList, &CustomerCanvasDialogueContent::id, id);
}

void CustomerCanvasScript::ShowDialogue(Dialogue id, const std::string& subTextReplacementStringId,
                                        const std::string& lineID) {
    const CustomerCanvasDialogueContent* content = GetDialogueContent(id);
    // Leaving before the panels are cleared means that an unknown id keeps the current view on
    // screen.
    if (!content) return;
    HideAllPanel();
    SetAllActive({globalPanel, dialoguePanel}, true);
    ShowIcon(*dialogueIcon, content->icon);
    // With neither a listed line nor a given one, the icon stands alone and the text panel stays
    // hidden.
    if (content->dialogueStringId.empty() && lineID.empty()) return;

    Substitutions substitutions;
    // The replacement is itself a string id, so it is localised before it goes into the line's
    // {value} slot.
    if (!subTextReplacementStringId.empty()) substitutions = {{"{value}", Localize(subTextReplacementStringId)}};
    const bool isNegative = content->type == CustCanvasDialogueTypeEnum::Negative;
    dialogueTextPanel->SetActive(true);
    dialogueText->SetColor(isNegative ? dialogueNegativeColor : dialoguePositiveColor);
    // A given line wins over the list; otherwise one of the listed lines is picked at random, so
    // the same dialogue can read differently each time.
    dialogueText->SetStringIDText(lineID.empty() ? Random::Pick(content->dialogueStringId) : lineID,
                                  std::move(substitutions));
}

void CustomerCanvasScript::ShowPayDialogue(Dialogue id, const Payment& payment,
                                           const std::string& subTextReplacementStringId) {
    // ShowDialogue does not report an unknown id, so it is tested here too; otherwise the pay
    // panel would open over whatever was showing before.
    if (!GetDialogueContent(id)) return;
    ShowDialogue(id, subTextReplacementStringId);
    payPanel->SetActive(true);
    SetCurrencyIcon(payment.currency);
    // This has to follow ShowDialogue, which may have just switched the icon on; the currency icon
    // is shown instead.
    dialogueIcon->SetActive(false);

    const auto formatted = [&](float amount) {
        return GameManager::Instance()->GetFormattedCurrency(payment.currency, amount, payment.includeCurrencyName);
    };
    payText->SetText(formatted(payment.pay));
    // Only a missing tip hides the text: a tip of zero still has a value and is shown as an
    // amount.
    tipText->SetActive(payment.tip.has_value());
    if (payment.tip) tipText->SetText(Localize("customer-tip", {{"{value}", formatted(*payment.tip)}}));
}

// A currency other than these three leaves the icon from the last payment in place.
void CustomerCanvasScript::SetCurrencyIcon(MoneyType currency) {
    if (currency == MoneyType::Lp) payIcon->SetSprite(lpIcon);
    if (currency == MoneyType::Crystal) payIcon->SetSprite(crystalIcon);
    if (currency == MoneyType::BuildingMaterial) payIcon->SetSprite(materialIcon);
}

void CustomerCanvasScript::ShowDurationPanel(const Sprite& icon, float duration) {
    HideAllPanel();
    SetAllActive({globalPanel, durationPanel}, true);
    ShowIcon(*durationPanelIcon, icon);
    // Must be set before the update, which divides by it; passing the same value then starts the
    // bar full.
    _maxDurationValue = duration;
    UpdateDurationPanel(duration);
}

void CustomerCanvasScript::UpdateDurationPanel(float current) {
    // A full value of zero gives an empty bar instead of a division by zero. With 15 left of 60,
    // the fill is 0.25 and the colour is taken a quarter of the way along the gradient.
    const float fill = _maxDurationValue > 0 ? current / _maxDurationValue : 0;
    durationBar->SetFill(fill);
    durationBar->SetColor(durationColor.Evaluate(fill));
}

void CustomerCanvasScript::ShowPatienceDialogue(Dialogue id, float maxPatience) {
    if (const auto* content = GetDialogueContent(id)) ShowDurationPanel(content->icon, maxPatience);
}

void CustomerCanvasScript::ShowOrderPanel(int custNumber, Ref<CustomerBaseClass> customer, float maxPatience) {
    // The empty sprite hides the bar's icon, leaving the number to mark the order. This call
    // clears every panel, so the number and the drink must come after it.
    ShowDurationPanel({}, maxPatience);
    custNumberIcon->SetActive(true);
    // Pads to two digits: 7 reads as 07, while 123 stays as it is.
    customerNumber->SetText(fmt::format("{:02}", custNumber));
    ShowAdditionalPanel(customer);
}

void CustomerCanvasScript::ShowAdditionalPanel(Ref<CustomerBaseClass> customer) {
    const Ref<CustomerPundo> diner = customer.As<CustomerPundo>();
    // Only a diner who ordered a drink gets the extra panel; for others it stays as it was, which
    // after ShowDurationPanel means hidden.
    if (!diner || !diner->HasDrinkOrder) return;
    additionalPanel->SetActive(true);
    additionalPanelIcon->SetSprite(diner->CustomerDrinkOrder->product->ItemSprite());
}

void CustomerCanvasScript::HideAdditionalPanel(bool animate) {
    if (!animate) return additionalPanel->SetActive(false);
    // The panel stays active while the closing animation plays; when that ends, the method calls
    // itself without animation to switch it off.
    additionalPanelAnim->AnimationClose({.OnDoneAnimating = {this, [this] { HideAdditionalPanel(false); }}});
}

}  // namespace pundo
