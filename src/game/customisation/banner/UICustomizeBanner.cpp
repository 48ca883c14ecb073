/*
 * Fills the sticker list of the store-name app and carries what is arranged on the preview over to
 * the banner in the world. InitializeUI has to run first, since it fetches the StickerManager that
 * the other steps rely on. Equipping changes the preview, and ConfirmPurchase copies the preview
 * to the banner, charges and saves. selectedStickerForPurchase tells the two purchases apart: set,
 * a sticker is being bought with its own money; empty, the arrangement is paid for with the
 * customise fee.
 */
#include "game/customisation/banner/UICustomizeBanner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/customisation/CustomisationSaveData.h"
#include "game/customisation/banner/CustomizeSystem.h"
#include "game/customisation/banner/StickerItemData.h"
#include "game/customisation/banner/StickerManager.h"
#include "game/customisation/banner/UIStickerEntry.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

// previewBannerText and noMoneyMessage are not marked Required(), and the code using them tests
// them first.
void UICustomizeBanner::Describe(Type<UICustomizeBanner>& type) {
    using Self = UICustomizeBanner;
    type.Base<AnimatedScreen>();
    type.Field("customizeBannerPrice", &Self::customizeBannerPrice);
    type.Field("stickerItemEntryPrefab", &Self::stickerItemEntryPrefab).Required();
    type.Field("stickerItemRoot", &Self::stickerItemRoot).Required();
    type.Field("previewCanvas", &Self::previewCanvas).Required();
    type.Field("previewBannerText", &Self::previewBannerText);
    type.Field("confirmText", &Self::confirmText).Required();
    type.Field("confirmPopup", &Self::confirmPopup).Required();
    type.Field("noMoneyPopup", &Self::noMoneyPopup).Required();
    type.Field("noMoneyMessage", &Self::noMoneyMessage);
    type.Field("resetPopup", &Self::resetPopup).Required();
    type.Field("OnNameChanged", &Self::OnNameChanged);
    type.Operation("ChangeButton", &Self::ChangeButton);
    type.Operation("ConfirmPurchase", &Self::ConfirmPurchase);
    type.Operation("CloseConfirmPopup", &Self::CloseConfirmPopup);
    type.Operation("PreviewButton", &Self::PreviewButton);
    type.Operation("OpenResetConfirmPopup", &Self::OpenResetConfirmPopup);
    type.Operation("ResetStickerWarung", &Self::ResetStickerWarung);
    type.Operation("UpdateBannerCanvas", &Self::UpdateBannerCanvas);
}

void UICustomizeBanner::InitializeUI() {
    // UICustomize calls this on each opening. The guard keeps the unlock handler from being added
    // again and the rows from being rebuilt, while the preview text is refreshed each time because
    // the name may have changed since.
    if (!_isInitialized) {
        stickerManager = StickerManager::Instance();
        CustomizeSystem::Instance()->onStickerUnlock.Add(this, &UICustomizeBanner::OnStickerUnlock);
        LoadStickersEntry();
        _isInitialized = true;
    }
    SyncPreviewTextFromBanner();
}

void UICustomizeBanner::LoadStickersEntry() {
    if (stickerManager->stickerList.empty()) {
        Log::Error("Sticker List is null");
        return;
    }
    const std::vector<Ref<StickerItemData>>& stickers = stickerManager->stickerList;
    _stickerItems.Show(Count(stickers), stickerItemEntryPrefab, stickerItemRoot, [&](int i, UIStickerEntry& row) {
        // The click handlers outlive this callback, so they capture a Ref by value rather than the
        // row reference.
        const Ref<UIStickerEntry> entry(&row);
        entry->Object()->SetName(stickers[i]->stickerName);
        entry->InitEntry(stickers[i]);
        // Handlers left from an earlier fill are dropped first; otherwise one click on a reused
        // row would run the purchase twice.
        entry->purchaseButton->onClick.RemoveOwner(this);
        entry->purchaseButton->onClick.Add(this, [this, entry] { PurchaseSticker(entry); });
        entry->equipButton->onClick.RemoveOwner(this);
        entry->equipButton->onClick.Add(this, [this, entry] { EquipSticker(entry); });
    });
}

