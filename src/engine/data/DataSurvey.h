#pragma once

#include <set>
#include <string>
#include <vector>

namespace pundo {

// What the data uses. The loaders add to it only once Take has made it.
struct DataSurvey {
    // A text in a field whose description says what it names.
    struct Name {
        std::string meaning;
        std::string text;
        std::string place;

        auto operator<=>(const Name&) const = default;
    };

    // Loads every resource file without waking anything. Every mistake is logged.
    static const DataSurvey& Take();

    std::set<std::string> componentTypes;  // their bases too
    std::set<Name> names;
    std::set<std::string> usedParts;  // the templates and places that have been built, alone or inside others
};

}  // namespace pundo
