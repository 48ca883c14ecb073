/*
 * Keeps the portions in the trays and the saved counters in step. Packs, returned bowls and saved
 * stocks enter through AddIngredientStock, and bowls and losses leave through TakeIngredientStock;
 * both end in OnStockChanged, which copies the new amount to the counter and raises the event.
 * Locked ingredients take no saved stock and no packs, and they are left out of the out-of-stock
 * checks. The cart's tier sets one common limit for the records.
 */
#include "game/kitchen/station/PundoAssemblingSystem.h"

#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/screen/UIPundoAssembling.h"
#include "game/kitchen/station/IngredientStock.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/quests/Tutorials.h"
#include "game/staff/StaffWork.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

using Counter = int PundoAssemblingTableData::*;

constexpr std::string_view kMainIngredient = "ingredient-pundo";

// Links an item id to its counter in the save. An ingredient that is not listed here can still be
// stocked, but its amount is not saved and starts at 0 after loading.
constexpr std::pair<std::string_view, Counter> kSavedStocks[] = {
    {kMainIngredient, &PundoAssemblingTableData::currentPundo},
    {"ingredient-sohun", &PundoAssemblingTableData::currentSohun},
    {"ingredient-sawi-tauge", &PundoAssemblingTableData::currentSayur},
    {"ingredient-saus-sambal", &PundoAssemblingTableData::currentSambal},
    {"ingredient-saus-kecap", &PundoAssemblingTableData::currentKecap},
    {"ingredient-mie-kuning", &PundoAssemblingTableData::currentMie},
    {"ingredient-pundo-tahu", &PundoAssemblingTableData::currentPundoTahu},
    {"ingredient-pundo-beranak", &PundoAssemblingTableData::currentPundoBeranak},
    {"ingredient-tetelan", &PundoAssemblingTableData::currentTetelan},
};

// Null for an ingredient whose stock is not saved.
Counter CounterOf(Ref<BuildItem> ingredient) {
    for (const auto& [itemID, counter] : kSavedStocks) {
        if (ingredient && ingredient->itemID == itemID) return counter;
    }
    return nullptr;
}

// An ingredient that is always available or still locked must not trigger a warning or keep the
// player from starting.
bool CanRunOut(const AssemblingIngredient<BuildItem>& record) {
    return !record.alwaysAvailable && record.IsUnlock();
}

}  // namespace

PundoAssemblingSystem::Ingredient* PundoAssemblingSystem::GetIngredient(Ref<BuildItem> ingredient) {
    return FindBy(ingredients, &Ingredient::ingredient, ingredient);
}

const PundoAssemblingSystem::Ingredient* PundoAssemblingSystem::GetIngredient(Ref<BuildItem> ingredient) const {
    return FindBy(ingredients, &Ingredient::ingredient, ingredient);
}

void PundoAssemblingSystem::SetIngredientMaxStock() {
    level = BusinessUpgradeManager::Instance()->GetFeatureCurrTier(BusinessFeatureIDEnum::GerobakPundo);
    // Tiers beyond the list use its last entry: with four limits, tier 6 reads index 3.
    const int limit = maxIngredientStock.at(Clamp(level, 0, Count(maxIngredientStock) - 1));
    for (Ingredient& record : ingredients) {
        record.maxStock = limit;
        record.UpdateVisual();
    }
}

void PundoAssemblingSystem::UpgradeAssemblingTable(BusinessFeatureIDEnum feature) {
    // The stored level is the tier at the last update, so once it has reached the maximum there is
    // no higher limit to fetch.
    if (feature == BusinessFeatureIDEnum::GerobakPundo && level < MAX_ASSEMBLING_TABLE_LEVEL) SetIngredientMaxStock();
}

void PundoAssemblingSystem::SetAllIngredientStock() {
    for (Ingredient& record : ingredients) {
        // Locked records are skipped, so their counter keeps the saved amount while the tray stays
        // empty. For the others the add writes the same counter again.
        if (record.IsUnlock()) AddIngredientStock(record, GetIngredientStock(record.ingredient));
    }
}

