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
        open.back().keys.push_back(std::move(name));
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

    Node root;

private:
    static constexpr std::size_t kMaxDepth = 200;

    bool PutScalar(std::string text, bool quoted = false) {
        return Put({.kind = Node::Kind::Scalar, .text = std::move(text), .quoted = quoted});
    }
    bool Put(Node node) {
        (open.empty() ? root : open.back().items.emplace_back()) = std::move(node);
        return true;
    }
    bool Open(Node::Kind kind) {
        open.push_back({.kind = kind});
        return open.size() <= kMaxDepth;
    }
    bool Close() {
        Node closed = std::move(open.back());
        open.pop_back();
        return Put(std::move(closed));
    }

    std::vector<Node> open;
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

std::optional<Node> ParseJson(std::string_view text) {
    NodeBuilder builder;
    if (!Json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.root);
}

std::string WriteJson(const Node& node) {
    std::string out;
    Append(node, out);
    return out;
}

}  // namespace pundo
