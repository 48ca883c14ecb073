/*
 * Takes the program from its launch through the main menu: first start, save slots, reset,
 * language, intro, version check and the gamepad. Tests either launch with no saved game or call
 * LaunchWithSavedGame, which plays, saves and restarts first, so that the menu reads its data from
 * a real save. They then press the menu's buttons through a driver and check both the screen and
 * the save behind it. Look pictures the screens on the way and checks that no text is cut off.
 */
#include <fstream>
#include <functional>

#include "engine/data/ProjectFolder.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Widget.h"
#include "game/app/Launch.h"
#include "game/app/PauseActions.h"
#include "game/framework/menu/MainMenuManager.h"
#include "game/framework/scenes/SceneLoadManager.h"
#include "game/items/DataManager.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/player/PlayerScript.h"
#include "game/quests/Quests.h"
#include "support/driver/Driver.h"
#include "support/driver/Hands.h"
#include "support/game/GameTest.h"
#include "support/game/play/ByHand.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {

class MainMenu : public GameTest {
protected:
    // Stores a game of Budi's in the first slot, and starts the program afresh.
    void LaunchWithSavedGame() {
        StartGame({.money = 15000, .day = 3, .prepare = [](OfflineDataManager& save) {
                       // Marks the language question as already answered, so the menu does not
                       // open with it and the tests can go straight to a button.
                       save.genericSavedStringList = {"HasSetLanguageFirstTime"};
                       save.moneyMaterial = 1200;
                       save.totalLevelXP = 300;
                   }});
        StepSeconds(1);
        // The reset test looks for this volume again after the slot has been emptied.
        Save().SetSFXVol(0.25f);
        // Must succeed before the restart, because the menu can show only what has been saved.
        ASSERT_TRUE(Save().SaveAllData());
        Restart();
        LaunchToMenu();
    }

    // A screen that is named is pictured once neither it nor what holds it is on the move.
    void Look(std::string_view picture, std::string_view screen = {}) {
        driver.Wait(0.4f);
        if (!screen.empty()) {
            driver.WaitUntil("the screen is at rest", [&] {
                const Ref<SceneObject> shown = Scenes::FindObject(screen);
                // A screen that does not exist yet counts as still moving, so the wait also covers
                // its appearing.
                if (!shown) return false;
                // Climbs from the screen through its parents, as a tween on a holder moves the
                // screen too. Below the screen, just the direct children are looked at, so
                // movement deeper down is not waited for.
                for (Ref<SceneObject> holder = shown; holder; holder = holder->Parent()) {
                    if (Tween::AnyOn(holder)) return false;
                }
                return std::ranges::none_of(shown->Children(), [](const auto& part) { return Tween::AnyOn(part); });
            });
        }
        driver.ExpectNoTextCutOff(picture);
        driver.Screenshot(picture);
    }

    Driver driver{*this};
};

