/*
 * Defines one product record per store, each a Product with the type that its store sorts goods
 * by. Where a record overrides Category, it returns its enum's number, which StoreScreen compares
 * with each tab's tabType to choose the page for the card. The order of those enum values
 * therefore has to agree with the tab numbers set on the screens.
 */
#pragma once

#include <vector>

#include "game/devices/stores/Product.h"

namespace pundo {

// The product record of each store. A category's number is that of its tab.

enum class DIYProductType { RegularChair, LongChair, Table };

struct DIYProduct : Product {
    static void Describe(Type<DIYProduct>& type);
    int Category() const override { return static_cast<int>(productType); }

    // Starts at zero, the first enum value, so a record whose type is not set falls under
    // RegularChair.
    DIYProductType productType{};
};

enum class DecorType { Ceiling, Wall, Floor, Table };

struct DecorStoreProduct : Product {
    static void Describe(Type<DecorStoreProduct>& type);
    int Category() const override { return static_cast<int>(decorType); }
    float PriceReduction() const override;

    DecorType decorType{};
};

enum class AppHobbiesType { Items, Upgrade };

struct AppHobbiesProduct : Product {
    static void Describe(Type<AppHobbiesProduct>& type);
    int Category() const override { return static_cast<int>(productType); }

    AppHobbiesType productType{};
};

// Drink has the number 2, so drinks go to the tab whose tabType is 2. A value put in before it
// would move drinks and crisps to other tabs.
enum class SayurCrateProductType { Ingredient, Gas, Drink, Crisp };

struct SayurCrateProduct : Product {
    static void Describe(Type<SayurCrateProduct>& type);
    int Category() const override { return static_cast<int>(productType); }
    float PriceReduction() const override;

    SayurCrateProductType productType{};
};

// All on one page, and all delivered at once.
struct VendingStoreProduct : Product {
    static void Describe(Type<VendingStoreProduct>& type);
    // With zero days the card shows the instant text, if the store has one, and the checkout says
    // that the goods come now.
    int DeliveryDuration() const override { return 0; }
};

// Irons have no page.
enum class MachineType { Washer, Dryer, Iron, AutomaticWasher };
enum class ClothesTypeEnum { None, Cloth, Suit, Sheet, Costume, Shoe };

struct AmazinProduct : Product {
    static void Describe(Type<AmazinProduct>& type);
    // Only the machine type chooses the page; ClothesType has no part in it.
    int Category() const override { return static_cast<int>(Machinetype); }

    MachineType Machinetype{};
    std::vector<ClothesTypeEnum> ClothesType;  // what it can wash
};

enum class MerchType { Utilities, Poster, ToteBag, KeyChain, TShirt, Plushie };

struct MerchStoreProduct : Product {
    static void Describe(Type<MerchStoreProduct>& type);
    int Category() const override { return static_cast<int>(merchType); }

    MerchType merchType{};
};

enum class MinimartProductType {
    Bleach,
    Detergent,
    DryerSheet,
    LaundryBag,
    StainRemover,
    FabricSoftener,
    ScentBooster
};

// All on the stock page; the type only chooses a symbol.
struct MinimartProduct : Product {
    static void Describe(Type<MinimartProduct>& type);

    MinimartProductType productType{};
};

}  // namespace pundo
