/*
 * Drives the settings screen, the editor of touch controls and the other menus kept with the save,
 * in a small scene written out below. The tests tap as a player would, then look at the save, at
 * the objects that a setting governs and at the texts on screen. Several of them restart and enter
 * again, to show that a choice came back from the save rather than from memory. The fixture's
 * helpers wait for the screens to come to rest, so that taps and pictures do not meet a moving
 * panel.
 */
#include "engine/core/EnumNames.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "game/save/SaveFixture.h"
#include "game/save/controls/ControlSetupMenu.h"
#include "game/save/menu/NewUpdatePopupManager.h"
#include "game/save/settings/SettingsScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/driver/Driver.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

// The least that the settings act upon: lights, grading, a camera and one HUD button. The paths
// with a slash wire the objects together and the tests find them by name, so a name changed here
// has to be changed in both.
constexpr const char* kStreet = R"(
- {name: Game, GameManager: {lights: [/Sun, /Lamp], postProcessVolume: /Grading, cameras: /Eye}}
- {name: Sun, Light: {kind: Directional}}
- {name: Lamp, Light: {}}
- {name: Grading, PostEffects: {}}
- {name: Eye, Camera: {}}
- name: Screens
  GameUIScreensManager: {}
  GameHud: {listControlButtonEntry: /Hud/HudJump}
- name: Hud
  Canvas: {}
  children:
    - {name: HudJump, Rect: {anchor: BottomRight, pivot: 0.5, at: [-62, 62], size: 92}, ControlButtonEntry: Jump}
- {name: Settings, template: Save/SettingsScreen, ScreenOpening: {id: settingsScreen}}
- name: ControlEditor
  template: Save/ControlEditor
  ScreenOpening: {id: controlSetupMenu}
  ControlSetupMenu: {onControlButtonEntryChanged: /Screens GameHud.OnControlSetupMenuChangesCallback}
)";

class Settings : public SaveFixture {
protected:
    // The scene is defined in the constructor, so it is known before a test body enters the game.
    Settings() { Define("Scenes/Bare", kStreet); }

    void Tap(const char* name) { Driver(*this).Tap(name); }
    bool Sees(std::string_view text) { return Driver(*this).SeesText(text); }
    void Open() {
        SettingsScript::Instance()->OpenMenu();
        Driver(*this).WaitUntil("the settings have opened", [this] { return IsSettled(Find("Settings")); });
    }
    // Waits for both signs, since the manager may report no open screen while the panel is still
    // sliding out.
    void Close() {
        SettingsScript::Instance()->CloseMenu();
        Driver(*this).WaitUntil("the settings have closed", [this] {
            return !GameUIScreensManager::Instance()->IsScreenOpen() && NothingMovesWithin(Find("Settings"));
        });
    }
    // Also serves when no screen is open, as for announcements built straight onto a canvas; then
    // just the texts are waited for. The cut-off check comes with every picture, so each one is a
    // test as well.
    void Photograph(const std::string& name) {
        Driver(*this).WaitUntil("the screen has come to rest", [] {
            const Ref<IUIScreen> open = GameUIScreensManager::Instance()->CurrOpenScreen();
            return !open || IsSettled(open->sceneObject());
        });
        Driver(*this).WaitForStillTexts();
        Driver(*this).ExpectNoTextCutOff(name);
        Driver(*this).Screenshot(name);
    }
};

TEST_F(Settings, AFirstRunAsksForTheLanguageAndStartsOnTheLowPreset) {
    EnterMenu();
    // Read rather than written down, so the test does not depend on what the first volume is.
    const float firstVolume = Save().bgmVol;
    RestartInMenu();
    EXPECT_EQ(Save().bgmVol, firstVolume) << "even without a save";
    EXPECT_TRUE(Sees("Choose your language"));
    EXPECT_EQ(Save().graphicQuality, 0);
    EXPECT_NEAR(Save().fov, 65, 0.001f);
    EXPECT_EQ(World<Graphics>().settings.renderScale, 0.5f);
    EXPECT_EQ(World<Graphics>().settings.targetFrameRate, 30);

    // The prompt changes its language at the choice, before OK confirms it.
    Tap("Languages/Indonesia");
    EXPECT_TRUE(Sees("Pilih bahasamu"));
    Photograph("language");
    Driver(*this).TapText("OK");
    Open();
    EXPECT_FALSE(Find("TouchLayout")->IsActive());
    Tap("Music/Stepper/Less");
    const float volume = Save().bgmVol;
    Close();

    Restart();
    // The second start has a 4:3 screen, and the field of view must still be the 65 of the first.
    World<Input>().SetScreenSize({1024, 768});
    EnterMenu();
    // The language is not asked for again, and the next prompt is already in Indonesian, which
    // shows that the choice was kept.
    EXPECT_FALSE(Sees("Pilih bahasamu"));
    EXPECT_TRUE(Sees("Masuk ke cloud"));
    EXPECT_NEAR(Save().fov, 65, 0.001f);
    EXPECT_EQ(Save().bgmVol, volume);
}

