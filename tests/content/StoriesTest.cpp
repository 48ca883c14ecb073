#include <fmt/format.h>

#include <map>
#include <set>

#include "content/ContentTest.h"
#include "engine/animation/Timeline.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeInfo.h"
#include "engine/scene/SceneLoader.h"
#include "game/combat/bosses/BossNafuton.h"
#include "game/combat/bosses/BossVrendel.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/framework/components/EventRelays.h"
#include "game/framework/localisation/LanguageLibraryManager.h"
#include "game/progression/skills/SkillData.h"
#include "game/quests/chapters/SideQuestScenes.h"
#include "game/quests/chapters/StoryChapters.h"
#include "game/quests/core/QuestNPCHolder.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "game/quests/executions/ExecutionKinds.h"
#include "game/quests/map/QuestMarkableScript.h"
#include "game/quests/people/NPCControllerScript.h"
#include "game/quests/people/NPCQuestScript.h"
#include "game/quests/people/NPCQuestUtility.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/quests/story/TimelineSignalScript.h"
#include "game/quests/triggers/QuestTriggers.h"
#include "game/staff/StaffManager.h"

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

// Calls f on every execution of the list, and on those that run inside it.
void ForEachExecution(const QuestExecutionList& list, const std::function<void(const BaseQuestExecution&)>& f) {
    for (const auto& each : list) {
        if (!each) continue;
        f(*each);
        if (const auto* branch = dynamic_cast<const HaventStartedOrOnGoingExecution*>(each.get())) {
            ForEachExecution(branch->haventStartedExecution, f);
            ForEachExecution(branch->onGoingExecution, f);
        } else if (const auto* gate = dynamic_cast<const ChainOpenExecution*>(each.get())) {
            ForEachExecution(gate->openExecution, f);
            ForEachExecution(gate->closedExecution, f);
        } else if (const auto* walk = dynamic_cast<const NPCMoveExecution*>(each.get())) {
            ForEachExecution(walk->onNPCArrivedExecution, f);
        }
    }
}

void ForEachExecution(const QuestExecutions& entry, const std::function<void(const BaseQuestExecution&)>& f) {
    for (const QuestExecutionList* list :
         {&entry.levelNotMetExecution, &entry.initializeQuest, &entry.startQuest, &entry.finishQuest,
          &entry.onDayStartExecution, &entry.onNightStartExecution, &entry.persistentAfterFinishExecution}) {
        ForEachExecution(*list, f);
    }
}

// Whether the list calls the operation of that name, by a generic event.
bool Calls(const QuestExecutionList& list, std::string_view operation) {
    bool calls = false;
    ForEachExecution(list, [&](const BaseQuestExecution& execution) {
        if (const auto* event = dynamic_cast<const GenericEventExecution*>(&execution)) {
            for (const WiredCall& call : event->genericEvent.wired) {
                calls |= call.operation && call.operation->name == operation;
            }
        }
    });
    return calls;
}

// Whether the list shows, by a walk or a teleport, a character who offers the steps of that story.
bool BringsOutACharacter(const QuestExecutionList& list, std::string_view storyID) {
    bool brings = false;
    const auto offersTheStory = [&](Ref<SceneObject> object) {
        const auto npc = object ? object->GetInChildren<NPCQuestScript>(Search::WithInactive) : nullptr;
        return npc && npc->storyID == storyID;
    };
    ForEachExecution(list, [&](const BaseQuestExecution& execution) {
        if (const auto* walk = dynamic_cast<const NPCMoveExecution*>(&execution)) {
            brings |= walk->npc && offersTheStory(walk->npc->Object());
        } else if (const auto* teleport = dynamic_cast<const TeleportGameObjectExecution*>(&execution)) {
            brings |= offersTheStory(teleport->objectTeleported);
        }
    });
    return brings;
}

