#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace pundo {

class SceneObject;
struct Node;

// A template that data names, made the first time it is asked for rather than when the data is read: for what a scene
// keeps ready but seldom shows, such as a story's cutscenes. The name is checked as it is read, as a reference's is,
// and means what it would as a reference: a template of the same file first, then one by path.
class TemplateOnDemand {
public:
    static TemplateOnDemand FromNode(const Node& node);

    TemplateOnDemand() = default;
    // By its full path under Resources/.
    explicit TemplateOnDemand(std::string path) : path(std::move(path)) {}

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const TemplateOnDemand&) const = default;

    const std::string& Path() const { return path; }
    // The template's root, made now if it was not yet; empty when there is none or it cannot be made.
    Ref<SceneObject> Get() const;

private:
    std::string path;
};

}  // namespace pundo
