/*
 * Reaches the scene's quest panels through static calls, so callers need no reference to the HUD.
 * A setter finds the component through GameHud, switches the panel's object on and tells the
 * script on it what to display; a clearer only switches the object off. Apart from the panel
 * references nothing is stored, so the last call for a panel decides what it shows.
 */
#include "game/quests/QuestsHud.h"

#include <string_view>

#include "engine/data/Type.h"
#include "game/progression/hud/MarkedBusinessChallengeHUD.h"
#include "game/quests/journal/MarkedQuestHUD.h"
#include "game/quests/story/SkipTimelineUiScript.h"
#include "game/quests/tutorial/TutorialHudInstructionScript.h"
#include "game/quests/tutorial/TutorialUIBlockerScript.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {
namespace {

// Compared as a whole with the id given to SetMarkedQuestHUD, so a caller must pass exactly this
// text.
constexpr std::string_view kRankChallengeId = "---LAUNDRY_CHALLENGE---";
constexpr std::string_view kDailyChallengeId = "---DAILY_CHALLENGE---";

void Show(const Ref<SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// A panel without the component is still switched on, but its mode is left alone.
void ShowChallenges(Ref<SceneObject> panel, MarkedBusinessChallengeHUD::Mode mode) {
    Show(panel, true);
    if (const auto hud = panel ? panel->Get<MarkedBusinessChallengeHUD>() : nullptr) hud->SetDisplay(mode);
}

}  // namespace

void QuestsHud::Describe(Type<QuestsHud>& type) {
    using Self = QuestsHud;
    type.Field("markedTutorialHUD", &Self::markedTutorialHUD);
    type.Field("markedQuestHUD", &Self::markedQuestHUD);
    type.Field("markedChallengeHUD", &Self::markedChallengeHUD);
    type.Field("markedDailyChallengeHUD", &Self::markedDailyChallengeHUD);
    type.Field("tutorialUIBlocker", &Self::tutorialUIBlocker);
    type.Field("tutorialHudInstruction", &Self::tutorialHudInstruction);
    type.Field("skipTimelineUi", &Self::skipTimelineUi);
}

Ref<QuestsHud> QuestsHud::OfHud() {
    const auto hud = GameHud::Existing();
    return hud ? hud->Object()->Get<QuestsHud>() : nullptr;
}

// The scene starts with the blocker, the instruction and the skip button down; the tracked panels
// stay as the scene has them.
void QuestsHud::OnFirstFrame() {
    if (const auto blocker = TutorialUIBlockerScript::OfScreens()) blocker->DeactivateBlocker();
    TutorialHudInstructionScript::Hide();
    SkipTimelineUiScript::Hide();
}

// Any id but the two special ones is taken for a quest. Both special ids use markedChallengeHUD,
// so ClearMarkedChallengeHud takes them down, not ClearMarkedQuestHUD.
void QuestsHud::SetMarkedQuestHUD(const std::string& questID) {
    if (questID == kRankChallengeId) return SetMarkedChallengeHud();
    const auto hud = OfHud();
    if (!hud) return;
    if (questID == kDailyChallengeId)
        return ShowChallenges(hud->markedChallengeHUD, MarkedBusinessChallengeHUD::Mode::Daily);
    // An assigned panel must carry a MarkedQuestHUD, since the result of Get is used at once.
    if (hud->markedQuestHUD) hud->markedQuestHUD->Get<MarkedQuestHUD>()->SetQuestDisplay(questID);
    Show(hud->markedQuestHUD, true);
}

void QuestsHud::ClearMarkedQuestHUD() {
    if (const auto hud = OfHud()) Show(hud->markedQuestHUD, false);
}

void QuestsHud::SetMarkedTutorialHud(const std::string& questID) {
    const auto hud = OfHud();
    if (!hud) return;
    Show(hud->markedTutorialHUD, true);
    if (hud->markedTutorialHUD) hud->markedTutorialHUD->Get<MarkedQuestHUD>()->SetQuestDisplay(questID);
}

void QuestsHud::ClearMarkedTutorialHud() {
    if (const auto hud = OfHud()) Show(hud->markedTutorialHUD, false);
}

void QuestsHud::SetMarkedChallengeHud() {
    if (const auto hud = OfHud()) ShowChallenges(hud->markedChallengeHUD, MarkedBusinessChallengeHUD::Mode::Rank);
}

void QuestsHud::ClearMarkedChallengeHud() {
    if (const auto hud = OfHud()) Show(hud->markedChallengeHUD, false);
}

void QuestsHud::SetMarkedDailyChallengeHud() {
    if (const auto hud = OfHud()) ShowChallenges(hud->markedDailyChallengeHUD, MarkedBusinessChallengeHUD::Mode::Daily);
}

void QuestsHud::ClearMarkedDailyChallengeHud() {
    if (const auto hud = OfHud()) Show(hud->markedDailyChallengeHUD, false);
}

}  // namespace pundo
