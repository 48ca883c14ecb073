/*
 * Turns shape lines from data into a shared mesh. Nested lists are flattened into lines, whose
 * joined text is the key to a cache held by the world; only a miss parses the lines and builds a
 * mesh. Equal text therefore gives the same mesh object, which is const because several owners may
 * hold it.
 */
#include "engine/render/ShapeList.h"

#include <unordered_map>

#include "engine/data/Resources.h"
#include "engine/render/Model.h"
#include "engine/render/model/Mesh.h"

namespace pundo {

namespace {

struct MeshCache {
    std::unordered_map<std::string, std::shared_ptr<const Mesh>> byLines;
};

// The result has three parts, so an alpha given in the colour is dropped.
std::optional<Vec3> FindColor(std::string_view name) {
    const std::optional<Color> color = name.starts_with('#')    ? Color::FromHex(name)
                                       : name.starts_with("0x") ? Color::FromHex(name.substr(2))
                                                                : Resources::PaletteColor(name);
    if (!color) return std::nullopt;
    return Vec3(color->ToVec4());
}

// Hands back a copy of the other mesh's shapes. The exception is caught in ReadLine, which reports
// it at the line that asked.
std::vector<Shape> FindShapes(std::string_view path) {
    const Ref<Model> model = Resources::Load<Model>(path);
    if (!model || !model->GetMesh()) {
        throw std::invalid_argument(fmt::format("'use' needs a template with a Model on its root, not '{}'", path));
    }
    return model->GetMesh()->Shapes();
}

void CollectLines(const Node& node, std::vector<const Node*>& lines) {
    if (node.IsList()) {
        for (const Node& item : node.items) CollectLines(item, lines);
    } else if (!node.IsNull() && !node.AsString().empty()) {
        lines.push_back(&node);
    }
}

}  // namespace

ShapeList ShapeList::FromNode(const Node& node) {
    std::vector<const Node*> lines;
    CollectLines(node, lines);
    if (lines.empty()) return {};

    std::string key;
    // The line break keeps "ab", "c" from sharing a key with "a", "bc".
    for (const Node* line : lines) key.append(line->text).push_back('\n');
    auto& cache = World<MeshCache>().byLines;
    if (const auto found = cache.find(key); found != cache.end()) return {found->second};

    std::vector<Shape> shapes;
    // The cache is written only after every line has been read, so a bad line leaves no entry
    // behind.
    for (const Node* line : lines) shapes.push_back(ReadLine(line->text, *line));
    return {cache[key] = std::make_shared<const Mesh>(std::move(shapes))};
}

ShapeList ShapeList::FromLines(const std::vector<std::string>& lines) {
    Node list{.kind = Node::Kind::List};
    for (const std::string& line : lines) list.items.push_back({.kind = Node::Kind::Scalar, .text = line});
    return FromNode(list);
}

Shape ShapeList::ReadLine(const std::string& line, const Node& place) {
    try {
        return ReadShape(line, {FindColor, FindShapes});
    } catch (const std::invalid_argument& problem) {
        place.Fail(problem.what());
    }
}

}  // namespace pundo
