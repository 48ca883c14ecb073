/*
 * Binds the main story's scene scripts to the type system, so that a scene can fill their fields
 * and call their operations by name. Per script, a constant table ties short step names such as
 * "Q10" to timeline containers; Describe registers the table and TimelineNamed looks names up in
 * it. Triggers either start a timeline by its short name or complete a quest step by its full ID,
 * while the BeforeTimeline hooks change the music around chosen timelines. Scripts with a boss
 * hand their scene objects to the shared fight code through FightParts. The picture that ends a
 * chapter is a chain of delayed callbacks shared by two scripts.
 */
#include "game/quests/chapters/StoryChapters.h"

#include "game/combat/bosses/BossNafuton.h"
#include "game/combat/bosses/BossPremanMelee.h"
#include "game/customisation/skins/PlayerSkinItem.h"
#include "game/customisation/skins/PlayerSkinManager.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

using Ch1 = StoryCh1SceneInstance;
using Ch1Pt2 = StoryCh1Pt2SceneInstance;
using Ch2Pt1 = StoryCh2Pt1SceneInstance;
using Ch2Pt2 = StoryCh2Pt2SceneInstance;
using Ch3Pt1 = StoryCh3Pt1SceneInstance;
using Ch3Pt2 = StoryCh3Pt2SceneInstance;
using Contoh = ContohQuestSceneInstance;

// The key is the bare step name without the chapter. The same table feeds DescribeTimelines and
// TimelineNamed, so a new timeline field needs a row here to be registered and found.
constexpr NamedTimeline<Ch1> kCh1[] = {{"Q1", &Ch1::timelineQ1},
                                       {"Q2", &Ch1::timelineQ2},
                                       {"Q9", &Ch1::timelineQ9},
                                       {"Q10", &Ch1::timelineQ10},
                                       {"Q11", &Ch1::timelineQ11}};
// "Q25" is also a key in kCh2Pt2. The two don't clash, because a script searches its own table.
constexpr NamedTimeline<Ch1Pt2> kCh1Pt2[] = {{"Q16", &Ch1Pt2::timelineQ16},
                                             {"Q24", &Ch1Pt2::timelineQ24},
                                             {"Q25", &Ch1Pt2::timelineQ25},
                                             {"Q26", &Ch1Pt2::timelineQ26},
                                             {"Q27", &Ch1Pt2::timelineQ27}};
constexpr NamedTimeline<Ch2Pt1> kCh2Pt1[] = {{"Q4", &Ch2Pt1::timelineQ4},   {"Q6", &Ch2Pt1::timelineQ6},
                                             {"Q8", &Ch2Pt1::timelineQ8},   {"Q11", &Ch2Pt1::timelineQ11},
                                             {"Q12", &Ch2Pt1::timelineQ12}, {"Q13", &Ch2Pt1::timelineQ13},
                                             {"Q15", &Ch2Pt1::timelineQ15}};
constexpr NamedTimeline<Ch2Pt2> kCh2Pt2[] = {
    {"Q25", &Ch2Pt2::timelineQ25}, {"Q28", &Ch2Pt2::timelineQ28}, {"Q30", &Ch2Pt2::timelineQ30},
    {"Q32", &Ch2Pt2::timelineQ32}, {"Q33", &Ch2Pt2::timelineQ33}, {"Q34", &Ch2Pt2::timelineQ34},
    {"Q35", &Ch2Pt2::timelineQ35}, {"Q36", &Ch2Pt2::timelineQ36}, {"Q37", &Ch2Pt2::timelineQ37}};
constexpr NamedTimeline<Ch3Pt1> kCh3Pt1[] = {
    {"Q10", &Ch3Pt1::timelineQ10}, {"Q11", &Ch3Pt1::timelineQ11}, {"Q12", &Ch3Pt1::timelineQ12}};
constexpr NamedTimeline<Ch3Pt2> kCh3Pt2[] = {{"Q15", &Ch3Pt2::timelineQ15},
                                             {"Q17", &Ch3Pt2::timelineQ17},
                                             {"Q18", &Ch3Pt2::timelineQ18},
                                             {"Q23", &Ch3Pt2::timelineQ23},
                                             {"Q24", &Ch3Pt2::timelineQ24}};

