/*
 * Groups placed copies by item id, so that Sum adds one value per kind however many copies stand.
 */
#include "game/progression/level/ActiveItems.h"

#include "engine/core/Lists.h"

namespace pundo {

bool ActiveItems::Add(const std::string& itemID, Handle instance, float value) {
    if (Kind* kind = FindBy(kinds, &Kind::itemID, itemID)) {
        // The copy's own value is dropped: 0.1 followed by 0.2 under one id still sums to 0.1.
        kind->currActiveItems.push_back(instance);
        return false;
    }
    kinds.push_back({itemID, value, {instance}});
    return true;
}

bool ActiveItems::Remove(const std::string& itemID, Handle instance) {
    if (Kind* kind = FindBy(kinds, &Kind::itemID, itemID)) RemoveFirst(kind->currActiveItems, instance);
    return std::erase_if(kinds, [](const Kind& kind) { return kind.currActiveItems.empty(); }) > 0;
}

float ActiveItems::Sum() const {
    float sum = 0;
    for (const Kind& kind : kinds) sum += kind.value;
    return sum;
}

}  // namespace pundo
