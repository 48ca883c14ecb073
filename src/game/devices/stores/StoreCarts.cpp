/*
 * Registers the cart of each store and adds what an order does beyond the shared cart code, such
 * as reporting deeds to the tutorials, counting achievements or moving a quest on. The additions
 * are overrides of Charge and BeforeDeliveries, and the carts without such an override only
 * describe themselves. Several overrides read the cart's lines, so the cart must still be full
 * when they run; StoreScreen::PurchaseCart clears it only after ConfirmOrder has returned.
 */
#include "game/devices/stores/StoreCarts.h"

#include "game/devices/stores/StoreLessons.h"
#include "game/items/definitions/BuildItem.h"
#include "game/progression/Ledger.h"
#include "game/quests/Tutorials.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/quests/tutorial/SideProductTutorials.h"

namespace pundo {
namespace {

// One matching line is enough and its number of units plays no part; an empty cart gives false.
bool HoldsAny(const CartManager& cart, const std::vector<std::string>& itemIDs) {
    return std::ranges::any_of(
        cart.CartList(), [&](const CartContent& line) { return Contains(itemIDs, line.product->productData->itemID); });
}

}  // namespace

void DIYCartManager::Describe(Type<DIYCartManager>& type) {
    DescribeCart(type);
}

void DecorStoreCartManager::Describe(Type<DecorStoreCartManager>& type) {
    DescribeCart(type);
}

void AppHobbiesCartManager::Describe(Type<AppHobbiesCartManager>& type) {
    DescribeCart(type);
}

void SayurCrateCartManager::Describe(Type<SayurCrateCartManager>& type) {
    DescribeCart(type);
}

void VendingStoreCartManager::Describe(Type<VendingStoreCartManager>& type) {
    DescribeCart(type);
}

void AmazinCartManager::Describe(Type<AmazinCartManager>& type) {
    DescribeCart(type);
}

void MerchStoreCartManager::Describe(Type<MerchStoreCartManager>& type) {
    DescribeCart(type);
}

void MiniMartCartManager::Describe(Type<MiniMartCartManager>& type) {
    DescribeCart(type);
}

void DIYCartManager::Charge() {
    CartManager::Charge();
    Tutorials::Report(Deed::FurnitureOrdered);
    // A cart with a chair and a table reports both deeds, furniture first; a cart of chairs alone
    // reports only the first.
    const bool hasTable = std::ranges::any_of(CartList(), [](const CartContent& line) {
        return line.product->Category() == static_cast<int>(DIYProductType::Table);
    });
    if (hasTable) Tutorials::Report(Deed::TableOrdered);
}

void DecorStoreCartManager::Charge() {
    // Counts units, not lines: three of one decoration and two of another add five.
    for (int unit = 0; unit < TotalProductCount(); ++unit) Ledger::AddAchievement(AchievementGroup::BuyDecoration);
    CartManager::Charge();
}

void AppHobbiesCartManager::Charge() {
    // Report is called for each order, and its result picks the price: on true the base charge is
    // skipped and the order costs nothing.
    if (!Tutorials::Report(Deed::HobbyGoodsOrdered)) CartManager::Charge();
}

void SayurCrateCartManager::BeforeDeliveries() {
    // The two checks are independent, so one order can serve both lessons when both are due.
    if (StoreLessons::IsDrinksStep()) TutorialDrinkCheckPurchaseItem();
    if (StoreLessons::IsCrackersStep()) TutorialKerupukCheckPurchaseItem();
}

void SayurCrateCartManager::Charge() {
    CartManager::Charge();
    Tutorials::Report(Deed::StockOrdered);
}

void SayurCrateCartManager::TutorialDrinkCheckPurchaseItem() const {
    const bool hasFridge = HoldsAny(*this, {"drink-refigerator"});
    const bool hasDrinks =
        HoldsAny(*this, {"drink-qamua-stock-box", "drink-teh-susbro-stock-box", "drink-unta-stock-box",
                         "drink-super-milk-stock-box", "drink-mirasj-stock-box", "drink-colang-caling-stock-box"});
    const auto story = FindStory<QuestTutorialFeatureMinuman>();
    // A null story means that there is no quest to tell. Otherwise both flags are handed over,
    // even when both are false, and the answer of NotePurchases decides whether the quest moves
    // on.
    if (story && story->NotePurchases(hasFridge, hasDrinks)) story->PurchaseItemProgressMinumanQ3();
}

void SayurCrateCartManager::TutorialKerupukCheckPurchaseItem() const {
    const bool hasCan = HoldsAny(*this, {"kaleng-kerupuk"});
    const bool hasCrackers = HoldsAny(*this, {"kerupuk-putih", "kerupuk-kulit", "kerupuk-rambak"});
    const auto story = FindStory<QuestTutorialFeatureKerupuk>();
    if (story && story->NotePurchases(hasCan, hasCrackers)) story->PurchaseItemProgressKerupukQ3();
}

}  // namespace pundo