// Seconds between the call and the moment the player is held and the first fade begins.
constexpr float kChapterCompleteDelay = 0.1f;

// The picture that ends a chapter: the player is held from the first fade to the black of the second.
void ShowChapterPicture(Component& story, ChapterCompleteParts& parts, Callback<> atPicture, Callback<> atEnd) {
    // The lambdas below run long after this function has returned, so they hold copies of the
    // image and duration. Changing chapterCompleteDur once the picture is under way has no effect
    // on it. The event is kept by address, so the object behind parts must outlive the whole
    // sequence.
    const Ref<SceneObject> image = parts.chapterCompleteImage;
    const float duration = parts.chapterCompleteDur;
    Event<>* finished = &parts.OnChCompleteFinished;
    // Movement and look are switched off while held is true, but the cutscene flag is switched on,
    // hence the negation on two of the three calls. Whatever calls hold(true) must be followed by
    // hold(false), or the player stays stuck.
    const auto hold = [](bool held) {
        const auto player = PlayerScript::Instance();
        player->SetPlayerCanMove(!held);
        player->SetLook(!held);
        GameInputManager::Instance()->SetIsInTimelineCutscene(held);
    };
    // Runs inside the second fade. The caller's atEnd comes first, so music state is already
    // restored when the event is raised, and the player is released before that too, so a listener
    // that holds the player again is not undone here. The image is hidden last. An unset image is
    // skipped, and the sequence still ends normally.
    const auto end = [image, finished, hold, atEnd] {
        AudioManager::Instance()->PlaySFX("Claim Reward");
        if (atEnd) atEnd();
        hold(false);
        finished->Raise();
        if (image) image->SetActive(false);
    };
    // Runs when the first fade has covered the screen, so the image doesn't pop into view. The
    // duration counts from here, not from the call, and so includes the time the first fade takes
    // to clear.
    const auto show = [&story, image, duration, end, atPicture] {
        if (image) image->SetActive(true);
        if (atPicture) atPicture();
        story.Delay(duration, [&story, end] { CutsceneFade({&story, end}); });
    };
    // With the default duration of 3, the hold starts at 0.1 s, the image comes up at about 0.6 s
    // (0.1 + 0.5 of fade) and the second fade is requested at about 3.6 s.
    story.Delay(kChapterCompleteDelay, [&story, hold, show] {
        hold(true);
        UIUtilityManager::Instance()->FadeTransition(
            {.onFadeInDone = {&story, show}, .fadeInDur = 0.5f, .fadeOutStartDelay = 1, .fadeOutDur = 1});
    });
}

}  // namespace