TEST_F(MainMenu, AFreshStartLeadsFromTheSplashToTheTown) {
    LaunchGame();
    driver.Wait(1);  // a moment into the splash
    EXPECT_EQ(Scenes::ActiveName(), "Splash");
    // The save is not loaded during the splash, so its manager must not exist yet.
    EXPECT_FALSE(OfflineDataManager::HasInstance());
    Look("splash");

    driver.WaitForText("Melayu");
    Look("main-menu-language");
    driver.Tap("Language/Window/Buttons/Yes");
    // Needs both: the window is gone, and the Play button has stopped moving and can be pressed.
    driver.WaitUntil("the menu is back", [] {
        return !Scenes::FindObject("Language/Window") && IsAtRest(Scenes::FindObject("Play Button"));
    });
    Look("main-menu");
    driver.Tap("Play Button");
    driver.WaitForText("You are not signed in");
    Look("main-menu-warning");
    driver.TapText("OK");
    // Confirms without having typed anything. The prompt has to stay open and give its reason,
    // which the next two checks look for.
    driver.Tap("Name Prompt/Window/Buttons/Yes");
    driver.WaitAtMost(2, [&] { return driver.SeesText("Write a name first"); });
    EXPECT_TRUE(driver.SeesText("What is your name?")) << "an empty name is refused";
    EXPECT_TRUE(driver.SeesText("Write a name first")) << "and the window says why";
    Look("main-menu-name-empty");

    driver.Tap("Name Input");
    // A name that looks like markup. It must be kept letter for letter, as the check in the town
    // shows.
    driver.Type("<b>Sri");
    Look("main-menu-name");
    driver.PressControl(Key::Enter);
    driver.WaitForText("Tip:");
    driver.WaitUntil("the loading screen has come to rest",
                     [] { return IsSettled(SceneLoadManager::Instance()->Object()->FindChild("Loading Screen")); });
    Look("loading-screen");
    FinishLoading();

    EXPECT_EQ(Scenes::ActiveName(), "Town");
    EXPECT_EQ(Save().playerName, "<b>Sri");
    EXPECT_EQ(Game().GetFormattedCurrency(MoneyType::Lp), "Lp0");
    const Vec3 offset = PlayerScript::Existing()->Object()->Position() - Find("Morning Spawn")->Position();
    // Compares x and z alone, because the height at which the player stands may differ from that
    // of the spawn point.
    EXPECT_LT(glm::length(Vec2(offset.x, offset.z)), 0.1f);

    // The tutorial refuses every save, so the menu finds the game as it was at Play.
    Game().AddCurrency(MoneyType::Lp, 500);
    Save().easterEggList.push_back("garage");
    Find("Pause Panel")->Get<PauseActions>()->GoToMainMenu();
    FinishLoading();
    EXPECT_EQ(Save().playerName, "<b>Sri");
    // The 500 earned and the easter egg were added after Play, so both must be gone, while the
    // name given at Play is still there.
    EXPECT_EQ(Save().money, 0);
    EXPECT_TRUE(Save().easterEggList.empty());
}

TEST_F(MainMenu, AnotherSlotHasNothingOfTheFirstOnesGame) {
    LaunchWithSavedGame();
    driver.Tap("Play Button");
    driver.TapText("OK");
    FinishLoading();
    EXPECT_EQ(Money(), 15000);
    const auto hasStool = [] {
        return InventoryManager::Instance()->HasItem("stool-red", InventoryTypeEnum::GlobalBag);
    };
    InventoryManager::Instance()->AddItem(DataManager::Instance()->GetBuildItemData("stool-red"));
    EXPECT_TRUE(hasStool());
    EXPECT_TRUE(Quests::Claimed("Story0-12"));
    Find("Pause Panel")->Get<PauseActions>()->GoToMainMenu();
    FinishLoading();

    driver.Tap("Slots Button");
    Look("main-menu-slots", "Save Slots");
    // The values come from the stored game in the menu's spelling: 15000 money is "Lp15.000", 1200
    // material is "1.200" and 300 experience is "Level 3".
    for (const char* line : {"Budi", "Day 3", "Lp15.000", "1.200", "Level 3", "Rank 1", "In use"})
        EXPECT_TRUE(driver.SeesText(line)) << line;
    // The reference turns false when its menu is destroyed, which is how the test tells a menu
    // that started again from one that merely closed a screen.
    const Ref<MainMenuManager> firstMenu = MainMenuManager::Instance();
    driver.Tap("Slot 1");
    driver.Wait(3);  // the menu would start again within this
    EXPECT_FALSE(Find("Save Slots")->IsActive()) << "the slot in use only closes the screen";
    EXPECT_TRUE(firstMenu);
    driver.Tap("Slots Button");
    driver.Tap("Slot 2");
    driver.WaitUntil("the menu starts again", [&] { return !firstMenu; });
    // The buttons count from 1 and the save from 0, so "Slot 2" is slot 1.
    EXPECT_EQ(Save().currUsedSlot, 1);

    // The second slot has not answered the language question, so it comes up here although the
    // first slot was past it.
    driver.Tap("Language/Window/Buttons/Yes");
    driver.Tap("Play Button");
    driver.TapText("OK");
    driver.Tap("Name Input");
    driver.Type("Ayu");
    driver.Tap("Name Prompt/Window/Buttons/Yes");
    FinishLoading();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Money(MoneyType::BuildingMaterial), 0);
    EXPECT_FALSE(hasStool());
    EXPECT_FALSE(Quests::Claimed("Story0-12"));
    EXPECT_FALSE(Save().isTutorialFinished);
    // Reads slot 0 while slot 1 is being played: the new game must not have written over the first
    // one.
    EXPECT_EQ(Save().GetPlayerData(0).money, 15000);
}

