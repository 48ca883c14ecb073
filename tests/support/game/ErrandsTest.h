/*
 * Adds made-up texts, map points and quest chains to the game's data, so that quest and map tests
 * do not depend on the real story. The quests name points by their markable ids and texts by their
 * string ids, so the three sets of definitions have to agree.
 */
#pragma once

#include <fstream>
#include <sstream>

#include "engine/data/ProjectFolder.h"
#include "game/framework/localisation/LanguageLibraryManager.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/map/MapScreenScript.h"
#include "game/quests/map/MapStuffSceneInstance.h"
#include "support/game/GameTest.h"

namespace pundo {

// The real town with a few quest chains of its own, which lead to two points on the main street.
class ErrandsTest : public GameTest {
protected:
    // Everything is defined in the constructor, and so before a test can call StartGame.
    ErrandsTest() {
        DefineTexts();
        Define("Scenes/Town/Places/Errands", R"(
- {name: Near Point, parent: ~Markable Points, at: [-8, 0, 1],
   QuestMarkableScript: {markableIDEnum: ch3TriggerQ10, onScreenIndicatorColorType: SideQuest, onScreenIndicatorOffsetPos: [0, 1.5, 0]}}
- {name: Far Point, parent: ~Markable Points, at: [45, 0, 0],
   QuestMarkableScript: {markableIDEnum: ch3TriggerQ11, onScreenIndicatorColorType: Tutorial}}
)");
        // Each chain serves another case: `errand` has three steps with different markers,
        // `locked` asks for level 10, `vigil` is for the night only, `sequel` waits for errand-3,
        // and `friend` gives stat buffs at its first and last steps. A description id used here
        // needs an entry in DefineTexts, since a missing text fails the test.
        Define("Quests/Errands", R"(
assets: QuestNPCHolder
errand:
  questChainIcon: 🥬
  questChainDescStringID: errand-about
  questNPCs:
    - {QuestID: errand-1, questType: SideQuest, MaxProgress: 5, questDescStringID: errand-fetch, markableList: [[Hospital, ch3Ojag], [Town, ch3TriggerQ10]],
       objIconType: CustomIcons, customIconQuest: [🥬, "", 🌶], rewardsMobile: [[Lp, 5000]]}
    - {QuestID: errand-2, questType: SideQuest, questDescStringID: errand-bring, hideProgress: true, markableList: [[Town, ch3TriggerQ11]]}
    - {QuestID: errand-3, questType: SideQuest, questDescStringID: errand-bring, markableType: ShowOnHUDOnly, markableList: [[Town, ch3TriggerQ11]]}
locked: {questNPCs: [{QuestID: locked-1, questType: SideQuest, minLevelRequirement: 10}]}
vigil:
  questChainIcon: 🏮
  questNPCs: [{QuestID: vigil-1, questType: SideQuest, questDescStringID: errand-bring, availableTime: NighttimeOnly, markableList: [[Town, ch3TriggerQ11]]}]
sequel: {questNPCs: [{QuestID: sequel-1, questType: SideQuest, showOnQuestLogWhenTheseQuestsDone: errand-3}]}
lesson: {questNPCs: [{QuestID: lesson-1, questType: Tutorial, questDescStringID: errand-bring, markableList: [[Town, ch3TriggerQ11]]}]}
friend:
  questChainIcon: 🐈
  questNPCs:
    - {QuestID: friend-1, questType: RelationshipQuest, questDescStringID: errand-fetch, statBuffOnComplete: [[InventorySlot, Point, 2]]}
    - {for: {n: 2..3}, QuestID: friend-$n, questType: RelationshipQuest, questDescStringID: errand-bring}
    - {QuestID: friend-4, questType: RelationshipQuest, statBuffOnComplete: [[MaxHP, Point, 10], [InventorySlot, Point, 1]]}
)");
    }

    static QuestManager& Book() { return *QuestManager::Instance(); }
    static MapScreenScript& Map() { return *MapScreenScript::Instance(); }
    static MapStuffSceneInstance& Stuff() { return *MapStuffSceneInstance::Instance(); }

private:
    // Defines the language table under its own path, with the real entries kept behind the new
    // ones, because the rest of the town still asks for them.
    void DefineTexts() {
        const std::string path = LanguageLibraryManager::kTablePath;
        std::stringstream real;
        real << std::ifstream(ProjectFolder() / "Resources" / (path + ".json")).rdbuf();
        // Replaces the table's opening brace with a brace, the new section and a comma: {"a": 1}
        // becomes {"errands": [...],"a": 1}. The real file must therefore begin with its brace,
        // without a space before it.
        Define(path, real.str().replace(0, 1, R"({"errands": [
{"StringID": "errand", "English": "A Trip to the Market"},
{"StringID": "errand-about", "English": "Bibi has run out of greens."},
{"StringID": "errand-fetch", "English": "Buy {WARNA_ITEM}greens and chillies{WARNA_ORIGINAL} at the {WARNA_PLACE}market"},
{"StringID": "errand-bring", "English": "Bring them to {WARNA_NPC}Bibi"},
{"StringID": "locked", "English": "The Big Feast"},
{"StringID": "vigil", "English": "The Night Watch"},
{"StringID": "sequel", "English": "Second Helpings"},
{"StringID": "lesson", "English": "Finding Your Way"},
{"StringID": "friend", "English": "Oyen the Cat"}],)"));
    }
};

}  // namespace pundo
