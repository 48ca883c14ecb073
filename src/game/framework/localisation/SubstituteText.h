#pragma once

#include <string>
#include <vector>

namespace pundo {

template <class T>
class Type;

// A key to look for in a text, and what to put in its place: {"{value}", 3}.
struct SubstituteText {
    static void Describe(Type<SubstituteText>& type);

    SubstituteText() = default;
    SubstituteText(std::string key, std::string actual);
    SubstituteText(std::string key, int number);
    SubstituteText(std::string key, float number);

    // A text id in the key's place, read in the language of the text that it goes into: a name that follows a change
    // of language with the label around it.
    static SubstituteText OfText(std::string key, std::string id);

    std::string KeyText;
    std::string ActualText;
    std::string ActualTextID;  // when set, in place of ActualText
};

using Substitutions = std::vector<SubstituteText>;

}  // namespace pundo
