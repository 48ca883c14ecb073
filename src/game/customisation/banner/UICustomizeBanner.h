#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "game/framework/ItemPrice.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class LanguageText;
class OpenClosePopUp;
class StickerItemData;
class StickerManager;
class Text;
class UIStickerEntry;

// The sticker tab of the store-name screen: the catalogue to buy from, and a preview of the banner on which the
// player puts, drags and takes off stickers. A confirmation carries the preview over to the banner in the world.
class UICustomizeBanner : public AnimatedScreen {
public:
    static void Describe(Type<UICustomizeBanner>& type);

    void OpenMenu() override;
    void CloseMenu() override;

    // Builds the list once, and copies the banner's name onto the preview each time.
    void InitializeUI();
    void SyncPreviewTextFromBanner();
    void LoadStickersEntry();
    void PurchaseSticker(Ref<UIStickerEntry> entry);
    void EquipSticker(Ref<UIStickerEntry> entry);
    void OpenConfirmPopup();
    void CloseConfirmPopup();
    void OpenNoMoneyPopUp();
    // The refusal names what is short: crystals are earned in play, money by serving.
    void SayWhatIsShort(MoneyType money);
    void ChangeButton() { ConfirmPurchase(); }
    void ConfirmPurchase();
    void PreviewButton();
    void OpenResetConfirmPopup();
    void ResetStickerWarung();
    void UpdateBannerCanvas();
    void OnStickerUnlock(Ref<StickerItemData> item);

    Ref<SceneObject> PreviewCanvas() const { return previewCanvas; }
    const std::vector<Ref<UIStickerEntry>>& Entries() const { return _stickerItems.ListUsedMono(); }
    Ref<OpenClosePopUp> ConfirmPopup() const { return confirmPopup; }
    float BannerFee() const { return customizeBannerPrice.BuyPrice(); }

    Event<std::string> OnNameChanged;

private:
    ItemPrice customizeBannerPrice;
    Ref<UIStickerEntry> stickerItemEntryPrefab;
    Ref<SceneObject> stickerItemRoot;
    Ref<SceneObject> previewCanvas;
    Ref<Text> previewBannerText;
    Ref<LanguageText> confirmText;
    Ref<OpenClosePopUp> confirmPopup;
    Ref<OpenClosePopUp> noMoneyPopup;
    Ref<LanguageText> noMoneyMessage;  // its words, which the store-name app shares
    Ref<OpenClosePopUp> resetPopup;
    bool _isInitialized = false;
    PooledComponent<UIStickerEntry> _stickerItems;
    Ref<UIStickerEntry> selectedStickerForPurchase;
    Ref<StickerManager> stickerManager;
    int initialStickerCount = 0;  // stickers on the banner as it opened
    RandomStream placement{31};   // where a sticker lands on the preview; apart from the game's rules
};

}  // namespace pundo
