/*
 * Plays widgets and text fields through one input scheme, so that the same test can run with keys
 * or with a gamepad. Typing goes straight to the driver with the keys; with the pad it goes
 * through Spell, which is given the list of letters that the field steps through.
 */
#include "support/game/play/ByHand.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/UiQueries.h"
#include "game/framework/localisation/Language.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

// The letters that the pad's up and down step through, in their order.
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Those of a field that takes digits alone.
constexpr std::string_view kDigits = "0123456789";

}  // namespace

void ByHand::Press(const Target& target) {
    driver.Tap(target);
    if (Pad()) {
        // The pad's pointer showing after the tap means that the widget was not reached by the
        // d-pad.
        EXPECT_FALSE(World<Input>().IsGamepadPointerShown()) << "the d-pad does not lead to " << target.Name();
    }
}

void ByHand::Write(std::string_view text) {
    if (!Pad()) return driver.Type(text);
    Spell(text, kLetters);
}

void ByHand::WriteNumber(std::string_view digits) {
    if (!Pad()) return driver.Type(digits);
    Spell(digits, kDigits);
}

void ByHand::Erase(int count) {
    for (int i = 0; i < count; ++i)
        driver.PressControl(Pad() ? Control(GamepadButton::DpadLeft) : Control(Key::Backspace));
}

// The list wraps around, so the shorter way is taken. Among the ten digits, 3 is within 10 / 2 and
// takes three presses up, while 8 takes 10 - 8 = 2 presses down. The first of the list takes none.
void ByHand::Spell(std::string_view text, std::string_view letters) {
    const int count = static_cast<int>(letters.size());
    for (const char letter : text) {
        driver.PressControl(GamepadButton::DpadRight);  // a new letter, the first of the list
        const int at = static_cast<int>(letters.find(letter));
        // A letter that is not in the list gives npos, which becomes -1 as an int.
        ASSERT_GE(at, 0) << "the pad cannot spell '" << letter << "'";
        const bool up = at <= count / 2;
        for (int step = 0; step < (up ? at : count - at); ++step) {
            driver.PressControl(up ? GamepadButton::DpadUp : GamepadButton::DpadDown);
        }
    }
}

void ByHand::ShootInEveryLanguage(const std::string& name) {
    InEveryLanguage([&](Language, const std::string& suffix) {
        driver.WaitForStillTexts();
        Shoot(name + "-" + suffix);
        driver.ExpectNoTextCutOff(name);
    });
}

void ByHand::Shoot(const std::string& name) const {
    driver.Screenshot(name + "-" + SchemeName());
}

std::string ByHand::SchemeName() const {
    return testing::PrintToString(scheme);
}

}  // namespace pundo
