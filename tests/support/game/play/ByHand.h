#pragma once

#include <string>
#include <string_view>

#include "support/driver/Driver.h"

namespace pundo {

// A screen played by one scheme, as its player would: the pad reaches every button by its d-pad, and each picture is
// taken in every language that the game speaks.
class ByHand {
public:
    ByHand(Driver& driver, Scheme scheme) : driver(driver), scheme(scheme) {}

    // Presses the widget; with the pad, fails the test when the d-pad does not lead there.
    void Press(const Target& target);
    // Types by the keys, or spells letter by letter with the pad's d-pad into the field being edited.
    void Write(std::string_view text);
    // The same into a field that takes digits alone, whose d-pad steps through 0 to 9.
    void WriteNumber(std::string_view digits);
    // Takes back the last characters of the field being edited: Backspace, or the pad's d-pad left.
    void Erase(int count);
    // Saves <name>-<scheme>-<language> for each language, and fails the test on any text cut off.
    void ShootInEveryLanguage(const std::string& name);
    void Shoot(const std::string& name) const;

    bool Pad() const { return scheme == Scheme::Gamepad; }
    std::string SchemeName() const;

private:
    void Spell(std::string_view text, std::string_view letters);

    Driver& driver;
    Scheme scheme;
};

}  // namespace pundo
