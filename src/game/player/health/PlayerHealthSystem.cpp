/*
 * Keeps the player's health between zero and a maximum built from a saved base plus quest and
 * skill buffs, and runs the sequence from death to respawn. Changes to health pass through
 * SetHealth, which raises the event and redraws the bar. When a hit takes the last point, onZeroHP
 * is raised. OnPlayerDeath starts the camera's fall, whose end brings the fine and the dead
 * screen, and Respawn undoes it all, either in this scene's hospital or by loading the hospital
 * scene. The dead flag holds from the fatal hit until Respawn and blocks healing in between.
 */
#include "game/player/health/PlayerHealthSystem.h"

#include "engine/ui/Text.h"
#include "game/combat/HospitalManager.h"
#include "game/combat/PlayerHealthDisplay.h"
#include "game/devices/phone/SmartphoneSystem.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/scenes/SceneLoadManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/tools/wheel/ToolsWheelUIScreen.h"
#include "game/progression/skills/SkillManager.h"
#include "game/quests/core/QuestManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/hud/HUDPlayerHitIndicator.h"

namespace pundo {

namespace {

constexpr float kFallSeconds = 1;

void SetPlayerDown(bool down) {
    const auto player = PlayerScript::Existing();
    // Off in both directions: ShowDeadScreen turns the cursor on in between, and the respawn has
    // to take it away again.
    player->SetCursor(false);
    player->SetPlayerCanMove(!down);
    player->SetLook(!down);
    player->SetDialogueCam(down);
    GameInputManager::Instance()->SetIsHUDDisabled(down);
}

}  // namespace

void PlayerHealthSystem::Describe(Type<PlayerHealthSystem>& type) {
    using Self = PlayerHealthSystem;
    type.Field("playerMaxHealth", &Self::playerMaxHealth);
    type.Field("playerMaxHealthLimit", &Self::playerMaxHealthLimit);
    type.Field("dmgReductionPercentage", &Self::dmgReductionPercentage);
    type.Field("cameraDeadPos", &Self::cameraDeadPos).Required();
    type.Field("usePercentage", &Self::usePercentage);
    type.Field("moneyFinedAmount", &Self::moneyFinedAmount);
    type.Field("moneyFinedPercentage", &Self::moneyFinedPercentage);
    type.Field("hospitalScene", &Self::hospitalScene);
    type.Field("playerDeadScreen", &Self::playerDeadScreen);
    type.Field("UIAnims", &Self::UIAnims);
    type.Field("moneyFinedText", &Self::moneyFinedText);
    type.Field("onHealthValueChange", &Self::onHealthValueChange);
    type.Field("onMaxHealthValueChange", &Self::onMaxHealthValueChange);
    type.Field("onZeroHP", &Self::onZeroHP);
    type.Field("onRespawn", &Self::onRespawn);
    type.Operation("OnPlayerDeath", &Self::OnPlayerDeath);
    type.Operation("Respawn", &Self::Respawn);
    type.Operation("AddHealth", &Self::AddHealth);
    type.Operation("ReduceHealth", [](Self& health, float value) { health.ReduceHealth(value); });
}

// The skills' bonus is kept out of the base, which is saved, so that it never adds up over restarts.
void PlayerHealthSystem::OnFirstFrame() {
    // LoadMaxHealth has already set the base by now, and the lines below would replace the loaded
    // values with those of a fresh start at full health.
    if (hasLoaded) return;
    baseMaxHealth = playerMaxHealth;
    RecalculateHealthQuestBuff();
    SetHealth(maxHealth);
}

void PlayerHealthSystem::LoadMaxHealth(float savedMaxHealth) {
    hasLoaded = true;
    // The configured maximum is the floor: with 100 configured, a saved 80 becomes 100 and a saved
    // 150 stays.
    baseMaxHealth = std::max(savedMaxHealth, playerMaxHealth);
    RecalculateHealthQuestBuff();
    // The player may outlive a scene, and each one loads the game again.
    if (const auto quests = QuestManager::Existing()) {
        quests->OnTotalStatBuffChanged.Remove(this, &PlayerHealthSystem::OnQuestBuffChanged);
        quests->OnTotalStatBuffChanged.Add(this, &PlayerHealthSystem::OnQuestBuffChanged);
    }
    if (const auto skills = SkillManager::Existing()) {
        skills->OnTotalStatBuffChanged.Remove(this, &PlayerHealthSystem::OnSkillBuffChanged);
        skills->OnTotalStatBuffChanged.Add(this, &PlayerHealthSystem::OnSkillBuffChanged);
    }
}

void PlayerHealthSystem::OnQuestBuffChanged(QuestStatBuffTypeEnum type) {
    // Moves only the maximum; unlike a skill's buff, a quest's does not heal.
    if (type == QuestStatBuffTypeEnum::MaxHP) RecalculateHealthQuestBuff();
}

// A tonic bought raises the health along with its maximum, as training does.
void PlayerHealthSystem::OnSkillBuffChanged(SkillStatBuffTypeEnum type) {
    if (type != SkillStatBuffTypeEnum::BuffPlayerHealth) return;
    const float before = maxHealth;
    RecalculateHealthQuestBuff();
    // If the maximum goes from 100 to 110, a player at 60 rises to 70. A falling maximum takes no
    // health here.
    if (maxHealth > before) AddHealth(maxHealth - before);
}

void PlayerHealthSystem::LoadHealth(float currHealth) {
    // Call LoadMaxHealth first, because the value is capped by maxHealth, which starts at 0. A
    // saved health of zero or less becomes 1, so a loaded player is alive.
    SetHealth(std::min(currHealth > 0 ? currHealth : 1, maxHealth));
}

void PlayerHealthSystem::SetHealth(float value) {
    health = value;
    onHealthValueChange.Raise();
    RefreshHealthBar();
}

void PlayerHealthSystem::SetMaxHealth(float value) {
    maxHealth = value;
    onMaxHealthValueChange.Raise();
}

void PlayerHealthSystem::RefreshHealthBar() const {
    const auto hud = GameHud::Existing();
    // Health can be set while there is no HUD, and the test of maxHealth keeps the division below
    // from dividing by zero.
    if (!hud || !hud->playerHealthHUD || maxHealth <= 0) return;
    // The bar takes a percentage: 45 of 150 points gives 30.
    hud->playerHealthHUD->Get<PlayerHealthDisplay>()->UpdateHealthBar(100 * health / maxHealth);
}

void PlayerHealthSystem::ReduceHealth(float value, bool isBlockedValue) {
    if (const Ref<SceneObject> flash = GameHud::Instance()->playerHitIndicatorHUD) {
        flash->Get<HUDPlayerHitIndicator>()->TriggerIndicator();
    }
    // The indicator above flashes even for a player already at zero, but the hit stops here, so
    // onZeroHP is not raised a second time.
    if (health <= 0) return;
    // With a reduction of 25, a hit of 40 costs 30 points, so 100 becomes 70.
    const float left = health - (100 - dmgReductionPercentage) / 100 * value;
    if (left > 0) return SetHealth(left);
    // A blocked hit that would have killed leaves exactly 1 point.
    if (isBlockedValue) return SetHealth(1);
    // Set before the events, so that their listeners already see isDead() as true and cannot heal
    // the player.
    dead = true;
    SetHealth(0);
    onZeroHP.Raise();
}

// Nothing heals a fallen player but the respawn, which would otherwise let a second hit fine them again.
void PlayerHealthSystem::AddHealth(float value) {
    if (dead) return;
    SetHealth(std::min(health + value, maxHealth));
}

void PlayerHealthSystem::AddMaxHealt(float value) {
    // Only the base is held against the limit; buffs come on top and can carry maxHealth past it.
    baseMaxHealth = baseMaxHealth < playerMaxHealthLimit ? baseMaxHealth + value : playerMaxHealthLimit;
    RecalculateHealthQuestBuff();
}

void PlayerHealthSystem::RecalculateHealthQuestBuff() {
    if (const auto quests = QuestManager::Existing()) {
        // Each buff overwrites the field for its value type instead of adding to it, so repeated
        // recalculation does not pile up.
        for (const QuestStatBuff& buff : quests->GetStatBuff(QuestStatBuffTypeEnum::MaxHP)) {
            (buff.valueType == QuestStatBuffValueType::Point ? maxHealthBuffPoint : maxHealthBuffPercentage) =
                buff.value;
        }
    }
    const auto skills = SkillManager::Existing();
    const float skillPercentage =
        skills ? skills->BuffValue(SkillStatBuffTypeEnum::BuffPlayerHealth, SkillStatBuffValueType::Percentage) : 0;
    // Percentages are summed and apply to the base alone, not to the points. A base of 100 with 20
    // points, 10 percent from quests and 5 from skills gives 20 + 100 + 15 = 135.
    SetMaxHealth(maxHealthBuffPoint + baseMaxHealth +
                 baseMaxHealth * (maxHealthBuffPercentage + skillPercentage) / 100);
}

void PlayerHealthSystem::OnPlayerDeath() {
    PlaySFX("playerDead");
    // A screen that does not pause the game would give the controls back as it closes.
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
    if (const auto phone = SmartphoneSystem::OfPlayer()) phone->PutAway();
    SetPlayerDown(true);
    const Ref<SceneObject> view = PlayerScript::Existing()->dialogueCamRig;
    Tween::Move(view, cameraDeadPos->Position(), kFallSeconds).With(Ease::OutBounce);
    // Both tweens last equally long, and only this one carries the callback, so the fine is taken
    // once.
    Tween::Rotate(view, cameraDeadPos->Euler(), kFallSeconds).OnComplete({this, &PlayerHealthSystem::FinishFalling});
}

void PlayerHealthSystem::FinishFalling() {
    // Worked out once, before any money goes, and used for both the charge and the text. At 10
    // percent of 1000 it is 100; asked again after the charge, it would be 90.
    const float fine = GetFinedValue();
    ApplyPenalty(fine);
    ShowDeadScreen(fine);
    PlayerScript::Existing()->pickupScript->TrySwitchItem(0, true, true);
    if (const auto wheel = GameUIScreensManager::Instance()->Screen<ToolsWheelUIScreen>("toolsWheelScreen"))
        wheel->OnClickHand();
}

float PlayerHealthSystem::GetFinedValue() const {
    if (!usePercentage) return moneyFinedAmount;
    // A negative balance counts as zero, and fractions round up: 10 percent of 1005 is 100.5, so
    // the fine is 101.
    return std::ceil(std::max(GameManager::Instance()->GetCurrency(), 0.0f) * moneyFinedPercentage / 100);
}

void PlayerHealthSystem::ApplyPenalty(float fine) {
    const auto game = GameManager::Instance();
    // Takes no more than the player has: a fixed fine of 500 against a balance of 120 takes 120.
    game->ReduceCurrency(MoneyType::Lp, Clamp(game->GetCurrency(), 0, fine), false);
}

void PlayerHealthSystem::ShowDeadScreen(float fine) {
    playerDeadScreen->SetActive(true);
    moneyFinedText->SetText(GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp, fine));
    AnimationOpenClose::OpenAll(UIAnims, [] { PlayerScript::Existing()->SetCursor(true); });
}

