#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/Json.h"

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
        return false;
    }

    Node root;
    // A number too large for any float, which ends the parse: where the parser stood, and its digits.
    std::optional<std::pair<std::size_t, std::string>> overflow;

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

}  // namespace

// A number too large for a float reads as null, so that the value it stands for keeps its default.
std::optional<Node> ParseJson(std::string_view text) {
    constexpr int kMostOverflows = 64;
    std::string mended;
    for (int attempt = 0; attempt <= kMostOverflows; ++attempt) {
        NodeBuilder builder;
        if (Json::sax_parse(text, &builder)) return std::move(builder.root);
        if (!builder.overflow) return std::nullopt;
        const auto& [position, digits] = *builder.overflow;
        const std::size_t start = digits.empty() ? text.npos : text.rfind(digits, position);
        if (start == text.npos) return std::nullopt;
        mended = fmt::format("{}null{}", text.substr(0, start), text.substr(start + digits.size()));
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