TEST_F(MainMenu, OnlyTheExactKeywordResetsTheSlotAndTheVolumesStay) {
    LaunchWithSavedGame();
    // Goes the whole way from the slots to the confirmation, so that both keywords take the same
    // path and differ in the word alone. The caller says what to wait for, for up to 5 seconds.
    const auto confirmWith = [&](const char* keyword, std::string_view what, const std::function<bool()>& done) {
        driver.Tap("Slots Button");
        driver.Tap("Reset Button");
        driver.Tap("Keyword");
        driver.Type(keyword);
        driver.Tap("Reset/Window/Buttons/Yes");
        driver.WaitUntil(what, done, 5);
    };
    confirmWith("reset", "the word is refused", [&] { return driver.SeesText("That is not the word"); });
    EXPECT_TRUE(driver.SeesText("That is not the word"));
    // The word in small letters is refused, so the comparison minds the case and the slot keeps
    // its 15000.
    EXPECT_EQ(Save().GetPlayerData(0).money, 15000);
    Look("main-menu-reset");
    driver.TapText("Cancel");

    confirmWith("RESET", "the menu starts again and asks for the language",
                [] { return static_cast<bool>(Scenes::FindObject("Menu/Language")); });
    EXPECT_EQ(Save().GetPlayerData(0).money, 0);
    // The volume was set to 0.25 before the launch. It belongs to no slot's progress and so
    // outlives the reset that took the money to 0.
    EXPECT_EQ(Save().sfxVol, 0.25f);
    EXPECT_TRUE(Find("Menu/Language")->IsActive());
}

TEST_F(MainMenu, ChangingTheLanguageChangesEveryTextAtOnce) {
    LaunchWithSavedGame();
    EXPECT_TRUE(Find("Patch Notes Button/New")->IsActive());
    driver.Tap("Patch Notes Button");
    Look("main-menu-patch-notes");
    // Opening the notes is what takes the badge away; it was still on a moment ago.
    EXPECT_FALSE(Find("Patch Notes Button/New")->IsActive());

    driver.Tap("Patch Notes/Window/Header/Close");
    driver.Tap("Settings Button");
    driver.Tap("ChangeLanguage");
    driver.TapText("Bahasa Indonesia");
    // Choosing the language is enough: the save and the texts on screen change before the question
    // is confirmed further down.
    EXPECT_EQ(Save().languageUsed, Language::Indonesia);
    for (const char* text : {"Pengaturan", "Catatan versi"}) EXPECT_TRUE(driver.SeesText(text)) << text;
    EXPECT_FALSE(driver.SeesText("Settings"));
    driver.Tap("SettingsLanguage/Window/Buttons/Yes");
    driver.WaitUntil("the language question has closed", [] { return !Scenes::FindObject("SettingsLanguage/Window"); });
    driver.PressControl(Key::Escape);
    Look("main-menu-indonesian");
    driver.Tap("Patch Notes Button");
    EXPECT_TRUE(driver.SeesText("Warung dibuka"));
    Look("main-menu-patch-notes-indonesian");
    // A text left over in English would show that the notes were not translated as a whole.
    EXPECT_FALSE(driver.SeesText("Released"));
    driver.Tap("Patch Notes/Window/Header/Close");
    // Sets the third language directly while the notes are closed, so they have to pick it up when
    // they are opened again.
    Save().SetLanguageUsed(Language::Melayu);
    driver.Tap("Patch Notes Button");
    Look("main-menu-patch-notes-malay");
    driver.Tap("Patch Notes/Window/Header/Close");
    driver.Tap("Slots Button");
    Look("main-menu-slots-malay", "Save Slots");
}

