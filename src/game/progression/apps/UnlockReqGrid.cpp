/*
 * Fills one requirement line with its text and a checkmark for whether it is met. The rows of both
 * upgrade apps use one line for the rank and another for rooms and cells.
 */
#include "game/progression/apps/UnlockReqGrid.h"

#include "engine/data/Type.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/progression/upgrades/BusinessUpgradeContainers.h"

namespace pundo {

void UnlockReqGrid::Describe(Type<UnlockReqGrid>& type) {
    type.Field("gridPanel", &UnlockReqGrid::gridPanel).Required();
    type.Field("checkmark", &UnlockReqGrid::checkmark).Required();
    type.Field("reqDescText", &UnlockReqGrid::reqDescText).Required();
}

void UnlockReqGrid::ShowRank(const BusinessUnlockable& unlockable) const {
    gridPanel->SetActive(true);
    checkmark->SetActive(unlockable.IsLevelRequirementMet());
    reqDescText->SetStringIDText("blueprint-unlock-req-lvl", {{"{level}", unlockable.laundryRankRequirement}});
}

void UnlockReqGrid::ShowRoomsAndCells(const BusinessUnlockable& unlockable) const {
    // This line disappears when neither rooms nor cells are required, whereas the rank line always
    // shows.
    gridPanel->SetActive(unlockable.NeedsRoomsOrCells());
    checkmark->SetActive(unlockable.IsRequiredRoomsUnlocked());
    reqDescText->SetStringID(unlockable.reqRoomsUnlockedDescStringID);
}

bool IsRankOnOffer(int rank) {
    // The highest tier itself still counts: with a maxTier of 5, rank 5 is on offer and 6 is not.
    return rank <= BusinessTierSystem::Instance()->maxTier;
}

}  // namespace pundo