void UICustomizeBanner::SyncPreviewTextFromBanner() {
    // OpenMenu can get here before InitializeUI has set the manager, so a missing part means there
    // is nothing to copy yet.
    if (!previewBannerText || !stickerManager || !stickerManager->bannerText) return;
    const Text& banner = *stickerManager->bannerText;
    SceneObject& copy = *previewBannerText->Object();
    copy.SetName(banner.Object()->Name());
    previewBannerText->SetText(banner.GetText());
    previewBannerText->SetFontSize(banner.FontSize());
    previewBannerText->SetColor(banner.GetColor());
    // The rect, scale and rotation are copied as well as the text, so that moving or resizing the
    // name on the banner shows here too. The copy goes from banner to preview, never back.
    previewBannerText->Get<Rect>()->CopyFrom(*banner.Get<Rect>());
    copy.SetLocalScale(banner.Object()->LocalScale());
    copy.SetLocalRotation(banner.Object()->LocalRotation());
}

void UICustomizeBanner::OnStickerUnlock(Ref<StickerItemData> item) {
    for (const Ref<UIStickerEntry>& entry : _stickerItems) {
        // Stops at the first row with the id; an item that has no row changes nothing.
        if (entry->ItemData()->ItemID == item->ItemID) return entry->SetOwned(true);
    }
}

// The balance is that of the money the sticker is charged in.
void UICustomizeBanner::PurchaseSticker(Ref<UIStickerEntry> entry) {
    const StickerItemData& item = *entry->ItemData();
    // An exact balance is enough here: 500 buys a sticker priced 500, and 499 opens the no-money
    // popup.
    if (GameManager::Instance()->GetCurrency(item.moneyType) >= static_cast<float>(item.ItemPrice)) {
        // Set before the popup opens, because OpenConfirmPopup chooses its text and price by it.
        selectedStickerForPurchase = entry;
        OpenConfirmPopup();
    } else {
        SayWhatIsShort(item.moneyType);
        OpenNoMoneyPopUp();
    }
}

void UICustomizeBanner::SayWhatIsShort(MoneyType money) {
    // Crystals have their own message, and any other money type gets the general one. Callers set
    // it before opening the popup, which would otherwise still name the money of an earlier
    // refusal.
    if (noMoneyMessage)
        noMoneyMessage->SetStringID(money == MoneyType::Crystal ? "purchase-no-crystal" : "purchase-no-money");
}

void UICustomizeBanner::OpenNoMoneyPopUp() {
    RefuseWith(*noMoneyPopup);
}

void UICustomizeBanner::OpenConfirmPopup() {
    const GameManager& game = *GameManager::Instance();
    // A sticker may cost crystals, so its price names its money; the banner's fee is money, which the text names.
    if (selectedStickerForPurchase) {
        const StickerItemData& item = *selectedStickerForPurchase->ItemData();
        confirmText->SetStringIDText(
            "ui-customize-buy-sticker-popup-confirm",
            {{"{amount}", game.GetFormattedCurrency(item.moneyType, static_cast<float>(item.ItemPrice))}});
    } else {
        confirmText->SetStringIDText(
            "ui-customize-banner-popup-confirm",
            {{"{amount}", game.GetFormattedCurrency(MoneyType::Lp, customizeBannerPrice.BuyPrice(), false)}});
    }
    initialStickerCount = stickerManager->PreviewStickerCount();
    confirmPopup->OpenMenu();
}

void UICustomizeBanner::CloseConfirmPopup() {
    confirmPopup->CloseMenu();
    // Forgetting the sticker matters on cancelling too: left set, the next confirmation of the
    // arrangement would be taken for a purchase of that sticker.
    selectedStickerForPurchase = {};
}

void UICustomizeBanner::EquipSticker(Ref<UIStickerEntry> entry) {
    if (!entry->IsOwned()) return;
    const StickerItemData& item = *entry->ItemData();
    CustomizeSystem::Instance()->EquipSticker(item.ItemID);
    entry->SetEquip(true, true);
    // A random spot within 2 units of zero on both axes, so that stickers equipped one after
    // another seldom cover each other exactly.
    const Vec3 at(placement.Real(-2, 2), placement.Real(-2, 2), 0);
    stickerManager->AddStickerForPreview(item, at, kNoRotation);
}

