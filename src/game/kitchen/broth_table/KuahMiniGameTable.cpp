/*
 * Runs the broth minigame from sitting down to carrying off the result. PrepareMiniGame opens an
 * attempt, TakeIngredient hands pieces to papanPotong and adds to the bill, and OnGoingUpdate
 * offers the cook button once the pot holds something and both dials are set. StartCook takes the
 * money and settles on a recipe or failedBroth; after a delay FinishCooking sets the broth out for
 * TakeAvailableSoup. SetPlayerAtTable switches input and displays for arriving and leaving alike,
 * and cameraChange lets one camera routine run at a time.
 */
#include "game/kitchen/broth_table/KuahMiniGameTable.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/business_day/BusinessManager.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/KitchenSaveData.h"
#include "game/kitchen/PlayerHands.h"
#include "game/kitchen/broth/BrothData.h"
#include "game/kitchen/broth/KuahRecipe.h"
#include "game/kitchen/broth_table/PapanPotong.h"
#include "game/kitchen/broth_table/TableTargets.h"
#include "game/kitchen/broth_table/screens/TableLabels.h"
#include "game/kitchen/broth_table/screens/UIMiniGameKuah.h"
#include "game/kitchen/broth_table/screens/UIRecipeBook.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/HeldObject.h"
#include "game/progression/Ledger.h"
#include "game/quests/Tutorials.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

// Shared by the cooking delay and the sign shown during it, so both last equally long.
constexpr float kCookSeconds = 1;
// Serves as the length of the blend and as the wait for its end, so the two cannot drift apart.
constexpr float kCameraBlendSeconds = 0.75f;
constexpr float kPanSeconds = 0.5f;
constexpr int kTopLevel = 3;
constexpr const char* kEscapeSource = "broth table";  // escape leaves the table, and does not pause

void TurnDial(int& level, UIFloatingKaldu& pips) {
    PlaySFX("Atur Waktu Api");
    // Goes 0, 1, 2, 3 and then 1 again. Once turned, a dial does not come back to 0 this way, and
    // OnGoingUpdate takes 0 as not yet set.
    level = level % kTopLevel + 1;
    pips.SetLevel(level);
}

}  // namespace

void KuahMiniGameTable::Describe(Type<KuahMiniGameTable>& type) {
    using Self = KuahMiniGameTable;
    type.Field("failedBroth", &Self::failedBroth).Required();
    type.Field("unlockedIngredients", &Self::unlockedIngredients);
    type.Field("minigameCamera", &Self::minigameCamera).Required();
    type.Field("minigameInteract", &Self::minigameInteract).Required();
    type.Field("availSoupInteract", &Self::availSoupInteract).Required();
    type.Field("readyBrothVisual", &Self::readyBrothVisual).Required();
    type.Field("inputManager", &Self::inputManager).Required();
    type.Field("olTimer", &Self::olTimer).Required();
    type.Field("olKompor", &Self::olKompor).Required();
    type.Field("ingredientsInfo", &Self::ingredientsInfo).Required();
    type.Field("kategoriBahanUI", &Self::kategoriBahanUI).Required();
    type.Field("hud", &Self::UI).Required();
    type.Field("thumbsUpAnim", &Self::thumbsUpAnim).Required();
    type.Field("thumbsDownAnim", &Self::thumbsDownAnim).Required();
    type.Field("recipeBook", &Self::_recipeBook).Required();
    type.Field("papanPotong", &Self::papanPotong).Required();
    type.Field("cameraXPositions", &Self::cameraXPositions);
    type.Field("btnPanLeft", &Self::btnPanLeft).Required();
    type.Field("btnPanRight", &Self::btnPanRight).Required();
    type.Field("billText", &Self::billText).Required();
    type.Field("maxTimeCounter", &Self::maxTimeCounter);
    type.Field("fireInfo", &Self::fireInfo).Required();
    type.Field("timeInfo", &Self::timeInfo).Required();
    type.Operation("PrepareMiniGame", &Self::PrepareMiniGame);
    type.Operation("ChangeFireLevel", &Self::ChangeFireLevel);
    type.Operation("ChangeCookTimer", &Self::ChangeCookTimer);
    type.Operation("StartCook", &Self::StartCook);
    type.Operation("CancelMinigame", &Self::CancelMinigame);
    type.Operation("TakeAvailableSoup", &Self::TakeAvailableSoup);
    type.Operation("DisplayStockCounter", &Self::DisplayStockCounter);
    type.Operation("ActiveDeactiveInteraction", &Self::ActiveDeactiveInteraction);
}

