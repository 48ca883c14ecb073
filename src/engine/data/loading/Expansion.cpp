/*
 * Rewrites trees of data before they are read into fields. Expand walks a tree, has Evaluate fill
 * in each `$`, and sends list items through ExpandItem, which unrolls them with ForEachRound. Each
 * round and each set of parameters is a scope that points to the one outside it, so inner names
 * hide outer ones and the outer scope must outlive the inner. Merge works apart from this and lays
 * one tree over another.
 */
#include "engine/data/loading/Expansion.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Format.h"

namespace pundo {
namespace {

// Limits a single range as well as the product of several variables, before the numbers or rounds
// are made.
constexpr long long kMaxRounds = 100'000;

using Bindings = std::vector<std::pair<std::string, Node>>;

bool HasDollar(const std::string& text) {
    return text.find('$') != std::string::npos;
}

bool IsRepeatedOrConditional(const Node& item) {
    return item.Find("for") || item.Find("if");
}

// The end of the `$name` or `$(...)` that begins at `dollar`, or `dollar` itself when that is a plain dollar sign.
std::size_t EndOfSubstitution(std::string_view text, std::size_t dollar, const Node& place) {
    // Gives 0 beyond the end, so the tests below need no check of the length.
    const auto at = [&](std::size_t index) -> unsigned char { return index < text.size() ? text[index] : 0; };
    std::size_t end = dollar + 1;
    if (at(end) == '(') {
        // The count begins with the opening bracket itself and returns to 0 at its partner: in
        // `$(a*(b+1))x` the end is just before `x`. Quotes are not looked at, so brackets inside
        // them count too.
        for (int depth = 0; end < text.size(); ++end) {
            depth += (at(end) == '(') - (at(end) == ')');
            if (depth == 0) return end + 1;
        }
        place.Fail(fmt::format("a bracket is not closed in '{}' (separate arguments by ';')", text));
    }
    // A name must begin with a letter, so the dollar in `$5` is plain text.
    if (!std::isalpha(at(end))) return dollar;
    while (std::isalnum(at(end)) || at(end) == '_') ++end;
    return end;
}

Node Substitute(const Node& scalar, const Variables& variables) {
    const std::string_view text = scalar.text;
    Node result = scalar.Blank(Node::Kind::Scalar);
    result.quoted = scalar.quoted;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '$') {
            const std::size_t dollar = std::min(text.find('$', i), text.size());
            result.text += text.substr(i, dollar - i);
            i = dollar;
            continue;
        }
        const std::size_t end = EndOfSubstitution(text, i, scalar);
        if (end == i) {
            result.text += text[i];
            // `$$` writes one dollar and skips both, so `$$id` comes out as the text `$id`.
            i += text.substr(i).starts_with("$$") ? 2 : 1;
            continue;
        }
        const std::size_t brackets = text[i + 1] == '(';
        // Cuts off the dollar and any outer brackets: for `$(a+b)` the end is 6, and 3 characters
        // are taken from index 2.
        Node value = Evaluate(text.substr(i + 1 + brackets, end - i - 1 - 2 * brackets), variables, scalar);
        // A text that is one single reference becomes the value itself, so lists, records and null
        // survive. Mixed with other text, the value is turned into text.
        if (i == 0 && end == text.size()) return value;
        // A text that begins with a reference is that reference, carried further.
        if (i == 0 && value.origin) result.origin = value.origin;
        result.text += InText(value);
        i = end;
    }
    return result;
}

Node ExpandMap(const Node& map, const Variables& variables, bool isListItem) {
    Node result = map.Blank(Node::Kind::Map);
    result.keys.reserve(map.keys.size());
    result.items.reserve(map.keys.size());
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
        // `for` and `if` steer only the items of a list. In any other map they are ordinary keys
        // and are kept.
        if (isListItem && (map.keys[i] == "for" || map.keys[i] == "if")) continue;
        result.Add(ExpandKey(map.keys[i], map.items[i], variables), Expand(map.items[i], variables));
    }
    return result;
}

void ExpandItem(const Node& item, const Variables& variables, std::vector<Node>& out) {
    if (!IsRepeatedOrConditional(item)) return out.push_back(Expand(item, variables));
    ForEachRound(item, nullptr, variables, [&](const Variables& round) {
        // With `do`, each round adds all the items listed there, which may have a `for` or `if` of
        // their own. Without it, each round adds the item itself, less those two keys.
        const Node* body = item.Find("do");
        if (!body) return out.push_back(ExpandMap(item, round, true));
        for (const Node& inner : body->AsItems()) ExpandItem(inner, round, out);
    });
}

