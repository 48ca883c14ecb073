#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace pundo {

// The placed items that raise some value. Each kind counts once, with the value that its first copy brought.
class ActiveItems {
public:
    // True when it is the first copy of its kind.
    bool Add(const std::string& itemID, Handle instance, float value);
    // True when it was the last.
    bool Remove(const std::string& itemID, Handle instance);
    float Sum() const;
    void Clear() { kinds.clear(); }

private:
    struct Kind {
        std::string itemID;
        float value;  // in the measure of the list's value
        std::vector<Handle> currActiveItems;
    };

    std::vector<Kind> kinds;
};

}  // namespace pundo
