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

    std::string KeyText;
    std::string ActualText;
};

using Substitutions = std::vector<SubstituteText>;

}  // namespace pundo
