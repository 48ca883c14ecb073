#pragma once

#include "game/quests/chapters/StoryScenes.h"

namespace pundo {

class BossKeriting;
class BossVrendel;
class SkillData;

// A side quest that ends by bringing one staff member to the business.
class StaffSideQuestScene : public TimelineStoryScene {
public:
    // For the last step's execution: the member can be hired from then on, whatever the rank.
    void UnlockStaff();

protected:
    virtual std::string_view StaffID() const = 0;
    QuestTimelineContainer* TimelineNamed(std::string_view) override { return nullptr; }
};

// A cutscene from a bare template, without a skip button: fades in and out, and raises its event after the end. The
// template is made when the cutscene first plays.
class BareTimeline {
public:
    void Start(BaseStorySceneInstance& story, const TemplateOnDemand& prefab, Callback<> onFinished,
               Callback<> atBlack = {});
    void Finish(BaseStorySceneInstance& story, Event<>& finished);

private:
    Ref<SceneObject> instance;
};

// The drinks stall's keeper, who starts the drink staff.
class SideQuestTERUKSceneInstance : public StaffSideQuestScene {
public:
    static void Describe(Type<SideQuestTERUKSceneInstance>& type);

    void StartTimelineQ2() { bare.Start(*this, timelineQ2, {this, &SideQuestTERUKSceneInstance::TimelineQ2Finished}); }
    void TimelineQ2Finished() { bare.Finish(*this, onTimelineQ2Finished); }
    void StartTimelineQ9() { bare.Start(*this, timelineQ9, {this, &SideQuestTERUKSceneInstance::TimelineQ9Finished}); }
    void TimelineQ9Finished() { bare.Finish(*this, onTimelineQ9Finished); }
    // Only that face shows; one outside the list hides them all.
    void SetExpression(int expression);

    std::vector<Ref<SceneObject>> terukExpression;
    TemplateOnDemand timelineQ2;
    Event<> onTimelineQ2Finished;
    TemplateOnDemand timelineQ9;
    Event<> onTimelineQ9Finished;

protected:
    std::string_view StaffID() const override { return "drink-staff"; }

private:
    BareTimeline bare;
};

// The street musician.
class SideQuestMivoSceneInstance : public StaffSideQuestScene {
public:
    static void Describe(Type<SideQuestMivoSceneInstance>& type);

    void StartTimelineQ1();
    void TimelineQ1Finished() { bare.Finish(*this, OnQ1CutsceneFinished); }

    TemplateOnDemand timelineQ1;
    Event<> OnQ1CutsceneFinished;
    ObjectsToActivateDeactivate objectsAfterTimelineQ1Starts, objectsAfterTimelineQ1Ends;

protected:
    std::string_view StaffID() const override { return "pengamen"; }

private:
    BareTimeline bare;
};

// The cleaner.
class SideQuestWustaSceneInstance : public StaffSideQuestScene {
public:
    static void Describe(Type<SideQuestWustaSceneInstance>& type);

    ObjectsToActivateDeactivate objDuringQ5Q6;
    QuestTimelineContainer timelineQ1, timelineQ8;

protected:
    std::string_view StaffID() const override { return "cleaner-staff"; }
    QuestTimelineContainer* TimelineNamed(std::string_view name) override;
};

// The server.
class SideQuestVanekSceneInstance : public StaffSideQuestScene {
public:
    static void Describe(Type<SideQuestVanekSceneInstance>& type);

protected:
    std::string_view StaffID() const override { return "server-staff"; }
};

// The cook.
class SideQuestPelkSceneInstance : public StaffSideQuestScene {
public:
    static void Describe(Type<SideQuestPelkSceneInstance>& type);

    QuestTimelineContainer timelineQ5, timelineQ7;

protected:
    std::string_view StaffID() const override { return "cook-staff"; }
    QuestTimelineContainer* TimelineNamed(std::string_view name) override;
};

// The cashier.
class SideQuestZokeSceneInstance : public StaffSideQuestScene {
public:
    static void Describe(Type<SideQuestZokeSceneInstance>& type);

protected:
    std::string_view StaffID() const override { return "cashier-staff"; }
};

// The flag quest of independence day: two eating contests, the flag, and a fight with the curly-haired boss.
class SideQuestBenderaMerahPutih : public BossFightStoryScene {
public:
    static void Describe(Type<SideQuestBenderaMerahPutih>& type);

    void InteractBendera8() { StartAndAutoCompleteQuest("bendera-8"); }
    void InteractBendera9() { StartAndAutoCompleteQuest("bendera-9"); }

    QuestTimelineContainer timelineMakanPundo, timelineMakanPundo2, timelineBendera1, timelineBendera2, timelineMenang;
    ObjectsToActivateDeactivate objectsDuringBossFightBendera;
    Ref<BossKeriting> bossBendera;
    Ref<SceneObject> playerBossFightBenderaPos, bossBossFightBenderaPos, bossFightBenderaStuff, trashAreaBossFightQ34;
    Event<> OnBossQ34Dies;

protected:
    QuestTimelineContainer* TimelineNamed(std::string_view name) override;
    Parts FightParts() override;
    FightStaging Staging() const override { return FightStaging::Flag; }
    std::vector<std::string_view> FightSteps() const override { return {"bendera-9", "bendera-10", "bendera-11"}; }
};

// The wall that tests the player's skills, and the vanishing boss behind it.
class EasterEggQuestSoloSceneInstance : public BossFightStoryScene {
public:
    static void Describe(Type<EasterEggQuestSoloSceneInstance>& type);

    void InteractTrigger();
    // The wall's cutscene is over: every listed skill bought begins the quest; else the player is told and may
    // try again.
    void OnTimelineQ1Finished();
    // For a persistent execution, since the baton's strength is not saved.
    void SetPentunganBuff();
    void SetObjDuringBossFightQ3(bool active) { objectsDuringBossFightQ3.ActivateDeactivateObjects(active); }

    std::vector<Ref<SkillData>> skillsToCheck;
    Ref<SceneObject> triggerQ1;
    QuestTimelineContainer timelineQ1, timelineQ2, timelineQ4;
    ObjectsToActivateDeactivate objectsDuringBossFightQ3;
    Ref<BossVrendel> bossQ3;
    Ref<SceneObject> playerBossFightQ3Pos, bossBossFightQ3Pos, bossFightQ3Stuff, trashAreaBossFightQ3;
    Event<> OnBossQ3Dies;

protected:
    QuestTimelineContainer* TimelineNamed(std::string_view name) override;
    Parts FightParts() override;
    FightStaging Staging() const override { return FightStaging::EasterEgg; }
    std::vector<std::string_view> FightSteps() const override {
        return {"tembok-solo-1", "tembok-solo-2", "tembok-solo-3"};
    }
};

}  // namespace pundo