void PlayerHealthSystem::HideDeadScreen() {
    // The screen is switched off in the callback, as doing it at once would hide the closing
    // animation.
    AnimationOpenClose::CloseAll(UIAnims, {this, [this] { playerDeadScreen->SetActive(false); }});
}

// Clearing the flag also lets AddHealth work again, which the refill depends on. Health stays at
// zero until that refill, so hits during the fade do nothing.
void PlayerHealthSystem::Respawn() {
    // The button can be pressed again while the screen fades.
    if (!std::exchange(dead, false)) return;
    if (const auto hospital = HospitalManager::Existing()) {
        // Held back until the fade-in is done, so the stand-up and the move to the hospital happen
        // behind the fade.
        const auto wakeUp = [this, hospital] {
            RespawnAddHealthDisableDeadScreen();
            hospital->SpawnPlayer();
        };
        return UIUtilityManager::Instance()->FadeTransition(
            {.onFadeInDone = {this, wakeUp}, .fadeInDur = 0.5f, .fadeOutStartDelay = 1, .fadeOutDur = 1});
    }
    // With no hospital here, the player is restored at once and the hospital's scene is loaded
    // afterwards.
    RespawnAddHealthDisableDeadScreen();
    SceneLoadManager::Instance()->LoadScene(hospitalScene, {.isDead = true, .isTeleport = true});
}

void PlayerHealthSystem::RespawnAddHealthDisableDeadScreen() {
    // Listeners run while health is still zero and the controls are still off.
    onRespawn.Raise();
    PlayerScript::Existing()->ResetDialougeCamTransform();
    SetPlayerDown(false);
    // From zero, adding the whole maximum fills the health exactly.
    AddHealth(maxHealth);
    HideDeadScreen();
}

}  // namespace pundo
