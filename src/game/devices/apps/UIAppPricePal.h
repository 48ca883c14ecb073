#pragma once

#include <optional>
#include <string>

#include "game/devices/pc/PcApp.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class Image;
class LanguageText;
class Slider;
class Text;
class TextField;
struct FeatureConfig;

// One feature's row in the price app. Its price stays between the feature's default and the highest allowed.
class PricePalEntry : public Component {
public:
    static void Describe(Type<PricePalEntry>& type);

    void InitializeEntry(const FeatureConfig& feature);
    void AddPriceButton() { ChangePriceBy(0.1f); }
    void ReducePriceButton() { ChangePriceBy(-0.1f); }
    void OnInputFieldSelected();
    void OnEndEdit(const std::string& typed);
    void OnSliderValueChange();
    void ApplySliderPriceChanges();

private:
    const FeatureConfig& Config() const;
    float Bounded(float price) const;
    void ChangePriceBy(float fraction);
    void ShowPrice(float price);

    Ref<Image> featureImage;
    Ref<SceneObject> lockPanel;
    Ref<LanguageText> featureName;
    Ref<LanguageText> featureDescription;
    Ref<LanguageText> featureUnlockDesc;
    Ref<TextField> inputField;
    Ref<Text> currentPriceValue;
    Ref<Slider> priceSlider;
    int featureID = 0;                   // the id of the feature whose price the row sets
    std::optional<float> newPriceCache;  // the price being edited
};

// The app in which the player sets what the business's features cost.
class UIAppPricePal : public PcApp {
public:
    static void Describe(Type<UIAppPricePal>& type);

    void OpenMenu() override;
    void CloseMenu() override;

private:
    Ref<PricePalEntry> entryPrefab;
    Ref<SceneObject> entryRoot;
    PooledComponent<PricePalEntry> entries;
};

}  // namespace pundo
