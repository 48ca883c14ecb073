#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "game/framework/utility/ProbabilityCalculator.h"

// Small records that travel with item definitions.
namespace pundo {

class BuildItem;

// A list of items to choose from.
class BuildItemContainer : public Asset {
public:
    static void Describe(Type<BuildItemContainer>& type);

    bool isValid() const { return !items.empty(); }

    std::vector<Ref<BuildItem>> items;
};

// An item in a list that is drawn by weight.
struct BuildItemProbabilityData : ProbabilityCalculatorBaseData {
    static void Describe(Type<BuildItemProbabilityData>& type);

    Ref<BuildItem> _buildItem;
};

// An amount kept under an id.
struct StringFloatContainer {
    static void Describe(Type<StringFloatContainer>& type);

    std::string ID;
    float ValueAmount = 0;  // rating points
};

}  // namespace pundo
