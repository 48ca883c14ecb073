/*
 * Turns what the save says is being tracked into HUD entries, markers and guide trails for the
 * current scene. The setters and clearers write the save first, then the HUD, and for quests and
 * tutorials they finish with SetMapMarkerPos or SetMapMarkerTutorialPos, which rebuild the
 * guidance from the save. Quests and tutorials have their own saved ID and agent, so one of each
 * can be tracked at once. Init replays the saved state when a scene starts.
 */
#include "game/quests/map/MapScreenScript.h"

#include "engine/scene/Scenes.h"
#include "game/framework/startup/Startup.h"
#include "game/items/interaction/kinds/ChangeSceneTeleportManager.h"
#include "game/quests/Quests.h"
#include "game/quests/QuestsHud.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/map/MapMarkerPathAgentScript.h"
#include "game/quests/map/MapMarkerScript.h"
#include "game/quests/map/MapStuffSceneInstance.h"
#include "game/quests/map/QuestMarkableScript.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {
namespace {

// Stands for no location and is compared exactly, so a real place at these coordinates would count
// as unset.
const Vec3 kNoLocation{-1};

OfflineDataManager& Save() {
    return *OfflineDataManager::Instance();
}

MapStuffSceneInstance& Stuff() {
    return *MapStuffSceneInstance::Instance();
}

void ForgetLocation() {
    Save().playerMarkerPos = kNoLocation;
    Save().playerMarkerSceneNameLocation.clear();
}

Ref<QuestMarkableScript> FindPoint(QuestMarkableIDEnum id) {
    // The story's points take precedence over the scene's own list. Either source may be absent,
    // and the result is null when neither has the point.
    if (const auto stories = StoryReferenceManager::Existing()) {
        if (const auto point = stories->GetMarkablePos(id)) return point;
    }
    const auto list = QuestMarkableListScript::Existing();
    return list ? list->GetMarkablePos(id) : nullptr;
}

// The first of the step's points that this scene has.
Ref<QuestMarkableScript> FindPoint(const QuestNPC& step) {
    for (const QuestMarkableContainer& container : step.markableList) {
        // Points in other scenes are passed over, and one that cannot be found here leaves the
        // turn to the next in the list.
        if (container.sceneLocation != Scenes::ActiveName()) continue;
        if (const auto point = FindPoint(container.markableTargetIDEnum)) return point;
    }
    return nullptr;
}

Ref<SceneObject> FindWayTo(const std::string& sceneName) {
    const auto ways = ChangeSceneTeleportManager::Existing();
    if (!ways) return nullptr;
    // A single teleporter is taken wherever it leads, as it is the only way out; with several, the
    // choice goes by the scene's name.
    return Count(ways->Teleporters()) == 1 ? ways->Teleporters().front()->Object()
                                           : ways->GetTeleportPosition(sceneName, true);
}

}  // namespace

void MapScreenScript::Describe(Type<MapScreenScript>& type) {
    type.Operation("SetMapMarkerPos", &MapScreenScript::SetMapMarkerPos);
    type.Operation("SetMapMarkerTutorialPos", &MapScreenScript::SetMapMarkerTutorialPos);
    type.Operation("ClearMarkedQuest", &MapScreenScript::ClearMarkedQuest);
    type.Operation("ClearMarkedTutorial", &MapScreenScript::ClearMarkedTutorial);
}

void MapScreenScript::Init() {
    // A step claimed since it was marked is cleared instead of being shown again.
    if (const std::string id = Save().playerMarkedQuestID; !id.empty())
        Quests::Claimed(id) ? ClearMarkedQuest() : QuestsHud::SetMarkedQuestHUD(id);
    if (const std::string id = Save().playerMarkedTutorialID; !id.empty())
        Quests::Claimed(id) ? ClearMarkedTutorial() : QuestsHud::SetMarkedTutorialHud(id);
    if (Save().playerMarkedRankChallenge) QuestsHud::SetMarkedChallengeHud();
    if (Save().playerMarkedDailyChallenge) QuestsHud::SetMarkedDailyChallengeHud();
    // Needed even when no quest is marked, because this is also what brings back a saved location.
    SetMapMarkerPos();
    SetMapMarkerTutorialPos();
}

void MapScreenScript::SetMapMarkerForQuest(const QuestNPC& targetQuest) {
    // A marked step replaces a saved location. Left in the save, the location would come back as
    // soon as the step is cleared.
    ForgetLocation();
    if (targetQuest.questType == QuestType::Tutorial) {
        Save().playerMarkedTutorialID = targetQuest.QuestID;
        QuestsHud::SetMarkedTutorialHud(targetQuest.QuestID);
        // A tutorial without a point to walk to still gets its HUD entry, but any trail from the
        // previous tutorial has to stop.
        const bool guided = targetQuest.markableType == QuestMarkableTypeEnum::Markable;
        guided ? SetMapMarkerTutorialPos() : Stuff().StopTutorialGuidance();
    } else {
        Save().playerMarkedQuestID = targetQuest.QuestID;
        QuestsHud::SetMarkedQuestHUD(targetQuest.QuestID);
        // This also takes away the marker of a location forgotten above, which reaching would untrack the step.
        SetMapMarkerPos();
    }
}

