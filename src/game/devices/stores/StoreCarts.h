#pragma once

#include "game/devices/stores/CartManager.h"
#include "game/devices/stores/StoreProducts.h"

namespace pundo {

// Seats and tables.
class DIYCartManager : public StoreCart<DIYCartManager, DIYProduct> {
public:
    static void Describe(Type<DIYCartManager>& type);

private:
    void Charge() override;
};

// Decorations, each of which counts towards an achievement.
class DecorStoreCartManager : public StoreCart<DecorStoreCartManager, DecorStoreProduct> {
public:
    static void Describe(Type<DecorStoreCartManager>& type);

private:
    void Charge() override;
};

// Hobby goods. The order that the bird-feeding tutorial asks for is free.
class AppHobbiesCartManager : public StoreCart<AppHobbiesCartManager, AppHobbiesProduct> {
public:
    static void Describe(Type<AppHobbiesCartManager>& type);

private:
    void Charge() override;
};

// Ingredients, gas, drinks and crackers.
class SayurCrateCartManager : public StoreCart<SayurCrateCartManager, SayurCrateProduct> {
public:
    static void Describe(Type<SayurCrateCartManager>& type);

private:
    void BeforeDeliveries() override;
    void Charge() override;
    void TutorialDrinkCheckPurchaseItem() const;
    void TutorialKerupukCheckPurchaseItem() const;
};

// Comic machines.
class VendingStoreCartManager : public StoreCart<VendingStoreCartManager, VendingStoreProduct> {
public:
    static void Describe(Type<VendingStoreCartManager>& type);
};

// Washers and dryers.
class AmazinCartManager : public StoreCart<AmazinCartManager, AmazinProduct> {
public:
    static void Describe(Type<AmazinCartManager>& type);
};

// Merchandise.
class MerchStoreCartManager : public StoreCart<MerchStoreCartManager, MerchStoreProduct> {
public:
    static void Describe(Type<MerchStoreCartManager>& type);
};

// Laundry supplies.
class MiniMartCartManager : public StoreCart<MiniMartCartManager, MinimartProduct> {
public:
    static void Describe(Type<MiniMartCartManager>& type);
};

}  // namespace pundo