// What a step puts into the bag: its item rewards and the items its executions add there.
int ItemsGiven(const QuestNPC& step, const QuestExecutions* entry) {
    int items = 0;
    for (const RewardData& reward : step.Rewards()) {
        if (reward.RewardType == RewardTypeEnum::Item) items += std::max(1, static_cast<int>(reward.RewardAmount));
    }
    if (!entry) return items;
    ForEachExecution(*entry, [&](const BaseQuestExecution& execution) {
        if (const auto* give = dynamic_cast<const AddRemoveItemExecution*>(&execution)) {
            for (const ItemToAddRemove& item : give->itemsToAdd) {
                if (item.addItemTo == AddItemToEnum::Bag) items += item.amount;
            }
        }
    });
    return items;
}

// The most free slots that the talk is told to ask for, by these executions.
int SlotsAskedOfTheTalk(const QuestExecutions* entry) {
    int asked = 0;
    if (!entry) return asked;
    ForEachExecution(*entry, [&](const BaseQuestExecution& execution) {
        const auto* event = dynamic_cast<const GenericEventExecution*>(&execution);
        if (!event) return;
        for (const WiredCall& call : event->genericEvent.wired) {
            if (call.operation && call.operation->name == "SetEmptyInventorySlotRequired" && call.constant) {
                asked = std::max(asked, *static_cast<const int*>(call.constant.get()));
            }
        }
    });
    return asked;
}

// The steps of a chain, written as a story tells them, that put items into the bag without asking for the room
// first: neither the talk (told by the step's executions or the one before's, or as written for the first step) nor
// a trigger that lives during the step asks for as many free slots.
std::vector<std::string> StepsGivingItemsUnasked(const std::vector<QuestNPC>& steps,
                                                 const std::vector<QuestExecutions>& entries,
                                                 const std::vector<ObjectsDuringQuest>& objectsDuringQuest,
                                                 int talkAsksFirst) {
    std::vector<std::string> unasked;
    for (size_t i = 0; i < steps.size(); ++i) {
        const QuestNPC& step = steps[i];
        const QuestExecutions* entry = FindBy(entries, &QuestExecutions::questID, step.QuestID);
        const int items = ItemsGiven(step, entry);
        if (items == 0) continue;

        int asked = i == 0 ? talkAsksFirst : 0;
        asked = std::max(asked, SlotsAskedOfTheTalk(entry));
        if (i > 0)
            asked =
                std::max(asked, SlotsAskedOfTheTalk(FindBy(entries, &QuestExecutions::questID, steps[i - 1].QuestID)));
        for (const ObjectsDuringQuest& during : objectsDuringQuest) {
            if (during.questID != step.QuestID) continue;
            for (const auto& object : during.objects.objectsToActivate) {
                if (!object) continue;
                for (const auto& trigger : object->GetAllInChildren<OnTriggerEnterEventQuest>(Search::WithInactive)) {
                    asked = std::max(asked, trigger->needEmptyInventorySlot);
                }
            }
        }
        if (asked < items) unasked.push_back(step.QuestID);
    }
    return unasked;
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

// A character that a story brings out into the town keeps to its own poses: one that drew them from the shared chance
// would change what the rest of that day draws. The first day's and the lessons' people, out from the first morning,
// are part of the days as they have always been drawn.
TEST_F(StoryContent, EveryStoryCharacterKeepsToItsOwnPoses) {
    int people = 0;
    for (const auto& story : InTown<BaseStorySceneInstance>()) {
        const Ref<QuestNPCHolder> chain = ChainOf(*story);
        if (story->StoryID() == "Story0" || (chain && chain->First().questType == QuestType::Tutorial)) continue;
        for (const auto& npc : story->Object()->GetAllInChildren<NPCQuestScript>(Search::WithInactive)) {
            const auto poses = npc->Get<NPCAnimatorControllerScript>();
            if (!poses) continue;
            ++people;
            EXPECT_TRUE(poses->KeepsToItsOwnPoses()) << npc->Object()->Path();
        }
    }
    EXPECT_GE(people, 30);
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

// The steps that the chapters' code completes at a zone or an interaction, as a hook does.
constexpr std::string_view kHookSteps[] = {
    "Story1-19", "Story2-11", "Story2-15", "Story2-25", "Story2-27", "Story2-30", "Story2-32", "Story3-10",
    "Story3-11", "Story3-13", "Story3-17", "Story3-23", "Story3-26", "bendera-8", "bendera-9", "tembok-solo-1"};

// The steps whose id the wiring of the executions hands to a completing hook.
std::set<std::string> StepsCompletedByWiring(const std::vector<QuestExecutions>& entries) {
    std::set<std::string> steps;
    for (const QuestExecutions& entry : entries) {
        ForEachExecution(entry, [&](const BaseQuestExecution& execution) {
            const auto* event = dynamic_cast<const GenericEventExecution*>(&execution);
            if (!event) return;
            for (const WiredCall& call : event->genericEvent.wired) {
                if (call.operation && call.constant &&
                    (call.operation->name == "StartAndAutoCompleteQuest" ||
                     call.operation->name == "AutoCompleteQuest"))
                    steps.insert(*static_cast<const std::string*>(call.constant.get()));
            }
        });
    }
    return steps;
}

// The story opens by rank and day alone, a hook adds one, and every step is named and told.
TEST_F(StoryContent, StoryStepsOpenWithoutALevelAndHooksTakeOne) {
    for (const auto& story : InTown<BaseStorySceneInstance>()) {
        const Ref<QuestNPCHolder> chain = ChainOf(*story);
        std::set<std::string> hooks = StepsCompletedByWiring(story->questExecutions);
        hooks.insert(std::begin(kHookSteps), std::end(kHookSteps));
        for (const QuestNPC& step : chain->questNPCs) {
            SCOPED_TRACE(step.QuestID);
            EXPECT_LE(step.minLevelRequirement, 1);
            if (hooks.contains(step.QuestID)) {
                EXPECT_EQ(step.MaxProgress, 1);
            }
        }
    }
}

// The story's start hides its characters: a step that is a talk brings its character out when the game is loaded at
// that step, and, in play, already at the step before.
TEST_F(StoryContent, ACharacterIsOutForEveryTalk) {
    int talks = 0;
    for (const auto& story : InTown<BaseStorySceneInstance>()) {
        const auto& entries = story->questExecutions;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!Calls(entries[i].startQuest, "AutoCompleteQuest")) continue;
            SCOPED_TRACE(entries[i].questID);
            ++talks;
            EXPECT_TRUE(BringsOutACharacter(entries[i].initializeQuest, story->StoryID())) << "on load";
            if (i == 0) continue;
            const QuestExecutions& before = entries[i - 1];
            EXPECT_TRUE(BringsOutACharacter(before.initializeQuest, story->StoryID()) ||
                        BringsOutACharacter(before.startQuest, story->StoryID()) ||
                        BringsOutACharacter(before.finishQuest, story->StoryID()))
                << "in play";
        }
    }
    EXPECT_GE(talks, 3);
}

