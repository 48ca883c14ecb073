#pragma once

#include "game/framework/Singleton.h"

namespace pundo {

class MapMarkerPathAgentScript;
class MapMarkerScript;
class OnScreenIndicator;
class QuestMarkableScript;

// The scene's means of guiding the player, once for quests and once for tutorials. It keeps each indicator on its
// target, which may move.
class MapStuffSceneInstance : public SceneInstance<MapStuffSceneInstance> {
public:
    static void Describe(Type<MapStuffSceneInstance>& type);

    void ActivateOnScreenIndicatorTarget(QuestMarkableScript& point);
    void DeactivateOnScreenIndicatorTarget();
    void ActivateOnScreenIndicatorTargetTutorial(QuestMarkableScript& point);
    void DeactivateOnScreenIndicatorTargetTutorial();

    // While a cutscene plays or a boss is fought, neither the trail nor the pointer shows: the one would stand in the
    // shot, the other over the boss's face. Both come back by themselves afterwards.
    static bool IsGuideHeldBack();

    // These end the guide path and the indicator together.
    void StopQuestGuidance();
    void StopTutorialGuidance();

    Ref<MapMarkerScript> mapMarker;
    Ref<MapMarkerScript> mapMarkerTutorial;
    Ref<MapMarkerPathAgentScript> markerAgent;
    Ref<MapMarkerPathAgentScript> markerAgentTutorial;
    Ref<OnScreenIndicator> onScreenIndicatorTarget;
    Ref<OnScreenIndicator> onScreenIndicatorTargetTutorial;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<SceneObject> onScreenIndicatorMarkableTarget;
    Ref<SceneObject> onScreenIndicatorTutorialMarkableTarget;
};

}  // namespace pundo
