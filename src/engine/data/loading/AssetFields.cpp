/*
 * Works out an asset's type and fields by laying one source over another: the defaults of its
 * file, then what it is like, then its own fields. Gather calls itself along the chain of `like`,
 * handing each pattern the arguments that its user wrote. Merge lets the later layer win, so the
 * order of the calls decides the result.
 */
#include "engine/data/loading/AssetFields.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/data/Asset.h"
#include "engine/data/loading/Expansion.h"
#include "engine/data/loading/ValueReader.h"

namespace pundo {
namespace {

constexpr int kMaxLikeDepth = 32;

const TypeInfo* AssetType(const Node& name) {
    if (name.IsNull()) return nullptr;
    const TypeInfo* type = TypeRegistry::Find(name.AsString(), TypeOf<Asset>());
    if (!type) name.Fail(fmt::format("unknown asset type '{}'", name.text));
    return type;
}

// The user itself is passed over in both searches, so an asset can be like another of the same
// name. The search by name must leave exactly one candidate.
const Definition& FindPattern(const Node& like, const Definition& user) {
    ResourceFiles& files = World<ResourceFiles>();
    for (const Definition* definition : files.FindDefinitions(like.AsString(), &like)) {
        if (definition->isAsset && definition != &user) return *definition;
    }
    std::vector<const Definition*> named = files.FindAssetsNamed(like.text);
    std::erase(named, &user);
    if (named.size() != 1) like.Fail(fmt::format("{} asset '{}'", named.empty() ? "no" : "more than one", like.text));
    return *named[0];
}

AssetFields Gather(const Definition& definition, std::vector<Argument> arguments, const Node& caller,
                   const TypeInfo* fallbackType, int depth) {
    const Node& body = *definition.body;
    if (depth > kMaxLikeDepth) caller.Fail("the asset is like itself");
    const ResourceFile& file = *definition.file;
    // The file's constants lie outside the parameters, so a parameter hides a constant of the same
    // name.
    const Variables variables = BindParameters(body["params"], arguments, &file.constants, caller);

    const TypeInfo* fileType = AssetType(file.root["assets"]);
    AssetFields result{fileType ? fileType : fallbackType, body.Blank(Node::Kind::Map)};
    if (fileType && file.root.Find("defaults")) Merge(result.fields, Expand(file.root["defaults"], variables));

    const Node* like = body.Find("like");
    const Definition* pattern = like ? &FindPattern(Expand(*like, variables), definition) : nullptr;
    // A map is filled key by key below. Any other body is expanded whole, and becomes a field map
    // only once the type is known.
    Node own = body.IsMap() ? body.Blank(Node::Kind::Map) : Expand(body, variables);
    std::vector<Argument> passed;
    for (std::size_t i = 0; i < body.keys.size(); ++i) {
        const std::string& key = body.keys[i];
        if (key == "asset" || key == "like" || key == "params") continue;
        Node value = Expand(body.items[i], variables);
        // A key that the pattern declares as a parameter is an argument, not a field: with
        // `params: {size: 1}` there, `size: 3` here passes 3 to the pattern.
        if (pattern && (*pattern->body)["params"].Find(key)) {
            passed.push_back({key, std::move(value)});
        } else {
            own.Add(key, std::move(value));
        }
    }

    if (pattern) {
        AssetFields inherited = Gather(*pattern, std::move(passed), *like, fallbackType, depth + 1);
        // The file's type stays only if it is the inherited type or derives from it.
        if (!fileType || !fileType->IsA(*inherited.type)) result.type = inherited.type;
        Merge(result.fields, std::move(inherited.fields));
    }
    // A type named by the asset itself beats the file's, the inherited and the fallback type. It
    // must be settled before AsFieldMap uses it.
    if (const TypeInfo* ownType = AssetType(body["asset"])) result.type = ownType;
    if (!result.type) body.Fail("say which type of 'asset' this is");
    Merge(result.fields, own.IsMap() ? std::move(own) : AsFieldMap(own, *result.type));
    return result;
}

}  // namespace

AssetFields AssetFields::Of(const Definition& definition, const TypeInfo* fallbackType) {
    return Gather(definition, {}, *definition.body, fallbackType, 0);
}

}  // namespace pundo
