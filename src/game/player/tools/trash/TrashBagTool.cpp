/*
 * Turns a raycast hit on trash into a short flight to the bag and counts the piece when it lands.
 * CheckRaycastAndInteract lists the piece in flying and starts FlyIntoBag, which ends in Land;
 * OnDisable lands whatever is still in the air, so both routes do the same counting. Land and
 * SetCurrentThreshold change the level, and both then refresh the bar and the bag's half and full
 * visuals. The HUD object holds the reference to the current bag, through which OfPlayer and the
 * save section find it.
 */
#include "game/player/tools/trash/TrashBagTool.h"

#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/tools/base/ToolEffects.h"
#include "game/player/tools/trash/HUDTrashBag.h"
#include "game/player/tools/trash/TrashBagTargetInteract.h"
#include "game/progression/Ledger.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

void TrashBagTool::Describe(Type<TrashBagTool>& type) {
    using Self = TrashBagTool;
    type.Base<InteractablePickableWithAnimRaycastBaseClass>();
    type.Field("interactParticle", &Self::interactParticle);
    type.Field("pickupDuration", &Self::pickupDuration);
    type.Field("arcHeight", &Self::arcHeight);
    type.Field("targetTrashBag", &Self::targetTrashBag).Required();
    type.Field("trashBagPrefab", &Self::trashBagPrefab);
    type.Field("spawnDistance", &Self::spawnDistance);
    type.Field("halfVisualTreshold", &Self::halfVisualTreshold).Required();
    type.Field("fullVisualTreshold", &Self::fullVisualTreshold).Required();
    type.Field("maxThreshold", &Self::maxThreshold);
    type.Operation("ResetCurrentThreshold", &Self::ResetCurrentThreshold);
}

Ref<TrashBagTool> TrashBagTool::OfPlayer() {
    const Ref<HUDTrashBag> hud = HUDTrashBag::Find();
    return hud ? hud->tool : nullptr;
}

// Without a HUD there is no earlier bag to find, and the level starts at 0. A level taken over is
// clamped to this bag's own maximum.
void TrashBagTool::OnCreate() {
    _hud = HUDTrashBag::Find();
    // An upgrade makes a new bag, which takes over what the old one held.
    const Ref<TrashBagTool> replaced = _hud ? std::exchange(_hud->tool, this) : nullptr;
    SetCurrentThreshold(replaced ? replaced->currentThreshold : 0);
}

void TrashBagTool::OnDisable() {
    InteractablePickableWithAnimRaycastBaseClass::OnDisable();
    // Their routines have ended, and they would hang in the air for good.
    while (!flying.empty() && !IsDoomed()) Land(flying.front());
}

void TrashBagTool::CheckRaycastAndInteract() {
    const RayHit hit = CastRay();
    const auto piece = TargetOf(hit).As<TrashBagTargetInteract>();
    if (!piece) return;
    piece->SetRendererLayer(Layers::Index("Held"));
    // Keeps a later cast from hitting the same collider during the flight, which would start a
    // second flight and count the piece twice.
    hit.collider->SetEnabled(false);
    flying.push_back(piece);
    StartRoutine(FlyIntoBag(piece));
}

Routine TrashBagTool::FlyIntoBag(Ref<TrashBagTargetInteract> piece) {
    const Vec3 start = piece->Position();
    // Read once, so the piece heads for where the bag was at the start, even if the player moves
    // meanwhile.
    const Vec3 end = targetTrashBag->Position();
    // The piece is tested again after each wait, since it may be destroyed between frames. A
    // duration of 0 skips the loop, so the division below never sees it.
    for (float elapsed = 0; piece && elapsed < pickupDuration; elapsed += Time::Delta()) {
        const float share = elapsed / pickupDuration;
        // The sine is 0 at both ends and 1 halfway. With the defaults, 0.15 of 0.3 seconds gives a
        // share of 0.5 and lifts the piece 1 metre above the straight line.
        piece->Object()->SetPosition(Lerp(start, end, share) + kUp * (std::sin(share * kPi) * arcHeight));
        co_await NextFrame();
    }
    PlayEffectAt(interactParticle, end);
    Land(piece);
}

void TrashBagTool::Land(Ref<TrashBagTargetInteract> piece) {
    RemoveFirst(flying, piece);
    if (!piece) return;
    // Tested before the piece is added, so it goes into the new bag. With a maximum of 10, a level
    // of 9 and a value of 2 make 11: the bag is set down, the level returns to 0, and the piece
    // makes it 2. Reaching exactly 10 does not set the bag down.
    if (currentThreshold + piece->GetTrashValue() > maxThreshold) HandleTrashBagFull();
    currentThreshold += piece->GetTrashValue();
    UpdateTresholdBar();
    if (!audioID.empty()) PlaySFX(audioID);
    Ledger::AddStat(BusinessStatTypeEnum::TrashBagUsed);
    Ledger::AddDailyChallenge(DailyChallengeObjEnum::CollectTrash);
    Ledger::AddAchievement(AchievementGroup::ToolTrashBag);
    // Comes last, so that listeners to OnCleaned find the level and the bar already updated.
    piece->Interacted({});
}

void TrashBagTool::HandleTrashBagFull() {
    if (!trashBagPrefab) return;
    const Ref<SceneObject> body = PlayerScript::Existing()->Body();
    Instantiate(trashBagPrefab, body->Position() + Flat(body->Forward()) * spawnDistance, kNoRotation);
    ResetCurrentThreshold();
}

void TrashBagTool::SetCurrentThreshold(int level) {
    currentThreshold = Clamp(level, 0, maxThreshold);
    UpdateTresholdBar();
}

void TrashBagTool::UpdateTresholdBar() {
    if (_hud) {
        _hud->bar->SetMaxValue(static_cast<float>(maxThreshold));
        _hud->bar->SetCurrentBarValue(static_cast<float>(currentThreshold));
    }
    UpdateVisualTrashbag();
}

void TrashBagTool::UpdateVisualTrashbag() {
    // With a maximum of 10, the half visual shows from 5 to 8 and the full one from 9, one below
    // the limit. The two are never shown together.
    const bool isHalfFull = currentThreshold >= maxThreshold / 2;
    const bool isFull = isHalfFull && currentThreshold >= maxThreshold - 1;
    halfVisualTreshold->SetActive(isHalfFull && !isFull);
    fullVisualTreshold->SetActive(isFull);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "trash-bag",
    .load =
        [](OfflineDataManager& save) {
            // Goes through the setter, so a stored level is clamped to the bag's maximum and the
            // bar is redrawn.
            if (const auto bag = TrashBagTool::OfPlayer()) bag->SetCurrentThreshold(save.trashBagCurrentThreshold);
        },
    .gather =
        [](OfflineDataManager& save) {
            if (const auto bag = TrashBagTool::OfPlayer()) save.trashBagCurrentThreshold = bag->CurrentThreshold();
        },
});

}  // namespace

}  // namespace pundo