// The story's chains, their steps and their journal lines are named in the text table, which has them in three
// languages. A chain's title is its own name unless it is given one.
TEST_F(StoryContent, EveryChainAndStepOfTheStoryHasItsTexts) {
    for (const auto& story : InTown<BaseStorySceneInstance>()) {
        const Ref<QuestNPCHolder> chain = ChainOf(*story);
        SCOPED_TRACE(story->StoryID());
        for (const std::string& id : {chain->questChainStringID, chain->questChainDescStringID}) {
            EXPECT_TRUE(LanguageLibraryManager::ContainKey(id)) << "the chain's text '" << id << "'";
        }
        for (const QuestNPC& step : chain->questNPCs) {
            for (const std::string& id : {step.questNameStringID, step.questDescStringID}) {
                EXPECT_TRUE(!id.empty() && LanguageLibraryManager::ContainKey(id))
                    << step.QuestID << ": '" << id << "'";
            }
        }
    }
}

// Everyone who speaks in the story's talks is shown in the dialogue box by name and portrait.
TEST_F(StoryContent, EverySpeakerOfTheStoryHasANameAndAPortrait) {
    std::set<std::string> speakers;
    for (const auto& story : InTown<BaseStorySceneInstance>()) {
        const auto& talks = *story->Get<QuestDialogScript>();
        for (const auto* cutscenes : {&talks.startingQuestMultiNPCCutscenes, &talks.finishQuestMultiNPCCutscenes}) {
            for (const MultiNPCCutsceneStuff& cutscene : *cutscenes) {
                for (const MultiNPCCutsceneDialogue& line : cutscene.dialogues) {
                    const Ref<NPCIconData>& speaker = line.dialogueData.NPCData;
                    if (!speaker) continue;
                    speakers.insert(speaker->nameStringID);
                    EXPECT_TRUE(speaker->iconNPC) << story->StoryID() << " " << cutscene.questID << ": "
                                                  << speaker->nameStringID << " has no portrait";
                    EXPECT_TRUE(LanguageLibraryManager::ContainKey(speaker->nameStringID)) << speaker->nameStringID;
                }
            }
        }
    }
    EXPECT_GE(speakers.size(), 10u);
}

