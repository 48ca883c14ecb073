#include "game/framework/localisation/Localize.h"

#include "engine/core/Format.h"
#include "engine/input/InputActionSet.h"
#include "game/framework/localisation/LanguageLibraryManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/player/input/InputManager.h"

namespace pundo {
namespace {

// Turns the first +++INPUT|Action+++ into the key or button of that action on the device in use.
std::string WithBindingLabel(std::string text) {
    constexpr std::string_view fence = "+++";
    if (text.find(fence) == text.npos) return text;
    std::vector<std::string> pieces = Split(text, fence);
    std::string* marker = FindIf(pieces, [](const std::string& piece) { return piece.find("INPUT") != piece.npos; });
    if (!marker) return text;

    const std::vector<std::string> parts = Split(*marker, "|");
    const Ref<InputManager> input = InputManager::Instance();
    if (parts.size() < 2 || !input || !input->InputActions()->FindAction(parts[1])) return text;
    *marker = input->BindingLabel(parts[1]);
    return Join(pieces, "");
}

}  // namespace

std::string Localize(std::string_view id, const Substitutions& substitutions) {
    return FillInText(LanguageLibraryManager::GetText(id), substitutions);
}

std::string FillInText(std::string_view text, const Substitutions& substitutions) {
    std::string filled = WithBindingLabel(ReplaceAll(text, "\\n", "\n"));
    for (const SubstituteText& substitution : substitutions) {
        filled = ReplaceAll(filled, substitution.KeyText, substitution.ActualText);
    }
    return LanguageText::GlobalSubTextList(filled);
}

std::string Literal(std::string_view typed) {
    return ReplaceAll(typed, "<", "<lt>");
}

}  // namespace pundo
