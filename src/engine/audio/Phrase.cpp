/*
 * Reads a phrase word by word, with a step counter as the only clock. Every word except the bar
 * line takes one step, so a chord's notes share the step and differ in their place in the chord.
 * Pitches end up as frequencies, whether written as names or in Hz.
 */
#include "engine/audio/Phrase.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "engine/data/Node.h"

namespace pundo {
namespace {

constexpr float kSoftGain = 0.5f;

std::optional<int> ParseWholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number, so "44x" and an empty text are refused.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<float> ParsePitch(std::string_view word) {
    if (const auto hertz = ParseWholeNumber(word)) return *hertz > 0 ? std::optional<float>(*hertz) : std::nullopt;

    // A letter's index is its distance in semitones from C, with A at 9.
    constexpr std::string_view kOctave = "C_D_EF_G_A_B";
    if (word.size() < 2 || word[0] < 'A' || word[0] > 'G') return std::nullopt;
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const auto octave = ParseWholeNumber(word.substr(accidental == 0 ? 1 : 2));
    if (!octave) return std::nullopt;
    const int semitone = static_cast<int>(kOctave.find(word[0])) + accidental;
    // Measured from A4 at 440 Hz: "Bb3" has semitone 10 and octave 3, so 440 * 2^(-1 + 1/12),
    // about 233 Hz.
    return 440 * std::exp2(static_cast<float>(*octave - 4) + static_cast<float>(semitone - 9) / 12);
}

void AddChord(Phrase& phrase, std::string word, const Node& place) {
    const bool soft = word.ends_with('_');
    if (soft) word.pop_back();

    std::istringstream chord(word);
    int placeInChord = 0;
    for (std::string name; std::getline(chord, name, '+'); ++placeInChord) {
        const auto frequency = ParsePitch(name);
        if (!frequency) place.Fail(fmt::format("'{}' is no note", name));
        phrase.notes.push_back({phrase.steps, 1, placeInChord, *frequency, soft ? kSoftGain : 1});
    }
}

}  // namespace

Phrase Phrase::FromNode(const Node& node) {
    Phrase phrase;
    std::istringstream words(node.AsString());
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            for (Note& note : phrase.notes)
                if (note.step + note.heldSteps == phrase.steps) ++note.heldSteps;
        } else if (word != ".") {
            AddChord(phrase, word, node);
        }
        ++phrase.steps;
    }
    return phrase;
}

}  // namespace pundo
