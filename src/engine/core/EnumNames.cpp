/*
 * Extracts enum entry names from a compiler-written function signature and looks them up in either
 * direction.
 */
#include "engine/core/EnumNames.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"

namespace pundo {

std::optional<int> EnumInfo::ValueOf(std::string_view entryName) const {
    const Entry* entry = FindBy(entries, &Entry::name, entryName);
    return entry ? std::optional(entry->value) : std::nullopt;
}

std::string EnumInfo::NameOf(int value) const {
    const Entry* entry = FindBy(entries, &Entry::value, value);
    return entry ? entry->name : std::to_string(value);
}

// The signature ends in "= {(game::Coin)-1, game::Coin::Gold, ...}]": a value without a name is written as a cast.
EnumInfo detail::ParseEnum(std::string_view signature, std::initializer_list<int> values) {
    // Skips past the last "= " and its opening brace; the next line drops the closing "}]".
    signature.remove_prefix(signature.rfind("= ") + 3);
    signature.remove_suffix(2);

    EnumInfo info;
    const int* value = values.begin();
    for (const std::string& written : Split(signature, ", ")) {
        const std::vector<std::string> steps = Split(written, "::");
        // A closing bracket in the last step marks a cast, hence a value without a name:
        // "(game::Coin)-1" ends in "Coin)-1".
        if (steps.size() >= 2 && steps.back().find(')') == std::string::npos) {
            info.name = steps[steps.size() - 2];
            info.entries.push_back({steps.back(), *value});
        }
        // Advances for nameless values too, or later names would be paired with the wrong numbers.
        ++value;
    }
    return info;
}

}  // namespace pundo
