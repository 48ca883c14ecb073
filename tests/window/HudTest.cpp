/*
 * Checks in a running game that the HUD and the windows over it keep clear of each other, show
 * their texts uncut and follow the language and the input device. The picture tests bring up
 * notices and windows through the game's own managers, then call Photograph, which measures the
 * texts before it saves the screenshot. Language and device stay as last set, so the loops over
 * rounds set both at the start of each round. What a round opens it also closes, or the next
 * picture would show it too.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/business_day/BusinessManager.h"
#include "game/framework/localisation/LanguageLibraryManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/hud/MoneyHUDDisplayScript.h"
#include "game/ui/hud/PlayerProgressionUI.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/notices/PopupTextManager.h"
#include "game/ui/notices/TopPopupNotifier.h"
#include "game/ui/tips/OneTimePopUpManagers.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

class Hud : public GameTest {
protected:
    // Waits for the picture first, so that texts are measured where they end up. A failed text is
    // reported with its words and the loop goes on, so one run lists all the cut texts of a
    // picture.
    void ExpectEverythingFits(const std::string& name) {
        Driver driver(*this);
        WaitForPicture(driver);
        for (const VisibleText& text : Ui::VisibleTexts()) {
            // Texts under a WorldCanvas are let off: they stand in the scene, where being cut is
            // no fault of the screen's layout.
            const bool isOnScreenCanvas = !text.component->GetInParents<WorldCanvas>();
            EXPECT_FALSE(isOnScreenCanvas && text.cutOff) << name << ": " << text.text;
        }
    }
    // The check does not stop the test when it fails, so the screenshot is still saved and shows
    // what was cut.
    void Photograph(const std::string& name) {
        ExpectEverythingFits(name);
        Driver(*this).Screenshot(name);
    }
};

// Collects the HUD's named regions and the touch controls, then compares them pair by pair in a
// wide and in a narrower window. It works on areas alone and takes no pictures.
TEST_F(Hud, NoTwoRegionsOrTouchControlsOverlap) {
    StartGame();
    // The press makes touch the device in use before the controls are collected.
    Driver(*this, Scheme::Touch).Press("Jump");
    std::vector<Ref<Rect>> places = Find("HUD")->GetAllInChildren<Rect>();
    // Regions are picked out by the end of their object's name, so a new one is covered here only
    // if its name ends in " Region". The hints are left out by name and may overlap others.
    std::erase_if(places, [](const Ref<Rect>& rect) {
        const std::string& name = rect->Object()->Name();
        return !name.ends_with(" Region") || name == "Hints Region";
    });
    // The touch controls join after the filter, since their names need not end in " Region". Each
    // is switched on, so that one which is hidden at this moment is measured as well.
    for (const auto& control : Find("Thumbs")->Children()) {
        control->SetActive(true);
        places.push_back(control->Get<Rect>());
    }

    // One window is 16:9 and the other 4:3. The two steps after the resize let the layout take the
    // new size before any area is read.
    for (const Vec2 window : {Vec2(1280, 720), Vec2(1024, 768)}) {
        World<Input>().SetScreenSize(window);
        Step(2);
        for (const auto& one : places) {
            EXPECT_TRUE((Area{{}, window}.Contains(one->ScreenArea()))) << one->Path();
            for (const auto& other : places) {
                // A place always meets itself, so that pair is let through. Every other pair is
                // compared twice, once from each side, and a single overlap is therefore reported
                // twice.
                EXPECT_TRUE(one == other || one->ScreenArea().Intersection(other->ScreenArea()).IsEmpty())
                    << one->Path() << " meets " << other->Path();
            }
        }
    }
}

TEST_F(Hud, TheHudThePausePanelAndEachWindowFitInEveryLanguage) {
    StartGame({.money = 1250000});
    const auto screens = GameUIScreensManager::Existing();
    const auto windows = UIUtilityManager::Instance();
    // Each language is paired with a different device, so three rounds cover all three of both
    // without running the nine combinations.
    const std::tuple<std::string, Language, Scheme> rounds[] = {
        {"english", Language::English, Scheme::KeyboardAndMouse},
        {"indonesian", Language::Indonesia, Scheme::Gamepad},
        {"malay", Language::Melayu, Scheme::Touch}};
    for (const auto& [name, language, scheme] : rounds) {
        Save().SetLanguageUsed(language);
        Driver driver(*this, scheme);
        driver.Press("Crouch");
        driver.Press("Crouch");
        Game().AddCurrency(MoneyType::Crystal, 40, true);
        // Thousands are parted by dots in every round, the English one included. The crystals just
        // added are another currency and leave this sum at 1250000.
        EXPECT_TRUE(driver.SeesText("1.250.000"));
        // The notice, the level-up, the crystal count and the main button are all brought up
        // before one picture, so that the HUD is measured with them side by side.
        Notify("finish-tutorial-first");
        PopupTextManager::Existing()->progressionUI->ShowLevelUp(2, 1);
        GameHud::Existing()->moneyDisplayHUD->Get<MoneyHUDDisplayScript>()->AnimOpen({MoneyType::Crystal});
        GameHud::Existing()->SetMainInteractablePickableBtn(true);
        Photograph("hud-" + name);

        driver.Press("Menu");
        Photograph("pause-" + name);
        windows->ShowWarningQuestion("popup-in-shift-main-menu-warning-desc", {});
        Photograph("question-" + name);
        // The question was opened over the pause panel, so it goes first and the panel after it.
        windows->ClosePopUpWindow2Btns();
        screens->CloseCurrOpenedScreen();

        windows->ShowPopUpWindowTextBox({.titleStringID = "popup_window_notice_title",
                                         .contentStringID = "popup-secret-skip-tutorial",
                                         .inputFillText = "Pundo"});
        Photograph("text-window-" + name);
        windows->ClosePopUpWindowTextBox();

        OneTimePopUpManagers::Existing()->TryShowPopUp(OneTimePopUpTypeEnum::ch0BikinPundo, {}, {}, true);
        // The language's number doubles as the count of page turns, which gives the rounds
        // different pages: a language numbered 2 turns twice and shows the third page.
        for (int page = 0; page < static_cast<int>(language); ++page) windows->NavigatePopUpContentPage(true);
        Photograph("tutorial-" + name);
        windows->ClosePopUpWindow();
        // Closing takes a while, and the next round's HUD picture must not have this window in it.
        Driver(*this).WaitUntil("the tip has closed", [&] { return !windows->popUpWindow->Object()->IsActive(); });
    }
}

// A finger is shown the picture of the on-screen button that a text names, at rest: the interaction button shows a
// door while the player faces one.
TEST_F(Hud, ATextShowsAFingerTheOnScreenButtonAtRest) {
    StartGame();
    Driver driver(*this, Scheme::Touch);
    driver.Press("Jump");
    WaitForThePlayerToLand(driver);
    const Ref<SceneObject> interact = Find("Thumbs/Interact");
    ASSERT_TRUE(interact->IsActive()) << "the player starts facing the back room's door";
    // The live button must differ from the hand here. Otherwise the checks below would also pass
    // if the texts copied whatever the button shows at the moment.
    EXPECT_NE(interact->FindChild("Icon")->Get<Image>()->GetSprite().name, "👆");
    EXPECT_THAT(Localize("tip-ch0-refill-gas-2"), testing::StartsWith(R"(Fit it with <sprite="👆">.)"));
    EXPECT_THAT(Localize("tip-ch0-refill-gas-1"), testing::HasSubstr(R"(a cylinder with <sprite="✋"> and)"));
    EXPECT_THAT(Localize("tip-daily-task-1"), testing::HasSubstr(R"(phone (<sprite="📱">))"));

    // A press from the default driver hands control back to the keyboard, and the same text now
    // names the key E.
    Driver(*this).Press("Jump");
    EXPECT_THAT(Localize("tip-ch0-refill-gas-2"), testing::StartsWith(R"(Fit it with <sprite="key:E">.)"));
}

// Every page of every feature tip, pictured and measured in all three languages, and the tips that name a control
// again by touch and by pad, whose controls they then name in the place of the keys.
TEST_F(Hud, EveryPageOfEveryTipFitsInEveryLanguage) {
    StartGame();
    const auto windows = UIUtilityManager::Instance();
    // True if at least one page has a text that changes with the device; a tip of several pages is
    // then shown whole.
    const auto namesAControl = [](const OneTimePopUpContent& entry) {
        return std::ranges::any_of(entry.popupContent.PopUpContent(), [](const PopUpWindowContent& page) {
            return FollowsDevice(page.contentStringID, LanguageLibraryManager::GetText(page.contentStringID));
        });
    };
    const std::tuple<Language, Scheme, std::string> rounds[] = {
        {Language::English, Scheme::KeyboardAndMouse, ""},
        {Language::Indonesia, Scheme::KeyboardAndMouse, "-Indonesia"},
        {Language::Melayu, Scheme::KeyboardAndMouse, "-Melayu"},
        {Language::Indonesia, Scheme::Touch, "-Indonesia-touch"},
        {Language::Melayu, Scheme::Gamepad, "-Melayu-pad"}};
    for (const auto& [language, scheme, suffix] : rounds) {
        Save().SetLanguageUsed(language);
        // The device last used is the one the texts name.
        Driver device(*this, scheme);
        device.Press("Crouch");
        device.Press("Crouch");
        for (const OneTimePopUpContent& entry : OneTimePopUpManagers::Existing()->popupsList) {
            // A tip that names no control reads the same on every device, so the rounds by touch
            // and by pad pass over it.
            if (scheme != Scheme::KeyboardAndMouse && !namesAControl(entry)) continue;
            const std::vector<PopUpWindowContent>& pages = entry.popupContent.PopUpContent();
            windows->ShowPopUpWindow(PopUpWindowTypeEnum::Tutorial, pages, {}, true,
                                     entry.popupContent.allPagesNeedToBeSeenToClose);
            // Pages count from 1, as in the picture's name. The window opens on the first, so a
            // tip of three pages is turned twice.
            for (int page = 1; page <= Count(pages); ++page) {
                if (page > 1) windows->NavigatePopUpContentPage(true);
                const std::string name = fmt::format("tip-{}-{}{}", EnumName(entry.type), page, suffix);
                Photograph(name);
                for (const VisibleText& text : Ui::VisibleTexts()) {
                    // The HUD's own texts are visible too, and the rules below are meant for the
                    // tip's window alone.
                    if (!text.component->Object()->IsWithin(*windows->popUpWindow->Object())) continue;
                    // A page's words keep their size: one that must shrink to fit reads smaller than its neighbours.
                    EXPECT_GE(text.component->ShownFontSize(), text.component->FontSize() * 0.97f)
                        << name << ": " << text.text;
                    // Every control is named by the device in use.
                    const std::string written = text.component->GetText();
                    EXPECT_EQ(written.find("+++"), written.npos) << name << ": " << written;
                    // With the keyboard in use "key:" is the right way to name a control, so it is
                    // ruled out in the other rounds only.
                    if (scheme != Scheme::KeyboardAndMouse) {
                        EXPECT_EQ(written.find("key:"), written.npos) << name << ": " << written;
                    }
                }
            }
            windows->ClosePopUpWindow();
            Driver(*this).WaitUntil("the tip has closed", [&] { return !windows->popUpWindow->Object()->IsActive(); });
        }
    }
}

// The evening's reminders beside the clock stay clear of the notices that come down from the top, however wide.
TEST_F(Hud, TheEveningRemindersStayClearOfAWideNotice) {
    StartGame();
    Driver driver(*this);
    const std::tuple<BusinessShiftStateEnum, const char*, const char*> evenings[] = {
        {BusinessShiftStateEnum::InProgressCloseToFinish, "Closing Soon", "closing"},
        {BusinessShiftStateEnum::Finished, "Read The Report", "report"}};
    for (const auto& [state, reminder, shot] : evenings) {
        // Setting the state directly brings up the reminder without playing a whole shift.
        BusinessManager::Existing()->SetShiftState(state);
        const Ref<SceneObject> tag = Find(std::string("Clock Plate/") + reminder);
        ASSERT_TRUE(tag->IsActive()) << reminder;
        InEveryLanguage([&](Language, const std::string& suffix) {
            Notify("popup-notice-handle-reward-tutorial-drasp");
            const auto banner = Find<Rect>("Top Banner");
            // The banner moves as it comes down. Its area counts only once the picture is settled,
            // or the overlap check could pass while it is still on its way.
            driver.WaitUntil("the notice is down", [&] { return banner->Object()->IsActive() && IsPictureSettled(); });
            EXPECT_TRUE(banner->ScreenArea().Intersection(tag->Get<Rect>()->ScreenArea()).IsEmpty())
                << reminder << " " << suffix;
            Photograph(fmt::format("hud-{}-{}", shot, suffix));
            // Clears the notice, so that the next language raises its own and is not measured
            // against this one.
            PopupTextManager::Existing()->topPopup->ClearAllPopup();
        });
    }
}

TEST_F(Hud, AControlMovedInTheTownsLayoutEditorStaysMovedAfterARestart) {
    StartGame();
    Driver driver(*this, Scheme::Touch);
    // Looks the button up afresh at each call, because the same lambda is used again after the
    // restart.
    const auto jumpCentre = [this] { return Find<Rect>("Thumbs/Jump")->ScreenArea().Center(); };
    const Vec2 home = jumpCentre();
    const Vec2 moved{900, 300};

    driver.Press("Menu");
    driver.Tap("Open Settings");
    driver.Tap("ChangeLayout");
    driver.Swipe(Find<Rect>("ControlEditor/Controls/Jump")->ScreenArea().Center(), moved);
    WaitForPicture(driver);
    Driver(*this).Screenshot("control-editor-town");
    driver.Tap("LayoutDone");
    EXPECT_LT(Distance(jumpCentre(), moved), 1) << "the HUD takes the layout when the editor closes";
    driver.Tap(GameUIScreensManager::Existing()->CurrOpenScreen()->sceneObject()->FindDescendant("Close"));
    // The condition is made before the tap that closes the panel and waited for after it; keep
    // this order.
    const auto closed = ScreenClosed();
    driver.Tap("Resume");
    driver.WaitUntil("the pause panel has closed", closed);

    RestartGame();
    EXPECT_LT(Distance(jumpCentre(), moved), 1);
    // Shows that the target lies well away from where the button began. Without this, the checks
    // against the target could pass with a button that never moved.
    EXPECT_GT(Distance(home, moved), 100);
}

}  // namespace
}  // namespace pundo
