#include "game/devices/stores/StoreCarts.h"

#include "game/devices/pc/PcTutorial.h"
#include "game/devices/stores/StoreLessons.h"
#include "game/items/definitions/BuildItem.h"
#include "game/progression/Ledger.h"

namespace pundo {
namespace {

// Saves the marker when the cart holds one of the items. True when it has been saved, by this order or an earlier one.
bool MeetRequirement(const CartManager& cart, const std::vector<std::string>& itemIDs, const std::string& marker) {
    for (const CartContent& line : cart.CartList()) {
        if (Contains(itemIDs, line.product->productData->itemID)) PcTutorial::Mark(marker);
    }
    return PcTutorial::IsMarked(marker);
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
    if (StoreLessons::IsChairStep()) {
        // TODO(quests): QuestTutorialBeliKursiSceneInstance's PurchaseFinishQ2()
    }
    const bool hasTable = std::ranges::any_of(CartList(), [](const CartContent& line) {
        return line.product->Category() == static_cast<int>(DIYProductType::Table);
    });
    if (hasTable && StoreLessons::IsTableStep()) {
        // TODO(quests): QuestTutorialBeliMejaSceneInstance's BeliMejaProgressQ2()
    }
}

void DecorStoreCartManager::Charge() {
    for (int unit = 0; unit < TotalProductCount(); ++unit) Ledger::AddAchievement(AchievementGroup::BuyDecoration);
    CartManager::Charge();
}

void AppHobbiesCartManager::Charge() {
    if (!StoreLessons::IsBirdFeedingStep()) return CartManager::Charge();
    // TODO(quests): QuestTutorialFeatureBirdFeeding's PurchaseItemProgressBirdFeedingQ4()
}

void SayurCrateCartManager::BeforeDeliveries() {
    if (StoreLessons::IsDrinksStep()) TutorialDrinkCheckPurchaseItem();
    if (StoreLessons::IsCrackersStep()) TutorialKerupukCheckPurchaseItem();
}

void SayurCrateCartManager::Charge() {
    CartManager::Charge();
    // TODO(quests): Tutorials::Report(Deed::StockOrdered);
}

void SayurCrateCartManager::TutorialDrinkCheckPurchaseItem() const {
    const bool hasFridge = MeetRequirement(*this, {"drink-refigerator"}, "quest-minuman-3-req-1-status");
    const bool hasDrinks = MeetRequirement(*this,
        {"drink-qamua-stock-box", "drink-teh-susbro-stock-box", "drink-unta-stock-box", "drink-super-milk-stock-box", "drink-mirasj-stock-box", "drink-colang-caling-stock-box"},
        "quest-minuman-3-req-2-status");
    if (hasFridge && hasDrinks) {
        // TODO(quests): QuestTutorialFeatureMinuman's PurchaseItemProgressMinumanQ3()
    }
}

void SayurCrateCartManager::TutorialKerupukCheckPurchaseItem() const {
    const bool hasCan = MeetRequirement(*this, {"kaleng-kerupuk"}, "quest-kerupuk-3-req-1-status");
    const bool hasCrackers = MeetRequirement(*this, {"kerupuk-putih", "kerupuk-kulit", "kerupuk-rambak"}, "quest-kerupuk-3-req-2-status");
    if (hasCan && hasCrackers) {
        // TODO(quests): QuestTutorialFeatureKerupuk's PurchaseItemProgressKerupukQ3()
    }
}

}  // namespace pundo
