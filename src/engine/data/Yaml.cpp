/*
 * Builds a tree of nodes from YAML text by pulling libyaml's events one at a time. The reader
 * holds a single current event, which Advance replaces. ReadNode expects the first event of its
 * node to be current and leaves the node's last event current, so its callers advance between
 * nodes. Finished nodes with an anchor are kept, and an alias returns a copy of them.
 */
#include "engine/data/Yaml.h"

#include <fmt/format.h>
#include <yaml.h>

#include <map>

namespace pundo {
namespace {

// ReadNode calls itself for each level of nesting, so this bounds the stack that a file can use.
// The root has depth 0; depth 200 still passes and 201 fails.
constexpr int kMaxDepth = 200;

// An event without an anchor holds a null pointer, from which a string_view must not be built.
std::string_view TextOf(const yaml_char_t* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Turns the parser's events into nodes.
class YamlReader {
public:
    YamlReader(std::string_view text, std::string fileName)
        : file(std::make_shared<const std::string>(std::move(fileName))) {
        yaml_parser_initialize(&parser);
        // libyaml keeps the pointer and does not copy the text, so the text must outlive the
        // reader. It also refuses a null pointer, which an empty view may hold.
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                                     text.size());
    }
    YamlReader(const YamlReader&) = delete;
    ~YamlReader() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    Node ReadDocument() {
        Advance();
        // The first event opens the stream. If the second already closes it, the file has no
        // document and the result is a node that has only a place.
        if (Advance() == YAML_STREAM_END_EVENT) return Here();
        Advance();
        Node root = ReadNode(0);
        Advance();
        // The advance before this one reaches the document's end. Anything but the stream's end
        // after it is the start of another document.
        if (Advance() != YAML_STREAM_END_EVENT) Here().Fail("a file holds only one document");
        return root;
    }

private:
    yaml_event_type_t Advance() {
        // Frees what the last event owned, so texts must be copied out of an event before
        // advancing. Deleting also zeroes the event, which lets the destructor delete it again
        // after a failed parse.
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event)) {
            const std::string context =
                parser.context ? fmt::format(" ({} from line {})", parser.context, parser.context_mark.line + 1) : "";
            throw DataError(fmt::format("{}:{}: {}{}", *file, parser.problem_mark.line + 1,
                                        parser.problem ? parser.problem : "unreadable", context));
        }
        return event.type;
    }

    Node Here() const { return {.file = file, .line = static_cast<int>(event.start_mark.line) + 1}; }

    Node ReadNode(int depth) {
        Node node = Here();
        if (depth > kMaxDepth) node.Fail("nested too deeply");
        std::string anchor;
        if (event.type == YAML_SCALAR_EVENT) {
            anchor = TextOf(event.data.scalar.anchor);
            ReadScalar(node);
        } else if (event.type == YAML_SEQUENCE_START_EVENT) {
            anchor = TextOf(event.data.sequence_start.anchor);
            node.kind = Node::Kind::List;
            while (Advance() != YAML_SEQUENCE_END_EVENT) node.items.push_back(ReadNode(depth + 1));
        } else if (event.type == YAML_MAPPING_START_EVENT) {
            anchor = TextOf(event.data.mapping_start.anchor);
            node.kind = Node::Kind::Map;
            while (Advance() != YAML_MAPPING_END_EVENT) ReadEntry(node, depth + 1);
        } else {
            // An anchor is entered only once its node is complete, so an alias inside its own
            // anchor is unknown here and no node can contain itself.
            const auto aliased = anchors.find(TextOf(event.data.alias.anchor));
            if (aliased == anchors.end()) node.Fail("unknown alias");
            return aliased->second;
        }
        if (!anchor.empty()) anchors[anchor] = node;
        return node;
    }

    void ReadScalar(Node& node) const {
        const std::string_view text(reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length);
        node.quoted = event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        // Only the plain forms mean null: `null` leaves the kind unset, while `"null"` becomes a
        // text.
        if (!node.quoted && (text.empty() || text == "~" || text == "null")) return;
        node.kind = Node::Kind::Scalar;
        node.text = text;
    }

    void ReadEntry(Node& map, int depth) {
        Node key = ReadNode(depth);
        if (!key.IsScalar()) key.FailExpecting("a key");
        if (map.Find(key.text)) key.Fail(fmt::format("'{}' is written twice", key.text));
        // Steps from the key's last event to the value's first one.
        Advance();
        Node value = ReadNode(depth);
        // A mistake in a key is reported at its value, which may begin on the next line.
        if (!value.IsScalar()) value.line = key.line;
        map.Add(std::move(key.text), std::move(value));
    }

    yaml_parser_t parser{};
    yaml_event_t event{};
    std::shared_ptr<const std::string> file;
    std::map<std::string, Node, std::less<>> anchors;
};

}  // namespace

Node ParseYaml(std::string_view text, std::string fileName) {
    return YamlReader(text, std::move(fileName)).ReadDocument();
}

}  // namespace pundo