TEST_F(MainMenu, AnIntroCutsceneLeadsIntoTheGame) {
    std::ifstream file(ProjectFolder() / "Resources/Scenes/Main Menu.yaml");
    std::string menu{std::istreambuf_iterator<char>(file), {}};
    const std::string anchor = "    bgmAudioID: Menu Theme\n";
    // Without the anchor, find gives npos and replace would throw, so the test stops here with a
    // clear failure instead.
    ASSERT_NE(menu.find(anchor), menu.npos);
    // Puts the anchor back and adds a line after it with the same indent, so the new key belongs
    // to the same YAML mapping.
    menu.replace(menu.find(anchor), anchor.size(), anchor + "    playTimeline: ~Intro\n");
    // The Intro object starts inactive. Its timeline calls the menu's PlayTimelineEvent at the
    // signal keyed 3, which lets the game go on to the town.
    menu += "- {name: Intro, active: false, Timeline: {signals: {3: ~Menu MainMenuManager.PlayTimelineEvent}}}\n";
    // Must come before the launch, so that the menu is built from the changed text. The file
    // itself is only read.
    Define("Scenes/Main Menu", menu);
    LaunchWithSavedGame();

    driver.Tap("Play Button");
    driver.TapText("OK");
    driver.WaitUntil("the intro plays", [] { return static_cast<bool>(Scenes::FindObject("Intro")); });
    EXPECT_EQ(Scenes::ActiveName(), "Main Menu");
    EXPECT_TRUE(Find("Intro")->IsActive());
    EXPECT_TRUE(Find("Blocker")->IsActive()) << "no second press while the cutscene plays";
    FinishLoading();
    EXPECT_EQ(Scenes::ActiveName(), "Town");
    EXPECT_EQ(Money(), 15000);
    EXPECT_FALSE(Find("Blocker")->IsActive());
}

TEST_F(MainMenu, AGameSavedByANewerVersionStopsAnOlderOneAtTheMenu) {
    // The version is set before each restart, so the program starts with it: first 1.2.4 writes
    // the save, then 1.2.3 has to recognise it as newer by the last number.
    NextOptions().version = "1.2.4";
    Restart();
    StartGame();
    ASSERT_TRUE(Save().SaveAllData());
    NextOptions().version = "1.2.3";
    Restart();
    LaunchToMenu();
    driver.WaitForText("newer version");
    Look("main-menu-newer-save");
    driver.TapText("OK");
    EXPECT_TRUE(Application::IsQuitRequested());
}

// The first arrow shows the focus on the ticked language, and the next ones walk the languages before the OK. Asked
// again from the settings, the question starts on the language in use.
TEST_F(MainMenu, TheArrowsStartOnTheTickedLanguage) {
    LaunchGame();
    driver.WaitForText("Melayu");
    driver.WaitUntil("the question is at rest", [this] { return IsSettled(Find("Menu/Language")); });
    // Gives an empty name when nothing has the focus, so a missing focus shows up as a failed
    // comparison and not as a crash.
    const auto focused = [] { return Ui::Focused() ? Ui::Focused()->Object()->Name() : ""; };
    driver.PressControl(Key::Down);
    EXPECT_EQ(focused(), "English");
    driver.PressControl(Key::Down);
    EXPECT_EQ(focused(), "Indonesia");
    // Enter on a language ticks it and leaves the question open, so the arrows can go on to the
    // buttons.
    driver.PressControl(Key::Enter);
    EXPECT_EQ(Save().languageUsed, Language::Indonesia);
    driver.PressControl(Key::Down);
    driver.PressControl(Key::Down);
    // From Indonesia the first press goes to the language after it and the second to the buttons,
    // where Enter confirms.
    EXPECT_TRUE(Ui::Focused() && Ui::Focused()->Object()->IsWithin(*Find("Language/Window/Buttons")));
    driver.PressControl(Key::Enter);
    driver.WaitUntil("the menu is back", [] { return IsAtRest(Scenes::FindObject("Play Button")); });

    driver.Tap("Settings Button");
    driver.Tap("ChangeLanguage");
    driver.WaitUntil("the question is at rest", [this] { return IsSettled(Find("SettingsLanguage")); });
    driver.PressControl(Key::Down);
    EXPECT_EQ(focused(), "Indonesia");
}

