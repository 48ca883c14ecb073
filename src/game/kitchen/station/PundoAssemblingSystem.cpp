/*
 * Runs the player's turn at the cart, from the click that starts it to the quit that ends it.
 * InteractAssembling leads to StartAssembling, which asks StartRefusal first; ConfirmAssembling
 * then serves the working bowl and either closes the cart or opens the pile for the next one. The
 * camera routine, the escape hold and OnFrame share the flag IsPlayerInteracting. InitializeSystem
 * has to run after the saved counters are loaded, because it moves them into the trays. A cook's
 * round passes through the same ServeWorkingBowl.
 */
#include "game/kitchen/station/PundoAssemblingSystem.h"

#include "engine/data/Type.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/input/InputManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/KitchenSaveData.h"
#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/kitchen/broth/UIBrothEffect.h"
#include "game/kitchen/gas/GasTankSystem.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/orders/ServingTable.h"
#include "game/kitchen/recipes/CraftingSystem.h"
#include "game/kitchen/screen/UIPundoAssembling.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/progression/bookshop/TokoBukuTeknikManager.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/quests/Tutorials.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/staff/StaffWork.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

namespace {

// From this rank on there are dishes that do not fit the first bowl.
constexpr int kRecipeSlotRank = 3;
constexpr const char* kEscapeSource = "assembling";  // of its hold of escape while at the cart

}  // namespace

// Adds this class's members to those registered by DescribeStation. References marked Required,
// such as minigameUI and servingTable, are used without a null check. The two limit lists are not
// marked, yet each needs at least one entry, since they are read with at().
void PundoAssemblingSystem::Describe(Type<PundoAssemblingSystem>& type) {
    using Self = PundoAssemblingSystem;
    DescribeStation(type);
    type.Field("minigameUI", &Self::minigameUI).Required();
    type.Field("servingTable", &Self::servingTable).Required();
    type.Field("pundoBowls", &Self::pundoBowls);
    type.Field("bowlDefaultPosition", &Self::bowlDefaultPosition).Required();
    type.Field("bowlAssemblePosition", &Self::bowlAssemblePosition).Required();
    type.Field("bowlServePosition", &Self::bowlServePosition).Required();
    type.Field("bowlCacheRoot", &Self::bowlCacheRoot).Required();
    type.Field("bowlStack", &Self::bowlStack).Required();
    type.Field("bowlJumpPower", &Self::bowlJumpPower);
    type.Field("takeMangkukInteract", &Self::takeMangkukInteract).Required();
    type.Field("brothInteract", &Self::brothInteract).Required();
    type.Field("gerobakItemBlocker", &Self::gerobakItemBlocker).Required();
    type.Field("allBrothInteraction", &Self::allBrothInteraction).Required();
    type.Field("maxBowlIngredientSlot", &Self::maxBowlIngredientSlot);
    type.Field("maxIngredientStock", &Self::maxIngredientStock);
    type.Field("ingredientStock", &Self::ingredientStock);
    type.Field("onIngredientStockChange", &Self::onIngredientStockChange);
    type.Operation("InteractAssembling", &Self::InteractAssembling);
    type.Operation("EnableBowl", &Self::EnableBowl);
    type.Operation("ConfirmAssembling", &Self::ConfirmAssembling);
    type.Operation("ResetAssembling", &Self::ResetAssembling);
    type.Operation("QuitAssembling", &Self::QuitAssembling);
    type.Operation("RestockIngredient", &Self::RestockIngredient);
    type.Operation("UpdateIngredientCount", &Self::UpdateIngredientCount);
    type.Operation("ShowIngredientIndicator", &Self::ShowIngredientIndicator);
    type.Operation("HideIngredientIndicator", &Self::HideIngredientIndicator);
}

