/*
 * Runs the blueprint app: two tabs, the selection of rows and the purchase of rooms, features and
 * floor cells. A row's click stores what is wanted in currentChoice and opens the confirmation;
 * OnClickBuy takes the choice out and sends it to the matching purchase. After a successful one
 * the rows are redrawn and the PC is left. Tutorial lessons run alongside, putting up blockers on
 * opening and reporting their deeds on buying.
 */
#include "game/progression/apps/LaundryUpgradeBlueprintUiScript.h"

#include "engine/data/Type.h"
#include "game/devices/pc/PcTutorial.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/progression/Ledger.h"
#include "game/progression/apps/BlueprintRows.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/quests/Tutorials.h"
#include "game/ui/widgets/UITabButton.h"

namespace pundo {

namespace {

constexpr int kRoomsTab = 0;
constexpr int kFeaturesTab = 1;
constexpr const char* kQuestion = "blueprint-confirm-popup";

// A tutorial that leads the player to the features tab, to buy one of them.
struct FeatureLesson {
    bool IsDue() const { return Tutorials::Await(deed); }
    // Narrower than IsDue: the guidance ends once the marker is set, which happens when the
    // features tab is opened, while the lesson itself goes on until the purchase.
    bool IsGuided() const { return IsDue() && !PcTutorial::IsMarked(marker); }

