/*
 * Builds the key and value pairs that FillInText puts into a text. Numbers are turned into text on
 * construction, so they do not change with the language later.
 */
#include "game/framework/localisation/SubstituteText.h"

#include "engine/core/Format.h"
#include "engine/data/Type.h"

namespace pundo {

void SubstituteText::Describe(Type<SubstituteText>& type) {
    type.Field("KeyText", &SubstituteText::KeyText).Required();
    type.Field("ActualText", &SubstituteText::ActualText);
}

SubstituteText::SubstituteText(std::string key, std::string actual)
    : KeyText(std::move(key)), ActualText(std::move(actual)) {}

SubstituteText SubstituteText::OfText(std::string key, std::string id) {
    // ActualText stays empty because the id takes its place. If the id is empty too, the key is
    // replaced by nothing.
    SubstituteText substitution(std::move(key), std::string());
    substitution.ActualTextID = std::move(id);
    return substitution;
}

SubstituteText::SubstituteText(std::string key, int number) : SubstituteText(std::move(key), std::to_string(number)) {}

SubstituteText::SubstituteText(std::string key, float number) : SubstituteText(std::move(key), FormatNumber(number)) {}

}  // namespace pundo
