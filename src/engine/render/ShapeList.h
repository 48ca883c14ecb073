#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pundo {

class Mesh;
struct Node;
struct Shape;

// A mesh as a field. In data: one shape line, or a list of lines and of further lists.
struct ShapeList {
    static ShapeList FromNode(const Node& node);
    static ShapeList FromLines(const std::vector<std::string>& lines);
    // A mistake is reported as being at `place`.
    static Shape ReadLine(const std::string& line, const Node& place);

    std::shared_ptr<const Mesh> mesh;  // none when there are no lines
};

}  // namespace pundo
