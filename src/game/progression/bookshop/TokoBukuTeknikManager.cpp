/*
 * Keeps the player's level in each technique and sells the next one. The configured levels are a
 * list and currLevel is an index into it, so a purchase moves the index by one and lookups return
 * the entry it points at. UpgradeTeknik is the path for purchases and reports them through
 * OnTeknikUpgraded, while Load sets the levels without raising that event, so listeners must read
 * the state themselves once the game is loaded.
 */
#include "game/progression/bookshop/TokoBukuTeknikManager.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/framework/GameManager.h"
#include "game/progression/Ledger.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/progression/Purchases.h"
#include "game/progression/level/LevelXPManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void TokoBukuTeknikLevelContainer::Describe(Type<TokoBukuTeknikLevelContainer>& type) {
    type.Field("value", &TokoBukuTeknikLevelContainer::value);
    type.Field("price", &TokoBukuTeknikLevelContainer::price);
    type.Field("interactionNameStringId", &TokoBukuTeknikLevelContainer::interactionNameStringId).Names("text");
}

void TokoBukuTeknikContainer::Describe(Type<TokoBukuTeknikContainer>& description) {
    description.Field("type", &TokoBukuTeknikContainer::type);
    description.Field("defaultLevel", &TokoBukuTeknikContainer::defaultLevel);
    description.Field("levels", &TokoBukuTeknikContainer::levels);
}

void TokoBukuTeknikManager::Describe(Type<TokoBukuTeknikManager>& type) {
    type.Field("teknikList", &TokoBukuTeknikManager::teknikList);
}

bool TokoBukuTeknikManager::UpgradeTeknik(TokoBukuTeknikTypeEnum type) {
    TokoBukuTeknikContainer* teknik = FindBy(teknikList, &TokoBukuTeknikContainer::type, type);
    // At the last level there is no next entry: with three levels and currLevel 2, index 3 does
    // not exist. This returns false without a notice, unlike the refusals below.
    if (!teknik || !HasIndex(teknik->levels, teknik->currLevel + 1)) return false;

    // Bound before currLevel goes up, so it still names the level just bought when its value is
    // sent with the event.
    const TokoBukuTeknikLevelContainer& next = teknik->levels[teknik->currLevel + 1];
    const auto game = GameManager::Instance();
    const PurchaseCheck check = next.price.CheckPurchase(game->GetCurrency(next.price.moneyType),
                                                         LevelXPManager::Instance()->currPlayerLevel(), Ledger::Rank());
    if (check != PurchaseCheck::Allowed) {
        Refuse(check == PurchaseCheck::LevelOrRankNotMet ? "popup-rank-not-enough" : "popup-no-money");
        return false;
    }

    game->ReduceCurrency(next.price.moneyType, next.price.BuyPrice(), false);
    // The level is raised before the purchase is concluded and before listeners run, so both find
    // the new level in place. It is a float because the event and the rank challenge take it as
    // one.
    const auto level = static_cast<float>(++teknik->currLevel);
    Purchases::Conclude();
    OnTeknikUpgraded.Raise(type, level, next.value);
    // Two techniques count towards rank challenges, and they report the level reached, not one
    // more purchase.
    if (type == TokoBukuTeknikTypeEnum::MasakPundo) {
        Ledger::AddRankChallenge(BusinessTierObjTypeEnum::BeliTeknikMasakPundo, level);
    } else if (type == TokoBukuTeknikTypeEnum::BikinKaldu) {
        Ledger::AddRankChallenge(BusinessTierObjTypeEnum::BeliTeknikBikinKaldu, level);
    }
    return true;
}

float TokoBukuTeknikManager::GetCurrValue(TokoBukuTeknikTypeEnum type) const {
    // A technique that is not configured yields level 0 here, and the lookup then returns null, so
    // both cases end in the 0 below.
    const TokoBukuTeknikLevelContainer* level = GetTeknikLevel(type, GetTeknikCurrLevel(type));
    return level ? level->value : 0;
}

int TokoBukuTeknikManager::GetTeknikCurrLevel(TokoBukuTeknikTypeEnum type) const {
    const TokoBukuTeknikContainer* teknik = GetTeknikContainer(type);
    return teknik ? teknik->currLevel : 0;
}

const TokoBukuTeknikContainer* TokoBukuTeknikManager::GetTeknikContainer(TokoBukuTeknikTypeEnum type) const {
    return FindBy(teknikList, &TokoBukuTeknikContainer::type, type);
}

// The pointer leads into the manager's own list, so it must not be kept beyond a change to that
// list. Negative or too large levels give null.
const TokoBukuTeknikLevelContainer* TokoBukuTeknikManager::GetTeknikLevel(TokoBukuTeknikTypeEnum type,
                                                                          int level) const {
    const TokoBukuTeknikContainer* teknik = GetTeknikContainer(type);
    return teknik && HasIndex(teknik->levels, level) ? &teknik->levels[level] : nullptr;
}

std::vector<TokoBukuTeknikSaveData> TokoBukuTeknikManager::Save() const {
    std::vector<TokoBukuTeknikSaveData> rows;
    for (const TokoBukuTeknikContainer& teknik : teknikList)
        rows.push_back({static_cast<int>(teknik.type), teknik.currLevel});
    return rows;
}

// Every technique first falls back to its default, then takes the level of a matching row if that
// index still exists. With three levels, a saved 5 is ignored and the default stays. If several
// rows match, the last valid one wins.
void TokoBukuTeknikManager::Load(const std::vector<TokoBukuTeknikSaveData>& rows) {
    for (TokoBukuTeknikContainer& teknik : teknikList) {
        teknik.currLevel = teknik.defaultLevel;
        for (const TokoBukuTeknikSaveData& row : rows) {
            if (row.typeEnum == static_cast<int>(teknik.type) && HasIndex(teknik.levels, row.currLevel)) {
                teknik.currLevel = row.currLevel;
            }
        }
    }
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "bookshop",
    .load =
        [](OfflineDataManager& save) {
            if (const auto books = TokoBukuTeknikManager::Existing())
                books->Load(save.Part<ProgressionSaved>().tokoBukuTeknikSaveDataList);
        },
    .gather =
        [](OfflineDataManager& save) {
            // In a scene without the bookshop the saved list is left as it is, so progress is not
            // overwritten with an empty one.
            if (auto books = TokoBukuTeknikManager::Existing())
                save.Part<ProgressionSaved>().tokoBukuTeknikSaveDataList = books->Save();
        },
});

}  // namespace

}  // namespace pundo
