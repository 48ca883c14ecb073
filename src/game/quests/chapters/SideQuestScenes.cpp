/*
 * Scripts the side quests that unlock staff and two quests with a boss fight. The scenes hand most
 * of their parts to shared code: Describe registers fields and operations by name, a table of
 * timelines serves both registration and lookup, and FightParts gathers the pieces of a fight.
 * BareTimeline plays a film made straight from a prefab: Start hides the world behind a fade and
 * makes the film, and Finish must follow to bring the world back and raise the scene's event.
 */
#include "game/quests/chapters/SideQuestScenes.h"

#include "game/combat/bosses/BossNafuton.h"
#include "game/combat/bosses/BossVrendel.h"
#include "game/framework/GameInputManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/tools/ToolsManager.h"
#include "game/progression/skills/SkillData.h"
#include "game/progression/skills/SkillManager.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/staff/StaffManager.h"

namespace pundo {

namespace {

using Teruk = SideQuestTERUKSceneInstance;
using Mivo = SideQuestMivoSceneInstance;
using Wusta = SideQuestWustaSceneInstance;
using Vanek = SideQuestVanekSceneInstance;
using Pelk = SideQuestPelkSceneInstance;
using Zoke = SideQuestZokeSceneInstance;
using Bendera = SideQuestBenderaMerahPutih;
using Solo = EasterEggQuestSoloSceneInstance;

constexpr float kSettleSeconds = 0.05f;

// One table feeds both DescribeTimelines and TimelineNamed, so a timeline is registered and found
// under the same name.
constexpr NamedTimeline<Wusta> kWusta[] = {{"Q1", &Wusta::timelineQ1}, {"Q8", &Wusta::timelineQ8}};
constexpr NamedTimeline<Pelk> kPelk[] = {{"Q5", &Pelk::timelineQ5}, {"Q7", &Pelk::timelineQ7}};
constexpr NamedTimeline<Bendera> kBendera[] = {{"MakanPundo", &Bendera::timelineMakanPundo},
                                               {"MakanPundo2", &Bendera::timelineMakanPundo2},
                                               {"Bendera1", &Bendera::timelineBendera1},
                                               {"Bendera2", &Bendera::timelineBendera2},
                                               {"Menang", &Bendera::timelineMenang}};
// InteractTrigger starts Q1 by this name, so the two must change together.
constexpr NamedTimeline<Solo> kSolo[] = {
    {"Q1", &Solo::timelineQ1}, {"Q2", &Solo::timelineQ2}, {"Q4", &Solo::timelineQ4}};

// The first two calls take whether things are shown, hence the negation; the input manager takes
// whether a cutscene runs. A call with true needs a later one with false, or the game stays in its
// cutscene state.
void HideWorldForTimeline(bool hidden) {
    StoryReferenceManager::Instance()->SetObjectDuringTimeline(!hidden);
    PlayerScript::Instance()->SetObjectDuringTimeline(!hidden);
    GameInputManager::Instance()->SetIsInTimelineCutscene(hidden);
}

template <class Self>
void DescribeStaffQuest(Type<Self>& type) {
    type.template Base<BaseStorySceneInstance>();
    type.Operation("UnlockStaff", [](Self& story) { story.UnlockStaff(); });
}

}  // namespace

// StaffID comes from the quest at hand, so the staff quests share this body. Without a staff
// manager nothing is unlocked.
void StaffSideQuestScene::UnlockStaff() {
    if (const auto staff = StaffManager::Existing()) staff->UnlockStaff(std::string(StaffID()), true, true);
}

// The order is pause, fade, hide the world, make the film, run atBlack. The lambdas hold this and
// story by address, so both must live until the fade's callback has run. Once a film is made,
// onFinished is not called from here.
void BareTimeline::Start(BaseStorySceneInstance& story, const TemplateOnDemand& prefab, Callback<> onFinished,
                         Callback<> atBlack) {
    // Without a prefab the quest must still move on, so onFinished runs before Start returns, with
    // no fade, no hidden world and no atBlack.
    if (!prefab) {
        onFinished();
        return;
    }
    story.Delay(kSettleSeconds, [this, &story, prefab, onFinished, atBlack] {
        CutsceneFade({&story, [this, &story, prefab, onFinished, atBlack] {
                          HideWorldForTimeline(true);
                          // One too wrong to make plays as nothing, and finishes.
                          const Ref<SceneObject> film = prefab.Get();
                          instance = film ? Instantiate(film) : nullptr;
                          if (atBlack) atBlack();
                          // Without a film nothing can play to its end, so the end is reported
                          // from here after 0.05 seconds; otherwise the quest would wait behind a
                          // hidden world.
                          if (!film) story.Delay(kSettleSeconds, onFinished);
                      }});
    });
}

void BareTimeline::Finish(BaseStorySceneInstance& story, Event<>& finished) {
    CutsceneFade({&story, [this, &story, &finished] {
                      HideWorldForTimeline(false);
                      // The exchange empties instance before Destroy is called, so a repeated
                      // Finish finds nothing to destroy.
                      if (instance) Destroy(std::exchange(instance, nullptr));
                      story.Delay(kSettleSeconds, [&finished] { finished.Raise(); });
                  }});
}

void Teruk::Describe(Type<Teruk>& type) {
    DescribeStaffQuest(type);
    type.Field("terukExpression", &Teruk::terukExpression);
    type.Field("timelineQ2", &Teruk::timelineQ2);
    type.Field("onTimelineQ2Finished", &Teruk::onTimelineQ2Finished);
    type.Field("timelineQ9", &Teruk::timelineQ9);
    type.Field("onTimelineQ9Finished", &Teruk::onTimelineQ9Finished);
    type.Operation("StartTimelineQ2", &Teruk::StartTimelineQ2);
    type.Operation("TimelineQ2Finished", &Teruk::TimelineQ2Finished);
    type.Operation("StartTimelineQ9", &Teruk::StartTimelineQ9);
    type.Operation("TimelineQ9Finished", &Teruk::TimelineQ9Finished);
    type.Operation("SetExpression", &Teruk::SetExpression);
}

// With three entries and expression 1, entry 0 goes off, 1 on and 2 off. An index outside the
// list, such as -1, switches them all off. Empty entries are skipped.
void Teruk::SetExpression(int expression) {
    for (int index = 0; index < static_cast<int>(terukExpression.size()); ++index) {
        if (terukExpression[index]) terukExpression[index]->SetActive(index == expression);
    }
}

void Mivo::Describe(Type<Mivo>& type) {
    DescribeStaffQuest(type);
    type.Field("timelineQ1", &Mivo::timelineQ1);
    type.Field("OnQ1CutsceneFinished", &Mivo::OnQ1CutsceneFinished);
    type.Field("objectsAfterTimelineQ1Starts", &Mivo::objectsAfterTimelineQ1Starts);
    type.Field("objectsAfterTimelineQ1Ends", &Mivo::objectsAfterTimelineQ1Ends);
    type.Operation("StartTimelineQ1", &Mivo::StartTimelineQ1);
    type.Operation("TimelineQ1Finished", &Mivo::TimelineQ1Finished);
    // Registered under a Q6 name although it switches a group of timeline Q1, as does the next
    // operation. Callers by name need this spelling.
    type.Operation("SetObjectsAfterTimelineQ6Starts", [](Mivo& story, bool active) {
        story.objectsAfterTimelineQ1Starts.ActivateDeactivateObjects(active);
    });
    type.Operation("SetObjectsAfterTimelineQ6Ends", [](Mivo& story, bool active) {
        story.objectsAfterTimelineQ1Ends.ActivateDeactivateObjects(active);
    });
}

// The objects go on through atBlack, after the world is hidden. Without a prefab,
// TimelineQ1Finished runs straight away and the objects are not switched on here.
void Mivo::StartTimelineQ1() {
    bare.Start(*this, timelineQ1, {this, &Mivo::TimelineQ1Finished},
               {this, [this] { objectsAfterTimelineQ1Starts.ActivateDeactivateObjects(true); }});
}

void Wusta::Describe(Type<Wusta>& type) {
    DescribeStaffQuest(type);
    type.Field("objDuringQ5Q6", &Wusta::objDuringQ5Q6);
    type.Operation("SetObjDuringQ5Q6",
                   [](Wusta& story, bool active) { story.objDuringQ5Q6.ActivateDeactivateObjects(active); });
    DescribeTimelines<Wusta, kWusta>(type);
}

QuestTimelineContainer* Wusta::TimelineNamed(std::string_view name) {
    return FindTimeline(kWusta, *this, name);
}

void Vanek::Describe(Type<Vanek>& type) {
    DescribeStaffQuest(type);
}

void Pelk::Describe(Type<Pelk>& type) {
    DescribeStaffQuest(type);
    DescribeTimelines<Pelk, kPelk>(type);
}

QuestTimelineContainer* Pelk::TimelineNamed(std::string_view name) {
    return FindTimeline(kPelk, *this, name);
}

void Zoke::Describe(Type<Zoke>& type) {
    DescribeStaffQuest(type);
}

void Bendera::Describe(Type<Bendera>& type) {
    type.Base<BaseStorySceneInstance>();
    DescribeTimelines<Bendera, kBendera, false>(type);
    type.Field("objectsDuringBossFightBendera", &Bendera::objectsDuringBossFightBendera);
    type.Field("bossBendera", &Bendera::bossBendera);
    type.Field("playerBossFightBenderaPos", &Bendera::playerBossFightBenderaPos);
    type.Field("bossBossFightBenderaPos", &Bendera::bossBossFightBenderaPos);
    type.Field("bossFightBenderaStuff", &Bendera::bossFightBenderaStuff);
    type.Field("trashAreaBossFightQ34", &Bendera::trashAreaBossFightQ34);
    type.Field("OnBossQ34Dies", &Bendera::OnBossQ34Dies);
    type.Operation("InteractBendera8", &Bendera::InteractBendera8);
    type.Operation("InteractBendera9", &Bendera::InteractBendera9);
    DescribeFight(type, "StartBossFightQBendera", "BossFightQ34", "BossBenderaDies", "InitializeBenderaQuest");
}

QuestTimelineContainer* Bendera::TimelineNamed(std::string_view name) {
    return FindTimeline(kBendera, *this, name);
}

// The arena and the event are passed as pointers to this scene's members, so the result must not
// be kept longer than the scene. Each entry of bosses pairs a boss with its place in the fight.
BossFightStoryScene::Parts Bendera::FightParts() {
    return {.arena = &objectsDuringBossFightBendera,
            .bosses = {{bossBendera, bossBossFightBenderaPos}},
            .playerStart = playerBossFightBenderaPos,
            .stuff = bossFightBenderaStuff,
            .trashArea = trashAreaBossFightQ34,
            .onBossDies = &OnBossQ34Dies};
}

void Solo::Describe(Type<Solo>& type) {
    type.Base<BaseStorySceneInstance>();
    type.Field("skillsToCheck", &Solo::skillsToCheck);
    type.Field("triggerQ1", &Solo::triggerQ1);
    DescribeTimelines<Solo, kSolo>(type);
    type.Field("objectsDuringBossFightQ3", &Solo::objectsDuringBossFightQ3);
    type.Field("bossQ3", &Solo::bossQ3);
    type.Field("playerBossFightQ3Pos", &Solo::playerBossFightQ3Pos);
    type.Field("bossBossFightQ3Pos", &Solo::bossBossFightQ3Pos);
    type.Field("bossFightQ3Stuff", &Solo::bossFightQ3Stuff);
    type.Field("trashAreaBossFightQ3", &Solo::trashAreaBossFightQ3);
    type.Field("OnBossQ3Dies", &Solo::OnBossQ3Dies);
    type.Operation("InteractTrigger", &Solo::InteractTrigger);
    type.Operation("OnTimelineQ1Finished", &Solo::OnTimelineQ1Finished);
    type.Operation("SetPentunganBuff", &Solo::SetPentunganBuff);
    type.Operation("SetObjDuringBossFightQ3", &Solo::SetObjDuringBossFightQ3);
    DescribeFight(type, "StartBossFightQ3", "BossFightQ3", "BossQ3Dies", "InitializeQ3");
}

QuestTimelineContainer* Solo::TimelineNamed(std::string_view name) {
    return FindTimeline(kSolo, *this, name);
}

// The trigger goes off so that it cannot start the timeline twice; OnTimelineQ1Finished puts it
// back if a skill is missing.
void Solo::InteractTrigger() {
    StartTimelineOf("Q1");
    if (triggerQ1) triggerQ1->SetActive(false);
}

// Moves the quest on only when no listed skill is locked. If the second of three is locked, the
// dialogue starts and the third is not looked at, so it starts once however many are missing. An
// empty list passes, and empty entries are skipped.
void Solo::OnTimelineQ1Finished() {
    const auto skills = SkillManager::Instance();
    for (const Ref<SkillData>& skill : skillsToCheck) {
        if (!skill || skills->IsSkillUnlocked(skill->skillID)) continue;
        // Given to both callbacks, so the trigger comes back whether the cutscene finishes or
        // there is none. Without this the player could not try again.
        const auto offerAgain = [this] {
            if (triggerQ1) triggerQ1->SetActive(true);
        };
        Get<QuestDialogScript>()->StartStartingCutscene(
            "skills-not-unlocked", {.OnNoCutscene = {this, offerAgain}, .OnCutsceneFinish = {this, offerAgain}});
        return;
    }
    StartAndAutoCompleteQuest("tembok-solo-1");
}

// The flag lives in the tools manager, not in this scene, and this operation only sets it.
void Solo::SetPentunganBuff() {
    ToolsManager::Instance()->vrendelPentunganBuff = true;
}

// As in Bendera, arena and onBossDies point at members of this scene.
BossFightStoryScene::Parts Solo::FightParts() {
    return {.arena = &objectsDuringBossFightQ3,
            .bosses = {{bossQ3, bossBossFightQ3Pos}},
            .playerStart = playerBossFightQ3Pos,
            .stuff = bossFightQ3Stuff,
            .trashArea = trashAreaBossFightQ3,
            .onBossDies = &OnBossQ3Dies};
}

}  // namespace pundo
