#pragma once

#include "game/quests/chapters/StoryScenes.h"

namespace pundo {

class BossNafuton;
class BossPremanCategoryA;
class PlayerSkinItem;

// The main story: three chapters of two parts, one script to a part. Their steps are "Story" + chapter + "-" + step,
// and part 2 of chapter 1 goes on with the numbers of part 1. Their fields are bound in the scene; the operations
// are wired to executions, zones, timelines and dialogues there.

// Chapter 1, steps 1 to 15: the first weeks at the stall.
class StoryCh1SceneInstance : public TimelineStoryScene {
public:
    static void Describe(Type<StoryCh1SceneInstance>& type);

    ObjectsToActivateDeactivate objAfterQ5;
    QuestTimelineContainer timelineQ1, timelineQ2, timelineQ9, timelineQ10, timelineQ11;

protected:
    QuestTimelineContainer* TimelineNamed(std::string_view name) override;
};

// The chapter-complete picture between two fades, the player held meanwhile.
class ChapterCompleteParts {
public:
    Ref<SceneObject> chapterCompleteImage;
    float chapterCompleteDur = 3;  // seconds
    Event<> OnChCompleteFinished;
};

// Chapter 1 from step 16 to 28, which ends it with the chapter-complete picture.
class StoryCh1Pt2SceneInstance : public TimelineStoryScene, public ChapterCompleteParts {
public:
    static void Describe(Type<StoryCh1Pt2SceneInstance>& type);

    void InteractQ19() { StartAndAutoCompleteQuest("Story1-19"); }
    void ShowChapterComplete();

    ObjectsToActivateDeactivate objectsDuringQ16Q20, objectsAfterQ18, objectsDuringQ19Q28, objectsDuringDialogQ26Q27;
    QuestTimelineContainer timelineQ16, timelineQ24, timelineQ25, timelineQ26, timelineQ27;

protected:
    QuestTimelineContainer* TimelineNamed(std::string_view name) override;
    void BeforeTimeline(std::string_view name) override;
};

// Chapter 2 to step 16, with the fight of step 13 against one fire-breather.
class StoryCh2Pt1SceneInstance : public BossFightStoryScene {
public:
    static void Describe(Type<StoryCh2Pt1SceneInstance>& type);

    ObjectsToActivateDeactivate objDuringQ14, objDuringQ16;
    ObjectsToActivateDeactivate objectsDuringBossFightQ13;
    Ref<BossNafuton> bossQ13;
    Ref<SceneObject> playerBossFightQ13Pos, bossBossFightQ13Pos, bossFightQ13Stuff, trashAreaBossFightQ13;
    Event<> OnBossQ13Dies;
    QuestTimelineContainer timelineQ4, timelineQ6, timelineQ8, timelineQ11, timelineQ12, timelineQ13, timelineQ15;

protected:
    QuestTimelineContainer* TimelineNamed(std::string_view name) override;
    void BeforeTimeline(std::string_view name) override;
    void BeforeTimelineFinished(std::string_view name) override;
    Parts FightParts() override;
    std::vector<std::string_view> FightSteps() const override { return {"Story2-11", "Story2-12", "Story2-13"}; }
};

// Chapter 2 from step 17 to 37, with the grave and the fight of step 34 against two fire-breathers at once.
class StoryCh2Pt2SceneInstance : public BossFightStoryScene {
public:
    static void Describe(Type<StoryCh2Pt2SceneInstance>& type);

    ObjectsToActivateDeactivate objDuringQ20Q23, objKuburan, objAfterQ22, objAfterQ24, objDuringQ31Q32;
    ObjectsToActivateDeactivate objectsDuringBossFightQ34;
    Ref<BossNafuton> bossQ34, boss2Q34;
    Ref<SceneObject> playerBossFightQ34Pos, bossBossFightQ34Pos, boss2BossFightQ34Pos, bossFightQ34Stuff,
        trashAreaBossFightQ34;
    Event<> OnBossQ34Dies;
    QuestTimelineContainer timelineQ25, timelineQ28, timelineQ30, timelineQ32, timelineQ33, timelineQ34, timelineQ35,
        timelineQ36, timelineQ37;

protected:
    QuestTimelineContainer* TimelineNamed(std::string_view name) override;
    void BeforeTimeline(std::string_view name) override;
    void BeforeTimelineFinished(std::string_view name) override;
    Parts FightParts() override;
    std::vector<std::string_view> FightSteps() const override { return {"Story2-32", "Story2-33", "Story2-34"}; }
};

// Chapter 3 to step 12.
class StoryCh3Pt1SceneInstance : public TimelineStoryScene {
public:
    static void Describe(Type<StoryCh3Pt1SceneInstance>& type);

    ObjectsToActivateDeactivate objDuringQ4Q7, objAfterQ7, objDuringQ10Q12, objDuringQ11Q12;
    QuestTimelineContainer timelineQ10, timelineQ11, timelineQ12;

protected:
    QuestTimelineContainer* TimelineNamed(std::string_view name) override;
};

// Chapter 3 from step 13, where two places let in only a player in the right costume.
class StoryCh3Pt2SceneInstance : public TimelineStoryScene {
public:
    static void Describe(Type<StoryCh3Pt2SceneInstance>& type);

    // The step completes in that costume; in another the player is told so and may come back.
    void CostumeCheck(const std::string& questID);

    Ref<PlayerSkinItem> playerSkinToCheck;
    ObjectsToActivateDeactivate objectsDuringDialogQ13, objectsDuringQ19QQ22, objectsDuringQ23Q24, objectsAfterQ22;
    QuestTimelineContainer timelineQ15, timelineQ17, timelineQ18, timelineQ23, timelineQ24;

protected:
    QuestTimelineContainer* TimelineNamed(std::string_view name) override;
};

// The pattern of a chapter in small: a bare timeline, a fight and the chapter-complete picture. It claims no step of
// the chapters; its chain is its own.
class ContohQuestSceneInstance : public BossFightStoryScene, public ChapterCompleteParts {
public:
    static void Describe(Type<ContohQuestSceneInstance>& type);

    // Without a skip button: the fade, the template, and on its end signal the fade back.
    void StartTimelineQ15();
    void TimelineQ15Finished();
    void ShowChapterComplete();

    Ref<SceneObject> timelineQ15;
    Event<> OnQ15CutsceneFinished;
    ObjectsToActivateDeactivate objectsDuringBossFightQ16;
    Ref<BossPremanCategoryA> bossQ16;
    Ref<SceneObject> playerBossFightQ16Pos, bossBossFightQ16Pos, bossFightQ16Stuff, trashAreaBossFightQ16;
    Event<> OnBossQ16Dies;
    std::string fightStep = "contoh-1";  // completed when the boss dies

protected:
    QuestTimelineContainer* TimelineNamed(std::string_view) override { return nullptr; }
    Parts FightParts() override;
    FightStaging Staging() const override { return FightStaging::Example; }
    std::vector<std::string_view> FightSteps() const override { return {fightStep}; }

private:
    Ref<SceneObject> currentActiveTimeline;
};

}  // namespace pundo