// A timeline field of a story script, by the name its operations take ("Q12" of timelineQ12).
struct StoryTimeline {
    std::string name;
    const QuestTimelineContainer* container;
};

std::vector<StoryTimeline> TimelinesOf(const BaseStorySceneInstance& story) {
    std::vector<StoryTimeline> timelines;
    const TypeInfo* type = TypeRegistry::Find(typeid(story));
    const TypeInfo* container = TypeRegistry::Find(typeid(QuestTimelineContainer));
    const void* self = dynamic_cast<const void*>(&story);
    for (const FieldInfo& field : type->fields) {
        if (field.type->kind != ValueType::Kind::Record || &field.type->record() != container) continue;
        timelines.push_back({field.name.substr(std::string_view("timeline").size()),
                             static_cast<const QuestTimelineContainer*>(field.In(self))});
    }
    return timelines;
}

// The signal that ends a story's timeline of that name: "TimelineCh1Q1Finished" for timelineQ1 of chapter 1.
std::string EndSignalOf(const BaseStorySceneInstance& story, const std::string& timeline) {
    static const std::map<std::string, std::string, std::less<>> kStories = {
        {"StoryCh1SceneInstance", "Ch1"},         {"StoryCh1Pt2SceneInstance", "Ch1"},
        {"StoryCh2Pt1SceneInstance", "Ch2"},      {"StoryCh2Pt2SceneInstance", "Ch2"},
        {"StoryCh3Pt1SceneInstance", "Ch3"},      {"StoryCh3Pt2SceneInstance", "Ch3"},
        {"SideQuestPelkSceneInstance", "Pelk"},   {"SideQuestWustaSceneInstance", "Wusta"},
        {"SideQuestBenderaMerahPutih", "Bendera"}};
    // Where a signal's name is not the timeline's own.
    static const std::map<std::string, std::string, std::less<>> kOdd = {
        {"PelkQ5", "TimelinePelkQ6Finished"},
        {"EasterEggQuestSoloSceneInstance Q1", "TimelineOsloSkilCheckFinished"},
        {"EasterEggQuestSoloSceneInstance Q2", "TimelineOsloStartBoss"},
        {"EasterEggQuestSoloSceneInstance Q4", "TimelineOsloEndBoss"}};
    const std::string type = TypeRegistry::Find(typeid(story))->name;
    const auto known = kStories.find(type);
    // The flag quest's own names already say so: timelineBendera1 ends in TimelineBendera1Finished.
    const bool named = known != kStories.end() && timeline.starts_with(known->second);
    const std::string own = known == kStories.end() ? type + " " + timeline
                            : named                 ? timeline
                                                    : known->second + timeline;
    if (const auto odd = kOdd.find(own); odd != kOdd.end()) return odd->second;
    return known == kStories.end() ? "" : "Timeline" + own + "Finished";
}