void KuahMiniGameTable::OnCreate() {
    SceneInstance::OnCreate();
    // Set up at once, not in InitMinigame, which waits for the game manager while OnFrame may
    // already update the states.
    _fsm.Initialize(
        this, {{KuahMiniGameState::Idle}, {KuahMiniGameState::OnGoing, nullptr, &KuahMiniGameTable::OnGoingUpdate}});
    GameManager::WaitUntilInitialize({this, &KuahMiniGameTable::InitMinigame});
}

void KuahMiniGameTable::InitMinigame() {
    // Taken before the camera is moved, since ResetAttempt and MoveCamera both reckon from it.
    _cameraInitialPos = minigameCamera->LocalPosition();
    minigameCamera->SetActive(false);
    FollowUpgrades();
    ApplyUpgradeSettings();
    papanPotong->ResetPapan();
    // A saved id that no recipe answers to counts as no broth, which leaves the table free for
    // cooking.
    const Ref<KuahRecipe> waiting = _loadedBrothID.empty() ? nullptr : KuahRecipe::OfItem(_loadedBrothID);
    if (waiting) PrepareBroth(waiting);
    SetBrothWaiting(static_cast<bool>(waiting));
    SetBill(0);
    EnableIngredientsVisual(false);
    btnPanLeft->onClick.Add(this, [this] { MoveCamera(-1); });
    btnPanRight->onClick.Add(this, [this] { MoveCamera(1); });
}

void KuahMiniGameTable::OnFrame() {
    _fsm.Update();
}

void KuahMiniGameTable::OnGoingUpdate() {
    // Counts only in OnGoing, so the clock stands still once the cook button is offered. StartCook
    // compares it with maxTimeCounter.
    fastTimeCounter += Time::Delta();
    if (World<Input>().Pressed(Key::O)) _recipeBook->ToggleOpenRecipeBook();
    if (ingredientsInPot.empty() || _currFireLevel == 0 || _currCookTimer == 0) return;
    // Also ends this check. TakeIngredient brings the state back, and with the dials still set and
    // the pot filled, the next update returns here.
    _fsm.ChangeState(KuahMiniGameState::Idle);
    UI->_cookButton->SetActive(true);
}

void KuahMiniGameTable::PrepareMiniGame() {
    if (BusinessManager::IsOpenNow())
        return Refuse("kuah-minigame-cook-when-close", {.bypassStopNotify = true, .silent = true});
    // The book shows the recipes of a new rank at once, so their trays must be there too.
    UpdateUnlockedIngredientsByLevel();
    // Comes before the minigame camera is switched on, so that the view starts from its first
    // position and no pan of an earlier visit runs on.
    ResetAttempt();
    UI->ShowUI();
    UI->ActiveDeactiveMinigameInfo(UIMiniGameKuah::Hint::AddIngredients);
    SetPlayerAtTable(true);
    StartKuahMiniGameCamera();
    _fsm.ChangeState(KuahMiniGameState::OnGoing);
}

void KuahMiniGameTable::ResetAttempt() {
    // Zero on both dials keeps the cook button away until the player has turned each of them.
    _currFireLevel = _currCookTimer = _currentCameraIndex = 0;
    fastTimeCounter = 0;
    fireInfo->SetLevel(0);
    timeInfo->SetLevel(0);
    Tween::CancelAll(minigameCamera);
    // Matches the first stop of MoveCamera only if cameraXPositions begins with 0.
    minigameCamera->SetLocalPosition(_cameraInitialPos);
    UpdatePanArrows();
}