void PundoAssemblingSystem::AddIngredientStock(Ref<BuildItem> ingredient, int amount) {
    if (Ingredient* record = GetIngredient(ingredient)) AddIngredientStock(*record, amount);
}

void PundoAssemblingSystem::AddIngredientStock(Ingredient& record, int amount) {
    record.AddStock(amount);
    OnStockChanged(record);
    CheckForIngredientStatus();
}

void PundoAssemblingSystem::TakeIngredientStock(Ref<BuildItem> ingredient, int amount) {
    Ingredient* record = GetIngredient(ingredient);
    if (!record) return;
    TakeIngredientStock(*record, amount);
    // Only this overload calls the cooks. The one that takes a record, used when the player fills
    // a bowl, does not.
    StaffWork::AskCooks();
}

void PundoAssemblingSystem::TakeIngredientStock(Ingredient& record, int amount) {
    record.TakeStock(amount);
    OnStockChanged(record);
}

void PundoAssemblingSystem::OnStockChanged(const Ingredient& record) {
    if (const Counter counter = CounterOf(record.ingredient)) stockCounters.*counter = record.currentStock;
    onIngredientStockChange.Raise(record.ingredient);
}

TakenStock PundoAssemblingSystem::TakeStock(Ref<BuildItem> ingredient, float amountPercentage) {
    if (!IsIngredientStockAvailable(ingredient)) return {};
    const int stock = GetCurrentIngredientStock(ingredient);
    // 30 percent of 10 portions takes 3. The upper bound keeps a percentage above 100 from taking
    // more than there is. A small share can round to 0: 10 percent of 3 is reported as taken, with
    // amount 0.
    const int amount = std::min(RoundToInt(amountPercentage / 100 * static_cast<float>(stock)), stock);
    TakeIngredientStock(ingredient, amount);
    return {true, GetIngredientStockItem(ingredient), amount};
}

void PundoAssemblingSystem::ReturnIngredient(const BowlContent& content) {
    for (const auto& [item, count] : content) AddIngredientStock(item, count);
    // The bowl may have room again after its contents went back, so the trays are re-evaluated.
    // Without a working bowl this does nothing.
    SetIngredientInteractable();
}

PundoAssemblingSystem::Ingredient* PundoAssemblingSystem::RecordRefilledBy(Ref<SceneObject> stockObject) {
    const auto pack = stockObject->Get<IngredientStock>();
    Ingredient* record = pack ? GetIngredient(pack->ingredient) : nullptr;
    return record && record->IsUnlock() ? record : nullptr;
}

void PundoAssemblingSystem::RestockIngredient(Ref<SceneObject> stockObject) {
    const Ingredient* record = RecordRefilledBy(stockObject);
    if (!record) return;
    // Checked before anything is used up, so the player keeps the pack when the tray is full. The
    // staff version has no such check.
    if (record->IsStockFull()) return Refuse("assembling-stock-is-full", {.silent = true});

    // The pack's portions are read in this call, so it has to come before the held item is
    // destroyed.
    StaffRestockIngredient(stockObject);
    PlayerScript::Instance()->pickupScript->DestroyCurrHeldItem();
    Tutorials::Report(Deed::IngredientRestocked);
}

void PundoAssemblingSystem::StaffRestockIngredient(Ref<SceneObject> stockObject) {
    Ingredient* record = RecordRefilledBy(stockObject);
    if (!record) return;
    // Shows the tray of an ingredient that was hidden while locked; its first pack makes it
    // appear.
    SetActiveIngredientInteraction(*record);
    AddIngredientStock(*record, stockObject->Get<IngredientStock>()->stockCount);
    StaffWork::AskCooks();
}

void PundoAssemblingSystem::TUTORIAL_RefillStock() {
    for (Ingredient& record : ingredients) {
        // The main ingredient is skipped and keeps the stock it has.
        if (!CanRunOut(record) || record.ingredient->itemID == kMainIngredient) continue;
        AddIngredientStock(record, record.maxStock);
    }
}