// Whether the template is a timeline whose last event is the signal, on its own signal script. "" takes any signal.
::testing::AssertionResult EndsInItsSignal(const Ref<SceneObject>& root, const std::string& signal) {
    const Ref<Timeline> timeline = root ? root->Get<Timeline>() : nullptr;
    if (!timeline) return ::testing::AssertionFailure() << "it has no timeline";
    if (!root->Get<TimelineSignalScript>()) return ::testing::AssertionFailure() << "it has no signal script";
    const FieldInfo* field = TypeRegistry::Find(typeid(Timeline))->FindField("signals");
    const auto& signals =
        *static_cast<const OrderedMap<float, Event<>>*>(field->In(dynamic_cast<const void*>(timeline.Get())));
    const auto last = std::ranges::max_element(signals, {}, [](const auto& entry) { return entry.first; });
    if (last == signals.end()) return ::testing::AssertionFailure() << "it has no signal";
    if (last->first < timeline->Duration()) {
        return ::testing::AssertionFailure()
               << "it goes on for " << timeline->Duration() - last->first << " s after its last signal";
    }
    for (const WiredCall& call : last->second.wired) {
        if (call.operation &&
            (signal.empty() ? call.operation->name.ends_with("Finished") : call.operation->name == signal))
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "its last signal is not " << (signal.empty() ? "a finish" : signal);
}

// Each timeline of a story is a template that ends in the signal that finishes that timeline of that script; an
// empty one would only skip its cutscene.
TEST_F(StoryContent, EveryTimelineEndsInItsSignal) {
    int timelines = 0;
    for (const auto& story : InTown<BaseStorySceneInstance>()) {
        for (const StoryTimeline& timeline : TimelinesOf(*story)) {
            SCOPED_TRACE(story->StoryID() + " timeline" + timeline.name);
            ++timelines;
            const Ref<SceneObject> film = timeline.container->timelinePrefab.Get();
            EXPECT_TRUE(film) << "no template";
            if (film) {
                EXPECT_TRUE(EndsInItsSignal(film, EndSignalOf(*story, timeline.name)));
            }
        }
    }
    EXPECT_GE(timelines, 10);
}

// Whether a boss's death is wired to its story's death operation.
template <class Boss>
::testing::AssertionResult DeathReaches(const Ref<Boss>& boss, std::string_view dies) {
    if (!boss) return ::testing::AssertionFailure() << "no boss";
    for (const WiredCall& call : boss->onDead.wired) {
        if (call.target && call.operation && call.operation->name == dies) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "its death does not call " << dies;
}

// A boss fight of a story: every boss's death reaches the story, the story's event after the death starts what
// follows (or the screen stays black), and a game loaded at the fight step stages the fight's first step again.
TEST_F(StoryContent, EveryBossFightIsWiredToItsStory) {
    struct Fight {
        const BaseStorySceneInstance* story;
        std::vector<::testing::AssertionResult> deaths;
        const Event<>* afterDeath;
        std::string_view step, initialize;
    };
    std::vector<Fight> fights;
    for (const auto& story : InTown<BaseStorySceneInstance>()) {
        if (const auto* ch2 = dynamic_cast<const StoryCh2Pt1SceneInstance*>(story.Get())) {
            fights.push_back(
                {ch2, {DeathReaches(ch2->bossQ13, "BossQ13Dies")}, &ch2->OnBossQ13Dies, "Story2-13", "InitializeQ13"});
        } else if (const auto* pt2 = dynamic_cast<const StoryCh2Pt2SceneInstance*>(story.Get())) {
            fights.push_back({pt2,
                              {DeathReaches(pt2->bossQ34, "BossQ34Dies"), DeathReaches(pt2->boss2Q34, "BossQ34Dies")},
                              &pt2->OnBossQ34Dies,
                              "Story2-34",
                              "InitializeQ34"});
        } else if (const auto* flag = dynamic_cast<const SideQuestBenderaMerahPutih*>(story.Get())) {
            fights.push_back({flag,
                              {DeathReaches(flag->bossBendera, "BossBenderaDies")},
                              &flag->OnBossQ34Dies,
                              "bendera-11",
                              "InitializeBenderaQuest"});
        } else if (const auto* wall = dynamic_cast<const EasterEggQuestSoloSceneInstance*>(story.Get())) {
            fights.push_back({wall,
                              {DeathReaches(wall->bossQ3, "BossQ3Dies")},
                              &wall->OnBossQ3Dies,
                              "tembok-solo-3",
                              "InitializeQ3"});
        }
    }
    EXPECT_EQ(fights.size(), 4u);
    for (const Fight& fight : fights) {
        SCOPED_TRACE(fight.story->StoryID());
        for (const auto& death : fight.deaths) EXPECT_TRUE(death);
        EXPECT_FALSE(fight.afterDeath->wired.empty()) << "nothing follows the boss's death";
        for (const WiredCall& call : fight.afterDeath->wired) EXPECT_TRUE(call.target && call.operation);
        const QuestExecutions* entry = FindBy(fight.story->questExecutions, &QuestExecutions::questID, fight.step);
        ASSERT_TRUE(entry) << fight.step;
        EXPECT_TRUE(Calls(entry->initializeQuest, fight.initialize)) << fight.step;
    }
}

// The wall of skills tests the player on every skill there is to buy, so that a skill added later is asked for too.
TEST_F(StoryContent, TheWallOfSkillsAsksForEverySkill) {
    const auto walls = InTown<EasterEggQuestSoloSceneInstance>();
    ASSERT_EQ(walls.size(), 1u);
    std::set<std::string> asked, all;
    for (const auto& skill : walls[0]->skillsToCheck) asked.insert(std::string(EnumName(skill->skillID)));
    for (const auto& skill : Resources::LoadAll<SkillData>("Progression/Skills")) {
        all.insert(std::string(EnumName(skill->skillID)));
    }
    EXPECT_GE(all.size(), 20u);
    EXPECT_EQ(asked, all);
}

// Each staff favour's last step hires its member, and the staff register names that step, so that a game saved
// after it brings the member back. The baton's buff is not saved, so it is given again after the finish.
TEST_F(StoryContent, StaffFavoursEndInTheirHireAndTheBatonKeepsItsBuff) {
    static const std::map<std::string, std::string, std::less<>> kStaffOf = {
        {"SideQuestTERUKSceneInstance", "drink-staff"},   {"SideQuestMivoSceneInstance", "pengamen"},
        {"SideQuestWustaSceneInstance", "cleaner-staff"}, {"SideQuestVanekSceneInstance", "server-staff"},
        {"SideQuestPelkSceneInstance", "cook-staff"},     {"SideQuestZokeSceneInstance", "cashier-staff"}};
    const auto staff = InTown<StaffManager>().at(0);
    int favours = 0;
    for (const auto& story : InTown<BaseStorySceneInstance>()) {
        SCOPED_TRACE(story->StoryID());
        int buffs = 0, keptBuffs = 0;
        for (const QuestExecutions& entry : story->questExecutions) {
            ForEachExecution(entry, [&](const BaseQuestExecution& execution) {
                const auto* event = dynamic_cast<const GenericEventExecution*>(&execution);
                for (const WiredCall& call : event ? event->genericEvent.wired : std::vector<WiredCall>{}) {
                    buffs += call.operation && call.operation->name == "SetPentunganBuff";
                }
            });
            keptBuffs += Calls(entry.persistentAfterFinishExecution, "SetPentunganBuff");
        }
        EXPECT_TRUE(buffs == 0 || keptBuffs > 0) << "the buff is lost on a restart";

        const auto kind = kStaffOf.find(TypeRegistry::Find(typeid(*story))->name);
        if (kind == kStaffOf.end()) continue;
        ++favours;
        const std::string& last = ChainOf(*story)->questNPCs.back().QuestID;
        const auto* member = FindBy(staff->staffList, &StaffManager::StaffContainer::staffID, kind->second);
        ASSERT_TRUE(member) << kind->second;
        EXPECT_EQ(member->questIDToUnlock, last);
        const QuestExecutions* entry = FindBy(story->questExecutions, &QuestExecutions::questID, last);
        ASSERT_TRUE(entry) << last;
        EXPECT_TRUE(Calls(entry->finishQuest, "UnlockStaff")) << last;
        for (const QuestExecutions& other : story->questExecutions) {
            if (other.questID == last) continue;
            EXPECT_FALSE(Calls(other.startQuest, "UnlockStaff") || Calls(other.finishQuest, "UnlockStaff") ||
                         Calls(other.initializeQuest, "UnlockStaff"))
                << other.questID << " hires before the favour's end";
        }
    }
    EXPECT_EQ(favours, 6);
}

TEST_F(StoryContent, ATalkOrTriggerThatGivesItemsAsksForTheRoom) {
    for (const auto& story : InTown<BaseStorySceneInstance>()) {
        const Ref<QuestNPCHolder> chain = ChainOf(*story);
        int talkAsks = 0;
        for (const auto& talk : story->Object()->GetAllInChildren<OnTriggerEnterNPCQuest>(Search::WithInactive)) {
            talkAsks = std::max(talkAsks, talk->needEmptyInventorySlot);
        }
        EXPECT_THAT(
            StepsGivingItemsUnasked(chain->questNPCs, story->questExecutions, story->objectsDuringQuest, talkAsks),
            testing::IsEmpty())
            << story->StoryID();
    }
}

// The check above on a chain of three talks whose last two give items.
TEST(StoryContentCheck, CatchesATalkThatGivesItemsWithoutAskingForTheRoom) {
    std::vector<QuestNPC> steps(3);
    steps[0].QuestID = "a-1";
    steps[1].QuestID = "a-2";
    steps[1].rewardsMobile.push_back({.RewardType = RewardTypeEnum::Item, .RewardAmount = 2, .RewardID = "mangkok"});
    steps[2].QuestID = "a-3";
    std::vector<QuestExecutions> entries(3);
    for (size_t i = 0; i < entries.size(); ++i) entries[i].questID = steps[i].QuestID;
    auto give = std::make_shared<AddRemoveItemExecution>();
    give->itemsToAdd.push_back({.itemID = "mangkok", .amount = 1});
    entries[2].startQuest.push_back(give);
    EXPECT_THAT(StepsGivingItemsUnasked(steps, entries, {}, 0), testing::ElementsAre("a-2", "a-3"));

    // The first talk asks for one slot, the second for two: only the first falls short.
    const OperationInfo* ask =
        TypeRegistry::Find(typeid(NPCQuestUtility))->FindOperation("SetEmptyInventorySlotRequired");
    ASSERT_TRUE(ask);
    const auto asking = [&](int slots) {
        auto event = std::make_shared<GenericEventExecution>();
        event->genericEvent.wired.push_back({.operation = ask, .constant = std::make_shared<int>(slots)});
        return event;
    };
    entries[1].startQuest.push_back(asking(1));
    entries[2].initializeQuest.push_back(asking(2));
    EXPECT_THAT(StepsGivingItemsUnasked(steps, entries, {}, 0), testing::ElementsAre("a-2"));
    entries[0].finishQuest.push_back(asking(2));
    EXPECT_THAT(StepsGivingItemsUnasked(steps, entries, {}, 0), testing::IsEmpty());
}

// The signal check on small timelines: one that ends in its signal, one that goes on after it, one with another's.
TEST_F(ContentTest, TheSignalCheckCatchesATimelineThatDoesNotEndInItsOwn) {
    const auto build = [this](std::string_view signals) {
        return Build(fmt::format(R"(
          name: Cut
          TimelineSignalScript: {{}}
          Timeline: {{tracks: {{Box.active: {{0: false, 2: true}}}}, signals: {{{}}}}}
          children: [{{name: Box}}])",
                                 signals));
    };
    EXPECT_TRUE(EndsInItsSignal(build("3: TimelineSignalScript.TimelineCh1Q1Finished"), "TimelineCh1Q1Finished"));
    EXPECT_FALSE(EndsInItsSignal(build("1: TimelineSignalScript.TimelineCh1Q1Finished"), "TimelineCh1Q1Finished"));
    EXPECT_FALSE(EndsInItsSignal(build("3: TimelineSignalScript.TimelineCh1Q2Finished"), "TimelineCh1Q1Finished"));
    EXPECT_FALSE(EndsInItsSignal(build(""), ""));
}

}  // namespace
}  // namespace pundo
