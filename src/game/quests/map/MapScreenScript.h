#pragma once

#include "game/framework/Singleton.h"
#include "game/ui/IUIScreen.h"

namespace pundo {

class QuestNPCHolder;
struct QuestNPC;

// Decides where the player is guided. A quest step, a tutorial step, the rank challenge and the daily challenges can
// be tracked at once, and the saved game remembers each. As a screen it has nothing to show.
class MapScreenScript : public SceneInstance<MapScreenScript>, public IUIScreen {
public:
    static void Describe(Type<MapScreenScript>& type);

    void OpenMenu() override {}
    void CloseMenu() override {}

    // Brings back the panels and the guidance of the saved game.
    void Init();

    void SetMapMarkerForQuest(const QuestNPC& targetQuest);
    void ClearMarkedQuest();
    void ClearMarkedTutorial();
    void ClearQuestOrTutorial(const QuestNPCHolder& holder);

    // Challenges have a panel, and nothing in the world.
    void SetMapMarkerForRankChallenge();
    void SetMapMarkerForDailyChallenge();
    void ClearMarkedRankChallenge();
    void ClearMarkedDailyChallenge();

    // These look for the tracked step's point anew.
    void SetMapMarkerPos();
    void SetMapMarkerTutorialPos();

private:
    void PlaceSavedLocation();
};

}  // namespace pundo