    BusinessFeatureIDEnum feature;
    int rank;
    const char* marker;
    TutorialUIBlockerIDEnum blocker;
    Deed deed;
};

// Each entry gives the feature, the lowest rank at which its lesson counts, and the marker,
// blocker and deed that go with it. The loops and the lookup run over the whole table, so a
// further lesson needs only an entry.
constexpr FeatureLesson kFeatureLessons[] = {
    {BusinessFeatureIDEnum::Drink, 3, PcTutorial::kDrinkFeatureMarker, TutorialUIBlockerIDEnum::minumanFeatureTab,
     Deed::DrinksFeatureBought},
    {BusinessFeatureIDEnum::Kerupuk, 4, PcTutorial::kCrackerFeatureMarker, TutorialUIBlockerIDEnum::kerupukFeatureTab,
     Deed::CrackersFeatureBought},
};

bool IsCellLessonDue() {
    return Tutorials::Await(Deed::BlueprintBought);
}

}  // namespace

void LaundryUpgradeBlueprintUiScript::Describe(Type<LaundryUpgradeBlueprintUiScript>& type) {
    using Self = LaundryUpgradeBlueprintUiScript;
    type.Base<PurchaseApp>();
    type.Field("tabButtons", &Self::tabButtons);
    type.Field("roomPanel", &Self::roomPanel).Required();
    type.Field("featuresPanel", &Self::featuresPanel).Required();
    type.Field("roomGrids", &Self::roomGrids);
    type.Field("featureGrids", &Self::featureGrids);
    type.Field("cellGrids", &Self::cellGrids);
    type.Operation("SwitchTab", &Self::SwitchTab);
    type.Operation("NextPrevTab", &Self::NextPrevTab);
    type.Operation("OnClickBuy", &Self::OnClickBuy);
}

void LaundryUpgradeBlueprintUiScript::OpenMenu() {
    PurchaseApp::OpenMenu();
    RefreshRows();
    // Forgetting the last tab makes SwitchTab see a change even when the rooms tab was showing
    // before, so the panels and selections are set up afresh on every opening.
    tabSelected = -1;
    SwitchTab(kRoomsTab);
    if (IsCellLessonDue()) ShowBlocker(TutorialUIBlockerIDEnum::blueprintAppBuyArea);
    for (const FeatureLesson& lesson : kFeatureLessons) {
        if (lesson.IsGuided()) ShowBlocker(lesson.blocker);
    }
}

void LaundryUpgradeBlueprintUiScript::OnFrame() {
    if (const int step = PressedTabStep()) NextPrevTab(step > 0);
}

void LaundryUpgradeBlueprintUiScript::RefreshRows() {
    for (const Rows* rows : {&roomGrids, &featureGrids, &cellGrids}) {
        for (const Ref<BlueprintUIGrid>& row : *rows) row->RefreshUI(this);
    }
}

void LaundryUpgradeBlueprintUiScript::SwitchTab(int index) {
    // The new index is stored before ChangePanels runs, which reads it from tabSelected. Choosing
    // the tab already shown skips the panels, the deselection and the sound.
    if (std::exchange(tabSelected, index) != index) ChangePanels();
    for (int tab = 0; tab < Count(tabButtons); ++tab) tabButtons[tab]->SetSelected(tab == index);
}

void LaundryUpgradeBlueprintUiScript::NextPrevTab(bool isNext) {
    const int tabs = Count(tabButtons);
    // Going back adds tabs - 1 instead of subtracting 1, because % gives a negative result for a
    // negative number. With two tabs, back from 0 is (0 + 1) % 2 = 1. There must be at least one
    // tab button, or the modulo divides by zero.
    SwitchTab((tabSelected + (isNext ? 1 : tabs - 1)) % tabs);
}

void LaundryUpgradeBlueprintUiScript::ChangePanels() {
    roomPanel->SetActive(tabSelected == kRoomsTab);
    featuresPanel->SetActive(tabSelected == kFeaturesTab);
    for (const FeatureLesson& lesson : kFeatureLessons) {
        // Below the lesson's rank the marker stays unset, so a visit to the features tab that
        // comes too early does not use up the guidance.
        if (tabSelected != kFeaturesTab || Ledger::Rank() < lesson.rank || !lesson.IsGuided()) continue;
        HideBlocker();
        PcTutorial::Mark(lesson.marker);
    }
    // Null matches no row, so this clears the selection in both lists.
    SelectRoom(nullptr);
    SelectFeature(nullptr);
    PlaySFX("Click Select");
}

void LaundryUpgradeBlueprintUiScript::Select(const Rows& rows, Ref<BlueprintUIGrid> selected) {
    for (const Ref<BlueprintUIGrid>& row : rows) row->SetSelected(row == selected);
}

void LaundryUpgradeBlueprintUiScript::ClickUnlockRoom(BusinessRoomIDEnum roomID) {
    const BusinessUpgradeRoomContainer* room = BusinessUpgradeManager::Instance()->GetRoom(roomID);
    if (!room) return;
    // The choice is stored only for a known room, and no money is spent until OnClickBuy.
    currentChoice = roomID;
    AskToBuy(room->unlockPrice, kQuestion, Localize(BlueprintNameID(roomID)));
}

void LaundryUpgradeBlueprintUiScript::ClickUnlockFeature(BusinessFeatureIDEnum featureID) {
    const BusinessUpgradeFeatureContainer* feature = BusinessUpgradeManager::Instance()->GetFeature(featureID);
    if (!feature) return;
    currentChoice = featureID;
    // The last argument turns the refusal sound off: too little money for a feature only opens the
    // pop-up.
    AskToBuy(feature->unlockPrice, kQuestion, Localize(BlueprintNameID(featureID)), false);
}

void LaundryUpgradeBlueprintUiScript::ClickUnlockRoomGrid(RoomGridFloor floor) {
    const auto upgrades = BusinessUpgradeManager::Instance();
    // Cleared before the check, so that a click on a completed floor does not leave an earlier
    // choice waiting for the confirm button.
    currentChoice = {};
    if (upgrades->IsRoomGridMaxed(floor)) return;
    currentChoice = floor;
    const std::string name =
        fmt::format("{} {}", Localize(RoomGridUiGrid::NameID(floor)), upgrades->RoomGridCurrUnlocked(floor) + 2);
    if (AskToBuy(upgrades->GetNextRoomGridPrice(floor), kQuestion, name) && IsCellLessonDue()) {
        ShowBlocker(TutorialUIBlockerIDEnum::blueprintAppConfirmBtn);
    }
}

void LaundryUpgradeBlueprintUiScript::OnClickBuy() {
    // Puts the choice back to empty, so a repeated click matches none of the branches below.
    const auto choice = std::exchange(currentChoice, {});
    if (const auto* room = std::get_if<BusinessRoomIDEnum>(&choice)) {
        if (BusinessUpgradeManager::Instance()->UnlockRoom(*room)) ShowPurchase();
    } else if (const auto* feature = std::get_if<BusinessFeatureIDEnum>(&choice)) {
        BuyFeature(*feature);
    } else if (const auto* floor = std::get_if<RoomGridFloor>(&choice)) {
        BuyCell(*floor);
    }
}

void LaundryUpgradeBlueprintUiScript::BuyFeature(BusinessFeatureIDEnum featureID) {
    if (!BusinessUpgradeManager::Instance()->UnlockFeature(featureID)) return;
    const FeatureLesson* lesson = FindBy(kFeatureLessons, &FeatureLesson::feature, featureID);
    // A feature bought before its lesson's rank, or when the lesson is not awaited, is still
    // bought but reports no deed.
    if (lesson && Ledger::Rank() >= lesson->rank && lesson->IsDue()) {
        Tutorials::Report(lesson->deed);
    }
    ShowPurchase();
}

void LaundryUpgradeBlueprintUiScript::BuyCell(RoomGridFloor floor) {
    if (BusinessUpgradeManager::Instance()->UnlockRoomGrid(floor)) ShowPurchase();
    // The lesson is over even when the purchase was refused.
    Tutorials::Report(Deed::BlueprintBought);
}

// Called only after a purchase has succeeded. A new room or feature can meet the requirements of
// other rows, so all of them are redrawn, not just the one bought.
void LaundryUpgradeBlueprintUiScript::ShowPurchase() {
    RefreshRows();
    LeavePc();
}

}  // namespace pundo
