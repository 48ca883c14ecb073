/*
 * Reads pictures and materials from data nodes. A null node gives an empty value of either, which
 * leaves the model's own look alone.
 */
#include "engine/render/Material.h"

#include "engine/data/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShapeList.h"
#include "engine/render/model/Shape.h"
#include "engine/scene/SceneObject.h"

namespace pundo {

Picture Picture::FromNode(const Node& node) {
    if (node.IsNull()) return {};
    const std::string& path = node.IsMap() ? node["of"].AsString() : node.AsString();
    // Loading the template here reports a wrong path at its place in the data; `Graphics::Picture`
    // alone would not notice until something draws it.
    if (!Resources::Load<SceneObject>(path)) node.Fail(fmt::format("no template '{}' to make a picture of", path));
    const Node& size = node["size"];
    if (size.IsNull()) return {World<Graphics>().Picture(path)};
    if (size.items.size() != 2) size.Fail("a picture's size is [width, height]");
    return {World<Graphics>().Picture(path, {size.items[0].AsInt(), size.items[1].AsInt()})};
}

void Material::Describe(Type<Material>& type) {
    type.Field("color", &Material::color);
    type.Field("pattern", &Material::pattern);
    type.Field("patternScale", &Material::patternScale);
    type.Field("picture", &Material::picture);
    type.Field("glow", &Material::glow);
}

Material Material::FromNode(const Node& node) {
    Material material;
    if (node.IsNull()) return material;
    // A dummy box in front turns the words into a whole shape line, so "teal" is read as "box 1
    // teal" by the same parser as shapes. Only the look is taken from the result.
    const Shape sample = ShapeList::ReadLine("box 1 " + node.AsString(), node);
    // Alpha counts only along with a named colour. Colour, pattern and glow stay unset when the
    // words don't give them, so that the mesh's own show through.
    if (sample.color) material.color = Color::FromVec4(Vec4(*sample.color, sample.alpha));
    if (sample.pattern != Pattern::None) material.pattern = sample.pattern;
    material.patternScale = sample.patternScale;
    if (sample.glow > 0) material.glow = sample.glow;
    return material;
}

}  // namespace pundo
