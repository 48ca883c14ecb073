/*
 * Runs the PC app through which the player hires marketing. Choices arrive step by step: a list
 * entry gives the product, the map gives the spot, the spot's description gives the days, and each
 * step stores its answer in a member before opening the next view. Confirming reads all three
 * back, so the steps must have run in that order. A successful hire is paid, saved and followed by
 * a cutscene, during which the PC's canvas is hidden until ReturnBack.
 */
#include "game/progression/marketing/UIAppMarketing.h"

#include "engine/data/Type.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/progression/marketing/MarketingAppViews.h"
#include "game/progression/marketing/MarketingManager.h"
#include "game/progression/marketing/TimelineMarketingScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void UIAppMarketing::Describe(Type<UIAppMarketing>& type) {
    using Self = UIAppMarketing;
    type.Base<PcApp>();
    type.Field("entryTemplate", &Self::entryTemplate).Required();
    type.Field("entryRoot", &Self::entryRoot).Required();
    type.Field("emptyNotice", &Self::emptyNotice).Required();
    type.Field("confrimPopupText", &Self::confrimPopupText).Required();
    type.Field("confrimationPopup", &Self::confrimationPopup).Required();
    type.Field("noMoneyPopup", &Self::noMoneyPopup).Required();
    type.Field("marketingMap", &Self::marketingMap).Required();
    type.Field("spotDescriptionPopup", &Self::spotDescriptionPopup).Required();
    type.Field("timelineMarketingScript", &Self::timelineMarketingScript).Required();
    type.Field("parentCanvas", &Self::parentCanvas).Required();
    type.Operation("ConfirmMarketingProduct", &Self::ConfirmMarketingProduct);
    type.Operation("CancelConfirmation", &Self::CancelConfirmation);
    type.Operation("CloseNoMoneyPopup", &Self::CloseNoMoneyPopup);
    type.Operation("ReturnBack", &Self::ReturnBack);
}

void UIAppMarketing::OpenMenu() {
    PcApp::OpenMenu();
    RefreshList();
    OneTimePopUpManagers::Instance()->TryShowPopUp(OneTimePopUpTypeEnum::AppMarketing);
}

void UIAppMarketing::CloseMenu() {
    OfflineDataManager::Instance()->MarkSaveIsRequired();
    PcApp::CloseMenu();
}

// Adds to the list without rebuilding it: existing entries stay, and a product gets an entry once
// it is unlocked and no entry shows it yet. That makes it fit to call both on opening and after a
// hire.
void UIAppMarketing::RefreshList() {
    for (const Ref<MarketingProduct>& product : MarketingManager::Instance()->marketingProducts) {
        const auto shows = [&](const Ref<UIMarketingEntry>& entry) { return entry->Product() == product; };
        if (!product->IsUnlocked() || std::ranges::any_of(entries, shows)) continue;
        // The callback captures the product by value, because the loop's reference is gone by the
        // time the entry is clicked.
        entries.Add(entryTemplate, entryRoot)->Initialize(product, {this, [this, product] { ChooseProduct(product); }});
    }
    for (const Ref<UIMarketingEntry>& entry : entries) entry->SetActiveCounter();
    emptyNotice->SetActive(entries.Empty());
}

void UIAppMarketing::ChooseProduct(Ref<MarketingProduct> product) {
    currentSelectedProduct = product;
    marketingMap->OpenMap(*product, {this, &UIAppMarketing::ChooseSpot});
    // A description still open from an earlier choice would belong to another product's spot.
    spotDescriptionPopup->CloseDesc();
}

void UIAppMarketing::ChooseSpot(int spotIndex) {
    currentSelectedSpotIndex = spotIndex;
    spotDescriptionPopup->OpenDescription(*currentSelectedProduct, spotIndex, {this, &UIAppMarketing::ChooseDuration});
}

// The days must be stored before the price is formatted, since TotalPrice reads them from the
// member.
void UIAppMarketing::ChooseDuration(int days) {
    currentConfrimedDuration = days;
    const std::string amount = GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp, TotalPrice(), false);
    confrimPopupText->SetStringIDText("ui-marketing-confirm-notice", {{"{amount}", amount}});
    confrimationPopup->OpenMenu();
}

// The price shown, the price checked and the price paid all come from here, so they agree. A
// hirePrice of 50 for 3 days gives 150. Needs a chosen product.
float UIAppMarketing::TotalPrice() const {
    return currentSelectedProduct->hirePrice * static_cast<float>(currentConfrimedDuration);
}

void UIAppMarketing::ConfirmMarketingProduct() {
    const auto game = GameManager::Instance();
    // Having exactly the price is enough.
    if (game->GetCurrency() < TotalPrice()) {
        RefuseWith(*noMoneyPopup);
        return CancelConfirmation();
    }
    // Payment waits for the activation: if it returns false, nothing is charged or saved and the
    // confirmation stays open.
    if (!MarketingManager::Instance()->ActivateProduct(currentSelectedProduct->marketingProductID,
                                                       currentConfrimedDuration, currentSelectedSpotIndex)) {
        return;
    }
    game->ReduceCurrency(MoneyType::Lp, TotalPrice(), false);
    PlaySFX("Upgrade");
    // Saves after both the activation and the payment, so that the saved game holds the two
    // together.
    OfflineDataManager::Instance()->SaveAllData();
    ShowHire();
}

void UIAppMarketing::ShowHire() {
    RefreshList();
    CancelConfirmation();
    marketingMap->CloseMenu();
    spotDescriptionPopup->CloseDesc();
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
    // Product and spot are still held in the members here; closing the views above does not clear
    // them.
    timelineMarketingScript->SetTimelineReal(*currentSelectedProduct, currentSelectedSpotIndex);
    timelineMarketingScript->onTimelineDone.RemoveAll();
    parentCanvas->SetActive(false);
}

void UIAppMarketing::CancelConfirmation() {
    confrimationPopup->CloseMenu();
}

void UIAppMarketing::CloseNoMoneyPopup() {
    noMoneyPopup->CloseMenu();
}

// Undoes the last step of ShowHire. Nothing else in this class shows the canvas again.
void UIAppMarketing::ReturnBack() {
    parentCanvas->SetActive(true);
}

}  // namespace pundo
