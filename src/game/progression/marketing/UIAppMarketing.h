#pragma once

#include "game/devices/pc/PcApp.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class LanguageText;
class MarketingProduct;
class TimelineMarketingScript;
class UIMarketingEntry;
class UIMarketingMap;
class UIMarketingSpotDescription;

// The marketing app. It lists what the business's stars allow, and leads from a product over a spot and a number of
// days to the hire.
class UIAppMarketing : public PcApp {
public:
    static void Describe(Type<UIAppMarketing>& type);

    void OpenMenu() override;
    void CloseMenu() override;
    void ConfirmMarketingProduct();
    void CancelConfirmation();
    void CloseNoMoneyPopup();
    // For the end of the cutscene: brings back the PC's canvas.
    void ReturnBack();

private:
    void RefreshList();
    void ChooseProduct(Ref<MarketingProduct> product);
    void ChooseSpot(int spotIndex);
    void ChooseDuration(int days);
    float TotalPrice() const;
    void ShowHire();

    Ref<UIMarketingEntry> entryTemplate;
    Ref<SceneObject> entryRoot;
    Ref<SceneObject> emptyNotice;
    Ref<LanguageText> confrimPopupText;
    Ref<OpenClosePopUp> confrimationPopup;
    Ref<OpenClosePopUp> noMoneyPopup;
    Ref<UIMarketingMap> marketingMap;
    Ref<UIMarketingSpotDescription> spotDescriptionPopup;
    Ref<TimelineMarketingScript> timelineMarketingScript;
    Ref<SceneObject> parentCanvas;

    PooledComponent<UIMarketingEntry> entries;
    Ref<MarketingProduct> currentSelectedProduct;
    int currentSelectedSpotIndex = -1;  // index of the spot chosen, -1 for none
    int currentConfrimedDuration = 0;   // days
};

}  // namespace pundo
