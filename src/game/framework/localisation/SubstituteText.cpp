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

SubstituteText::SubstituteText(std::string key, int number) : SubstituteText(std::move(key), std::to_string(number)) {}

SubstituteText::SubstituteText(std::string key, float number) : SubstituteText(std::move(key), FormatNumber(number)) {}

}  // namespace pundo
