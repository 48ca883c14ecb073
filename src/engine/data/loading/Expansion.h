#pragma once

#include <functional>

#include "engine/data/loading/Expression.h"

// Parameters, repeats, conditions and merging: what is done to data before it is read into fields.
namespace pundo {

// False when Expand would give the node back as it is.
bool NeedsExpansion(const Node& node);
// Fills in every `$`, and unrolls `for` and `if` in every list.
Node Expand(const Node& node, const Variables& variables);
std::string ExpandKey(const std::string& key, const Node& place, const Variables& variables);

// Calls back for each round of a list item's `for` or `grid` that its `if` lets through, with that round's variables.
// An item without either has one round, with no variables of its own.
void ForEachRound(const Node& item, const Node* grid, const Variables& variables,
                  const std::function<void(const Variables&)>& round);

// A value given for a parameter, already expanded.
struct Argument {
    std::string name;
    Node value;
    bool optional = false;  // need not match any parameter
};

// Gives each of the declared `params` its argument or its default. The arguments that it takes leave the list.
Variables BindParameters(const Node& params, std::vector<Argument>& arguments, const Variables* outer,
                         const Node& caller);
bool HasRequiredParameters(const Node& params);

// Goes into records field by field and replaces all else; a key that ends in `+` adds to a list.
void Merge(Node& base, Node overrides);
std::string_view WithoutPlus(std::string_view key);

}  // namespace pundo
