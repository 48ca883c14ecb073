/*
 * Fills the rows of the blueprint app for rooms, features and floor cells. A row looks its subject
 * up in BusinessUpgradeManager on each refresh and passes what it finds to the shared base, which
 * shows it as bought or on offer. Clicks go back to the screen, which asks for confirmation and
 * makes the purchase. The screen refreshes the rows on opening and again after a purchase, so a
 * refresh has to replace the earlier state and button actions rather than add to them.
 */
#include "game/progression/apps/BlueprintRows.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/progression/apps/LaundryUpgradeBlueprintUiScript.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"

namespace pundo {

void BlueprintUIGrid::Describe(Type<BlueprintUIGrid>& type) {
    using Self = BlueprintUIGrid;
    type.Field("nameText", &Self::nameText).Required();
    type.Field("descText", &Self::descText).Required();
    type.Field("selectButton", &Self::selectButton).Required();
    type.Field("selectedIndicator", &Self::selectedIndicator).Required();
    type.Field("objectsToActivateWhenSelected", &Self::objectsToActivateWhenSelected);
    type.Field("objectsToDeactivateWhenBought", &Self::objectsToDeactivateWhenBought);
    type.Field("buyButton", &Self::buyButton).Required();
    type.Field("buyButtonText", &Self::buyButtonText).Required();
    type.Field("unlockedIndicator", &Self::unlockedIndicator).Required();
    type.Field("lockedPanel", &Self::lockedPanel).Required();
    type.Field("comingSoonText", &Self::comingSoonText).Required();
    type.Field("unlockReq", &Self::unlockReq);
}

void BlueprintUIGrid::SetSelected(bool selected) {
    selectedIndicator->SetActive(selected);
    SetAllActive(objectsToActivateWhenSelected, selected);
}

// Takes the buy action away as well as hiding the button, so nothing of an earlier offer can still
// be triggered.
void BlueprintUIGrid::ShowBought() {
    lockedPanel->SetActive(false);
    buyButton->onClick.RemoveAll();
    buyButton->SetActive(false);
    unlockedIndicator->SetActive(true);
    SetAllActive(objectsToDeactivateWhenBought, false);
}

void BlueprintUIGrid::ShowOffer(const ItemPrice& price, Callback<> buy) {
    // The callback doubles as the state of the offer: an empty one brings up the locked panel and
    // a dead button, while the price is written either way.
    const bool ready = static_cast<bool>(buy);
    lockedPanel->SetActive(!ready);
    unlockedIndicator->SetActive(false);
    buyButtonText->SetStringIDText("ui-unlock-btn",
                                   {{"{price}", GameManager::Instance()->GetFormattedCurrencyBuyPrice(price)}});
    buyButton->SetInteractable(ready);
    // Rows are refreshed many times over their life; without clearing first, one click would run
    // the action once for every refresh so far.
    buyButton->onClick.RemoveAll();
    if (ready) buyButton->onClick.Add(buy);
}

void BlueprintUIGrid::ShowUnlockable(const BusinessUnlockable& unlockable, Callback<> buy, Callback<> select) {
    selectButton->onClick.RemoveAll();
    selectButton->onClick.Add(select);
    SetSelected(false);
    // The select action is set above this return, so a bought row can still be selected.
    if (unlockable.isUnlocked) return ShowBought();
    // A null action is how an unlockable that is not ready reaches ShowOffer as locked.
    ShowOffer(unlockable.unlockPrice, unlockable.IsReadyToUnlock() ? buy : nullptr);
    ShowRequirements(unlockable);
}

void BlueprintUIGrid::ShowRequirements(const BusinessUnlockable& unlockable) {
    // A rank above the highest tier cannot be reached yet. With a maxTier of 5, a requirement of 6
    // shows the coming-soon text and hides the requirement lines, while 5 shows them as usual.
    const bool comingSoon = !IsRankOnOffer(unlockable.laundryRankRequirement);
    comingSoonText->SetActive(comingSoon);
    if (comingSoon) {
        for (const UnlockReqGrid& line : unlockReq) line.gridPanel->SetActive(false);
        return;
    }
    // The order of the lines is fixed: index 0 is the rank, index 1 the rooms and cells. The scene
    // must supply both, as at() throws when there are fewer.
    unlockReq.at(0).ShowRank(unlockable);
    unlockReq.at(1).ShowRoomsAndCells(unlockable);
}

void BlueprintUIRoomGrid::Describe(Type<BlueprintUIRoomGrid>& type) {
    type.Base<BlueprintUIGrid>();
    type.Field("roomID", &BlueprintUIRoomGrid::roomID).Required();
}

void BlueprintUIRoomGrid::RefreshUI(Screen screen) {
    const BusinessUpgradeRoomContainer* room = BusinessUpgradeManager::Instance()->GetRoom(roomID);
    // A room the manager does not know hides its whole row, and nothing below runs.
    if (!room) return SetActive(false);
    nameText->SetStringID(BlueprintNameID(roomID));
    descText->SetStringID(room->roomDescStringID);
    ShowUnlockable(*room, {this, [this, screen] { screen->ClickUnlockRoom(roomID); }},
                   {this, [this, screen] { screen->SelectRoom(this); }});
}

void BlueprintUIFeatureGrid::Describe(Type<BlueprintUIFeatureGrid>& type) {
    type.Base<BlueprintUIGrid>();
    type.Field("featureID", &BlueprintUIFeatureGrid::featureID).Required();
    type.Field("featureImg", &BlueprintUIFeatureGrid::featureImg);
}

void BlueprintUIFeatureGrid::RefreshUI(Screen screen) {
    const BusinessUpgradeFeatureContainer* feature = BusinessUpgradeManager::Instance()->GetFeature(featureID);
    if (!feature) return SetActive(false);
    nameText->SetStringID(BlueprintNameID(featureID));
    descText->SetStringID(feature->featureDescStringID);
    for (const Ref<Image>& image : featureImg) image->SetSprite(feature->featureIcon);
    ShowUnlockable(*feature, {this, [this, screen] { screen->ClickUnlockFeature(featureID); }},
                   {this, [this, screen] { screen->SelectFeature(this); }});
}

void RoomGridUiGrid::Describe(Type<RoomGridUiGrid>& type) {
    type.Base<BlueprintUIGrid>();
    type.Field("floor", &RoomGridUiGrid::floor).Required();
}

std::string RoomGridUiGrid::NameID(RoomGridFloor floor) {
    // Any floor but Floor1 gets the second name, so a further floor would need a case of its own.
    return floor == RoomGridFloor::Floor1 ? "blueprint-room-grid-floor-1" : "blueprint-room-grid-floor-2";
}

void RoomGridUiGrid::RefreshUI(Screen screen) {
    const auto upgrades = BusinessUpgradeManager::Instance();
    const bool complete = upgrades->IsRoomGridMaxed(floor);
    // The count of unlocked cells leaves out the one a floor starts with. With 0 unlocked,
    // openCells is 1 and the row offers cell 2; once the floor is complete with 4 unlocked, it
    // shows 5, the last cell.
    const int openCells = upgrades->RoomGridCurrUnlocked(floor) + 1;
    nameText->SetStringIDText(NameID(floor), {}, {}, fmt::format(" {}", complete ? openCells : openCells + 1));
    if (complete) return ShowBought();
    // A cell always gets an action, so its row is never locked: no rank or room is asked for here,
    // and the price is the only hurdle.
    ShowOffer(upgrades->GetNextRoomGridPrice(floor), {this, [this, screen] { screen->ClickUnlockRoomGrid(floor); }});
}

}  // namespace pundo
