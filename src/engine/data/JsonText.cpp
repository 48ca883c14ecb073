#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "engine/data/Json.h"
#include "engine/data/Utf8.h"

namespace pundo {
namespace {

using Json = nlohmann::json;

// Builds nodes from the parser's calls. Numbers keep their written digits, so that a float is rounded only once.
class NodeBuilder final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Put({}); }
    bool boolean(bool value) override { return PutScalar(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return PutScalar(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return PutScalar(std::to_string(value)); }
    bool number_float(number_float_t, const string_t& digits) override { return PutScalar(digits); }
    bool string(string_t& text) override { return PutScalar(std::move(text), true); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Node::Kind::Map); }
    bool start_array(std::size_t) override { return Open(Node::Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        if (skipped > 0) return true;
        open.back().keys.push_back(std::move(name));
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token, const Json::exception& error) override {
        if (error.id == kNumberOverflow) overflow = {position, token};
        failedAt = {position, token};
        return false;
    }

    Node root;
    // A number too large for any float, which ends the parse: where the parser stood, and its digits.
    std::optional<std::pair<std::size_t, std::string>> overflow;
    // Where any mistake ended the parse, and the token the parser had read up to it.
    std::optional<std::pair<std::size_t, std::string>> failedAt;

private:
    static constexpr std::size_t kMaxDepth = 200;
    static constexpr int kNumberOverflow = 406;

    bool PutScalar(std::string text, bool quoted = false) {
        return Put({.kind = Node::Kind::Scalar, .text = std::move(text), .quoted = quoted});
    }
    bool Put(Node node) {
        if (skipped > 0) return true;
        (open.empty() ? root : open.back().items.emplace_back()) = std::move(node);
        return true;
    }
    // What lies deeper than the readers go becomes one null, and the rest of the text still reads.
    bool Open(Node::Kind kind) {
        if (skipped > 0 || open.size() >= kMaxDepth) {
            ++skipped;
        } else {
            open.push_back({.kind = kind});
        }
        return true;
    }
    bool Close() {
        if (skipped > 0) return --skipped > 0 || Put({});
        Node closed = std::move(open.back());
        open.pop_back();
        return Put(std::move(closed));
    }

    std::vector<Node> open;
    std::size_t skipped = 0;  // levels below the deepest one kept
};

// Whether the text is a JSON number or truth value as it stands.
bool IsLiteral(const std::string& text) {
    if (text == "true" || text == "false") return true;
    return !text.empty() && text.find_first_not_of("0123456789+-.eE") == std::string::npos && Json::accept(text);
}

void AppendQuoted(const std::string& text, std::string& out) {
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Append(const Node& node, std::string& out) {
    if (node.IsNull()) {
        out += "null";
    } else if (node.IsScalar()) {
        if (!node.quoted && IsLiteral(node.text)) {
            out += node.text;
        } else {
            AppendQuoted(node.text, out);
        }
    } else {
        out += node.IsMap() ? '{' : '[';
        for (std::size_t i = 0; i < node.items.size(); ++i) {
            if (i > 0) out += ',';
            if (node.IsMap()) {
                AppendQuoted(node.keys[i], out);
                out += ':';
            }
            Append(node.items[i], out);
        }
        out += node.IsMap() ? '}' : ']';
    }
}

// The words that other writers of JSON put for numbers that are not finite.
constexpr std::array<std::string_view, 8> kNotFinite = {"-Infinity", "+Infinity", "Infinity", "-NaN",
                                                        "NaN",       "-inf",      "inf",      "nan"};

// Where the parser stopped, the start of such a word, and its length.
std::optional<std::pair<std::size_t, std::size_t>> NotFiniteWordAt(std::string_view text, std::size_t position,
                                                                   const std::string& token) {
    const std::size_t start = position >= token.size() ? position - token.size() : 0;
    for (std::size_t at = start; at <= std::min(position, text.size()); ++at) {
        for (const std::string_view word : kNotFinite) {
            if (text.substr(at, word.size()) == word) return std::pair{at, word.size()};
        }
    }
    return std::nullopt;
}

}  // namespace

// A number too large for a float, or a word that others write for one that is not finite, reads as null, so that the
// value it stands for keeps its default. A byte that is not UTF-8 costs only its own letter.
std::optional<Node> ParseJson(std::string_view text) {
    constexpr int kMostMends = 64;
    std::string mended;
    bool utf8Mended = false;
    for (int attempt = 0; attempt <= kMostMends; ++attempt) {
        NodeBuilder builder;
        if (Json::sax_parse(text, &builder)) return std::move(builder.root);
        if (!builder.failedAt) return std::nullopt;
        const auto& [position, token] = *builder.failedAt;
        std::optional<std::pair<std::size_t, std::size_t>> replaced;
        if (builder.overflow) {
            const std::string& digits = builder.overflow->second;
            const std::size_t start = digits.empty() ? text.npos : text.rfind(digits, position);
            if (start != text.npos) replaced = {start, digits.size()};
        } else {
            replaced = NotFiniteWordAt(text, position, token);
        }
        if (replaced) {
            mended = fmt::format("{}null{}", text.substr(0, replaced->first),
                                 text.substr(replaced->first + replaced->second));
        } else if (auto wellFormed = !utf8Mended ? WithWellFormedUtf8(text) : std::nullopt) {
            utf8Mended = true;
            mended = std::move(*wellFormed);
        } else {
            return std::nullopt;
        }
        text = mended;
    }
    return std::nullopt;
}

std::string WriteJson(const Node& node) {
    std::string out;
    Append(node, out);
    return out;
}

}  // namespace pundo
