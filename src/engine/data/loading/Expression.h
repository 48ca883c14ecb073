#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Node.h"

namespace pundo {

// The parameters and repeat variables in force at some place in the data.
struct Variables {
    const Variables* outer = nullptr;
    std::vector<std::pair<std::string, Node>> own;

    const Node* Find(std::string_view name) const;
    // A copy that may outlive the outer variables.
    Variables Flattened() const;
};

// Computes what is written inside `$(...)`. Mistakes are thrown as DataErrors at `place`.
Node Evaluate(std::string_view expression, const Variables& variables, const Node& place);

// Nothing, false, 0 and whatever is empty count as false.
bool IsTrue(const Node& node);

// The value as it appears inside a text; a list's items are separated by spaces.
std::string InText(const Node& node);

}  // namespace pundo