void PundoAssemblingSystem::InitializeSystem() {
    PutBolwToPile(GetMangkukPundo());
    Interactions->SetActive(true);
    assemblingCamera->SetActive(false);
    SetActiveIngredientInteraction();
    EnableMangkukInteract(false);
    EnableBrothInteract(false);
    servingTable->InitializeServingTable();
    minigameUI->InitializeUI();
    // The limit goes into the records before the saved portions do. SetAllIngredientStock adds to
    // what a tray already holds, so it counts on trays that are still empty.
    SetIngredientMaxStock();
    SetAllIngredientStock();
    // The indicator's flag starts as true, so this first call really hides the canvas instead of
    // returning early.
    HideIngredientIndicator(false);
    CheckForIngredientStatus();

    if (const auto upgrades = BusinessUpgradeManager::Existing()) {
        upgrades->OnFeatureUpgraded.Add(this, &PundoAssemblingSystem::UpgradeAssemblingTable);
    }
    if (const auto rank = BusinessTierSystem::Existing()) {
        // Touches locked trays only. One that has been unlocked since is switched on when a pack
        // for it arrives, in StaffRestockIngredient.
        rank->OnLevelUp.Add(this, [this] { SetActiveIngredientInteraction(); });
    }
}

void PundoAssemblingSystem::OnFrame() {
    if (IsPlayerInteracting && InputManager::Instance()->closeMenuAction->Pressed()) QuitAssembling();
}

// The technique level picks the entry, and levels outside the list use its nearest end: with three
// entries, level 5 reads index 2. Without the book manager the first entry applies.
int PundoAssemblingSystem::MaxPundoBowlIngredientSlot() const {
    const auto books = TokoBukuTeknikManager::Existing();
    const int technique = books ? TruncateToInt(books->GetCurrValue(TokoBukuTeknikTypeEnum::MasakPundo)) : 0;
    return maxBowlIngredientSlot.at(Clamp(technique, 0, Count(maxBowlIngredientSlot) - 1));
}

void PundoAssemblingSystem::InteractAssembling() {
    const auto rank = BusinessTierSystem::Existing();
    if (!rank || !rank->IsBusinessRankAchieved(kRecipeSlotRank)) return StartAssembling();

    const Callback<> start{this, &PundoAssemblingSystem::StartAssembling};
    // Both callbacks are StartAssembling, so whichever of them is raised leads to the cart. The
    // refusal checks run there, after the pop-up, on the state of that moment.
    OneTimePopUpManagers::Instance()->TryShowPopUp(OneTimePopUpTypeEnum::TutorUnlockRecipeSlot, start, start);
}

// The first reason that applies wins, so the order of the checks decides which text the player
// sees. One empty tray does not refuse the start; IsIngredientOutOfStock is true only when no
// unlocked tray that can run out has portions left.
std::string PundoAssemblingSystem::StartRefusal() const {
    if (PlayerScript::Instance()->pickupScript->isHoldingObject()) return "cant-interact-holding-object";
    if (IsIngredientOutOfStock()) return "assembling-ingredient-out-of-stock";
    if (GasTankSystem::Instance()->IsGasTankEmpty()) return "gas-tank-empty";
    if (servingTable->IsTableFull()) return "serving-table-full";
    if (!BowlAvailable) return "assembling-bowl-unavailable";
    if (IsUsedByStaff) return "assembling-staff-is-using";
    if (Tutorials::Locked(TutorialLock::Assembling)) return "finish-tutorial-first";
    return {};
}

void PundoAssemblingSystem::StartAssembling() {
    if (const std::string refusal = StartRefusal(); !refusal.empty()) return Refuse(refusal);

    minigameUI->ResetAllUI();
    minigameUI->ShowUI();
    minigameUI->bowlContentDisplay->SetActiveBowlIcon(false);
    EnableMinigameInput(true);
    // The pile is the first thing to click. The trays open later, when the bowl has landed.
    EnableMangkukInteract(true);
    HideIngredientIndicator(false);
    if (const auto brothCard = PundoSystem::Instance()->uiEffect) brothCard->HideUI(false);
    // The routine reads IsPlayerInteracting only after the end of the frame, so setting the flag
    // on the next line is early enough.
    StartRoutine(ActiveMinigameCamera(assemblingCamera));
    IsPlayerInteracting = true;
    StaffWork::CooksStepAside();
}