// What a variable runs through: a list, a count from 0, or a range `a..b` with both ends.
std::vector<Node> ValuesOf(const Node& values) {
    // Null has no items, so it makes no rounds.
    if (values.IsList() || values.IsNull()) return values.items;
    const std::vector<std::string> ends = Split(values.AsString(), "..");
    const bool isRange = ends.size() == 2;
    const long long first = isRange ? values.WithText(ends[0]).AsInt() : 0;
    // `3` runs through 0, 1, 2 and `2..4` through 2, 3, 4. A count of 0 or a range that runs
    // backwards gives nothing. The `1LL` widens the subtraction.
    const long long last = isRange ? values.WithText(ends[1]).AsInt() : values.AsInt() - 1LL;
    if (last - first >= kMaxRounds) values.Fail("too many repeats");
    std::vector<Node> numbers;
    for (long long number = first; number <= last; ++number) numbers.push_back(values.WithText(std::to_string(number)));
    return numbers;
}

// Several names take a row apart; those beyond its end are null.
void BindRow(const std::vector<std::string>& names, const Node& row, Bindings& bindings) {
    // A single name takes the value whole, even when that is a list.
    if (names.size() == 1) return bindings.push_back({names[0], row});
    if (!row.IsList() || row.items.size() > names.size()) row.FailExpecting("a row of " + Join(names, ", "));
    for (std::size_t i = 0; i < names.size(); ++i) {
        bindings.emplace_back(names[i], i < row.items.size() ? row.items[i] : row.Blank(Node::Kind::Null));
    }
}

// The last variable changes fastest.
std::vector<Bindings> Combinations(const Node& map) {
    // Starts from one empty round, for the first variable to extend. An empty map therefore gives
    // one round, while a variable without values leaves none.
    std::vector<Bindings> rounds(1);
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
        std::vector<std::string> names = Split(map.keys[i], " ");
        // More than one space between names leaves empty parts, which are dropped.
        std::erase(names, "");
        const std::vector<Node> values = ValuesOf(map.items[i]);
        if (rounds.size() * values.size() > kMaxRounds) map.Fail("too many repeats");
        std::vector<Bindings> longer;
        for (const Bindings& round : rounds) {
            // Each existing round is copied once for each value: `{a: 2, b: 3}` gives 6 rounds,
            // beginning with a=0 and b=0, 1, 2.
            for (const Node& value : values) BindRow(names, value, longer.emplace_back(round));
        }
        rounds = std::move(longer);
    }
    return rounds;
}

// A name that only some of the parameter sets have is null in the others.
std::vector<Bindings> Sequence(const std::vector<Node>& values) {
    // Collects the names of all the sets first, so that every round binds the same ones and none
    // falls through to an outer variable.
    std::vector<std::string> names;
    for (const Node& value : values) {
        for (const std::string& key : value.keys) {
            if (std::ranges::find(names, key) == names.end()) names.push_back(key);
        }
    }
    std::vector<Bindings> rounds;
    for (const Node& value : values) {
        Bindings& round = rounds.emplace_back();
        for (const std::string& name : names) round.emplace_back(name, value[name]);
        // `it` is the whole value, and the only name when the values are not records. It comes
        // after the others, so a key called `it` is found first.
        round.emplace_back("it", value);
    }
    return rounds;
}

std::vector<Bindings> GridCells(const Node& counts) {
    if (!counts.IsList() || counts.items.size() != 3) counts.FailExpecting("the counts along x, y and z");
    // The counts are given as x, y, z, but the axes are added so that x changes fastest and y
    // slowest: for `[2, 1, 3]` the first two cells differ only in `ix`.
    Node axes = counts.Blank(Node::Kind::Map);
    axes.Add("iy", counts.items[1]);
    axes.Add("iz", counts.items[2]);
    axes.Add("ix", counts.items[0]);
    return Combinations(axes);
}

// The bare word marks a parameter without a default; in quotes it is an ordinary text.
bool IsRequired(const Node& fallback) {
    return fallback.text == "required" && !fallback.quoted;
}

void Append(Node& list, const Node& more) {
    Node joined = more.Blank(Node::Kind::List);
    // as_const gives both pointers the same type, which the braced list needs. The parts are
    // joined in a new node because `list` is still being read.
    for (const Node* part : {&std::as_const(list), &more}) {
        joined.items.insert(joined.items.end(), part->AsItems().begin(), part->AsItems().end());
    }
    list = std::move(joined);
}

}  // namespace

bool NeedsExpansion(const Node& node) {
    if (HasDollar(node.text) || std::ranges::any_of(node.keys, HasDollar)) return true;
    return std::ranges::any_of(node.items, [&](const Node& item) {
        // Asks about `for` and `if` only directly inside a list, which is where Expand acts on
        // them.
        return (node.IsList() && IsRepeatedOrConditional(item)) || NeedsExpansion(item);
    });
}