void PundoAssemblingSystem::SetActiveIngredientInteraction() {
    for (const Ingredient& record : ingredients) {
        if (!record.IsUnlock()) SetActiveIngredientInteraction(record);
    }
}

void PundoAssemblingSystem::SetActiveIngredientInteraction(const Ingredient& record) {
    if (!record.interaction) return;
    record.interaction->SetActive(record.IsUnlock());
    // The label is switched separately, so a hidden tray does not leave its icon behind.
    if (const auto label = record.interaction->iconCanvas) label->SetActive(record.IsUnlock());
}

void PundoAssemblingSystem::UpdateIngredientCount(Ref<BuildItem> ingredient) {
    minigameUI->stockDisplay->UpdateIngredientCounter(ingredient, GetCurrentIngredientStock(ingredient));
}

void PundoAssemblingSystem::CheckForIngredientStatus() {
    const auto warnings = PermanentNotifyManager::Existing();
    if (!warnings) return;
    // The second test matters when no record can run out: none is then empty, but none has stock
    // either, so the cart still counts as lacking.
    const bool lacking = IsSomeIngredientOutOfStock() || IsIngredientOutOfStock();
    // Nothing happens while the notice already matches the state, so it is neither added twice nor
    // removed when absent.
    if (lacking == warnings->IsNotifyCurrentlyShowing(PermanentNotifID::CartOutOfStock)) return;
    if (lacking) {
        warnings->AddNotify(PermanentNotifID::CartOutOfStock);
    } else {
        warnings->RemoveNotify(PermanentNotifID::CartOutOfStock);
    }
}

bool PundoAssemblingSystem::IsIngredientOutOfStock() const {
    return !FindIf(ingredients, [](const Ingredient& record) { return CanRunOut(record) && !record.IsOutOfStock(); });
}

bool PundoAssemblingSystem::IsSomeIngredientOutOfStock() const {
    return FindIf(ingredients, [](const Ingredient& record) { return CanRunOut(record) && record.IsOutOfStock(); });
}

bool PundoAssemblingSystem::IsIngredientStockAvailable(Ref<BuildItem> ingredient, int amount) const {
    const Ingredient* record = GetIngredient(ingredient);
    // With the default amount of 0 the stock must still not be empty. With 2 portions, a request
    // for 3 is refused.
    return record && !record->IsOutOfStock() && record->currentStock >= amount;
}

bool PundoAssemblingSystem::IsIngredientMaxedStock(Ref<BuildItem> ingredient) const {
    const Ingredient* record = GetIngredient(ingredient);
    return record && record->IsUnlock() && record->IsStockFull();
}

std::vector<Ref<BuildItem>> PundoAssemblingSystem::AnyIngredientNotMaxedStock() const {
    std::vector<Ref<BuildItem>> wanted;
    for (const Ingredient* record : GetUnlockedIngredient()) {
        if (!record->IsStockFull()) wanted.push_back(record->ingredient);
    }
    return wanted;
}

int PundoAssemblingSystem::GetIngredientStock(Ref<BuildItem> ingredient) const {
    const Counter counter = CounterOf(ingredient);
    return counter ? stockCounters.*counter : 0;
}

int PundoAssemblingSystem::GetCurrentIngredientStock(Ref<BuildItem> ingredient) const {
    const Ingredient* record = GetIngredient(ingredient);
    return record ? record->currentStock : 0;
}

Ref<BuildItem> PundoAssemblingSystem::GetIngredientStockItem(Ref<BuildItem> ingredient) const {
    for (const Ref<BuildItem>& item : ingredientStock) {
        // The link from ingredient to pack lies in the prefab's component, so the list is searched
        // in order and the first match is returned. Items whose prefab has no such component are
        // passed over.
        const auto pack = item->Prefab()->Get<IngredientStock>();
        if (pack && pack->ingredient == ingredient) return item;
    }
    return nullptr;
}

}  // namespace pundo