TEST_F(Settings, AChangeByHandLeavesThePresetAndSurvivesARestart) {
    EnterGame();
    // A new save stands on the low preset: no lamp and no grading, while the sun stays on.
    EXPECT_FALSE(Find<Light>("Lamp")->IsEnabled() || Find("Grading")->IsActive());
    EXPECT_TRUE(Find<Light>("Sun")->IsEnabled());
    Open();
    Tap("GraphicsTab");
    // Two steps up, from preset 0 to preset 2.
    Tap("Quality/Option/Next");
    Tap("Quality/Option/Next");
    EXPECT_EQ(std::tuple(Save().textureQuality, Save().viewDistance, Save().shadow, Save().renderscale),
              std::tuple(1, 2, 3, 1.f));
    EXPECT_TRUE(Find<Light>("Lamp")->IsEnabled() && Find("Grading")->IsActive());
    EXPECT_EQ(Find<Camera>("Eye")->antiAliasing, AntiAliasing::Fast);

    // The part that is tapped names the state being left: Off turns the pedestrians on and On
    // turns the lighting off, as the 1 and the 0 after the restart show. The pedestrians leave the
    // preset's name alone, while the lighting makes it Custom.
    Tap("Pedestrians/Switch/Off");
    EXPECT_FALSE(Sees("Custom"));
    Tap("Lighting/Switch/On");
    EXPECT_TRUE(Sees("Custom"));
    Close();

    Restart();
    EnterGame();
    Open();
    Tap("GraphicsTab");
    EXPECT_TRUE(Sees("Custom"));
    // The applied preset is still 2 although the page says Custom: it remembers what the change by
    // hand started from. That is why the grading below is still on and just the lamp is out.
    EXPECT_EQ(std::tuple(Save().appliedGraphicQuality, Save().lighting, Save().npcComplexity), std::tuple(2, 0, 1));
    EXPECT_FALSE(Find<Light>("Lamp")->IsEnabled());
    EXPECT_TRUE(Find("Grading")->IsActive());
}

TEST_F(Settings, TheButtonsOfASliderStopAtItsBounds) {
    EnterGame();
    Open();
    for (int press = 0; press < 3; ++press) Tap("Effects/Stepper/More");
    // Three presses end on exactly 1, so a press at the upper bound adds nothing.
    EXPECT_EQ(Save().sfxVol, 1);
    Tap("GraphicsTab");
    for (int press = 0; press < 4; ++press) Tap("RenderScale/Stepper/Less");
    EXPECT_EQ(World<Graphics>().settings.renderScale, Find<Slider>("RenderScale/Stepper/Slider")->Min());
    // A render scale set by hand counts as leaving the preset too.
    EXPECT_EQ(Save().graphicQuality, SettingsScript::kCustomQuality);
}

TEST_F(Settings, EveryPageFitsInEveryLanguageAndKeepsItsSelections) {
    EnterGame();
    Open();
    // Each language with its own word for the low preset. The graphics tab is last in the inner
    // list, so it is the open page when that word is looked for.
    for (const auto& [language, low] : {std::pair{"Melayu", "Rendah"}, {"English", "Low"}, {"Indonesia", "Rendah"}}) {
        Tap("GeneralTab");
        Tap("ChangeLanguage");
        Driver(*this).Tap(fmt::format("Languages/{}", language));
        Driver(*this).TapText("OK");
        for (const char* tab : {"GeneralTab", "CameraTab", "ControlsTab", "GraphicsTab"}) {
            Tap(tab);
            Photograph(fmt::format("settings-{}-{}", tab, language));
            if (std::string(tab) == "ControlsTab") {
                // The list of bindings is longer than its window. Position 1 is the top, already
                // pictured with the tab, and these three go down to the bottom at 0.
                for (const float at : {0.7f, 0.4f, 0.0f}) {
                    Find<ScrollView>("Bindings")->SetVerticalPosition(at);
                    Step(3);
                    Photograph(fmt::format("settings-{}-{}-{}", tab, language, at));
                }
                Find<ScrollView>("Bindings")->SetVerticalPosition(1);
            }
        }
        EXPECT_TRUE(Sees(low));
        // Putting the options into another language must not move the selection off preset 0.
        EXPECT_EQ(Save().graphicQuality, 0);
    }
    // The list has been opened three times by now, and must not have grown with each opening.
    EXPECT_EQ(Find("Languages")->ChildCount(), 3);
}

