#pragma once

#include <utility>

#include "game/quests/story/BaseStorySceneInstance.h"

namespace pundo {

class EnemyBaseClass;

// A story whose timelines are fields of its own, each with a start and a finishing operation under its name.
class TimelineStoryScene : public BaseStorySceneInstance {
public:
    // "Q12": the field timelineQ12, StartTimelineQ12 and TimelineQ12Finished. Unknown names do nothing.
    void StartTimelineOf(std::string_view name);
    void TimelineFinishedOf(std::string_view name);

protected:
    virtual QuestTimelineContainer* TimelineNamed(std::string_view name) = 0;
    // For the music of fights and sad scenes.
    virtual void BeforeTimeline(std::string_view) {}
    virtual void BeforeTimelineFinished(std::string_view) {}

    // Pauses the radio when it plays and puts on the theme; EndTheme stops it and brings the radio back.
    static void PlayTheme(std::string_view theme);
    static void EndTheme();
};

template <class Self>
struct NamedTimeline {
    std::string_view name;
    QuestTimelineContainer Self::*field;
};

template <class Self, std::size_t n>
QuestTimelineContainer* FindTimeline(const NamedTimeline<Self> (&table)[n], Self& story, std::string_view name) {
    for (const NamedTimeline<Self>& timeline : table) {
        if (timeline.name == name) return &(story.*timeline.field);
    }
    return nullptr;
}

// Each field with its two operations; the chapters' are StartTimelineQ12 and TimelineQ12Finished, other stories'
// lose the "Start" and "Q" (TimelineMenang, TimelineMenangFinished).
template <class Self, const auto& table, bool chapterNames = true>
void DescribeTimelines(Type<Self>& type) {
    [&]<std::size_t... i>(std::index_sequence<i...>) {
        const auto one = [&]<std::size_t at>(std::integral_constant<std::size_t, at>) {
            const std::string name(table[at].name);
            type.Field(("timeline" + name).c_str(), table[at].field);
            type.Operation(((chapterNames ? "StartTimeline" : "Timeline") + name).c_str(),
                           [](Self& story) { story.StartTimelineOf(table[at].name); });
            type.Operation(("Timeline" + name + "Finished").c_str(),
                           [](Self& story) { story.TimelineFinishedOf(table[at].name); });
        };
        (one(std::integral_constant<std::size_t, i>()), ...);
    }
    (std::make_index_sequence<std::size(table)>());
}

// How the members of the family of boss fights differ from the chapters'.
enum class FightStaging { Chapter, Example, EasterEgg, Flag };

// A story with one step that is a boss fight in an arena: the player is moved in with full health, the fight's HUD
// comes up, a knock-out sends the chain back to the fight's first step, and the boss's death fades to black for the
// cutscene that its event starts.
class BossFightStoryScene : public TimelineStoryScene {
public:
    void StartBossFight(bool isFade);
    void BossFight();
    void BossDies();
    void BossFightPlayerDies();
    // For the fight step's initializeQuest: a game saved or left mid-fight goes back to the fight's first step.
    void InitializeFight();

    int BossDiesCount() const { return bossDiesCount; }

protected:
    struct Parts {
        ObjectsToActivateDeactivate* arena = nullptr;
        std::vector<std::pair<Ref<EnemyBaseClass>, Ref<SceneObject>>> bosses;  // with where each stands at the start
        Ref<SceneObject> playerStart;
        Ref<SceneObject> stuff;
        Ref<SceneObject> trashArea;
        Event<>* onBossDies = nullptr;
    };

    virtual Parts FightParts() = 0;
    virtual FightStaging Staging() const { return FightStaging::Chapter; }
    // Reset on a knock-out, in order; the story starts again at the first.
    virtual std::vector<std::string_view> FightSteps() const = 0;

    template <class Self>
    static void DescribeFight(Type<Self>& type, const char* start, const char* fight, const char* dies,
                              const char* initialize);

    int bossDiesCount = 0;  // bosses fallen

private:
    void ResetFightSteps();
};

template <class Self>
void BossFightStoryScene::DescribeFight(Type<Self>& type, const char* start, const char* fight, const char* dies,
                                        const char* initialize) {
    type.Operation(start, [](Self& story, bool isFade) { story.StartBossFight(isFade); });
    type.Operation(fight, [](Self& story) { story.BossFight(); });
    type.Operation(dies, [](Self& story) { story.BossDies(); });
    type.Operation(initialize, [](Self& story) { story.InitializeFight(); });
    type.Operation("BossFightPlayerDies", [](Self& story) { story.BossFightPlayerDies(); });
}

}  // namespace pundo