Node Expand(const Node& node, const Variables& variables) {
    if (node.IsMap()) return ExpandMap(node, variables, false);
    if (!node.IsList()) return HasDollar(node.text) ? Substitute(node, variables) : node;
    Node list = node.Blank(Node::Kind::List);
    list.items.reserve(node.items.size());
    for (const Node& item : node.items) ExpandItem(item, variables, list.items);
    return list;
}

// A key is a bare string, so it borrows the place of its value for error messages.
std::string ExpandKey(const std::string& key, const Node& place, const Variables& variables) {
    return HasDollar(key) ? InText(Substitute(place.WithText(key), variables)) : key;
}

void ForEachRound(const Node& item, const Node* grid, const Variables& variables,
                  const std::function<void(const Variables&)>& round) {
    const Node* repeat = item.Find("for");
    const Node* condition = item.Find("if");
    if (repeat && grid) item.Fail("write either 'for' or 'grid'");

    // One empty round, so that an item without `for` or `grid` still goes through once.
    std::vector<Bindings> rounds(1);
    if (grid) {
        rounds = GridCells(Expand(*grid, variables));
    } else if (repeat) {
        const Node values = Expand(*repeat, variables);
        // A map names its variables and gives all their combinations. Anything else gives one
        // round for each value.
        rounds = values.IsMap() ? Combinations(values) : Sequence(ValuesOf(values));
    }
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        // This scope lives only for the callback and points to the caller's variables. A callback
        // that keeps it must take a flattened copy.
        Variables inner{&variables, std::move(rounds[i])};
        // `i` counts the rounds before `if` drops any: with 4 rounds and `if: $(i % 2 == 0)`, the
        // callback sees 0 and 2. As it is added last, a variable of the item's own called `i`
        // hides it.
        if (repeat || grid) inner.own.emplace_back("i", item.WithText(std::to_string(i)));
        if (!condition || IsTrue(Expand(*condition, inner))) round(inner);
    }
}

Variables BindParameters(const Node& params, std::vector<Argument>& arguments, const Variables* outer,
                         const Node& caller) {
    if (!params.IsMap() && !params.IsNull()) params.FailExpecting("parameters with their defaults");
    Variables bound{outer};
    bound.own.reserve(params.keys.size());
    for (std::size_t i = 0; i < params.keys.size(); ++i) {
        const std::string& name = params.keys[i];
        // A null argument counts as not given, so the default applies, or the failure if the
        // parameter is required.
        const auto given = std::ranges::find_if(
            arguments, [&](const Argument& argument) { return argument.name == name && !argument.value.IsNull(); });
        if (given == arguments.end() && IsRequired(params.items[i])) {
            caller.Fail(fmt::format("the parameter '{}' is required", name));
        }
        // A default is expanded with the parameters bound so far, so it can use those declared
        // before it: with `{width: 2, area: $(width * 3)}` and 4 given for `width`, `area` is 12.
        Node value = given != arguments.end() ? std::move(given->value) : Expand(params.items[i], bound);
        bound.own.emplace_back(name, std::move(value));
        // Also removes null arguments of this name. It invalidates `given`, whose value must be
        // moved out first. What stays in the list matched no parameter.
        std::erase_if(arguments, [&](const Argument& argument) { return argument.name == name; });
    }
    return bound;
}

bool HasRequiredParameters(const Node& params) {
    return std::ranges::any_of(params.items, IsRequired);
}

void Merge(Node& base, Node overrides) {
    const Node* newKind = overrides.Find("kind");
    // Records of different `kind` are not mixed: the new one replaces the old whole. So does
    // anything that is not a record on either side, null included.
    if (!base.IsMap() || !overrides.IsMap() || (newKind && base.Find("kind") && base["kind"].text != newKind->text)) {
        base = std::move(overrides);
        return;
    }
    for (std::size_t i = 0; i < overrides.keys.size(); ++i) {
        const std::string& key = overrides.keys[i];
        // The plus is ignored on both sides, so `tags+` finds `tags` and the reverse. The key in
        // the base keeps its spelling and position.
        const auto existing = std::ranges::find(base.keys, WithoutPlus(key), WithoutPlus);
        if (existing == base.keys.end()) {
            // A new key keeps its plus, so it still adds to the list when this result is later
            // merged over another base.
            base.Add(key, std::move(overrides.items[i]));
        } else if (key.ends_with('+')) {
            Append(base.items[existing - base.keys.begin()], overrides.items[i]);
        } else {
            Merge(base.items[existing - base.keys.begin()], std::move(overrides.items[i]));
        }
    }
}

std::string_view WithoutPlus(std::string_view key) {
    return key.ends_with('+') ? key.substr(0, key.size() - 1) : key;
}

}  // namespace pundo
