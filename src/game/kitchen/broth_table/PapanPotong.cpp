/*
 * Runs the cutting of queued broth ingredients as a small state machine that goes through a chop
 * phase and a swipe phase for one unit after another. Queued units wait until StartSlicing takes
 * the view and prepares the first. Taps wear its slice value down until the swipe phase begins,
 * and a swipe sends the pieces to the pot and, after a pause, brings the next unit or ends the
 * run. The queue, the spawned visuals and the current index belong together, and ResetPapan clears
 * them as one.
 */
#include "game/kitchen/broth_table/PapanPotong.h"

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/Outline.h"
#include "game/framework/audio/AudioManager.h"
#include "game/kitchen/broth_table/KuahMiniGameTable.h"
#include "game/kitchen/broth_table/SlicingIngredient.h"
#include "game/kitchen/broth_table/screens/TableLabels.h"
#include "game/kitchen/broth_table/screens/UIMiniGameKuah.h"

namespace pundo {

namespace {

constexpr float kSlideInSeconds = 0.5f;
constexpr float kSwipePixels = 100;
// The pause between a swipe and the next unit. It does not wait for the pieces: of four, the last
// sets off after 0.15 s and with a flight of 0.8 s lands at 0.95 s.
constexpr float kSwipeRestSeconds = 0.8f;
constexpr float kSliceGapSeconds = 0.05f;

// Gathers speed towards the target while it rises and falls.
Vec3 FlightPoint(Vec3 from, Vec3 to, float height, float progress) {
    // Runs from -1 through 0 at the top to 1. Its square weighs the height, so from y 1 to y 0.5
    // with a height of 2 the point starts at 1, peaks at 3 halfway and ends at 0.5. The switch
    // from start to target height falls where that weight is 0, so there is no jump.
    const float fromTop = 2 * progress - 1;
    Vec3 point = Lerp(from, to, progress * progress);
    point.y = Lerp(from.y + height, fromTop < 0 ? from.y : to.y, fromTop * fromTop);
    return point;
}

}  // namespace

void PapanPotong::Describe(Type<PapanPotong>& type) {
    using Self = PapanPotong;
    type.Field("kuahMinigame", &Self::kuahMinigame).Required();
    type.Field("ingredientVisuals", &Self::ingredientVisuals);
    type.Field("papanPotongInteraction", &Self::papanPotongInteraction).Required();
    type.Field("outline", &Self::_outline).Required();
    type.Field("maxSliceValue", &Self::maxSliceValue);
    type.Field("slicePower", &Self::slicePower);
    type.Field("slicingCamera", &Self::slicingCamera).Required();
    type.Field("flyDuration", &Self::flyDuration);
    type.Field("delayBeforeDestroy", &Self::delayBeforeDestroy);
    type.Field("height", &Self::height);
    type.Field("onQueueParent", &Self::onQueueParent).Required();
    type.Field("currIngredientPos", &Self::currIngredientPos).Required();
    type.Field("ingredientPlacementPos", &Self::ingredientPlacementPos);
    type.Field("slicingUI", &Self::slicingUI).Required();
    type.Field("slicedIngredientVisuals", &Self::slicedIngredientVisuals).Required();
    type.Field("potTargetPos", &Self::potTargetPos).Required();
    type.Field("pisauVisual", &Self::pisauVisual).Required();
    type.Field("knifeRestPosition", &Self::knifeRestPosition);
    type.Field("chopDistance", &Self::chopDistance);
    type.Field("chopDuration", &Self::chopDuration);
    type.Operation("StartSlicing", &Self::StartSlicing);
}

void PapanPotong::OnCreate() {
    using Self = PapanPotong;
    // The handlers stand in the order enter, update, exit. Idle has none, so a board at rest
    // reacts to no taps or swipes.
    _fsm.Initialize(this,
                    {{SlicingMiniGameState::Idle},
                     {SlicingMiniGameState::StartSlicing, &Self::ChopEnter, &Self::ChopUpdate, &Self::ChopExit},
                     {SlicingMiniGameState::DoneSlicing, &Self::SwipeEnter, &Self::SwipeUpdate, &Self::SwipeExit}});
}

Ref<SlicingIngredient> PapanPotong::GetIngredientVisual(KuahIngredient ingredient) const {
    const int index = static_cast<int>(ingredient);
    // An ingredient beyond the end of the list has no look and gives null, which callers must
    // allow for.
    return HasIndex(ingredientVisuals, index) ? ingredientVisuals[index] : nullptr;
}

void PapanPotong::EnableInteractionMinigame(bool enable) {
    papanPotongInteraction->SetEnabled(enable);
}

void PapanPotong::AddIngredientsToSlice(KuahIngredient ingredient) {
    _outline->FadeIn();
    // Read before the unit is queued, so the first unit gets spot 0.
    const int spot = GetCurrentIngredientCount();
    addedSliceIngredient.push_back(ingredient);
    // An entry is added even if it stays empty, because both lists are read with the same index.
    Ref<SlicingIngredient>& unit = _spawnedIngredients.emplace_back();
    const Ref<SlicingIngredient> look = GetIngredientVisual(ingredient);
    if (!look || !HasIndex(ingredientPlacementPos, spot)) return;
    unit = Instantiate(look, onQueueParent);
    unit->Object()->SetPosition(ingredientPlacementPos[spot]->Position());
    unit->Object()->SetLocalScale(Vec3(0));
    Tween::Scale(unit->Object(), Vec3(1), VISUAL_DURATION).With(Ease::OutCubic);
}

void PapanPotong::StartSlicing() {
    if (isNoSliceIngredient() || CurrentState() != SlicingMiniGameState::Idle) return;
    startFrame = Time::Frame();
    EnableInteractionMinigame(false);
    _outline->FadeOut();
    kuahMinigame->BeginSlicing();
    // The last run may still have its delayed switch-off pending, which would turn the camera off
    // in the middle of this one.
    cameraOff.Cancel();
    slicingCamera->SetActive(true);
    PrepareNextIngredient();
}

void PapanPotong::PrepareNextIngredient() {
    _currentSliceValue = maxSliceValue;
    if (const auto unit = _spawnedIngredients.at(_currentSlicingIndex)) {
        unit->ResetParts();
        Tween::Move(unit->Object(), currIngredientPos->Position(), kSlideInSeconds).With(Ease::OutQuart);
    }
    std::vector<KuahIngredient>& pot = kuahMinigame->ingredientsInPot;
    // The count is read before the unit is added, so it is the index of the slot about to be
    // filled: with two units in the pot it is 2.
    kuahMinigame->UI->MoveIngredientsToPotUI(Count(pot));
    pot.push_back(addedSliceIngredient.at(_currentSlicingIndex));
    _fsm.ChangeState(SlicingMiniGameState::StartSlicing);
}

void PapanPotong::ChopEnter() {
    slicingUI->Show();
    slicingUI->UpdateBar(_currentSliceValue, maxSliceValue);
    slicedIngredientVisuals->SetActive(true);
    pisauVisual->SetActive(true);
    // The knife may have been left partway through its last chop, so each unit starts with it at
    // rest.
    pisauVisual->SetLocalPosition(knifeRestPosition);
    kuahMinigame->UI->ActiveDeactiveMinigameInfo(UIMiniGameKuah::Hint::TapToCut);
}

// The click that started the run is no chop.
void PapanPotong::ChopUpdate() {
    const Input& input = World<Input>();
    if (!(input.Pressed(MouseButton::Left) || input.MenuSubmitPressed()) || Time::Frame() == startFrame) return;
    // Quick taps would otherwise start a jolt from an already enlarged scale.
    Tween::CancelAll(slicedIngredientVisuals);
    slicedIngredientVisuals->SetLocalScale(Vec3(1));
    Tween::Scale(slicedIngredientVisuals, Vec3(1.1f), 0.1f).PingPong(1);
    DoSlice();
}

void PapanPotong::ChopExit() {
    pisauVisual->SetActive(false);
}

void PapanPotong::DoSlice() {
    // With 100 points and a power of 10 a unit takes ten chops. The value may end below 0: a power
    // of 30 gives 70, 40, 10 and then -20 on the fourth.
    _currentSliceValue -= slicePower;
    const auto lift = [this] {
        Tween::MoveLocal(pisauVisual, knifeRestPosition, chopDuration / 2).With(Ease::OutQuad);
    };
    // A new chop drops the unfinished one and starts from wherever the knife is. Going down and
    // lifting take half of the duration each.
    Tween::CancelAll(pisauVisual);
    Tween::MoveLocal(pisauVisual, knifeRestPosition + kDown * chopDistance, chopDuration / 2)
        .With(Ease::InExpo)
        .OnComplete({this, lift});
    PlaySFX("Potong Bahan Kaldu");
    if (const auto unit = _spawnedIngredients.at(_currentSlicingIndex)) {
        unit->PlaySliceAnimation(_currentSliceValue, maxSliceValue);
    }
    slicingUI->UpdateBar(_currentSliceValue, maxSliceValue);
    // Comes last, so the final cut still shows on the unit and the bar before the phase changes.
    if (_currentSliceValue <= 0) _fsm.ChangeState(SlicingMiniGameState::DoneSlicing);
}

void PapanPotong::SwipeEnter() {
    slicingUI->Hide();
    kuahMinigame->UI->ActiveDeactiveMinigameInfo(UIMiniGameKuah::Hint::Swipe);
}

// Without a pointer, a step to the left stands for the swipe.
bool PapanPotong::DetectSwipe() {
    const Input& input = World<Input>();
    if (input.MenuStep().x < 0) return true;
    if (input.Pressed(MouseButton::Left)) _startTouchPos = input.PointerPosition();
    if (!input.Released(MouseButton::Left)) return false;
    // The start is used up by any release, so every attempt needs its own press. A release whose
    // press came before this phase has no start and is ignored. Pressing at x 500 and releasing at
    // 380 counts, while releasing at 400 does not, as the distance must exceed the limit.
    const std::optional<Vec2> start = std::exchange(_startTouchPos, std::nullopt);
    return start && start->x - input.PointerPosition().x > kSwipePixels;
}

void PapanPotong::SwipeUpdate() {
    // While the pause runs, input is not even looked at, so one unit cannot be thrown twice.
    if (afterSwipe.IsRunning() || !DetectSwipe()) return;
    if (const auto unit = _spawnedIngredients.at(_currentSlicingIndex)) ThrowIntoPot(unit);
    afterSwipe = Delay(kSwipeRestSeconds, &PapanPotong::GoOnAfterSwipe);
}

void PapanPotong::SwipeExit() {
    // If the board is reset during the pause, the pending step must not move on through the
    // cleared lists.
    afterSwipe.Cancel();
    _startTouchPos.reset();
}

// The last piece, which lies nearest the pot, flies first.
void PapanPotong::ThrowIntoPot(Ref<SlicingIngredient> unit) {
    PlaySFX("Bahan Masuk Panci");
    float delay = 0;
    // Three pieces leave as 2, 1, 0 after 0, 0.05 and 0.1 s.
    for (int i = Count(unit->slicedParts) - 1; i >= 0; --i, delay += kSliceGapSeconds) {
        const Ref<SceneObject> slice = unit->slicedParts[i];
        const auto fly = [this, slice, from = slice->Position()](float progress) {
            slice->SetPosition(FlightPoint(from, potTargetPos->Position(), height, progress));
        };
        Tween::CancelAll(slice);
        Tween::Value(slice, 0.0f, 1.0f, flyDuration, {this, fly}).After(delay);
        // Piece 0 flies last, so the removal of the whole unit is timed by it and not by an
        // earlier piece.
        Destroy(i == 0 ? unit->Object() : slice, delay + flyDuration + delayBeforeDestroy);
    }
}

void PapanPotong::GoOnAfterSwipe() {
    // The index moves on before the test: with two units queued, 0 becomes 1 and prepares the
    // second, then 1 becomes 2 and ends the run.
    ++_currentSlicingIndex < GetCurrentIngredientCount() ? PrepareNextIngredient() : ExitSlicingGame();
}

void PapanPotong::ExitSlicingGame() {
    // The board is idle and empty before the table is told that slicing is over.
    ResetPapan();
    kuahMinigame->EndSlicing();
}

void PapanPotong::ResetPapan() {
    // Leaving the phase first lets its exit handler drop a pending pause while the lists are still
    // filled.
    _fsm.ChangeState(SlicingMiniGameState::Idle);
    cameraOff.Cancel();
    // The camera stays on for a moment after the reset, and a repeated reset starts that wait
    // again.
    cameraOff = Delay(CAMERA_TWEEN_DUR, [this] { slicingCamera->SetActive(false); });
    // The member is emptied before the loop, which then works on the old list. Entries without a
    // look are skipped.
    for (const auto& unit : std::exchange(_spawnedIngredients, {})) {
        if (unit) Destroy(unit->Object());
    }
    addedSliceIngredient.clear();
    _currentSlicingIndex = 0;
    slicingUI->Hide();
    pisauVisual->SetActive(false);
    slicedIngredientVisuals->SetActive(false);
    _outline->FadeOut();
}

}  // namespace pundo
