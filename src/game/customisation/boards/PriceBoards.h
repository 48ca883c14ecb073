#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/progression/BusinessFeatureIDEnum.h"

namespace pundo {

class BuildItem;
class LanguageText;
class Text;
struct FeatureConfig;

// One product's line on a menu board.
struct DrinksPriceContainer {
    static void Describe(Type<DrinksPriceContainer>& type);
    // The product's unit price; nothing without the item, the text or the product.
    void SetPrice() const;

    Ref<BuildItem> drinks;
    Ref<Text> text;
};

struct KerupukPriceContainer {
    static void Describe(Type<KerupukPriceContainer>& type);
    void SetPrice() const;

    Ref<BuildItem> kerupuk;
    Ref<Text> text;
};

// A menu board of the six drinks under the store's name, which follows the store's renames. The prices are written
// once, just after the game has loaded.
class PriceListScript : public Component {
public:
    static void Describe(Type<PriceListScript>& type);

    void SetBusinessName();
    Routine SetAllPrice();

private:
    void OnFirstFrame() override;

    DrinksPriceContainer qamua;
    DrinksPriceContainer tehSusbro;
    DrinksPriceContainer colangCaling;
    DrinksPriceContainer unta;
    DrinksPriceContainer superMilk;
    DrinksPriceContainer mirasJ;
    Ref<LanguageText> _businessName;
};

// The same for the three crackers.
class PriceListScriptKerupuk : public Component {
public:
    static void Describe(Type<PriceListScriptKerupuk>& type);

    void SetBusinessName();
    Routine SetAllPrice();

private:
    void OnFirstFrame() override;

    KerupukPriceContainer kerupukKulit;
    KerupukPriceContainer kerupukPutih;
    KerupukPriceContainer kerupukRambak;
    Ref<LanguageText> _businessName;
};

// The price that the player has set for one feature of the business, plain or as an hourly rate.
struct PriceBoardContainer {
    static void Describe(Type<PriceBoardContainer>& type);

    void SetPrice();
    void UpdatePrice();

    BusinessFeatureIDEnum featureID = BusinessFeatureIDEnum::TakeAway;
    Ref<LanguageText> featureText;
    bool perHour = false;
    bool _config = false;  // whether the feature price manager knows the feature

private:
    void WriteText(const FeatureConfig& config) const;
};

// Shows a feature's price, and rewrites it whenever any feature's price changes.
class PriceBoard : public Component {
public:
    static void Describe(Type<PriceBoard>& type);

    void UpdatePrice() { priceContainer.UpdatePrice(); }

private:
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Unsubscribe();

    PriceBoardContainer priceContainer;
};

}  // namespace pundo