void KuahMiniGameTable::SetPlayerAtTable(bool atTable) {
    // BeginSlicing turns off EnableInput alone, so the player still counts as being at the table
    // while slicing.
    IsPlayerInteracting = inputManager->EnableInput = atTable;
    const auto modes = GameInputManager::Instance();
    modes->SetIsInUIPanel(atTable);
    ScreenHolds::SetEscapeHeld(atTable, kEscapeSource);
    ingredientsInfo->SetActive(atTable);
    kategoriBahanUI->SetActive(atTable);
    olTimer->SetShown(atTable);
    olKompor->SetShown(atTable);
    papanPotong->EnableInteractionMinigame(atTable);
    EnableIngredientsVisual(atTable);
    for (const KuahIngredientContainer& tray : unlockedIngredients) tray.interaction->EnableInteraction(atTable);
}

void KuahMiniGameTable::EnableIngredientsVisual(bool shown) {
    for (const KuahIngredientContainer& tray : unlockedIngredients) {
        // Despite its name the list holds locked trays too, and those are passed over here.
        if (tray.isUnlocked) tray.interaction->canvas->ShowCanvas(shown);
    }
}

void KuahMiniGameTable::DisplayStockCounter(bool display) {
    // Acts only when the value differs from the last call. Calls of EnableIngredientsVisual from
    // elsewhere do not change the remembered value.
    if (std::exchange(_isCounterDisplayed, display) != display) EnableIngredientsVisual(display);
}

void KuahMiniGameTable::ActiveDeactiveInteraction(bool enable) {
    // While an attempt is going on, the request is dropped and not made up for later.
    if (_fsm.currentstate == KuahMiniGameState::Idle) EnableMinigameInteract(enable);
}

KuahIngredientContainer* KuahMiniGameTable::GetIngredientContainer(KuahIngredient ingredient) {
    // The result points into unlockedIngredients, or is null without a tray, so it must not be
    // kept across a change of that list.
    return FindIf(unlockedIngredients, [&](const auto& tray) { return tray.interaction->ingredient == ingredient; });
}

float KuahMiniGameTable::GetPrice(KuahIngredient ingredient) {
    const KuahIngredientContainer* tray = GetIngredientContainer(ingredient);
    return tray ? tray->currPrice : 0;
}

bool KuahMiniGameTable::AreSlotsFull() const {
    // Pieces still on the board take up room as well. With a maxPotAmount of 6, four in the pot
    // and two on the board make it full.
    return Count(ingredientsInPot) + papanPotong->GetCurrentIngredientCount() >= maxPotAmount;
}

void KuahMiniGameTable::TakeIngredient(KuahIngredient ingredient) {
    if (!GetIngredientContainer(ingredient)) return;
    PlaySFX("Ambil Bahan Kaldu");
    papanPotong->AddIngredientsToSlice(ingredient);
    UI->resetButton->SetActive(true);
    UI->AddIngredient(ingredient);
    // Only the bill grows here; no money moves before StartCook.
    SetBill(Round((_currentTotalBill + GetPrice(ingredient)) * 100) / 100);
    // Wakes the clock and the check for the cook button again, in case the table was already in
    // Idle.
    _fsm.ChangeState(KuahMiniGameState::OnGoing);
}

void KuahMiniGameTable::SetBill(float amount) {
    // Amount and text are set together, so the player is charged what the bill shows.
    _currentTotalBill = amount;
    billText->SetText(TextFormat::CurrencyTyped(FormatNumber(amount)));
}

void KuahMiniGameTable::ChangeFireLevel() {
    TurnDial(_currFireLevel, *fireInfo);
}

void KuahMiniGameTable::ChangeCookTimer() {
    TurnDial(_currCookTimer, *timeInfo);
}

void KuahMiniGameTable::BeginSlicing() {
    inputManager->EnableInput = false;
    kategoriBahanUI->SetActive(false);
    EnableIngredientsVisual(false);
    UI->HideHUD();
    // With true the dialogue camera stays on after the blend, because the player remains at the
    // table and EndSlicing brings the minigame view back.
    HandCameraBack(true);
}

void KuahMiniGameTable::EndSlicing() {
    // Setting the whole state again turns input, categories and tray canvases back on; what
    // BeginSlicing left alone is merely repeated.
    SetPlayerAtTable(true);
    StartKuahMiniGameCamera();
    UI->ActiveDeactiveMinigameInfo(UIMiniGameKuah::Hint::SetFireAndTime);
    UI->ShowUI();
}

