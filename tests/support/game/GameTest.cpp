/*
 * Runs the real game for a test. StartGame loads the save, writes the start's fields into it,
 * enters the scene and then calls Arrange; RestartGame goes through the same loading and entry
 * with what was stored. LaunchToMenu takes the longer way, through the program's own launch.
 * Require turns a wait that ran out into an exception, so that a test does not go on in a
 * half-ready game.
 */
#include "support/game/GameTest.h"

#include <algorithm>
#include <array>

#include "engine/ui/UiGroup.h"
#include "game/app/Launch.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/localisation/LanguageLibraryManager.h"
#include "game/framework/menu/MainMenuManager.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/framework/scenes/SceneLoadManager.h"
#include "game/kitchen/KitchenSaveData.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/save/records/BusinessStatTypeEnum.h"
#include "game/staff/StaffSaveData.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/notices/PopupTextManager.h"
#include "game/ui/notices/TopPopupNotifier.h"
#include "support/driver/Driver.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

constexpr int kTutorialSteps = 22;
// Must be no less than the steps of the longest lesson, or its last ones would stay undone. A
// shorter lesson just gets entries beyond its end.
constexpr int kMostLessonSteps = 8;
constexpr int kTankSize = 20;  // bowls

// Needs the flag and the quest entries, Story0-1 to Story0-22, each marked as done and claimed.
void FinishTutorial(OfflineDataManager& save) {
    save.isTutorialFinished = true;
    for (int step = 1; step <= kTutorialSteps; ++step)
        save.questDataList.push_back({fmt::format("Story0-{}", step), 1, true});
}

void Require(bool met, const char* problem) {
    if (!met) throw std::runtime_error(problem);
}

}  // namespace

// The order matters: Complete may still change the start, the save must be loaded before fields
// are written into it, and `prepare` comes last so that it can override them. The scene then takes
// over the finished save.
void GameTest::StartGame(GameStart start) {
    Complete(start);
    scene = start.scene;
    LoadSave();
    Save().playerName = "Budi";
    Save().money = start.money;
    if (!start.tutorial) FinishTutorial(Save());
    if (start.day != 1)
        Save().businessStatsDataList = {{BusinessStatTypeEnum::CurrentDay, static_cast<float>(start.day)}};
    // Ranks count from 1 and the saved index from 0, so rank 1 is stored as 0.
    Save().businessCurrTierIdx = start.rank - 1;
    for (const std::string& id : start.claimed) Save().questDataList.push_back({id, 1, true});
    for (const std::string& lesson : start.lessons) {
        for (int step = 1; step <= kMostLessonSteps; ++step)
            Save().questDataList.push_back({fmt::format("{}-{}", lesson, step), 1, true});
    }
    // The same amount for all nine ingredients: a stock of 10 stores ten 9 times.
    if (const std::optional<int> units = start.stock)
        Save().Part<KitchenSaved>().pundoAssemblingTableData = {*units, *units, *units, *units, *units,
                                                                *units, *units, *units, *units};
    if (start.gas) Save().Part<KitchenSaved>().gasSystemData = {.gasVolume = kTankSize, .currentGasVolume = *start.gas};
    if (!start.staff.empty()) Save().Part<StaffSaved>().staffDataList = start.staff;
    for (const OneTimePopUpTypeEnum tip : start.tipsRead) Save().oneTimePopUpShown.push_back(static_cast<int>(tip));
    if (start.prepare) start.prepare(Save());
    EnterScene();
    Arrange(start);
}

// Throws here so that a test which asks for seats on the wrong fixture does not run without them.
// DiningTest overrides it.
void GameTest::Arrange(const GameStart& start) {
    if (start.seats > 0) throw std::logic_error("only a DiningTest has seats");
}

// The missing texts are reported first, while the game that asked for them is still there. `scene`
// keeps its value from StartGame.
void GameTest::RestartGame() {
    ExpectNoMissingTexts();
    Restart();
    LoadSave();
    EnterScene();
}

void GameTest::SaveAndRestart() {
    Require(Save().SaveAllData(), "the save was refused");
    RestartGame();
}

void GameTest::PassNight() {
    DayNightManager::Existing()->timeOfDay = 22;
    Step(2);
    // Calls directly what would otherwise wait for the fade.
    BusinessManager::Existing()->NextDayFadeInDone();
    Step(2);
}

void GameTest::CloseForTheNight() {
    DayNightManager::Existing()->timeOfDay = 20;
    Require(WaitUntil([] { return !BusinessManager::Existing()->IsBusinessOpen(); }, 3),
            "the stall did not shut for the night");
}

// Returns only when the load has finished, so that it cannot overwrite what StartGame writes next.
void GameTest::LoadSave() {
    // The main menu would have made the scene loader and the overlays that every scene shares.
    SceneLoadManager::Instance();
    UIUtilityManager::Instance();
    Save().localSaveOnly = true;
    Require(WaitUntil([] { return Save().hasFinishedLoadSaveFile; }), "the saved game did not load");
}

void GameTest::EnterScene() {
    Save().BeforeSceneChange(false);
    Require(Scenes::Load(scene), "there is no such scene");

    // Emptied and connected before the first step in the new scene, so that a banner accepted
    // while the save is taken over is caught too.
    notices.clear();
    if (const auto layer = PopupTextManager::Existing(); layer && layer->topPopup) {
        layer->topPopup->onAccepted.Add(
            Unowned([this](const NotifyData& notice) { notices.push_back(notice.textID); }));
    }
    Require(WaitUntil([] { return Game().isFinishLoading; }), "the scene did not take over the saved game");
    // A scene without this point leaves the player where it is.
    if (const Ref<SceneObject> morning = Scenes::FindObject("Morning Spawn")) PlacePlayer(*morning);
    Step(3);
}