// Relies on a parameter called type in the calling function. The field is bound under its C++
// name, so renaming the member also renames what the scene binds to. The operation's name is given
// separately and takes a bool: true activates the group, false deactivates it.
#define PUNDO_GROUP(Self, field, operation) \
    type.Field(#field, &Self::field);       \
    type.Operation(#operation, [](Self& story, bool active) { story.field.ActivateDeactivateObjects(active); })

void Ch1::Describe(Type<Ch1>& type) {
    type.Base<BaseStorySceneInstance>();
    PUNDO_GROUP(Ch1, objAfterQ5, SetObjAfterQ5);
    DescribeTimelines<Ch1, kCh1>(type);
    // These triggers pass the short name to StartTimelineOf, while the triggers of chapters 2 and
    // 3 pass a full ID such as "Story2-11" to complete a step. The two forms are not
    // interchangeable.
    type.Operation("TriggerEnterQ1", [](Ch1& story) { story.StartTimelineOf("Q1"); });
    type.Operation("TriggerEnterQ9", [](Ch1& story) { story.StartTimelineOf("Q9"); });
    type.Operation("TriggerEnterQ10", [](Ch1& story) { story.StartTimelineOf("Q10"); });
}

QuestTimelineContainer* Ch1::TimelineNamed(std::string_view name) {
    return FindTimeline(kCh1, *this, name);
}

void Ch1Pt2::Describe(Type<Ch1Pt2>& type) {
    type.Base<BaseStorySceneInstance>();
    PUNDO_GROUP(Ch1Pt2, objectsDuringQ16Q20, SetObjQ16Q20);
    PUNDO_GROUP(Ch1Pt2, objectsAfterQ18, SetObjAfterQ18);
    PUNDO_GROUP(Ch1Pt2, objectsDuringQ19Q28, SetObjDuringQ19Q28);
    PUNDO_GROUP(Ch1Pt2, objectsDuringDialogQ26Q27, SetObjDialogQ26Q27);
    DescribeTimelines<Ch1Pt2, kCh1Pt2>(type);
    // ChapterCompleteParts has no Describe of its own, so a script that inherits it must bind
    // these three fields itself.
    type.Field("chapterCompleteImage", &Ch1Pt2::chapterCompleteImage);
    type.Field("chapterCompleteDur", &Ch1Pt2::chapterCompleteDur);
    type.Field("OnChCompleteFinished", &Ch1Pt2::OnChCompleteFinished);
    type.Operation("TriggerEnterQ16", [](Ch1Pt2& story) { story.StartTimelineOf("Q16"); });
    type.Operation("TriggerEnterQ24", [](Ch1Pt2& story) { story.StartTimelineOf("Q24"); });
    type.Operation("InteractQ19", &Ch1Pt2::InteractQ19);
    type.Operation("ShowChapterComplete", &Ch1Pt2::ShowChapterComplete);
}

QuestTimelineContainer* Ch1Pt2::TimelineNamed(std::string_view name) {
    return FindTimeline(kCh1Pt2, *this, name);
}

// The pause made for Q25 lasts beyond that timeline: the music comes back when Q26 is about to
// start. Reordering or dropping either one leaves the pair unbalanced.
void Ch1Pt2::BeforeTimeline(std::string_view name) {
    if (name == "Q25") AudioManager::Instance()->PauseBGM();
    if (name == "Q26") AudioManager::Instance()->ResumeBGM();
}

void Ch1Pt2::ShowChapterComplete() {
    // The script is passed twice, once as the component that runs the delays and once as the
    // holder of the picture's fields. Both callbacks are empty, so the music is left alone here.
    ShowChapterPicture(*this, *this, {}, {});
}

void Ch2Pt1::Describe(Type<Ch2Pt1>& type) {
    type.Base<BaseStorySceneInstance>();
    PUNDO_GROUP(Ch2Pt1, objDuringQ14, SetObjDuringQ14);
    PUNDO_GROUP(Ch2Pt1, objDuringQ16, SetObjDuringQ16);
    // The arena group gets no Set operation of its own, since it reaches the fight code through
    // FightParts.
    type.Field("objectsDuringBossFightQ13", &Ch2Pt1::objectsDuringBossFightQ13);
    type.Field("bossQ13", &Ch2Pt1::bossQ13);
    type.Field("playerBossFightQ13Pos", &Ch2Pt1::playerBossFightQ13Pos);
    type.Field("bossBossFightQ13Pos", &Ch2Pt1::bossBossFightQ13Pos);
    type.Field("bossFightQ13Stuff", &Ch2Pt1::bossFightQ13Stuff);
    type.Field("trashAreaBossFightQ13", &Ch2Pt1::trashAreaBossFightQ13);
    type.Field("OnBossQ13Dies", &Ch2Pt1::OnBossQ13Dies);
    DescribeTimelines<Ch2Pt1, kCh2Pt1>(type);
    DescribeFight(type, "StartBossFightQ13", "BossFightQ13", "BossQ13Dies", "InitializeQ13");
    // This completes the step and does not itself start timelineQ11, although the table has a
    // "Q11" row.
    type.Operation("TriggerEnterQ11", [](Ch2Pt1& story) { story.StartAndAutoCompleteQuest("Story2-11"); });
    type.Operation("TriggerEnterQ15", [](Ch2Pt1& story) { story.StartAndAutoCompleteQuest("Story2-15"); });
}

QuestTimelineContainer* Ch2Pt1::TimelineNamed(std::string_view name) {
    return FindTimeline(kCh2Pt1, *this, name);
}

// The theme started for Q12 carries on until Q13's timeline is being finished, where
// BeforeTimelineFinished ends it.
void Ch2Pt1::BeforeTimeline(std::string_view name) {
    if (name == "Q12") PlayTheme("Fight Theme");
}

void Ch2Pt1::BeforeTimelineFinished(std::string_view name) {
    if (name == "Q13") EndTheme();
}

// Built anew from the bound fields at each call. The arena and event are pointers into this
// script, so the result must not be kept beyond the script's life.
BossFightStoryScene::Parts Ch2Pt1::FightParts() {
    return {.arena = &objectsDuringBossFightQ13,
            .bosses = {{bossQ13, bossBossFightQ13Pos}},
            .playerStart = playerBossFightQ13Pos,
            .stuff = bossFightQ13Stuff,
            .trashArea = trashAreaBossFightQ13,
            .onBossDies = &OnBossQ13Dies};
}

void Ch2Pt2::Describe(Type<Ch2Pt2>& type) {
    type.Base<BaseStorySceneInstance>();
    PUNDO_GROUP(Ch2Pt2, objDuringQ20Q23, SetObjDuringQ20Q23);
    PUNDO_GROUP(Ch2Pt2, objKuburan, SetObjKuburan);
    PUNDO_GROUP(Ch2Pt2, objAfterQ22, SetObjAfterQ22);
    PUNDO_GROUP(Ch2Pt2, objAfterQ24, SetObjAfterQ24);
    PUNDO_GROUP(Ch2Pt2, objDuringQ31Q32, SetObjDuringQ31Q32);
    type.Field("objectsDuringBossFightQ34", &Ch2Pt2::objectsDuringBossFightQ34);
    type.Field("bossQ34", &Ch2Pt2::bossQ34);
    type.Field("boss2Q34", &Ch2Pt2::boss2Q34);
    type.Field("playerBossFightQ34Pos", &Ch2Pt2::playerBossFightQ34Pos);
    type.Field("bossBossFightQ34Pos", &Ch2Pt2::bossBossFightQ34Pos);
    type.Field("boss2BossFightQ34Pos", &Ch2Pt2::boss2BossFightQ34Pos);
    type.Field("bossFightQ34Stuff", &Ch2Pt2::bossFightQ34Stuff);
    type.Field("trashAreaBossFightQ34", &Ch2Pt2::trashAreaBossFightQ34);
    type.Field("OnBossQ34Dies", &Ch2Pt2::OnBossQ34Dies);
    DescribeTimelines<Ch2Pt2, kCh2Pt2>(type);
    DescribeFight(type, "StartBossFightQ34", "BossFightQ34", "BossQ34Dies", "InitializeQ34");
    type.Operation("TriggerEnterQ25", [](Ch2Pt2& story) { story.StartAndAutoCompleteQuest("Story2-25"); });
    type.Operation("TriggerEnterQ30", [](Ch2Pt2& story) { story.StartAndAutoCompleteQuest("Story2-30"); });
    type.Operation("TriggerEnterQ32", [](Ch2Pt2& story) { story.StartAndAutoCompleteQuest("Story2-32"); });
    // Step 27 has no row in kCh2Pt2, so this interaction concerns the quest step alone.
    type.Operation("InteractKuburanQ27", [](Ch2Pt2& story) { story.StartAndAutoCompleteQuest("Story2-27"); });
}

QuestTimelineContainer* Ch2Pt2::TimelineNamed(std::string_view name) {
    return FindTimeline(kCh2Pt2, *this, name);
}

// Two themes with separate ends: the sad one runs from Q25 to the finish of Q28, the fight one
// from Q32 to the finish of Q35, one step past the fight's own last step, 34. A theme added here
// needs its end in BeforeTimelineFinished.
void Ch2Pt2::BeforeTimeline(std::string_view name) {
    if (name == "Q25") PlayTheme("Sad Theme");
    if (name == "Q32") PlayTheme("Fight Theme");
}

void Ch2Pt2::BeforeTimelineFinished(std::string_view name) {
    if (name == "Q28" || name == "Q35") EndTheme();
}

BossFightStoryScene::Parts Ch2Pt2::FightParts() {
    // Each boss is paired with its own start position, so the pairs must stay matched. Both share
    // one arena, one player start and one death event.
    return {.arena = &objectsDuringBossFightQ34,
            .bosses = {{bossQ34, bossBossFightQ34Pos}, {boss2Q34, boss2BossFightQ34Pos}},
            .playerStart = playerBossFightQ34Pos,
            .stuff = bossFightQ34Stuff,
            .trashArea = trashAreaBossFightQ34,
            .onBossDies = &OnBossQ34Dies};
}

void Ch3Pt1::Describe(Type<Ch3Pt1>& type) {
    type.Base<BaseStorySceneInstance>();
    PUNDO_GROUP(Ch3Pt1, objDuringQ4Q7, SetObjDuringQ4Q7);
    PUNDO_GROUP(Ch3Pt1, objAfterQ7, SetObjAfterQ7);
    PUNDO_GROUP(Ch3Pt1, objDuringQ10Q12, SetObjDuringQ10Q12);
    PUNDO_GROUP(Ch3Pt1, objDuringQ11Q12, SetObjDuringQ11Q12);
    DescribeTimelines<Ch3Pt1, kCh3Pt1>(type);
    type.Operation("TriggerEnterQ10", [](Ch3Pt1& story) { story.StartAndAutoCompleteQuest("Story3-10"); });
    type.Operation("TriggerEnterQ11", [](Ch3Pt1& story) { story.StartAndAutoCompleteQuest("Story3-11"); });
}

QuestTimelineContainer* Ch3Pt1::TimelineNamed(std::string_view name) {
    return FindTimeline(kCh3Pt1, *this, name);
}

void Ch3Pt2::Describe(Type<Ch3Pt2>& type) {
    type.Base<BaseStorySceneInstance>();
    type.Field("playerSkinToCheck", &Ch3Pt2::playerSkinToCheck).Required();
    PUNDO_GROUP(Ch3Pt2, objectsDuringDialogQ13, SetObjDuringDialogQ13);
    // The field and operation names differ in spelling here, and the scene refers to each exactly
    // as written.
    PUNDO_GROUP(Ch3Pt2, objectsDuringQ19QQ22, SetObjDuringQ19Q22);
    PUNDO_GROUP(Ch3Pt2, objectsDuringQ23Q24, SetObjDuringQ23Q24);
    PUNDO_GROUP(Ch3Pt2, objectsAfterQ22, SetObjAfterQ22);
    DescribeTimelines<Ch3Pt2, kCh3Pt2>(type);
    type.Operation("InteractQ13", [](Ch3Pt2& story) { story.StartAndAutoCompleteQuest("Story3-13"); });
    type.Operation("TriggerEnterQ17", [](Ch3Pt2& story) { story.StartAndAutoCompleteQuest("Story3-17"); });
    type.Operation("TriggerEnterQ23", [](Ch3Pt2& story) { story.CostumeCheck("Story3-23"); });
    type.Operation("TriggerEnterQ26", [](Ch3Pt2& story) { story.CostumeCheck("Story3-26"); });
}

QuestTimelineContainer* Ch3Pt2::TimelineNamed(std::string_view name) {
    return FindTimeline(kCh3Pt2, *this, name);
}

void Ch3Pt2::CostumeCheck(const std::string& questID) {
    // Only the costume-set slot is compared; other equipped skin items make no difference.
    const Ref<PlayerSkinItem> worn =
        PlayerSkinManager::Instance()->GetEquippedSkinsData().GetEquippedSkinItem(PlayerSkinItemType::CostumeSet);
    // With no skin bound, everyone is refused. Without the first test, an empty slot that reads as
    // null would equal an unset playerSkinToCheck and let the player through.
    if (playerSkinToCheck && worn == playerSkinToCheck) {
        StartAndAutoCompleteQuest(questID);
        return;
    }
    // The quest is left untouched, so the same trigger can succeed later in the right costume.
    Refuse("ch3-wrong-skin-popup", {.duration = 3});
}

#undef PUNDO_GROUP

void Contoh::Describe(Type<Contoh>& type) {
    type.Base<BaseStorySceneInstance>();
    type.Field("timelineQ15", &Contoh::timelineQ15);
    type.Field("OnQ15CutsceneFinished", &Contoh::OnQ15CutsceneFinished);
    type.Field("objectsDuringBossFightQ16", &Contoh::objectsDuringBossFightQ16);
    type.Field("bossQ16", &Contoh::bossQ16);
    type.Field("playerBossFightQ16Pos", &Contoh::playerBossFightQ16Pos);
    type.Field("bossBossFightQ16Pos", &Contoh::bossBossFightQ16Pos);
    type.Field("bossFightQ16Stuff", &Contoh::bossFightQ16Stuff);
    type.Field("trashAreaBossFightQ16", &Contoh::trashAreaBossFightQ16);
    type.Field("OnBossQ16Dies", &Contoh::OnBossQ16Dies);
    // FightSteps returns a view into this string, so it must not be reassigned while such a list
    // is in use.
    type.Field("fightStep", &Contoh::fightStep);
    type.Field("chapterCompleteImage", &Contoh::chapterCompleteImage);
    type.Field("chapterCompleteDur", &Contoh::chapterCompleteDur);
    type.Field("OnChCompleteFinished", &Contoh::OnChCompleteFinished);
    type.Operation("StartTimelineQ15", &Contoh::StartTimelineQ15);
    type.Operation("TimelineQ15Finished", &Contoh::TimelineQ15Finished);
    type.Operation("ShowChapterComplete", &Contoh::ShowChapterComplete);
    DescribeFight(type, "StartBossFightQ16", "BossFightQ16", "BossQ16Dies", "InitializeQ16");
}

void Contoh::StartTimelineQ15() {
    // With no template there would be no end signal to wait for, so the finish runs directly and
    // OnQ15CutsceneFinished is still raised.
    if (!timelineQ15) {
        TimelineQ15Finished();
        return;
    }
    CutsceneFade({this, [this] {
                      StoryReferenceManager::Instance()->SetObjectDuringTimeline(false);
                      PlayerScript::Instance()->SetObjectDuringTimeline(false);
                      GameInputManager::Instance()->SetIsInTimelineCutscene(true);
                      currentActiveTimeline = Instantiate(timelineQ15);
                  }});
}

// Undoes what StartTimelineQ15 set, in the same order, then removes the instance. The exchange
// clears the member as it hands the instance over, so a later call finds nothing to destroy. The
// event follows 0.05 s afterwards, outside the fade's callback, when the player and scene objects
// have been switched back.
void Contoh::TimelineQ15Finished() {
    CutsceneFade({this, [this] {
                      StoryReferenceManager::Instance()->SetObjectDuringTimeline(true);
                      PlayerScript::Instance()->SetObjectDuringTimeline(true);
                      GameInputManager::Instance()->SetIsInTimelineCutscene(false);
                      if (currentActiveTimeline) Destroy(std::exchange(currentActiveTimeline, nullptr));
                      Delay(0.05f, [this] { OnQ15CutsceneFinished.Raise(); });
                  }});
}

void Contoh::ShowChapterComplete() {
    // The override is set before the win music starts and cleared before the scene's music is
    // asked for. Since atEnd runs ahead of the event, listeners of OnChCompleteFinished find the
    // override already off.
    const auto atPicture = [] {
        GameManager::Instance()->overrideBGM = true;
        AudioManager::Instance()->PlaySFX("basketCheer3");
        AudioManager::Instance()->PlayBGM("bgmwin", 1, true);
    };
    const auto atEnd = [] {
        GameManager::Instance()->overrideBGM = false;
        GameManager::Instance()->PlaySceneBGM();
    };
    ShowChapterPicture(*this, *this, {this, atPicture}, {this, atEnd});
}

BossFightStoryScene::Parts Contoh::FightParts() {
    return {.arena = &objectsDuringBossFightQ16,
            .bosses = {{bossQ16, bossBossFightQ16Pos}},
            .playerStart = playerBossFightQ16Pos,
            .stuff = bossFightQ16Stuff,
            .trashArea = trashAreaBossFightQ16,
            .onBossDies = &OnBossQ16Dies};
}

}  // namespace pundo
