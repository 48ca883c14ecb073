/*
 * Records the player's mode and applies what follows from it to the pointer, the HUD, the notices
 * and the world's markers. Each setter stores its flag before anything else, since ShowMarkers()
 * works from the flags. The cutscene events are raised last, and only on entering, so listeners
 * find the mode already in force.
 */
#include "game/framework/GameInputManager.h"

#include "engine/ui/UiSystem.h"
#include "game/framework/ThePlayer.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/notices/PopupTextManager.h"

namespace pundo {
namespace {

void ShowNotices(bool visible) {
    if (const auto notices = PopupTextManager::Existing()) notices->SetActivePopUp(visible);
}

}  // namespace

void GameInputManager::Describe(Type<GameInputManager>& type) {
    type.Field("OnStartTimelineCutscene", &GameInputManager::OnStartTimelineCutscene);
    type.Field("OnStartDialogueCutscene", &GameInputManager::OnStartDialogueCutscene);
    type.Operation("SetIsInUIPanel", &GameInputManager::SetIsInUIPanel);
    type.Operation("SetIsInDialogueCutscene", &GameInputManager::SetIsInDialogueCutscene);
    type.Operation("SetIsInTimelineCutscene", &GameInputManager::SetIsInTimelineCutscene);
    type.Operation("SetIsHUDDisabled", &GameInputManager::SetIsHUDDisabled);
    type.Operation("SetIsTopRightBtnsDisabled", &GameInputManager::SetIsTopRightBtnsDisabled);
}

void GameInputManager::SetIsInUIPanel(bool on) {
    isInUIPanel = on;
    // A panel takes the pointer and the HUD but leaves markers and notices alone.
    HandOverToPointer(on);
}

void GameInputManager::SetIsInDialogueCutscene(bool on) {
    isInDialogueCutscene = on;
    ShowMarkers();
    HandOverToPointer(on);
    ShowNotices(!on);
    if (on) OnStartDialogueCutscene.Raise();
}

void GameInputManager::SetIsInTimelineCutscene(bool on) {
    isInTimelineCutscene = on;
    ShowMarkers();
    // Unlike a dialogue, a timeline cutscene does not switch the pointer mode.
    SetIsHUDDisabled(on);
    ShowNotices(!on);
    if (on) OnStartTimelineCutscene.Raise();
}

void GameInputManager::OnDestroy() {
    // The markers belong to the world's UiSystem, not to this component, so they would stay hidden
    // if it were destroyed during a cutscene.
    World<UiSystem>().ShowMarkers(true);
    SceneInstance::OnDestroy();
}

void GameInputManager::ShowMarkers() const {
    // Looks at both cutscene flags: if a dialogue ends while a timeline still runs, the markers
    // stay hidden.
    World<UiSystem>().ShowMarkers(!IsInCutscene());
}

void GameInputManager::HandOverToPointer(bool on) {
    ThePlayer::SetPointerMode(on);
    SetIsHUDDisabled(on);
}

bool GameInputManager::IsHUDDisabled() const {
    const auto hud = GameHud::Existing();
    return hud && hud->IsHudDisabled();
}

void GameInputManager::SetIsHUDDisabled(bool disabled) {
    // Works under the default source alone, whereas IsHUDDisabled() asks the HUD for its overall
    // state. It can therefore still report true after this call has released its own hold.
    if (const auto hud = GameHud::Existing()) hud->SetHUD(!disabled, SourceList::kDefault);
}

void GameInputManager::SetIsTopRightBtnsDisabled(bool disabled) {
    // Kept even when there is no HUD to apply it to, so IsTopRightBtnsDisabled() reports the last
    // request.
    isTopRightBtnsDisabled = disabled;
    const auto hud = GameHud::Existing();
    if (hud && hud->topRightButtons) hud->topRightButtons->SetActive(!disabled);
}

}  // namespace pundo