void MapScreenScript::SetMapMarkerPos() {
    // Everything is put away before anything is looked up, so each early return below leaves the
    // scene without quest guidance. That is the intended result for a step that has no point in
    // this scene.
    Stuff().mapMarker->SetActive(false);
    Stuff().StopQuestGuidance();
    // The saved location gets its turn only while no quest is marked, since both use the same
    // agent.
    if (Save().playerMarkedQuestID.empty()) return PlaceSavedLocation();

    const QuestNPC* step = QuestManager::Instance()->GetQuestNPC(Save().playerMarkedQuestID);
    if (!step || step->markableType != QuestMarkableTypeEnum::Markable) return;
    const auto point = FindPoint(*step);
    if (!point) return;
    Stuff().markerAgent->StartShowingDirection(*step, point, true);
    if (point->useOnScreenIndicator) Stuff().ActivateOnScreenIndicatorTarget(*point);
}

void MapScreenScript::SetMapMarkerTutorialPos() {
    Stuff().mapMarkerTutorial->SetActive(false);
    Stuff().StopTutorialGuidance();

    const QuestNPC* step = QuestManager::Instance()->GetQuestNPC(Save().playerMarkedTutorialID);
    const auto point = step ? FindPoint(*step) : nullptr;
    // Unlike the quest marker, this one has no saved location to fall back on.
    if (!point) return;
    Stuff().markerAgentTutorial->StartShowingDirection(*step, point, true);
    if (point->useOnScreenIndicator) Stuff().ActivateOnScreenIndicatorTargetTutorial(*point);
}

// A location in another scene is marked at the way there, which reaching does not clear.
void MapScreenScript::PlaceSavedLocation() {
    const std::string& scene = Save().playerMarkerSceneNameLocation;
    if (scene.empty()) return;
    const auto marker = Stuff().mapMarker;
    if (scene == Scenes::ActiveName()) {
        // The scene name alone is not enough here, as the marker needs real coordinates.
        if (Save().playerMarkerPos == kNoLocation) return;
        marker->Place(Save().playerMarkerPos, true);
    } else {
        const auto way = FindWayTo(scene);
        if (!way) return;
        marker->Place(way->Position(), false);
    }
    // The marker has to be placed first, because the agent takes its destination from the marker's
    // position. As the target is fixed, Retarget declines, and the agent is not sent back to the
    // player at intervals.
    Stuff().markerAgent->StartShowingDirection(marker->Object(), false);
}

void MapScreenScript::ClearMarkedQuest() {
    // This has to come before SetMapMarkerPos: with the quest ID empty, that method would
    // otherwise put up the saved location again.
    ForgetLocation();
    Save().playerMarkedQuestID.clear();
    QuestsHud::ClearMarkedQuestHUD();
    SetMapMarkerPos();
}

void MapScreenScript::ClearMarkedTutorial() {
    Save().playerMarkerTutorialSceneNameLocation.clear();
    Save().playerMarkedTutorialID.clear();
    QuestsHud::ClearMarkedTutorialHud();
    // With the ID now empty, this takes down the tutorial's marker and trail; a marked quest keeps
    // its own.
    SetMapMarkerTutorialPos();
}

void MapScreenScript::ClearQuestOrTutorial(const QuestNPCHolder& holder) {
    // The type of the first step decides for the whole chain.
    holder.First().questType == QuestType::Tutorial ? ClearMarkedTutorial() : ClearMarkedQuest();
}

void MapScreenScript::SetMapMarkerForRankChallenge() {
    // Challenges have no place in the world, so a flag and a HUD entry are enough. The flag is
    // separate from the quest's ID, so marking a challenge leaves a marked quest alone.
    Save().playerMarkedRankChallenge = true;
    QuestsHud::SetMarkedChallengeHud();
}

void MapScreenScript::SetMapMarkerForDailyChallenge() {
    Save().playerMarkedDailyChallenge = true;
    QuestsHud::SetMarkedDailyChallengeHud();
}

void MapScreenScript::ClearMarkedRankChallenge() {
    // The flag is what Init reads, so clearing only the HUD would bring the entry back in the next
    // scene.
    Save().playerMarkedRankChallenge = false;
    QuestsHud::ClearMarkedChallengeHud();
}

void MapScreenScript::ClearMarkedDailyChallenge() {
    Save().playerMarkedDailyChallenge = false;
    QuestsHud::ClearMarkedDailyChallengeHud();
}

namespace {

// Its step in the scene's start-up (framework/startup/StartupOrder.cpp).
[[maybe_unused]] const bool startupStep = Startup::Add({"map", [](OfflineDataManager&) {
                                                            // A scene without a map screen simply skips this
                                                            // step.
                                                            if (const auto map = MapScreenScript::Existing())
                                                                map->Init();
                                                        }});

}  // namespace

}  // namespace pundo
