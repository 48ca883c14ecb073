#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/devices/pc/PcOpScreen.h"
#include "game/quests/tutorial/TutorialUIBlockerScript.h"
#include "support/game/GameTest.h"
#include "support/game/play/FirstDay.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

// Each device with one of the languages, so that every text is seen once in each.
struct Sitting {
    Scheme scheme;
    Language language;
    std::string_view name;  // of the pictures
    std::string_view testName;
};

class FirstDayPictures : public GameTest, public testing::WithParamInterface<Sitting> {};

TEST_P(FirstDayPictures, EveryStepTipAndLineFits) {
    const Sitting sitting = GetParam();
    StartGame({.tutorial = true, .prepare = [&](OfflineDataManager& save) { save.languageUsed = sitting.language; }});
    Stallkeeper player(*this, sitting.scheme);
    // As on the main menu, before the game begins: the device in hand has been used, and the texts name its controls.
    if (sitting.scheme == Scheme::Touch) {
        World<Input>().Send(device::Finger{0, {640, 300}, true});
        World<Input>().Send(device::Finger{0, {640, 300}, false});
        Step();
    } else if (sitting.scheme == Scheme::Gamepad) {
        World<Input>().Send(device::Stick{GamepadStick::Right, {0.4f, 0}});
        Step();
        World<Input>().Send(device::Stick{GamepadStick::Right, {}});
        Step();
    }
    FirstDay day(player);
    int step = 0;
    int picture = 0;
    player.onSight = [&](std::string_view what) {
        if (step == 21 && what != "start") return;  // the same chores, over and over
        const std::string name = fmt::format("first-day{}-{:02}-{}-{}", sitting.name, step, picture++, what);
        // A view that the chore has only begun to open, such as the cart's, is pictured once it is up.
        WaitForPicture(player.driver);
        for (const VisibleText& text : Ui::VisibleTexts()) {
            EXPECT_FALSE(text.cutOff) << name << ": " << text.text;
            // A hint names the key or the control of the device in use.
            const std::string written = text.component->GetText();
            EXPECT_EQ(written.find("+++"), written.npos) << name << ": " << written;
            if (sitting.scheme != Scheme::KeyboardAndMouse) {
                EXPECT_EQ(written.find("key:"), written.npos) << name << ": " << written;
            }
        }
        // A marker keeps clear of the HUD, which would hide it or which it would hide.
        for (const char* pointer : {"Quest Pointer", "Tutorial Pointer"}) {
            const Ref<SceneObject> shown = Scenes::FindObject(pointer);
            if (!shown) continue;
            // With its distance above.
            Area at = shown->Get<Rect>()->ScreenArea();
            if (const Area words = shown->FindChild("Distance")->Get<Rect>()->ScreenArea(); !words.IsEmpty())
                at = {glm::min(at.min, words.min), glm::max(at.max, words.max)};
            for (const char* region :
                 {"Left Column", "Buttons Region", "Minimap Region", "Warnings Region", "Tickets Region",
                  "Hotbar Region", "Tutorial Instructions/Walking", "Tutorial Instructions/Placing"}) {
                const Ref<SceneObject> part = Scenes::FindObject(region);
                if (!part) continue;  // a card of controls that is not shown
                EXPECT_TRUE(at.Intersection(part->Get<Rect>()->ScreenArea()).IsEmpty())
                    << name << ": the marker lies on the " << region;
            }
        }
        // The lesson's pointing hand lies on no text of the group around its button, such as the quantity beside a
        // plus, the answer beside a yes or the names of the icons beside an app's.
        for (const Ref<TutorialUIBlockerScript>& blocker :
             {TutorialUIBlockerScript::OfScreens(), PcOpScreen::Existing()->tutorialUiBlocker}) {
            const Ref<SceneObject> hand = blocker ? blocker->Object()->FindDescendant("Finger") : nullptr;
            const Ref<SceneObject> button = blocker ? blocker->FindButton() : nullptr;
            if (!hand || !hand->IsActive() || !button) continue;
            const Ref<SceneObject> group = button->Parent()->Parent();
            const Area at = hand->Get<Rect>()->ScreenArea();
            for (const VisibleText& text : Ui::VisibleTexts()) {
                Ref<SceneObject> holder = text.component->Object();
                while (holder && holder != group) holder = holder->Parent();
                if (!holder) continue;
                EXPECT_TRUE(at.Intersection(text.screenArea).IsEmpty()) << name << ": the hand lies on " << text.text;
            }
        }
        player.driver.Screenshot(name);
    };
    day.onStep = [&](int number) {
        player.driver.Wait(1);
        step = number;
        picture = 0;
        player.onSight("start");
    };
    day.PlayThrough();
    player.onSight("morning");
}

INSTANTIATE_TEST_SUITE_P(Sittings, FirstDayPictures,
                         testing::Values(Sitting{Scheme::KeyboardAndMouse, Language::English, "", "KeyboardInEnglish"},
                                         Sitting{Scheme::Touch, Language::Indonesia, "-touch-id", "TouchInIndonesian"},
                                         Sitting{Scheme::Gamepad, Language::Melayu, "-gamepad-ms", "GamepadInMalay"}),
                         [](const auto& info) { return std::string(info.param.testName); });

}  // namespace
}  // namespace pundo