// A sticker is bought only when its own money pays for it, and nothing changes when it does not.
void UICustomizeBanner::ConfirmPurchase() {
    GameManager& game = *GameManager::Instance();
    if (selectedStickerForPurchase) {
        // Held in its own Ref because CloseConfirmPopup clears the selection, and the refusal
        // below still needs the item's money type.
        const Ref<StickerItemData> item = selectedStickerForPurchase->ItemData();
        // The balance was tested when the popup opened but may have dropped since, so the
        // payment's own result decides, ahead of any change to the banner.
        if (!game.ReduceCurrency(item->moneyType, static_cast<float>(item->ItemPrice), false, false)) {
            CloseConfirmPopup();
            SayWhatIsShort(item->moneyType);
            return OpenNoMoneyPopUp();
        }
    }
    // Removed stickers go first, then those on both sides are moved, then the preview's stickers
    // are added. These steps run for both kinds of purchase, so buying a sticker also carries over
    // the arrangement now on the preview.
    stickerManager->RefreshRemovedSticker();
    stickerManager->UpdateAllStickerPositions();
    for (const StickerManager::StickerDataEntry& entry : stickerManager->Entries()) {
        const Ref<SceneObject> preview = stickerManager->PreviewSticker(entry.stickerID);
        const Ref<StickerItemData> item = stickerManager->GetStickerData(entry.stickerID);
        // Entries cover more than what is on the preview; a sticker absent from it, or one without
        // item data, is passed over.
        if (!preview || !item) continue;
        const Ref<Rect> rect = preview->Get<Rect>();
        stickerManager->AddStickerForBanner(*item, Vec3(rect->Offset(), 0), preview->LocalRotation());
    }
    if (selectedStickerForPurchase) {
        CustomizeSystem::Instance()->UnlockSticker(selectedStickerForPurchase->ItemData());
        selectedStickerForPurchase->SetOwned(true);
        Notify("popup-stiker-purchased-successfully", {.bypassStopNotify = true});
    } else {
        game.ReduceCurrency(MoneyType::Lp, CustomizeSystem::Instance()->FeeAmount(), false, false);
        // Counted before SaveAllData, while the list still describes the earlier state. With 2
        // records and 3 stickers on the preview the notice appears; with 2 and 2, where stickers
        // were only moved, it does not.
        const int saved =
            static_cast<int>(OfflineDataManager::Instance()->Part<CustomisationSaved>().stickerSaveDataList.size());
        if (stickerManager->PreviewStickerCount() > saved)
            Notify("popup-stiker-added-successfully", {.bypassStopNotify = true});
    }
    // Comes after the payment, the unlock and the banner changes, so that one save holds them all.
    OfflineDataManager::Instance()->SaveAllData();
    PlaySFX("Buy");
    CloseConfirmPopup();
}

void UICustomizeBanner::PreviewButton() {
    const OfflineDataManager& save = *OfflineDataManager::Instance();
    // Puts the saved name and colour on the banner, dropping a name being tried. The sync has to
    // follow, since it reads the banner's text.
    CustomizeSystem::Instance()->ApplyWarnetNameText(save.businessName, save.businessNameColor);
    SyncPreviewTextFromBanner();
}

void UICustomizeBanner::OpenResetConfirmPopup() {
    resetPopup->OpenMenu();
}

void UICustomizeBanner::ResetStickerWarung() {
    // The manager asks for a save itself, so none is made here.
    stickerManager->ResetAllStickers();
    resetPopup->CloseMenu();
}

void UICustomizeBanner::UpdateBannerCanvas() {
    stickerManager->ClearAllBannerStickers();
    // Each sticker unlocked since the scene loaded is put on the preview at position zero,
    // unrotated; ids without item data are skipped.
    for (const int id : stickerManager->unlockedStickers) {
        if (const auto item = stickerManager->GetStickerData(id)) {
            stickerManager->AddStickerForPreview(*item, Vec3(0), kNoRotation);
        }
    }
}

void UICustomizeBanner::OpenMenu() {
    Object()->SetActive(true);
    // Synced before the base class opens the screen, so that it does not appear with an outdated
    // name.
    SyncPreviewTextFromBanner();
    AnimatedScreen::OpenMenu();
}

void UICustomizeBanner::CloseMenu() {
    AnimatedScreen::CloseMenu();
}

}  // namespace pundo
