/*
 * Sends a thief to the cart for a share of one stocked ingredient and back to his spawn point,
 * with or without it. Initialized sets up his health, his places and the first state, then
 * LookForRandomItem picks what to take or turns him away at once. ToGerobakState does the theft on
 * arrival and keeps the result in currentStealItems and stealAmount: the first supplies the pack
 * in his hands and the box he drops, the second the count in that box. A felling blow breaks in
 * through GetDamaged and Death. Both the escape and the fall end in Despawn.
 */
#include "game/events/kinds/NPCStockThief.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Model.h"
#include "game/combat/EnemyHealthDisplay.h"
#include "game/combat/EnemyTargetInteractable.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/events/core/EventDice.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/IngredientStock.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/player/PlayerScript.h"
#include "game/progression/Ledger.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/save/records/BusinessStatTypeEnum.h"
#include "game/ui/animation/RagdollController.h"

namespace pundo {

void NPCStockThief::Describe(Type<NPCStockThief>& type) {
    using Self = NPCStockThief;
    type.Base<BatonThief>();
    type.Field("maxHealth", &Self::maxHealth);
    type.Field("healthDisplay", &Self::healthDisplay);
    type.Field("toolTarget", &Self::toolTarget);
    type.Field("percentToSteal", &Self::percentToSteal);
    type.Field("itemToSteal", &Self::itemToSteal);
    type.Field("ragdollController", &Self::ragdollController);
    type.Field("ragDollForce", &Self::ragDollForce);
    type.Field("despawnDelay", &Self::despawnDelay);
    type.Field("stockBuildPosition", &Self::stockBuildPosition);
    type.Field("deathParticle", &Self::deathParticle);
    type.Field("particlePosition", &Self::particlePosition);
    type.Field("sfxJalan", &Self::sfxJalan);
    type.Field("currentState", &Self::currentState);
    type.Operation("OnHit", &Self::OnHit);
}

void NPCStockThief::InitFSM() {
    if (!thiefState.States.empty()) return;
    using enum ThiefState;
    thiefState.Initialize(this, {{toGerobak, &NPCStockThief::SetDestination, &NPCStockThief::ToGerobakState},
                                 {RunToPosition, &NPCStockThief::RunningSetup, &NPCStockThief::RunningToSpawnPoint},
                                 {Despawn}});
}

void NPCStockThief::Initialized(Ref<SceneObject> gerobak, Ref<SceneObject> spawn, float percentage) {
    // Without a kitchen assemblingSystem is not set here; when it is null, ItemsWithStock gives an
    // empty list and he leaves without trying.
    if (const auto kitchen = PundoSystem::Existing()) assemblingSystem = kitchen->assemblingSystem;
    currentHealth = maxHealth;
    if (healthDisplay) {
        healthDisplay->SetHP(maxHealth);
        healthDisplay->HideHealth(true);
    }
    Init();
    gerobakPosition = gerobak;
    spawnPosition = spawn;
    _spawnPoint = spawn;
    _targetPoint = gerobak;
    percentToSteal = percentage;
    thiefState.ChangeState(ThiefState::toGerobak);
    if (sfxJalan) sfxJalan->SetActive(true);
    // Has to follow the state change and the walking sound: with nothing in stock it switches to
    // RunToPosition, whose entry turns that sound off. Called earlier, his escape would be
    // overwritten by the walk to the cart.
    LookForRandomItem();
}

void NPCStockThief::OnFrame() {
    if (!thiefState.StateInitialized) return;
    thiefState.Update();
    currentState = EnumName(thiefState.currentstate);
}

std::vector<Ref<BuildItem>> NPCStockThief::ItemsWithStock() const {
    std::vector<Ref<BuildItem>> inStock;
    if (!assemblingSystem) return inStock;
    for (const Ref<BuildItem>& item : itemToSteal) {
        // Null entries in the list are passed over, so a gap in it does no harm to the choice.
        if (item && assemblingSystem->IsIngredientStockAvailable(item)) inStock.push_back(item);
    }
    return inStock;
}

void NPCStockThief::LookForRandomItem() {
    const std::vector<Ref<BuildItem>> inStock = ItemsWithStock();
    if (inStock.empty()) return thiefState.ChangeState(ThiefState::RunToPosition);  // off empty-handed
    // The choice reserves nothing. The stock can be used up while he walks, which ToGerobakState
    // finds out when it tries to take it.
    selectedItemToSteal = EventDice::Pick(inStock);
}

void NPCStockThief::SetDestination() {
    SetDestinationToTarget(gerobakPosition, false, true, 0);
}

void NPCStockThief::ToGerobakState() {
    if (!gerobakPosition || DistanceTo(*gerobakPosition) > kReach) return;
    Log::Info("BowlThief Mencuri Bowl");
    const TakenStock taken =
        assemblingSystem ? assemblingSystem->TakeStock(selectedItemToSteal, percentToSteal) : TakenStock{};
    // He stays within reach of the cart, so a new choice is tried on the next update. This goes on
    // until a take succeeds or nothing is left in stock and he runs.
    if (!taken.taken) return LookForRandomItem();  // it ran out meanwhile
    currentStealItems = taken.stockItem;
    stealAmount = taken.amount;
    hasStole = true;
    thiefState.ChangeState(ThiefState::RunToPosition);
    ShowCarriedStock();
    AudioManager::Instance()->PlaySFXAtPoint("Thief Steal", Position());
}

void NPCStockThief::ShowCarriedStock() {
    // A pack that cannot be shown does not undo the theft, since hasStole is already set by the
    // time this is called.
    if (!stockBuildPosition || !currentStealItems || !currentStealItems->Prefab()) return;
    const Ref<SceneObject> copy = Instantiate(currentStealItems->Prefab(), stockBuildPosition->Position(),
                                              stockBuildPosition->Rotation(), stockBuildPosition);
    // Only its looks: it is neither picked up, nor pushed, nor counted as stock.
    for (const Ref<Component>& part : copy->GetAll<Component>()) {
        if (!part.As<Model>()) part->SetEnabled(false);
    }
    // The copy arrives on its prefab's own layers, so it and its children are moved to the
    // thief's.
    copy->SetLayerWithChildren(Object()->Layer());
}

void NPCStockThief::RunningSetup() {
    if (sfxJalan) sfxJalan->SetActive(false);
    SetDestinationToTarget(spawnPosition, true, false, 0);
}

void NPCStockThief::RunningToSpawnPoint() {
    if (!spawnPosition || DistanceTo(*spawnPosition) > kExitReach) return;
    // hasStole alone decides the ending: he may have come this far because the stock was empty,
    // and then no harm is told.
    TellEventEnded(PermanentNotifID::StockThief, hasStole ? EventEnding::DidHarm : EventEnding::Gone);
    Despawn();
}

void NPCStockThief::RuntoPosition(Ref<SceneObject> position, bool isRunning) {
    SetDestinationToTarget(position, isRunning, !isRunning, 0);
}

void NPCStockThief::OnHit(int damage) {
    GetDamaged(Striker(toolTarget), damage);
}

void NPCStockThief::GetDamaged(Ref<SceneObject> attacker, int damage) {
    // He lies there for despawnDelay seconds before he is removed, and without the isDead test
    // further blows in that time would run Death and its rewards again. A blow with no known
    // striker is dropped too, as Death hands the striker on to FallLimp.
    if (isDead || !attacker) return;
    if (!TakeBlow(healthDisplay, currentHealth, damage)) return;
    Death(attacker);
    if (!hasStole || !currentStealItems || !currentStealItems->Prefab()) return;
    const Ref<SceneObject> box =
        Instantiate(currentStealItems->Prefab(), Position() + Vec3(0, kStockDropHeight, 0), kNoRotation);
    // The box is made fresh from the prefab, so its count has to be set to what he took: 6 pieces
    // stolen give a box of 6.
    if (const auto stock = box->Get<IngredientStock>()) stock->stockCount = stealAmount;
}

void NPCStockThief::Death(Ref<SceneObject> attacker) {
    isDead = true;
    TellEventEnded(PermanentNotifID::StockThief, EventEnding::SeenOff);
    if (healthDisplay) healthDisplay->HideHealth(true);
    // The pack in his hands hangs under this object and vanishes with it, so it is not seen along
    // with the box that GetDamaged drops.
    if (stockBuildPosition) stockBuildPosition->SetActive(false);
    // This state is registered without handlers, so the machine no longer steers him to the cart
    // or the exit while the delay below runs.
    thiefState.ChangeState(ThiefState::Despawn);
    FallLimp(ragdollController, attacker, ragDollForce);
    Ledger::AddRankXP(static_cast<float>(BusinessTierSystem::Instance()->xp_obstacleStockThief));
    Ledger::AddStat(BusinessStatTypeEnum::StockThief);
    Delay(despawnDelay, &NPCStockThief::Despawn);
}

void NPCStockThief::Despawn() {
    LeaveInAPuff(onDespawn, PermanentNotifID::StockThief, deathParticle, particlePosition, kParticleLife);
    thiefState.States.clear();
    // OnFrame tests this flag and not the table, so clearing the states alone would leave it
    // updating an empty machine.
    thiefState.StateInitialized = false;
    Destroy(Object());
}

}  // namespace pundo
