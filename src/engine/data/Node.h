#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pundo {

// A piece of a YAML or JSON text, which remembers where it was written.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string text;               // of a scalar
    bool quoted = false;            // a scalar that is a text whatever it looks like
    std::vector<Node> items;        // of a list, or the values of a map
    std::vector<std::string> keys;  // of a map, beside its items, in written order
    std::shared_ptr<const std::string> file;
    int line = 0;
    int origin = 0;  // for the loader: the object that passed this to a template, where its references start

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    // Null when this is no map or lacks the key.
    const Node* Find(std::string_view key) const;
    // A null node when this is no map or lacks the key.
    const Node& operator[](std::string_view key) const;

    // A list's items; anything else is its own only item, and a null node has none.
    std::span<const Node> AsItems() const;

    // New nodes that count as written in the same place.
    Node Blank(Kind newKind) const;
    Node WithText(std::string newText) const;
    void Add(std::string key, Node value);

    // These throw a DataError when the node is something else.
    const std::string& AsString() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;

    std::string Place() const;  // "file:line"
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailExpecting(std::string_view wanted) const;
};

// Something wrong in the data. The message starts with its place.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace pundo