void PundoAssemblingSystem::ConfirmAssembling() {
    if (!_pundoBowl) return;
    const bool served = ServeWorkingBowl(PundoSystem::Instance()->SelectedOrder, false);
    // Lets go of the working bowl, so it has to follow ServeWorkingBowl. Only a served bowl glides
    // to the serving position; one that was turned down goes straight back to the reserve.
    ResetMangkukInteraction(served);
    PlaySFX("Taruh Mangkok");
    minigameUI->ResetUI();

    if (served && Tutorials::Await(Deed::BowlAssembled)) {
        // The cart is closed before the deed is reported, so whatever the tutorial does next finds
        // the player already out of the mini-game.
        QuitFromAssembling();
        Tutorials::Report(Deed::BowlAssembled);
        return;
    }
    if (served) StaffWork::AskRestocker();
    ContinueAfterServing();
}

// The ticket is taken by value, since serving it changes the selection.
bool PundoAssemblingSystem::ServeWorkingBowl(OrderTicketPtr ticket, bool readyMadeLook) {
    // Needs a working bowl: ConfirmAssembling checks for one, and AutoAssemble has just taken one
    // from the pile. Without a ticket the bowl carries customer number -1.
    MangkukPundo& bowl = *_pundoBowl;
    const Ref<BuildItem> product = CraftingSystem::Instance()->GetRecipeProduct(bowl.content);
    bowl.SetCustomerOrderNumber(ticket ? ticket->CustomerNumber() : -1);
    bowl.SetBuildItemID(product ? product->itemID : "");
    bowl.IgnoreVisualProperty(readyMadeLook);

    // A content without a product never reaches the table. The bowl's properties are read here
    // because the next line empties it.
    const bool served = product && servingTable->ServePundo(product, bowl.GetItemProperties(), ticket, readyMadeLook);
    bowl.ResetMangkuk(!served);
    if (served) GasTankSystem::Instance()->UseGasTank(1);
    // Taking portions does not update the out-of-stock warning by itself, so it is brought up to
    // date here, once per bowl.
    CheckForIngredientStatus();
    return served;
}

void PundoAssemblingSystem::ContinueAfterServing() {
    if (servingTable->IsTableFull()) {
        QuitFromAssembling();
        Refuse("serving-table-full", {.silent = true});
    } else if (GasTankSystem::Instance()->IsGasTankEmpty()) {
        QuitFromAssembling();
        Refuse("gas-tank-empty", {.silent = true});
    } else {
        // Closes the trays until the next bowl lands. This also clears every tray outline, so the
        // guided recipe's outlines have to be set again afterwards, two lines below.
        EnableIngredientInteraction(false);
        EnableMangkukInteract(true);
        CheckForActivateIngredientOutline();
    }
}

// Empties the bowl but keeps it in place, so the player can refill it at once. Trays and broth are
// opened again because a full bowl had closed the trays and a poured one the broth.
void PundoAssemblingSystem::ResetAssembling() {
    if (_pundoBowl) {
        _pundoBowl->ResetMangkuk(true);
        CheckForActivateIngredientOutline();
    }
    EnableIngredientInteraction(true);
    EnableBrothInteract(true);
    minigameUI->ResetUI();
}

void PundoAssemblingSystem::QuitAssembling() {
    // The contents go back to stock while the bowl is still the working one;
    // ResetMangkukInteraction below clears that reference.
    if (_pundoBowl) _pundoBowl->ResetMangkuk(true);
    QuitFromAssembling();
    ResetMangkukInteraction(false);
    if (const auto brothCard = PundoSystem::Instance()->uiEffect) brothCard->ShowUI(true);
}

void PundoAssemblingSystem::QuitFromAssembling() {
    minigameUI->CloseUI({minigameUI, &UIPundoAssembling::ResetAllUI});
    EnableMinigameInput(false);
    EnableIngredientInteraction(false);
    // The call above skips records that are exempt from disabling. This overload does not look at
    // that exemption, so the broth tray is closed in either case.
    EnableIngredientInteraction(false, PundoIngredientObject::IngredientType::Broth);
    EnableMangkukInteract(false);
    EnableBrothInteract(false);
    ShowIngredientIndicator();
    DeactivateMinigameCamera(assemblingCamera);
    IsPlayerInteracting = false;
    StaffWork::CooksComeBack();
}