void KuahMiniGameTable::StartCook() {
    if (ingredientsInPot.empty()) return Refuse("kuah-minigame-pot-empty", {.bypassStopNotify = true});
    // The empty pot is refused before this, because from here on the money is spent, even if the
    // broth fails.
    if (!GameManager::Instance()->ReduceCurrency(MoneyType::Lp, _currentTotalBill, false)) {
        return Refuse("kuah-minigame-money-insufficient", {.bypassStopNotify = true});
    }
    // Has to be found before OnFinishCook, which empties the pot.
    const Ref<KuahRecipe> recipe = FindMatchedRecipe();
    OnFinishCook(recipe ? recipe : failedBroth);
    FlashSign(recipe ? thumbsUpAnim : thumbsDownAnim);
    PlaySFX(recipe ? "Claim Reward HP" : "Duck Fail");
    // A failed broth does not count, however quickly it was made.
    if (recipe && fastTimeCounter <= maxTimeCounter) Ledger::AddChallenges(BusinessTierObjTypeEnum::CreateKalduFast);
    // Until then the pot is empty, the button hidden and input off, so a second StartCook would be
    // refused before it charges anything.
    Delay(kCookSeconds, &KuahMiniGameTable::FinishCooking);
}

Ref<KuahRecipe> KuahMiniGameTable::FindMatchedRecipe() const {
    for (const Ref<KuahRecipe>& recipe : KuahRecipe::All()) {
        // Recipes ask for minimums, so a rich pot can satisfy several, and the first in All wins.
        // failedBroth is skipped, as it would otherwise pass for a success if it matched.
        if (recipe != failedBroth && recipe->Matches(ingredientsInPot, _currFireLevel, _currCookTimer)) return recipe;
    }
    return nullptr;
}

void KuahMiniGameTable::OnFinishCook(Ref<KuahRecipe> recipe) {
    UI->_cookButton->SetActive(false);
    inputManager->EnableInput = false;
    ingredientsInPot.clear();
    papanPotong->ResetPapan();
    _fsm.ChangeState(KuahMiniGameState::Idle);
    PrepareBroth(recipe);
}

void KuahMiniGameTable::PrepareBroth(Ref<KuahRecipe> recipe) {
    readyBrothPickable = recipe->resultPickable;
    // This writes to the item's prefab, not to a copy, so that a broth created from it later
    // starts with this recipe. An item without BrothData gets one here.
    const Ref<BrothData> pattern = readyBrothPickable->Prefab()->GetOrAdd<BrothData>();
    pattern->recipeData = recipe;
    pattern->dayUsage = GetPotUsageLimit();
}

void KuahMiniGameTable::FlashSign(Ref<AnimationOpenClose> sign) {
    sign->ButtonAnimationOpen();
    Delay(kCookSeconds, [sign] { sign->ButtonAnimationClose(); });
}

void KuahMiniGameTable::FinishCooking() {
    SetBrothWaiting(true);
    _isCookedToday = true;
    // The player may have left during the delay; leaving a second time would switch the camera and
    // report to the tutorials again.
    if (IsPlayerInteracting) CancelMinigame(true);
}

void KuahMiniGameTable::SetBrothWaiting(bool waiting) {
    _isKuahAvailable = waiting;
    // The two interactions exclude each other here: a waiting broth has to be taken before the
    // table offers cooking again.
    EnableMinigameInteract(!waiting);
    availSoupInteract->SetEnabled(waiting);
    readyBrothVisual->SetActive(waiting);
}

void KuahMiniGameTable::TakeAvailableSoup() {
    if (!_isKuahAvailable) return Refuse("broth-minigame-empty-pot", {.silent = true});
    // Checked before anything changes, so with full hands the broth stays on the table.
    if (HeldObject()) return Refuse("popup-hand-inventory-full", {.silent = true});
    _fsm.ChangeState(KuahMiniGameState::Idle);
    // The text gives the days alone, and the recipe comes from what PrepareBroth left on the
    // prefab. The exchange empties readyBrothPickable, so the same broth is not handed out twice.
    CreateInHand(std::exchange(readyBrothPickable, nullptr), std::to_string(GetPotUsageLimit()));
    SetBrothWaiting(false);
    Tutorials::Report(Deed::BrothTaken);
}

