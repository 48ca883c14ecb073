/*
 * Computes the expressions written after a `$`. Evaluate looks a plain name up directly and leaves
 * the rest to an Evaluator, which computes while it reads, from Either for the loosest operators
 * down to Unary for the tightest. These methods share one position in the text, which only moves
 * forward. Numbers stay doubles between steps and become nodes at the end; failures are reported
 * at the node that holds the expression.
 */
#include "engine/data/loading/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <variant>

#include "engine/core/Format.h"
#include "engine/core/Random.h"

namespace pundo {
namespace {

using Value = std::variant<double, Node>;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// The same seed gives the same number. Seeds are rounded to thousandths, so 1.5 becomes 1500 and
// 1.5001 does too.
double Scatter(double seed) {
    RandomStream stream(static_cast<std::uint64_t>(std::llround(seed * 1000)));
    stream.Next();
    return stream.Real(0, 1);
}

struct Function {
    std::string_view name;
    double (*apply)(double);
};

// The functions of one number; Call handles those that take more. Angles are in degrees, so
// `sin(90)` is 1. By default `round` takes halves to the even neighbour: 2.5 gives 2 and 3.5 gives
// 4.
constexpr Function kFunctions[] = {
    {"sin", [](double x) { return std::sin(x * kRadiansPerDegree); }},
    {"cos", [](double x) { return std::cos(x * kRadiansPerDegree); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"round", [](double x) { return std::nearbyint(x); }},
    {"noise", &Scatter},
};

// Evaluates while it parses, with one function for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view text, const Variables& variables, const Node& place)
        : text(text), variables(variables), place(place) {}

    Node Run() {
        Value result = Either();
        SkipSpaces();
        // The whole text must be used up: `1 2` stops after the 1 and fails on the rest.
        if (position < text.size()) Fail(fmt::format("unexpected '{}'", text.substr(position)));
        return ToNode(std::move(result));
    }

private:
    Value Either() {
        Value left = Both();
        while (Take("||")) {
            // The right side is worked out even if the left one holds, because that is what moves
            // the position past it. The result is the operand and not a truth value, so `name ||
            // 'none'` gives a text to fall back on.
            Value right = Both();
            if (!Holds(left)) left = std::move(right);
        }
        return left;
    }

    Value Both() {
        Value left = Comparison();
        while (Take("&&")) {
            // Computed before the `&&`, which would otherwise skip the call and leave the right
            // side unread.
            const bool right = Holds(Comparison());
            left = Truth(Holds(left) && right);
        }
        return left;
    }

    // Takes one comparison at most, so comparing its result again needs brackets. The
    // two-character signs must be tried first, or `<` would take the start of `<=`.
    Value Comparison() {
        Value left = Sum();
        if (Take("==")) return Truth(AreEqual(left, Sum()));
        if (Take("!=")) return Truth(!AreEqual(left, Sum()));
        if (Take("<=")) return Truth(Number(left) <= Number(Sum()));
        if (Take(">=")) return Truth(Number(left) >= Number(Sum()));
        if (Take("<")) return Truth(Number(left) < Number(Sum()));
        if (Take(">")) return Truth(Number(left) > Number(Sum()));
        return left;
    }

    Value Sum() {
        Value left = Product();
        // The loop groups from the left: `10 - 3 - 2` is 5.
        while (true) {
            if (Take("+")) {
                left = Add(left, Product());
            } else if (Take("-")) {
                left = Number(left) - Number(Product());
            } else {
                return left;
            }
        }
    }

    Value Product() {
        Value left = Unary();
        while (true) {
            if (Take("*")) {
                left = Number(left) * Number(Unary());
            } else if (Take("/")) {
                left = Number(left) / Number(Unary());
            } else if (Take("%")) {
                // The result has the sign of the left side: `-7 % 3` is -1. Parts of a number are
                // kept, so `7.5 % 2` is 1.5.
                left = std::fmod(Number(left), Number(Unary()));
            } else {
                return left;
            }
        }
    }

    Value Unary() {
        if (Take("-")) return -Number(Unary());
        // Binds tighter than a comparison: `!a == b` compares `!a` with `b`.
        if (Take("!")) return Truth(!Holds(Unary()));
        if (Take("(")) {
            Value inner = Either();
            Expect(")");
            return inner;
        }
        if (Take("'")) return QuotedText();
        // Must come before Word, which accepts digits too.
        if (position < text.size() && (std::isdigit(Peek()) || Peek() == '.')) return NumberLiteral();
        // Inside brackets the dollar before a name is optional.
        Take("$");
        const std::string_view name = Word();
        // Only a bracket makes a name a function, so a parameter may be called `min`.
        if (Take("(")) return Call(name);
        if (name == "true" || name == "false") return Truth(name == "true");
        if (name == "null") return place.Blank(Node::Kind::Null);
        return Variable(name);
    }

    Value QuotedText() {
        const std::size_t end = text.find('\'', position);
        if (end == std::string_view::npos) Fail("a quote is not closed");
        // Moves past the closing quote while keeping the start. A quoted text has no escapes, so
        // it cannot contain a quote.
        const std::size_t start = std::exchange(position, end + 1);
        return place.WithText(std::string(text.substr(start, end - start)));
    }

    Value NumberLiteral() {
        double number = 0;
        const auto [end, error] = std::from_chars(text.data() + position, text.data() + text.size(), number);
        if (error != std::errc()) Fail("unreadable number");
        position = end - text.data();
        return number;
    }

    Value Variable(std::string_view name) {
        const Node* value = variables.Find(name);
        if (!value) Fail(fmt::format("unknown parameter '{}'", name));
        while (Take(".")) value = &Member(*value, Word());
        return *value;
    }

    // One number stands for every part of a vector, as it does in a field.
    const Node& Member(const Node& whole, std::string_view name) const {
        if (whole.IsScalar()) return whole;
        if (!whole.IsList()) return whole[name];
        // A part is a number counted from 0 or a letter: `y` is 1. An unknown name gives npos,
        // which the next check rejects as too large.
        const std::size_t index = ParseInt(name).value_or(std::string_view("xyzw").find(name));
        if (index >= whole.items.size()) Fail(fmt::format("the list has no part '{}'", name));
        return whole.items[index];
    }

    Value Call(std::string_view name) {
        std::vector<Value> arguments;
        // Reads at least one argument, so empty brackets fail.
        do arguments.push_back(Either());
        while (Take(";") || Take(","));
        Expect(")");

        const std::size_t count = arguments.size();
        // Every argument is already computed, but only the chosen one is returned. With `n` at 0,
        // `if(n > 0; 1/n; 0)` gives 0, as the infinite quotient is never turned into a node.
        if (name == "if" && count == 3) return arguments[Holds(arguments[0]) ? 1 : 2];
        if (name == "min" && count == 2) return std::min(Number(arguments[0]), Number(arguments[1]));
        if (name == "max" && count == 2) return std::max(Number(arguments[0]), Number(arguments[1]));
        if (name == "pick" && count == 2) return Pick(ToNode(arguments[0]), Number(arguments[1]));
        for (const Function& function : kFunctions) {
            if (name == function.name && count == 1) return function.apply(Number(arguments[0]));
        }
        Fail(fmt::format("no function '{}' takes {} arguments", name, count));
    }

    // The index wraps round.
    Value Pick(const Node& list, double index) const {
        const std::span<const Node> items = list.AsItems();
        if (items.empty()) Fail("there is nothing to pick from");
        const auto count = static_cast<long long>(items.size());
        // The second remainder brings negative indices into range: for 3 items, -1 gives -1, then
        // 2. Fractions are rounded down, so 1.9 picks item 1.
        return items[(std::llround(std::floor(index)) % count + count) % count];
    }

    Value Add(const Value& left, const Value& right) const {
        // Two values that read as numbers are added, even if they were quoted: `'1' + '2'` is 3,
        // while `'a' + 1` is `a1`.
        if (TryNumber(left) && TryNumber(right)) return Number(left) + Number(right);
        return place.WithText(InText(ToNode(left)) + InText(ToNode(right)));
    }

    bool AreEqual(const Value& left, const Value& right) const {
        // Only null is `== null`, though as a text it is empty.
        if (ToNode(right).IsNull()) return ToNode(left).IsNull();
        // Compares as numbers where both sides allow it, so `1` equals `1.0`. Otherwise the texts
        // must match.
        if (TryNumber(left) && TryNumber(right)) return Number(left) == Number(right);
        return InText(ToNode(left)) == InText(ToNode(right));
    }

    static std::optional<double> TryNumber(const Value& value) {
        const Node* node = std::get_if<Node>(&value);
        return node ? ParseDouble(node->text) : std::get<double>(value);
    }

    double Number(const Value& value) const {
        const std::optional<double> number = TryNumber(value);
        // Only a node can fail to be a number, so taking the Node out of the variant is sure to
        // work here.
        if (!number) Fail(fmt::format("'{}' is not a number", InText(std::get<Node>(value))));
        return *number;
    }

    // What is next to nothing counts as 0.
    double Finite(double number) const {
        // Infinity and NaN pass through the arithmetic and are stopped here, once a result is
        // written out or tested.
        if (!std::isfinite(number)) Fail("the result is not a number");
        return std::abs(number) < 1e-12 ? 0 : number;
    }

    Node ToNode(Value value) const {
        if (Node* node = std::get_if<Node>(&value)) return std::move(*node);
        // As "%.12g" writes it.
        char digits[32];
        // Twelve digits hide the rounding of doubles: `0.1 + 0.2` is written `0.3`. The buffer has
        // room for those with sign, point and exponent.
        const auto written = std::to_chars(std::begin(digits), std::end(digits), Finite(std::get<double>(value)),
                                           std::chars_format::general, 12);
        return place.WithText(std::string(digits, written.ptr));
    }

    Value Truth(bool holds) const { return place.WithText(holds ? "true" : "false"); }
    // As the value written out would be: a number is true unless it is written "0".
    bool Holds(const Value& value) const {
        const Node* node = std::get_if<Node>(&value);
        return node ? IsTrue(*node) : Finite(std::get<double>(value)) != 0;
    }

    // Callers check that the position is inside the text. The unsigned type is what the
    // `std::is...` functions require.
    unsigned char Peek() const { return text[position]; }

    void SkipSpaces() {
        while (position < text.size() && Peek() == ' ') ++position;
    }

    // Moves past the symbol only if it is next, so callers can try one after another. Spaces are
    // skipped either way.
    bool Take(std::string_view symbol) {
        SkipSpaces();
        if (!text.substr(position).starts_with(symbol)) return false;
        position += symbol.size();
        return true;
    }

    void Expect(std::string_view symbol) {
        if (!Take(symbol)) Fail(fmt::format("expected '{}'", symbol));
    }

    // Does not skip spaces first, so a part's name must follow its dot directly.
    std::string_view Word() {
        const std::size_t start = position;
        while (position < text.size() && (std::isalnum(Peek()) || Peek() == '_')) ++position;
        if (position == start) Fail("expected a name or a number");
        return text.substr(start, position - start);
    }

    [[noreturn]] void Fail(std::string_view problem) const { place.Fail(fmt::format("{} in $({})", problem, text)); }

    std::string_view text;
    std::size_t position = 0;
    // Both are references, so an Evaluator must not outlive the call that made it.
    const Variables& variables;
    const Node& place;
};

// Most of what is written is one parameter's name, such as `$id`, which needs no parsing.
bool IsPlainName(std::string_view expression) {
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    // What begins with a digit is a number, and the three words below are constants, so all of
    // these go to the Evaluator.
    if (expression.empty() || std::isdigit(static_cast<unsigned char>(expression[0]))) return false;
    return std::ranges::all_of(expression, isNamePart) && expression != "true" && expression != "false" &&
           expression != "null";
}

}  // namespace

// Searches from the inside out and takes the first match within a scope. The pointer is good only
// while that scope lives and its list does not change.
const Node* Variables::Find(std::string_view name) const {
    for (const auto& [ownName, value] : own) {
        if (ownName == name) return &value;
    }
    return outer ? outer->Find(name) : nullptr;
}

Variables Variables::Flattened() const {
    Variables flat;
    // Inner levels are copied first, so Find still meets the inner of two equal names first. The
    // copy has no outer scope and can outlive the ones it came from.
    for (const Variables* level = this; level; level = level->outer) {
        flat.own.insert(flat.own.end(), level->own.begin(), level->own.end());
    }
    return flat;
}

Node Evaluate(std::string_view expression, const Variables& variables, const Node& place) {
    if (IsPlainName(expression)) {
        // An unknown name goes on to the Evaluator, which fails with a message that quotes the
        // expression.
        if (const Node* value = variables.Find(expression)) return *value;
    }
    return Evaluator(expression, variables, place).Run();
}

// Lists and records are true when they have items. For a scalar only the exact texts count, so `0`
// is false but `0.0` is true.
bool IsTrue(const Node& node) {
    if (!node.IsScalar()) return !node.items.empty();
    return !node.text.empty() && node.text != "false" && node.text != "0";
}

std::string InText(const Node& node) {
    if (node.IsMap()) node.Fail("a record cannot be part of a text");
    std::string text = node.text;
    // A list is written with spaces between its items, nested ones included: `[1, 2, 3]` becomes
    // `1 2 3`. A record inside it fails as well.
    for (const Node& item : node.items) text += (text.empty() ? "" : " ") + InText(item);
    return text;
}

}  // namespace pundo
