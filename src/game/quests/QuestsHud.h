#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pundo {

// The HUD's parts of the quests, on the GameHud's object: the panels of what the player tracks, the tutorial's
// instructions and its blocker, and the button that skips a cutscene. Each call does nothing in a scene without them.
class QuestsHud : public Component {
public:
    static void Describe(Type<QuestsHud>& type);
    // That of the scene's HUD; none without one.
    static Ref<QuestsHud> OfHud();

    // What the player tracks. Two special ids stand for the rank challenge and the daily challenge.
    static void SetMarkedQuestHUD(const std::string& questID);
    static void ClearMarkedQuestHUD();
    static void SetMarkedTutorialHud(const std::string& questID);
    static void ClearMarkedTutorialHud();
    static void SetMarkedChallengeHud();
    static void ClearMarkedChallengeHud();
    static void SetMarkedDailyChallengeHud();
    static void ClearMarkedDailyChallengeHud();

    // Parts of the HUD that the quests' folders build. Ask each for its component:
    // tutorialUIBlocker->Get<TutorialUIBlockerScript>().
    Ref<SceneObject> markedTutorialHUD;
    Ref<SceneObject> markedQuestHUD;
    Ref<SceneObject> markedChallengeHUD;
    Ref<SceneObject> markedDailyChallengeHUD;
    Ref<SceneObject> tutorialUIBlocker;
    Ref<SceneObject> tutorialHudInstruction;
    Ref<SceneObject> skipTimelineUi;

private:
    void OnFirstFrame() override;
};

}  // namespace pundo
