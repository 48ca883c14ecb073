// What technique, rank, rack and pot change at the broth table, and its saved record.
#include "engine/data/Type.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/broth_table/KuahMiniGameTable.h"
#include "game/kitchen/broth_table/TableTargets.h"
#include "game/kitchen/broth_table/screens/TableLabels.h"
#include "game/kitchen/broth_table/screens/UIMiniGameKuah.h"
#include "game/kitchen/broth_table/screens/UIRecipeBook.h"
#include "game/progression/Ledger.h"
#include "game/progression/bookshop/TokoBukuTeknikManager.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"

namespace pundo {

// The current price and the unlocked flag are not described here, because the upgrade settings
// below work them out.
void KuahIngredientContainer::Describe(Type<KuahIngredientContainer>& type) {
    type.Field("interaction", &KuahIngredientContainer::interaction).Required();
    type.Field("basePrice", &KuahIngredientContainer::basePrice);
}

void KuahIngredientContainer::UpdatePrice(float discountFraction) {
    // A base price of 50 with a fraction of 0.2 gives 0.8 * 50 = 40, and a fraction of 0 leaves it
    // at 50.
    currPrice = (1 - discountFraction) * basePrice;
    interaction->canvas->SetAmount(currPrice);
}

// Either manager may be absent, and then its event is simply not followed.
void KuahMiniGameTable::FollowUpgrades() {
    if (const auto books = TokoBukuTeknikManager::Existing()) {
        books->OnTeknikUpgraded.Add(this, &KuahMiniGameTable::HandleTeknikUpgrade);
    }
    if (const auto upgrades = BusinessUpgradeManager::Existing()) {
        upgrades->OnFeatureUpgraded.Add(this, &KuahMiniGameTable::OnFeatureUpgraded);
    }
}

void KuahMiniGameTable::HandleTeknikUpgrade(TokoBukuTeknikTypeEnum type, float level, float value) {
    if (type != TokoBukuTeknikTypeEnum::BikinKaldu) return;
    // The slot count is worked out from this field, so it has to be stored before the settings are
    // applied.
    _mixingIngredientsLevel = TruncateToInt(value);
    ApplyUpgradeSettings();
}

void KuahMiniGameTable::OnFeatureUpgraded(BusinessFeatureIDEnum feature) {
    if (feature == BusinessFeatureIDEnum::PotKaldu || feature == BusinessFeatureIDEnum::RakKaldu)
        ApplyUpgradeSettings();
}

void KuahMiniGameTable::ApplyUpgradeSettings() {
    // Set before the refresh, so that whatever reads the limit from there on sees the new one.
    maxPotAmount = GetMaxIngredientSlot();
    UI->RefreshSlotCount();
    UpdateUnlockedIngredientsByLevel();
    UpdatePriceCanvas();
}

int KuahMiniGameTable::GetMaxIngredientSlot() const {
    // Level 1 gives 6 slots and level 2 gives 7. Any other value, 0 among them, gives 5.
    if (_mixingIngredientsLevel == 1) return 6;
    return _mixingIngredientsLevel == 2 ? 7 : 5;
}

// Asks the bookshop for its present value and falls back on the stored level when there is no
// bookshop.
int KuahMiniGameTable::MixingIngredientsLevel() const {
    const auto books = TokoBukuTeknikManager::Existing();
    return books ? TruncateToInt(books->GetCurrValue(TokoBukuTeknikTypeEnum::BikinKaldu)) : _mixingIngredientsLevel;
}

int KuahMiniGameTable::GetPotUsageLimit() const {
    return TruncateToInt(BusinessUpgradeManager::Instance()->GetFeatureCurrTierValue(BusinessFeatureIDEnum::PotKaldu));
}

void KuahMiniGameTable::UpdateUnlockedIngredientsByLevel() {
    for (KuahIngredientContainer& tray : unlockedIngredients) {
        // A rank equal to the required level is enough. The flag is worked out afresh for each
        // tray, and a locked tray is switched off.
        tray.isUnlocked = Ledger::Rank() >= GetRequiredLevelForIngredient(tray.interaction->ingredient);
        tray.interaction->SetActive(tray.isUnlocked);
    }
}

void KuahMiniGameTable::UpdatePriceCanvas() {
    const float discountFraction =
        BusinessUpgradeManager::Instance()->GetFeatureCurrTierValue(BusinessFeatureIDEnum::RakKaldu);
    // Locked trays are priced too, so their price is already right when they unlock.
    for (KuahIngredientContainer& tray : unlockedIngredients) tray.UpdatePrice(discountFraction);
}

KalduTableData KuahMiniGameTable::Save() const {
    // The broth's ID is taken only while a broth is waiting and its pickable exists, which also
    // guards the read of the ID.
    return {._potLevel = _kalduUsageLimitLevel,
            ._priceIngredientLevel = _reducePriceIngredientsLevel,
            ._teknikKalduLevel = MixingIngredientsLevel(),
            ._unlockIngredientLevel = _unlockedIngredientsLevel,
            ._pinnedRecipeIDs = _recipeBook->GetPinnedRecipeIDs(),
            ._readyBrothID = _isKuahAvailable && readyBrothPickable ? readyBrothPickable->itemID : ""};
}

void KuahMiniGameTable::Load(const KalduTableData& data) {
    _unlockedIngredientsLevel = data._unlockIngredientLevel;
    _reducePriceIngredientsLevel = data._priceIngredientLevel;
    _kalduUsageLimitLevel = data._potLevel;
    _mixingIngredientsLevel = data._teknikKalduLevel;
    _loadedBrothID = data._readyBrothID;
    // Has to follow the assignments above, since the slot count depends on the loaded technique
    // level. The waiting broth is not put back here; just its ID is kept.
    ApplyUpgradeSettings();
    _recipeBook->LoadPinnedRecipes(data._pinnedRecipeIDs);
}

}  // namespace pundo