void GameTest::LaunchToMenu() {
    LaunchGame();
    const auto isReady = [] {
        // The menu is checked for first, since the save and the overlays are not there from the
        // beginning.
        return MainMenuManager::HasInstance() && Save().hasFinishedLoadSaveFile &&
               !UIUtilityManager::Instance()->loaderScreenGO->IsActive();
    };
    Require(WaitUntil(isReady, 20), "the main menu did not come");
    // The heading, the choices and the news slide and fade in a moment after the menu shows.
    const auto slidIn = [] {
        return std::ranges::all_of(std::array{"Menu/Side/Heading", "Menu/Side/Choices", "Menu/News"}, [](auto path) {
            const Ref<SceneObject> widget = Scenes::FindObject(path);
            return IsStill(widget) && widget->Get<UiGroup>()->Alpha() == 1;
        });
    };
    Require(WaitUntil(slidIn, 5), "the main menu's buttons did not slide in");
}

void GameTest::FinishLoading() {
    // Waits for the screen to come before waiting for it to go; otherwise the second wait would be
    // over before loading had begun.
    Require(WaitUntil(SceneLoadManager::IsLoadingScreenUp), "no loading screen came");
    Require(WaitUntil([] { return !SceneLoadManager::IsLoadingScreenUp(); }, 30), "the loading screen stayed");
    // It slides away before it is switched off.
    const Ref<SceneObject> screen = SceneLoadManager::Instance()->Object()->FindChild("Loading Screen");
    Require(WaitUntil([&] { return !screen->IsActive(); }, 3), "the loading screen did not slide away");
}

void GameTest::FillRankBar() {
    BusinessTierSystem::Instance()->AddXP(1e6f);
}

// The goal must be among the next rank's challenges, as the result of the search is used
// unchecked.
float GameTest::RankChallengeProgress(BusinessTierObjTypeEnum goal) {
    const auto& challenges = BusinessTierSystem::Instance()->GetNextTierProgression()->challenges;
    return FindBy(challenges, &BusinessTierChallengeContainer::type, goal)->currProgress;
}

// Puts `opening` into the panel's description as it is, so it has to be a complete braced value.
// The panel starts inactive, and is registered so that the screens manager knows it.
Ref<OpenClosePopUp> GameTest::StandInScreen(const std::string& opening) {
    const auto panel = Build<OpenClosePopUp>("{active: false, OpenClosePopUp: {}, ScreenOpening: " + opening + "}");
    GameUIScreensManager::Instance()->Register(panel->Get<ScreenOpening>());
    return panel;
}

// Covers the game that runs at the end; RestartGame has checked those before it.
void GameTest::TearDown() {
    ExpectNoMissingTexts();
}

// Reports every missing id instead of stopping at the first. Without a language manager there is
// nothing to check.
void GameTest::ExpectNoMissingTexts() {
    const auto texts = LanguageLibraryManager::Existing();
    if (!texts) return;
    for (const std::string& id : texts->MissingIds()) ADD_FAILURE() << "no text has the id '" << id << "'";
}

// The game must have been started, with this tip not among `tipsRead`.
void GameTest::ExpectTipOncePerSave(OneTimePopUpTypeEnum tip, const std::function<void(Driver&)>& stepOn, int pages) {
    const auto shown = [tip] { return Contains(Save().oneTimePopUpShown, static_cast<int>(tip)); };
    const auto open = [] { return UIUtilityManager::Instance()->popUpWindow->Object()->IsActive(); };
    EXPECT_FALSE(shown());
    {
        Driver driver(*this);
        stepOn(driver);
        driver.WaitUntil("the tip opens", open, 3);
        EXPECT_TRUE(shown());
        // The last page is closed with Yes, so three pages take two taps on Next.
        for (int page = 1; page < pages; ++page) driver.Tap("Paged Window/Window/Arrows/Next");
        driver.Tap("Paged Window/Window/Buttons/Yes");
        driver.WaitUntil(
            "the tip closes", [&] { return !open(); }, 3);
        // Steps off the tip, so that the save does not leave the player standing on it.
        driver.Walk({0, -1}, 3);
    }
    SaveAndRestart();
    EXPECT_TRUE(shown());
    Driver driver(*this);
    stepOn(driver);
    // Absence can only be shown by waiting: the tip gets 1.5 seconds to open and must not.
    EXPECT_FALSE(driver.WaitAtMost(1.5f, open)) << "read once, it stays read";
}

void ScreenshotInEveryLanguage(Driver& driver, const std::string& name) {
    InEveryLanguage([&](Language, const std::string& suffix) {
        // A new language changes the texts, so they have to settle before the picture.
        driver.WaitForStillTexts();
        driver.Screenshot(name + "-" + suffix);
    });
}

void InEveryLanguage(const std::function<void(Language language, const std::string& suffix)>& shoot) {
    // Only the first entry names std::pair; the others take their type from it.
    for (const auto& [language, suffix] :
         {std::pair(Language::English, "english"), {Language::Indonesia, "indonesian"}, {Language::Melayu, "malay"}}) {
        OfflineDataManager::Instance()->SetLanguageUsed(language);
        shoot(language, suffix);
    }
    OfflineDataManager::Instance()->SetLanguageUsed(Language::English);
}

}  // namespace pundo