void PundoAssemblingSystem::EnableMinigameInput(bool enable) {
    // The things around the cart are the reverse of the mini-game: off while it has the input, on
    // again when it ends.
    for (const auto& outside : {gerobakItemBlocker, allBrothInteraction, Interactions}) outside->SetActive(!enable);
    inputManager->EnableInput = enable;

    const auto modes = GameInputManager::Instance();
    modes->SetIsInUIPanel(enable);
    // The key that leaves the cart must not also pause the game.
    if (enable) {
        ScreenHolds::HoldEscape(kEscapeSource);
    } else {
        // The release is deferred, and the flag is read when it runs, not now. Normally it is
        // false by then and the hold ends; if the player has started again in between, it is true
        // and the hold stays.
        Delay(0, [this] { ScreenHolds::SetEscapeHeld(IsPlayerInteracting, kEscapeSource); });
    }
}

// Taking the bowls away in the middle of a turn ends that turn as a quit, so the contents of the
// working bowl return to stock.
void PundoAssemblingSystem::EnableBowl(bool enable) {
    BowlAvailable = enable;
    bowlStack->SetActive(enable);
    if (_mangkukOnPile) _mangkukOnPile->SetActive(enable);
    if (!enable && IsPlayerInteracting) QuitAssembling();
    StaffWork::AskCooks();
}

Routine PundoAssemblingSystem::ActiveMinigameCamera(Ref<SceneObject> camera) {
    // A player who comes straight back must not have the view taken away by the end of the last blend.
    cameraReturn.Cancel(true);
    PlayerScript::Instance()->SetDialogueCam(true);
    co_await EndOfFrame();
    // A player who quit before the frame ended has cleared the flag, and the camera then stays
    // off.
    camera->SetActive(IsPlayerInteracting);
}

void PundoAssemblingSystem::DeactivateMinigameCamera(Ref<SceneObject> camera) {
    // The blend time is set before the camera goes off, so that the way back takes 0.75 seconds.
    // The dialogue camera is released and the default time restored only when those have passed.
    PlayerScript::Instance()->SetDialogueCamRigDefaultBlendDur(CAMERA_TWEEN_DUR);
    camera->SetActive(false);
    cameraReturn = Delay(CAMERA_TWEEN_DUR, [] {
        PlayerScript::Instance()->SetDialogueCam(false);
        PlayerScript::Instance()->ResetDialogueCamRigDefaultBlendDur();
    });
}

void PundoAssemblingSystem::ShowIngredientIndicator() {
    // A pending hide is cancelled even if the indicator is already shown; otherwise it would still
    // disappear when the timer ran out.
    indicatorHide.Cancel();
    if (std::exchange(_ingredientIndcatorShown, true)) return;
    if (ingredientCounter) ingredientCounter->ShowCanvas(true);
}

void PundoAssemblingSystem::HideIngredientIndicator(bool useDelay) {
    // A delayed request does not restart a running timer: requests at 0 and 1 second both hide the
    // indicator at 2 seconds. The timer itself calls with false, so this test does not stop it.
    if (!_ingredientIndcatorShown || (useDelay && indicatorHide.IsRunning())) return;
    if (useDelay) {
        indicatorHide = Delay(INGREDIENT_INDICATOR_HIDE_DELAY, [this] { HideIngredientIndicator(false); });
        return;
    }
    _ingredientIndcatorShown = false;
    if (ingredientCounter) ingredientCounter->ShowCanvas(false);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "assembling-table",
    .load =
        [](OfflineDataManager& save) {
            if (const auto kitchen = PundoSystem::Existing())
                kitchen->assemblingSystem->Load(save.Part<KitchenSaved>().pundoAssemblingTableData);
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without a kitchen the saved part is left as it was, so earlier stocks are not
            // overwritten with zeros.
            if (auto kitchen = PundoSystem::Existing())
                save.Part<KitchenSaved>().pundoAssemblingTableData = kitchen->assemblingSystem->Save();
        },
});

}  // namespace

}  // namespace pundo
