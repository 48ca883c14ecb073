#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/data/Asset.h"
#include "engine/data/loading/ResourceFiles.h"

namespace pundo {

// The loaded assets, templates and palette of the running application.
class ResourceLibrary {
public:
    ResourceLibrary();

    Entity* Load(std::string_view path, EntityCast cast);
    std::vector<Entity*> LoadAll(std::string_view path, EntityCast cast);
    // The asset, or the template's root. Null when the definition is too wrong to make anything of.
    Entity* Load(const Definition& definition);
    // What a reference field names or holds inline. Throws a DataError when there is no such thing.
    Entity& Resolve(const Node& reference, const ValueType& type);

    std::string PathOf(const Entity& resource) const;
    std::optional<Color> FindColor(std::string_view name);

private:
    Entity* LoadPart(const Definition& definition, EntityCast cast);
    void LoadAsset(const Definition& definition, const TypeInfo* fallbackType, Ref<Entity>& loadedAs);
    Entity& LoadInlineAsset(const Node& fields, const ValueType& type);
    void ReadPalette();

    ResourceFiles& files;
    std::map<std::string, Ref<Entity>> loaded;
    std::vector<std::unique_ptr<Asset>> assets;
    std::optional<std::map<std::string, Color, std::less<>>> palette;
};

}  // namespace pundo