TEST_F(MainMenu, AGamepadAloneCanQuit) {
    LaunchWithSavedGame();
    // A second driver on the same game. The fixture's own one is not used from here on, so the
    // exit has to work from the pad alone.
    Driver gamepad(*this, Scheme::Gamepad);
    gamepad.Tap("Exit Button");
    gamepad.Tap("Exit/Window/Buttons/Yes");
    EXPECT_TRUE(Application::IsQuitRequested());
}

// The pad alone: the slots show its focus, its back button closes them, and its press takes another slot.
TEST_F(MainMenu, AGamepadAloneChoosesASlot) {
    LaunchWithSavedGame();
    Driver gamepad(*this, Scheme::Gamepad);
    gamepad.Tap("Slots Button");
    gamepad.WaitUntil("the slots have opened", [this] { return IsSettled(Find("Save Slots")); });
    const Ref<Widget> focused = Ui::Focused();
    ASSERT_TRUE(focused && focused->Object()->IsWithin(*Find("Save Slots"))) << "the focus shows on the slots";
    gamepad.Screenshot("main-menu-slots-gamepad");
    gamepad.PressControl(GamepadButton::East);
    EXPECT_TRUE(gamepad.WaitAtMost(2, [this] { return !Find("Save Slots")->IsActive(); }))
        << "the pad's back button closes them";
    // Taken after the slots have been closed by the back button, so it also shows that closing
    // them did not change the slot.
    const Ref<MainMenuManager> firstMenu = MainMenuManager::Instance();
    gamepad.Tap("Slots Button");
    gamepad.Tap("Slot 2");
    gamepad.WaitUntil("the menu starts again", [&] { return !firstMenu; });
    EXPECT_EQ(Save().currUsedSlot, 1);
}

// The pad alone spells the reset's keyword and a new game's name, and its press that ends the spelling confirms each.
TEST_F(MainMenu, AGamepadAloneSpellsTheResetWordAndANewName) {
    LaunchWithSavedGame();
    Driver gamepad(*this, Scheme::Gamepad);
    ByHand hand(gamepad, Scheme::Gamepad);
    hand.Press("Slots Button");
    hand.Press("Reset Button");
    hand.Press("Keyword");
    hand.Write("RESET");
    EXPECT_TRUE(Find("Spelling Hint/Line")->IsActive()) << "the pad is told how to spell";
    hand.ShootInEveryLanguage("main-menu-reset");
    // This press ends the spelling and confirms the reset as well, so no press on the window's own
    // button follows.
    gamepad.PressControl(GamepadButton::South);
    gamepad.WaitUntil(
        "the menu starts again and asks for the language",
        [] { return static_cast<bool>(Scenes::FindObject("Menu/Language")); }, 5);
    EXPECT_EQ(Save().GetPlayerData(0).money, 0);

    hand.Press("Language/Window/Buttons/Yes");
    hand.Press("Play Button");
    gamepad.TapText("OK");
    // The field must be in editing already, as the test does not press it first, unlike the
    // keyword's field above.
    EXPECT_TRUE(gamepad.WaitAtMost(1, [this] { return Find<TextField>("Name Input")->IsEditing(); }))
        << "the prompt opens spelling";
    EXPECT_TRUE(Find("Spelling Hint/Line")->IsActive());
    hand.Write("Ayu");
    hand.ShootInEveryLanguage("main-menu-name");
    gamepad.PressControl(GamepadButton::South);
    FinishLoading();
    EXPECT_EQ(Scenes::ActiveName(), "Town");
    EXPECT_EQ(Save().playerName, "Ayu");
    // The hint stood on the menu while the name was spelled, and must not follow into the town.
    EXPECT_FALSE(Find("Spelling Hint/Line")->IsActive()) << "gone with the field";
}

}  // namespace pundo
