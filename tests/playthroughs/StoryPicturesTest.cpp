#include <fmt/format.h>

#include "engine/animation/Timeline.h"
#include "engine/core/EnumNames.h"
#include "engine/data/Resources.h"
#include "engine/ui/UiQueries.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/localisation/Language.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "game/save/OfflineDataManager.h"
#include "support/driver/Driver.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

// A story's cutscenes, as templates of its file, and the scripts whose talks it holds.
struct StoryPictures {
    const char* picture;  // what its pictures are named from
    const char* file;
    std::vector<const char*> cutscenes;
    std::vector<const char*> scripts;
    const char* longLine;                // pictured in each language
    std::vector<const char*> sets = {};  // what the story has put out in the town by the time its cutscenes play
    // A cutscene, and what of the town the story has taken away by the time it plays.
    std::vector<std::pair<const char*, const char*>> gone = {};
};

class StoryPicturesTest : public DayTest, public testing::WithParamInterface<StoryPictures> {};

// Each cutscene at its first and its last moment, in the three languages: its captions show whole, and the picture
// is the town's. The copies are left before their end signal, so that the story stays where it is.
TEST_P(StoryPicturesTest, EveryCutsceneShowsItsCaptionsWholeAtItsFirstAndLastMoment) {
    const StoryPictures& story = GetParam();
    StartGame();
    Driver driver(*this);
    // As the story plays them: the HUD away, and its places set out.
    GameInputManager::Instance()->SetIsInTimelineCutscene(true);
    for (const char* set : story.sets) Find(set)->SetActive(true);
    Step(40);
    for (const char* name : story.cutscenes) {
        const auto source = Resources::Load<SceneObject>(fmt::format("{}/{}", story.file, name));
        ASSERT_TRUE(source) << name;
        for (const auto& [cutscene, taken] : story.gone)
            if (std::string_view(cutscene) == name) Find(taken)->SetActive(false);
        for (const Language language : {Language::English, Language::Indonesia, Language::Melayu}) {
            SCOPED_TRACE(fmt::format("{} in {}", name, EnumName(language)));
            Save().SetLanguageUsed(language);
            const Ref<SceneObject> cut = Instantiate(source);
            const Ref<Timeline> timeline = cut->Get<Timeline>();
            const int lines = static_cast<int>(
                cut->FindChild("Captions")->GetAllInChildren<LanguageText>(Search::WithInactive).size());
            // Each a little before the moment, so that the people have taken up their clips.
            for (const float at : {1.2f, timeline->Duration() - 0.6f}) {
                timeline->JumpTo(at);
                Step(15);
                const std::vector<VisibleText> texts = Ui::VisibleTexts();
                const auto caption = std::ranges::find_if(texts, [&](const VisibleText& text) {
                    return text.component->Object()->Name().starts_with("Line") &&
                           text.component->Object()->IsWithin(*cut);
                });
                ASSERT_NE(caption, texts.end()) << "a caption shows at " << at << " s";
                EXPECT_FALSE(caption->cutOff) << caption->text;
                driver.Screenshot(
                    fmt::format("{}-{}-{}-{}", story.picture, name, at > 2 ? "last" : "first", EnumName(language)));
            }
            EXPECT_GE(lines, 2);
            Destroy(cut);
            Step(2);
        }
    }
}

// Every line of the story's talks fits the dialogue box in each language, with the longest name the player may take.
TEST_P(StoryPicturesTest, EveryLineFitsTheDialogueBoxInEachLanguage) {
    const StoryPictures& story = GetParam();
    StartGame();
    Driver driver(*this);
    const Ref<SceneObject> window = Find("Dialogue Box/Window");
    window->SetActive(true);
    const Ref<LanguageText> spoken = Find<LanguageText>("Spoken Line");
    std::vector<std::string> ids;
    Ref<NPCIconData> longLineSpeaker;
    for (const char* script : story.scripts) {
        const auto dialogues = Find<QuestDialogScript>(script);
        for (const auto* cutscenes :
             {&dialogues->startingQuestMultiNPCCutscenes, &dialogues->finishQuestMultiNPCCutscenes}) {
            for (const MultiNPCCutsceneStuff& cutscene : *cutscenes) {
                for (const MultiNPCCutsceneDialogue& line : cutscene.dialogues) {
                    ids.push_back(line.dialogueStringID);
                    if (line.dialogueStringID == story.longLine) longLineSpeaker = line.dialogueData.NPCData;
                    for (const DialogueOption& option : line.options) ids.push_back(option.textStringID);
                }
            }
        }
    }
    EXPECT_GE(ids.size(), 4u);
    // The long line is pictured as it is spoken, under its speaker's name and portrait.
    ASSERT_TRUE(longLineSpeaker) << story.longLine << " is one of the story's lines, and has a speaker";
    DialogueSceneInstance::Instance()->ShowSpeaker(longLineSpeaker);
    for (const Language language : {Language::English, Language::Indonesia, Language::Melayu}) {
        Save().SetLanguageUsed(language);
        for (const std::string& id : ids) {
            if (id == "---") continue;
            spoken->SetStringIDText(id, {{"{player-name}", "Kartikasari"}});
            Step(2);
            const std::vector<VisibleText> texts = Ui::VisibleTexts();
            const auto shown =
                std::ranges::find_if(texts, [&](const VisibleText& text) { return text.component == spoken; });
            ASSERT_NE(shown, texts.end()) << id;
            EXPECT_FALSE(shown->cutOff) << EnumName(language) << " " << id << ": " << shown->text;
        }
        spoken->SetStringIDText(story.longLine);
        Step(2);
        driver.Screenshot(fmt::format("{}-dialogue-long-{}", story.picture, EnumName(language)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    , StoryPicturesTest,
    testing::Values(StoryPictures{"ch1",
                                  "Scenes/Town/Places/Stories/Chapter1",
                                  {"Q1", "Q2", "Q9", "Q10", "Q11", "Q16", "Q24", "Q25", "Q26", "Q27"},
                                  {"Chapter 1", "Chapter 1 Part 2"},
                                  "ch1-somad-7-2"},
                    StoryPictures{"ch3",
                                  "Scenes/Town/Places/Stories/Chapter3",
                                  {"ShallotCutscene", "GalangalCutscene", "FirstPotCutscene", "TruckCutscene",
                                   "RehearsalCutscene", "LadleCutscene", "LineupCutscene", "CookingCutscene"},
                                  {"Chapter 3", "Chapter 3 Part 2"},
                                  "ch3-1-3",
                                  {"Chapter 3/Shallot Stall", "Chapter 3/Galangal Patch",
                                   "Chapter 3 Part 2/Festival Ground", "Chapter 3 Part 2/Festival Crowd",
                                   "Chapter 3 Part 2/Bram's Truck", "Chapter 3 Part 2/Festival Ground/Cooking Stations",
                                   "Chapter 3 Part 2/Festival Ground/Festival Bunting"}},
                    StoryPictures{"wall",
                                  "Scenes/Town/Places/Stories/WallOfSkills",
                                  {"SkillCheckCutscene", "StartBossCutscene", "EndBossCutscene"},
                                  {"Wall Of Skills"},
                                  "tembok-solo-1-end-2",
                                  {},
                                  // The old man on his stone has gone by the time his copy rises from it.
                                  {{"StartBossCutscene", "Wall Of Skills/Vrendel"}}}),
    [](const auto& info) { return std::string(info.param.picture); });

}  // namespace
}  // namespace pundo
