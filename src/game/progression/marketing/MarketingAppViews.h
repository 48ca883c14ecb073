#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Button;
class Image;
class LanguageText;
class MarketingProduct;
class OpenClosePopUp;
class Slider;

// One product in the marketing app's list.
class UIMarketingEntry : public Component {
public:
    static void Describe(Type<UIMarketingEntry>& type);

    void Initialize(Ref<MarketingProduct> shown, Callback<> hire);
    // A running product shows its days, and cannot be hired again until it ends.
    void SetActiveCounter();
    Ref<MarketingProduct> Product() const { return product; }

private:
    Ref<Image> itemIconDisplay;
    Ref<LanguageText> titleText;
    Ref<LanguageText> descriptionText;
    Ref<Button> hireOneDayButton;
    Ref<SceneObject> hireButtons;
    Ref<SceneObject> activeMarketingDisplay;
    Ref<Slider> durationCounter;
    Ref<LanguageText> durationText;
    Ref<MarketingProduct> product;
};

// The map on which the player picks a free spot.
class UIMarketingMap : public Component {
public:
    static void Describe(Type<UIMarketingMap>& type);

    void OpenMap(const MarketingProduct& product, Callback<int> spotSelected);
    void SelectSpot(int index) { onSpotSelected(index); }
    void CloseMenu();

private:
    void RefreshMapStatus(const MarketingProduct& product);

    Ref<OpenClosePopUp> mapPopup;
    // All three by spot.
    std::vector<Ref<Button>> spotButtons;
    std::vector<Ref<SceneObject>> usedSpotTextButtons;
    std::vector<Ref<SceneObject>> unusedSpotTextButtons;
    Callback<int> onSpotSelected;
};

// Tells how crowded the picked spot is, and offers three days or a week.
class UIMarketingSpotDescription : public Component {
public:
    static void Describe(Type<UIMarketingSpotDescription>& type);

    // The callback gets the days.
    void OpenDescription(const MarketingProduct& product, int spotIndex, Callback<int> durationSelected);
    void HireThreeDays();
    void HireOneWeek();
    void CloseDesc();

private:
    void Pick(int days);

    Ref<OpenClosePopUp> popUp;
    Ref<LanguageText> hirePriceText;
    Ref<LanguageText> hireWeekPriceText;
    std::vector<Ref<SceneObject>> crowdDescTexts;  // by crowd level
    Callback<int> onDurationSelected;
};

}  // namespace pundo
