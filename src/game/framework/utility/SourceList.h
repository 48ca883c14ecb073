#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace pundo {

// The callers that are holding something back, each under a name of its own. One release frees every hold under
// that name, whoever made it.
class SourceList {
public:
    static constexpr const char* kDefault = "default";

    void Set(bool held, std::string_view sourceID) {
        if (held) {
            sources.emplace_back(sourceID);
        } else {
            std::erase(sources, sourceID);
        }
    }

    bool IsHeld() const { return !sources.empty(); }
    bool IsHeldBy(std::string_view sourceID) const { return std::ranges::find(sources, sourceID) != sources.end(); }

private:
    std::vector<std::string> sources;
};

}  // namespace pundo
