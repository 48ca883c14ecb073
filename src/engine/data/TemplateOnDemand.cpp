/*
 * Resolves a template's name to its full path when data is read, and loads the template by that
 * path only when Get is called. A null node gives an empty value.
 */
#include "engine/data/TemplateOnDemand.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/loading/ResourceFiles.h"
#include "engine/scene/SceneObject.h"

namespace pundo {

TemplateOnDemand TemplateOnDemand::FromNode(const Node& node) {
    if (node.IsNull()) return {};
    const std::string& name = node.AsString();
    // True only when the first character is one of these; a dot further on is accepted.
    if (name.find_first_of("./~") == 0) node.Fail(fmt::format("'{}' is a path to an object; name a template", name));
    // An asset can share the name, so assets are passed over and the first template in the order
    // found wins.
    for (const Definition* definition : World<ResourceFiles>().FindDefinitions(name, &node)) {
        if (!definition->isAsset) return TemplateOnDemand(definition->path);
    }
    node.Fail(fmt::format("no template '{}'", name));
}

Ref<SceneObject> TemplateOnDemand::Get() const {
    return path.empty() ? nullptr : Resources::Load<SceneObject>(path);
}

}  // namespace pundo