TEST_F(Settings, AMovedTouchControlStaysMovedUntilTheLayoutIsReset) {
    EnterGame();
    // Measured before the editor opens, as the place that the reset at the end has to restore.
    const Vec2 home = Find<Rect>("HudJump")->ScreenArea().Center();
    const auto jumpIsAt = [&](Vec2 place) { return Distance(Find<Rect>("HudJump")->ScreenArea().Center(), place) < 1; };
    Open();
    Tap("ChangeLayout");
    // The size bar stays away until a control has been picked, which the swipe below does.
    EXPECT_FALSE(Find("Bar/Size")->IsActive());
    Driver(*this).Swipe(home, {640, 200});
    // The 9 set here comes back after the restart as a scale of 1.5.
    Find<Slider>("Bar/Size/Slider")->SetValue(9);
    EXPECT_TRUE(Sees("Click it to change its size"));
    Photograph("control-editor");
    // Closing the settings has to take the editor opened from them along.
    Close();
    EXPECT_FALSE(Find("ControlEditor")->IsActive());

    Restart();
    EnterGame();
    EXPECT_TRUE(jumpIsAt({640, 200}));
    EXPECT_EQ(Find("HudJump")->LocalScale().x, 1.5f);

    Open();
    Driver(*this, Scheme::Touch).Tap("ChangeLayout");
    EXPECT_TRUE(Sees("Tap it to change its size")) << "the hint follows the finger";
    Photograph("control-editor-touch");
    // A drag far towards the screen's edge. Wherever the button ends up, its centre must lie
    // inside the drag area, where it can be taken hold of again.
    Driver(*this).Swipe({640, 200}, {640, 719}, 1);
    EXPECT_TRUE(Find<Rect>("DragArea")->ContainsScreenPoint(Find<Rect>("Controls/Jump")->ScreenArea().Center()));
    Tap("ResetLayout");
    Tap("LayoutDone");
    EXPECT_TRUE(jumpIsAt(home));
}

TEST_F(Settings, TheAnnouncementsRotateInRealTimeAndRestartAtAPress) {
    EnterGame();
    StepSeconds(1.2f);
    Build("{Canvas: {}, children: [{template: Save/PromoCarousel}]}");
    // Game time stands still from here, so the turn to the second announcement must come from real
    // time.
    Time::SetScale(0);
    StepSeconds(6.2f);
    EXPECT_TRUE(Find("Promo1")->IsActive() && !Find("Promo0")->IsActive());
    Tap("Selector2");
    // Five seconds after the press the chosen one still stands; about a second later the turn
    // comes, from the last back to the first.
    StepSeconds(5);
    EXPECT_TRUE(Find("Promo2")->IsActive());
    Photograph("announcements");
    StepSeconds(1);
    EXPECT_TRUE(Find("Promo0")->IsActive());
}

TEST_F(Settings, EveryAnnouncementFitsInEveryLanguage) {
    EnterGame();
    Build("{Canvas: {}, children: [{template: Save/PromoCarousel}]}");
    for (const Language language : {Language::English, Language::Indonesia, Language::Melayu}) {
        Save().SetLanguageUsed(language);
        for (int promo = 0; promo < 3; ++promo) {
            // Chosen by its selector rather than waited for, so the turning does not decide which
            // one is pictured.
            Tap(fmt::format("Selector{}", promo).c_str());
            ASSERT_TRUE(Find(fmt::format("Promo{}", promo))->IsActive());
            Photograph(fmt::format("announcement-{}-{}", EnumName(language), promo));
        }
    }
}

TEST_F(Settings, ThePatchNotesAreMarkedOnceForEachMinorVersion) {
    // 1.4.2 is noted as 1.4 and gets the mark, 1.4.3 shortens to the same 1.4 and gets none, and
    // 2, which has no minor part, is noted as it stands.
    for (const auto& [version, marked] : {std::pair{"1.4.2", true}, {"1.4.3", false}, {"2", true}}) {
        // Set before the restart, so that the new run starts under this version.
        NextOptions().version = version;
        Restart();
        const auto notes = Build<NewUpdatePopupManager>("{NewUpdatePopupManager: ./Dot, children: [{name: Dot}]}");
        EXPECT_EQ(notes->Initialize(), marked) << version;
        notes->OnClickOpenPatchNotes();
        EXPECT_FALSE(Find("Dot")->IsActive());
        // Without this the next round would not find the version noted, and 1.4.3 would be marked
        // again.
        Save().SaveAllData();
    }
    EXPECT_THAT(Save().newUpdatePopupList, testing::ElementsAre("1.4", "2"));
}

TEST_F(Settings, TheServicesCardsCoverTheGameAndCanBeAnswered) {
    EnterGame();
    Open();
    Services::Adverts().Initialize({});
    Services::Adverts().Load(AdvertKind::Rewarded, "", {});
    Step();
    Services::Adverts().Show(AdvertKind::Rewarded, {});
    Photograph("advert");
    // The tab is still there under the card but offers no point to press, so the advert really
    // covers the game.
    EXPECT_FALSE(Ui::PressPoint(*Find("GraphicsTab")));
    Tap("SkipAdvert");
    EXPECT_FALSE(Services::Adverts().IsShowing());

    Services::Store().ShowUpdatePrompt({.title = "Update available", .message = "There is a new version."});
    Photograph("update");
    Tap("Update/Window/Buttons/Yes");
    Services::Store().RequestReview();
    Photograph("review");
    Tap("Stars4");
    // The answer ends up in a file of the data folder, and the fourth star must be written as 4,
    // not counted from zero.
    EXPECT_EQ(ReadWholeFile(DataFolder() / "review"), "4 of 5 for version 1.0.0\n");
}

}  // namespace
}  // namespace pundo
