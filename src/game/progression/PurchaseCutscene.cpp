/*
 * Wraps a cutscene in two fades through black. Enter turns cutscene mode on while the screen is
 * black and offers the skip once the picture is back; Leave withdraws the offer first and turns
 * the mode off at the next black. Each Enter needs a Leave, or the player, the input and the HUD
 * stay in cutscene mode.
 */
#include "game/progression/PurchaseCutscene.h"

#include "game/framework/GameInputManager.h"
#include "game/player/PlayerScript.h"
#include "game/quests/story/SkipTimelineUiScript.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {

namespace {

void SetCutsceneMode(bool on) {
    if (const auto stories = StoryReferenceManager::Existing()) stories->SetObjectDuringTimeline(!on);
    PlayerScript::Instance()->SetObjectDuringTimeline(!on);
    GameInputManager::Instance()->SetIsInTimelineCutscene(on);
    GameHud::Instance()->SetHUD(!on, "timeline");
}

void FadeThrough(bool entering, Callback<> atBlack, Callback<> afterwards, float fadeIn, float fadeOut) {
    // Captures by value, because it runs after FadeThrough has returned. The mode is switched
    // first, so atBlack already finds the game in its new state.
    const auto switchMode = [entering, atBlack] {
        SetCutsceneMode(entering);
        atBlack();
    };
    UIUtilityManager::Instance()->FadeTransition({.onFadeInDone = {GameInputManager::Instance(), switchMode},
                                                  .onFadeOutDone = afterwards,
                                                  .fadeInType = Ease::InSine,
                                                  .fadeOutType = Ease::InCubic,
                                                  .fadeInDur = fadeIn,
                                                  .fadeOutStartDelay = 1,
                                                  .fadeOutDur = fadeOut});
}

}  // namespace

void PurchaseCutscene::Enter(Callback<> atBlack, Callback<> skip, float fade) {
    const auto offerSkip = [skip] {
        // An empty callback means the cutscene can't be skipped, and nothing is offered.
        if (skip) SkipTimelineUiScript::Show(skip);
    };
    FadeThrough(true, atBlack, Unowned(offerSkip), fade, fade);
}

void PurchaseCutscene::Leave(Callback<> atBlack, float fadeIn, float fadeOut) {
    SkipTimelineUiScript::Hide();
    FadeThrough(false, atBlack, nullptr, fadeIn, fadeOut);
}

Ref<SceneObject> PurchaseCutscene::Spawn(Ref<SceneObject> timeline, Ref<SceneObject> place) {
    return place ? Instantiate(timeline, place->Position(), place->Rotation()) : Instantiate(timeline);
}

}  // namespace pundo
