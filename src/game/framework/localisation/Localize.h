#pragma once

#include <optional>
#include <string>

#include "game/framework/localisation/Language.h"
#include "game/framework/localisation/SubstituteText.h"

namespace pundo {

// The text of an id in the player's language, with line breaks, key names, substitutions and the player's name
// filled in: Localize("challenge-rank-header", {{"{value}", rank}}). For a label prefer LanguageText, which follows
// a change of language.
std::string Localize(std::string_view id, const Substitutions& substitutions = {});

// The id of the text's wording for the device in use. A text that tells the player to tap, click or press may have
// wordings for a finger and a gamepad under its id with "-touch" and "-gamepad"; the plain id is the one for keys and
// the mouse, and for any device without a wording of its own.
std::string WordingFor(std::string_view id);
// Whether the text reads differently on some device, so that it is shown again when the device changes.
bool FollowsDevice(std::string_view id, std::string_view written);

// The same for a text that has already been looked up, in that language or the player's.
std::string FillInText(std::string_view text, const Substitutions& substitutions,
                       std::optional<Language> language = std::nullopt);

// What the player typed, made safe to put into a text: tags in it are shown as they are, not obeyed.
std::string Literal(std::string_view typed);

// A name as the player sees it: as Literal, and cut short with "…" past that many letters, since a name from a save
// may be of any length. Typed names fit: the name prompt takes 16 letters, the business name 40.
inline constexpr int kMostShownNameLetters = 20;
inline constexpr int kMostShownBusinessNameLetters = 40;
std::string ShownName(std::string_view name, int mostLetters = kMostShownNameLetters);

}  // namespace pundo
