/*
 * Turns a text id into the words on the screen. WordingFor picks the id that suits the device, the
 * library gives the text, and FillInText fills in line breaks, key names, substitutions and the
 * player's name, in that order. LanguageText uses the same steps for labels, while Localize runs
 * them once.
 */
#include "game/framework/localisation/Localize.h"

#include "engine/core/Format.h"
#include "engine/input/InputActionSet.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/localisation/LanguageLibraryManager.h"
#include "game/framework/localisation/LanguageText.h"

namespace pundo {
namespace {

// Turns each +++INPUT|Action+++ into the key or button of that action on the device in use.
std::string WithBindingLabel(std::string text) {
    constexpr std::string_view fence = "+++";
    if (text.find(fence) == text.npos) return text;
    const Ref<InputManager> input = InputManager::Instance();
    // "Press +++INPUT|Jump+++ now" splits into "Press ", "INPUT|Jump" and " now", and only the
    // middle piece is replaced.
    std::vector<std::string> pieces = Split(text, fence);
    for (std::string& piece : pieces) {
        if (!piece.starts_with("INPUT|")) continue;
        const std::string action = Split(piece, "|").at(1);
        // One unknown action gives back the whole text as it came, with the marks of the other
        // actions too.
        if (!input || !input->InputActions()->FindAction(action)) return text;
        piece = input->BindingPicture(action);
    }
    return Join(pieces, "");
}

constexpr std::string_view kWordingSuffixes[] = {"-touch", "-gamepad"};

}  // namespace

std::string WordingFor(std::string_view id) {
    const InputDevice device = InputManager::HintDevice();
    const std::string_view suffix = device == InputDevice::Touchscreen ? kWordingSuffixes[0]
                                    : device == InputDevice::Gamepad   ? kWordingSuffixes[1]
                                                                       : std::string_view();
    std::string wording = fmt::format("{}{}", id, suffix);
    // The suffixed id is used only if the table has it, so the lookup does not list a missing
    // wording among the missing ids.
    return !suffix.empty() && LanguageLibraryManager::ContainKey(wording) ? wording : std::string(id);
}

bool FollowsDevice(std::string_view id, std::string_view written) {
    if (written.find("+++INPUT|") != written.npos) return true;
    // Both suffixes are tried, whatever the device in use: a label that now shows the plain
    // wording must still change when the player picks up a gamepad.
    return std::ranges::any_of(kWordingSuffixes, [&](std::string_view suffix) {
        return LanguageLibraryManager::ContainKey(fmt::format("{}{}", id, suffix));
    });
}

std::string Localize(std::string_view id, const Substitutions& substitutions) {
    return FillInText(LanguageLibraryManager::GetText(WordingFor(id)), substitutions);
}

std::string FillInText(std::string_view text, const Substitutions& substitutions, std::optional<Language> language) {
    std::string filled = WithBindingLabel(ReplaceAll(text, "\\n", "\n"));
    for (const SubstituteText& substitution : substitutions) {
        const std::string& actual = substitution.ActualTextID.empty()
                                        ? substitution.ActualText
                                        : LanguageLibraryManager::GetText(substitution.ActualTextID, language);
        // Substitutions run in list order on the text filled so far, so a later key inside an
        // earlier value is replaced as well.
        filled = ReplaceAll(filled, substitution.KeyText, actual);
    }
    // The name comes last, so "{player-name}" also works inside a substituted text.
    return LanguageText::GlobalSubTextList(filled);
}

std::string Literal(std::string_view typed) {
    // "<b>" becomes "<lt>b>", which no longer opens a tag.
    return ReplaceAll(typed, "<", "<lt>");
}

std::string ShownName(std::string_view name, int mostLetters) {
    // Letters are counted by the first byte of each in UTF-8.
    int letters = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if ((static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) continue;
        if (++letters == mostLetters) {
            std::size_t end = at + 1;
            while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
            // The "…" takes the place of the last letter allowed: with a limit of 3, "abcd"
            // becomes "ab…" and "abc" stays whole. Literal runs after the cut, so an inserted
            // "<lt>" is neither counted nor split.
            if (end < name.size()) return Literal(name.substr(0, at)) + "…";
        }
    }
    return Literal(name);
}

}  // namespace pundo
