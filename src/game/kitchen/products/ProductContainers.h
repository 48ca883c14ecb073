#pragma once

#include "game/business_day/products/BaseProductContainer.h"

namespace pundo {

// A soup dish, which the player prices on the menu.
class PundoProductContainer : public BaseProductContainer {
public:
    static void Describe(Type<PundoProductContainer>& type);

    void SetPrice(float price) override;
};

// A drink. It always sells at its market price.
class DrinkProductContainer : public BaseProductContainer {
public:
    static void Describe(Type<DrinkProductContainer>& type);

    float CalculateUnitPrice() const override { return RoundDownToHundreds(marketPrice); }
    bool HasFixedPrice() const override { return true; }
};

// A kind of cracker. It always sells at its market price.
class KerupukProductContainer : public BaseProductContainer {
public:
    static void Describe(Type<KerupukProductContainer>& type);

    float CalculateUnitPrice() const override { return RoundDownToHundreds(marketPrice); }
    bool HasFixedPrice() const override { return true; }
};

}  // namespace pundo
