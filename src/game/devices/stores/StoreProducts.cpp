/*
 * Registers the data fields of each store's product record on top of those of Product, and
 * supplies the price reductions that come from skills. The cards in StoreRows.cpp read these
 * reductions through PriceReduction.
 */
#include "game/devices/stores/StoreProducts.h"

#include "game/business_day/BusinessManager.h"

namespace pundo {

void DIYProduct::Describe(Type<DIYProduct>& type) {
    type.Base<Product>();
    type.Field("productType", &DIYProduct::productType);
}

void DecorStoreProduct::Describe(Type<DecorStoreProduct>& type) {
    type.Base<Product>();
    type.Field("decorType", &DecorStoreProduct::decorType);
}

float DecorStoreProduct::PriceReduction() const {
    // Read from the manager at each call and not stored, so a changed buff shows the next time a
    // card is refreshed. The card puts a percent sign after the number: 10 is shown as a reduction
    // of 10%.
    return BusinessManager::Instance()->buyPriceDecorReductionSkillBuff;
}

void AppHobbiesProduct::Describe(Type<AppHobbiesProduct>& type) {
    type.Base<Product>();
    type.Field("productType", &AppHobbiesProduct::productType);
}

void SayurCrateProduct::Describe(Type<SayurCrateProduct>& type) {
    type.Base<Product>();
    type.Field("productType", &SayurCrateProduct::productType);
}

float SayurCrateProduct::PriceReduction() const {
    return BusinessManager::Instance()->buyPriceBahanPundoReductionSkillBuff;
}

void VendingStoreProduct::Describe(Type<VendingStoreProduct>& type) {
    // Adds no fields, since this record only changes the delivery time.
    type.Base<Product>();
}

void AmazinProduct::Describe(Type<AmazinProduct>& type) {
    type.Base<Product>();
    type.Field("Machinetype", &AmazinProduct::Machinetype);
    type.Field("ClothesType", &AmazinProduct::ClothesType);
}

void MerchStoreProduct::Describe(Type<MerchStoreProduct>& type) {
    type.Base<Product>();
    type.Field("merchType", &MerchStoreProduct::merchType);
}

void MinimartProduct::Describe(Type<MinimartProduct>& type) {
    type.Base<Product>();
    type.Field("productType", &MinimartProduct::productType);
}

}  // namespace pundo