void KuahMiniGameTable::CancelMinigame(bool isQuitMinigame) {
    ingredientsInPot.clear();
    papanPotong->ResetPapan();
    SetBill(0);
    UI->ResetUI();
    // With false the player stays and starts over with an empty pot and no bill. Dials and clock
    // are not touched here; ResetAttempt sets them back when the table is next opened.
    SetPlayerAtTable(!isQuitMinigame);
    _fsm.ChangeState(isQuitMinigame ? KuahMiniGameState::Idle : KuahMiniGameState::OnGoing);
    if (!isQuitMinigame) {
        UI->ActiveDeactiveMinigameInfo(UIMiniGameKuah::Hint::AddIngredients);
        return StartKuahMiniGameCamera();
    }
    UI->ActiveDeactiveMinigameInfo(UIMiniGameKuah::Hint::None);
    UI->CloseUI();
    _recipeBook->CloseRecipeBook();
    HandCameraBack(false);
    Tutorials::Report(Deed::BrothTableLeft);
}

// Each change of view ends the one before, whose late half would otherwise undo it.
void KuahMiniGameTable::StartKuahMiniGameCamera() {
    cameraChange.Stop();
    cameraChange = StartRoutine(ActiveMinigameCamera());
}

void KuahMiniGameTable::HandCameraBack(bool activeCam) {
    cameraChange.Stop();
    cameraChange = StartRoutine(DeactivateMinigameCamera(activeCam));
}

Routine KuahMiniGameTable::ActiveMinigameCamera() {
    const auto player = PlayerScript::Existing();
    // HandCameraBack may have been stopped midway, before it restored the blend time, so that is
    // done here first.
    player->ResetDialogueCamRigDefaultBlendDur();
    player->SetDialogueCam(true);
    co_await EndOfFrame();
    minigameCamera->SetActive(true);
}

Routine KuahMiniGameTable::DeactivateMinigameCamera(bool activeCam) {
    const auto player = PlayerScript::Existing();
    player->SetDialogueCamRigDefaultBlendDur(kCameraBlendSeconds);
    minigameCamera->SetActive(false);
    co_await Seconds(kCameraBlendSeconds);
    // A cutscene may have begun during the wait, and then the dialogue camera is left as it is.
    if (!GameInputManager::Instance()->IsInCutscene()) player->SetDialogueCam(activeCam);
    player->ResetDialogueCamRigDefaultBlendDur();
}

void KuahMiniGameTable::MoveCamera(int direction) {
    // The index stops at both ends: with three positions, a step right from 2 stays at 2. The list
    // needs at least one entry, or the lookup below has nothing to find.
    _currentCameraIndex = Clamp(_currentCameraIndex + direction, 0, Count(cameraXPositions) - 1);
    Tween::CancelAll(minigameCamera);
    // The target is reckoned from the initial position, not from the current one, so quick presses
    // in the middle of a pan do not add up to a wrong place.
    Tween::MoveLocal(minigameCamera, _cameraInitialPos + kRight * cameraXPositions.at(_currentCameraIndex), kPanSeconds)
        .With(Ease::OutQuint);
    UpdatePanArrows();
    PlaySFX("Button Click");
}

void KuahMiniGameTable::UpdatePanArrows() {
    btnPanLeft->SetActive(_currentCameraIndex > 0);
    // Hidden at the last position, as the left arrow is at the first. With a single position
    // neither is shown.
    btnPanRight->SetActive(_currentCameraIndex < Count(cameraXPositions) - 1);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "broth-table",
    .load =
        [](OfflineDataManager& save) {
            if (const auto table = KuahMiniGameTable::Existing()) table->Load(save.Part<KitchenSaved>().kalduTableData);
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without a table in the scene, the saved data stays as it was instead of being
            // overwritten with an empty state.
            if (auto table = KuahMiniGameTable::Existing()) save.Part<KitchenSaved>().kalduTableData = table->Save();
        },
});

}  // namespace

}  // namespace pundo
