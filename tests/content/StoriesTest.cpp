#include <set>

#include "content/ContentTest.h"
#include "engine/data/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/framework/components/EventRelays.h"
#include "game/quests/core/QuestNPCHolder.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "game/quests/map/QuestMarkableScript.h"
#include "game/quests/people/NPCQuestScript.h"
#include "game/quests/story/StoryReferenceManager.h"

namespace pundo {
namespace {

// The town as it is written, not woken, beside the quest chains.
class StoryContent : public ContentTest {
protected:
    template <class T>
    std::vector<Ref<T>> InTown() const {
        std::vector<Ref<T>> found;
        for (const auto& root : town) {
            for (const auto& each : root->GetAllInChildren<T>(Search::WithInactive)) found.push_back(each);
        }
        return found;
    }

    const QuestNPC* Step(std::string_view id) const {
        for (const auto& chain : chains) {
            if (const QuestNPC* step = FindBy(chain->questNPCs, &QuestNPC::QuestID, id)) return step;
        }
        return nullptr;
    }

    Ref<QuestNPCHolder> ChainOf(const BaseStorySceneInstance& story) const {
        const Ref<NPCQuestScript> starter = story.GetInChildren<NPCQuestScript>(Search::WithInactive);
        const auto* found =
            FindIf(chains, [&](const auto& chain) { return chain->First().QuestID == starter->startingQuestID; });
        return found ? *found : nullptr;
    }

    const std::vector<Ref<SceneObject>> town = BuildScene("Town");
    const std::vector<Ref<QuestNPCHolder>> chains = Resources::LoadAll<QuestNPCHolder>("Quests");
};

bool IsOnFromTheStart(Ref<SceneObject> object) {
    return !object || (object->IsActiveSelf() && IsOnFromTheStart(object->Parent()));
}

TEST_F(StoryContent, EveryQuestIdExistsAndEveryMarkerHasItsPoint) {
    ExpectNamesExist("quest", [&](const std::string& id) { return Step(id) != nullptr; });

    std::set<QuestMarkableIDEnum> points;
    for (const auto& point : InTown<QuestMarkableScript>()) points.insert(point->markableIDEnum);
    for (const auto& chain : chains) {
        for (const QuestNPC& step : chain->questNPCs) {
            for (const QuestMarkableContainer& marker : step.markableList) {
                EXPECT_TRUE(marker.sceneLocation != "Town" || points.contains(marker.markableTargetIDEnum))
                    << step.QuestID;
            }
        }
    }
}

TEST_F(StoryContent, EveryScriptIsRegisteredInitialisedAndFollowsItsChain) {
    const auto registered = InTown<StoryReferenceManager>().at(0)->allStorySceneInstance;
    for (const auto& story : InTown<BaseStorySceneInstance>()) {
        SCOPED_TRACE(story->StoryID());
        EXPECT_TRUE(Contains(registered, story));
        EXPECT_TRUE(story->Get<QuestDialogScript>());
        const auto people = story->Object()->GetAllInChildren<NPCQuestScript>(Search::WithInactive);
        ASSERT_TRUE(std::ranges::any_of(people, [&](const auto& npc) {
            return npc->storyID == story->StoryID() && IsOnFromTheStart(npc->Object());
        })) << "nothing initialises it";

        const Ref<QuestNPCHolder> chain = ChainOf(*story);
        ASSERT_TRUE(chain);
        std::vector<std::string> steps, entries;
        for (const QuestNPC& step : chain->questNPCs) steps.push_back(step.QuestID);
        for (const QuestExecutions& entry : story->questExecutions) entries.push_back(entry.questID);
        EXPECT_EQ(entries, steps);
    }
}

TEST_F(StoryContent, AZoneExistsOnlyDuringAStep) {
    for (const auto& story : InTown<BaseStorySceneInstance>()) {
        for (const auto& zone : story->Object()->GetAllInChildren<TriggerEnterRelay>(Search::WithInactive)) {
            const auto holdsZone = [&](const ObjectsDuringQuest& entry) {
                return std::ranges::any_of(entry.objects.objectsToActivate,
                                           [&](const auto& object) { return zone->Object()->IsWithin(*object); });
            };
            EXPECT_TRUE(std::ranges::any_of(story->objectsDuringQuest, holdsZone)) << zone->Path();
        }
    }
}

// A hook adds one to the progress, asks for no room in the bag, and may fire while a screen is open.
TEST_F(StoryContent, TutorialStepsSuitTheirHooks) {
    for (const auto& story : InTown<BaseStorySceneInstance>()) {
        const Ref<QuestNPCHolder> chain = ChainOf(*story);
        if (chain->First().questType != QuestType::Tutorial && story->StoryID() != "Story0") continue;
        for (const QuestNPC& step : chain->questNPCs) {
            SCOPED_TRACE(step.QuestID);
            EXPECT_EQ(step.MaxProgress, 1);
            EXPECT_FALSE(FindBy(step.Rewards(), &RewardData::RewardType, RewardTypeEnum::Item));
            EXPECT_FALSE(story->Get<QuestDialogScript>()->HasEndingCutscene(step.QuestID));
        }
    }
}

}  // namespace
}  // namespace pundo
