/*
 * Turns the definitions that ResourceFiles finds into live assets and templates, and keeps them in
 * `loaded`, so that a second request gives the same entity. Lookups by path and by reference pass
 * through LoadPart, which loads the whole resource and then picks the entity or component that the
 * cast accepts. Assets are filled by an AssetReader, whose reference fields can lead back into
 * Resolve; templates go to ObjectBuilder. The palette stands apart and is read at the first colour
 * lookup.
 */
#include "engine/data/loading/ResourceLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/data/loading/AssetFields.h"
#include "engine/data/loading/DataErrors.h"
#include "engine/data/loading/Expansion.h"
#include "engine/data/loading/MathValues.h"
#include "engine/data/loading/ObjectBuilder.h"
#include "engine/data/loading/ValueReader.h"

namespace pundo {
namespace {

// Logs every mistake in an asset under the asset's path.
class AssetReader final : public ValueReader {
public:
    explicit AssetReader(std::string_view path) : path(path) {}

    // Not throwing here is what lets ReadFields go on after a mistake, so one bad field does not
    // cost the asset its other fields.
    void Report(const DataError& error) override { errors.Report(error, path); }

private:
    std::string_view path;
    DataErrors errors;
};

}  // namespace

ResourceLibrary::ResourceLibrary() : files(World<ResourceFiles>()) {}

Entity* ResourceLibrary::Load(std::string_view path, EntityCast cast) {
    // Definitions that do not fit the cast are loaded on the way all the same, and stay in
    // `loaded`.
    for (const Definition* definition : files.FindDefinitions(path)) {
        if (Entity* part = LoadPart(*definition, cast)) return part;
    }
    return nullptr;
}

std::vector<Entity*> ResourceLibrary::LoadAll(std::string_view path, EntityCast cast) {
    std::vector<std::string> paths = files.PathsIn(path);
    // A path may name a file and a folder at once; the file's own definitions then come first.
    if (files.Exists(path)) paths.emplace(paths.begin(), path);
    std::vector<Entity*> found;
    for (const std::string& filePath : paths) {
        for (const Definition& definition : files.Find(filePath)->definitions) {
            // Nothing here could supply the parameters, so such a definition is passed over.
            if (HasRequiredParameters((*definition.body)["params"])) continue;
            if (Entity* part = LoadPart(definition, cast)) found.push_back(part);
        }
    }
    return found;
}

Entity* ResourceLibrary::LoadPart(const Definition& definition, EntityCast cast) {
    Entity* whole = Load(definition);
    return whole ? PartThatFits(*whole, cast) : nullptr;
}

// A resource is entered before its fields are read, so that resources may refer to one another in a circle.
Entity* ResourceLibrary::Load(const Definition& definition) {
    // An entry stays when loading fails, so a broken resource gives null from then on and its
    // mistakes are not logged again. The iterator outlasts nested loads, as inserting into a map
    // moves no entries.
    const auto [entry, isNew] = loaded.try_emplace(definition.path);
    if (isNew && definition.isAsset) {
        LoadAsset(definition, nullptr, entry->second);
    } else if (isNew) {
        ObjectBuilder builder;
        entry->second = builder.CreateTemplate(definition);
        builder.FillFields();
    }
    return entry->second.Get();
}

// A mistake before the asset is created leaves `loadedAs` null; a later one is logged and the
// asset stays, with the fields read so far.
void ResourceLibrary::LoadAsset(const Definition& definition, const TypeInfo* fallbackType, Ref<Entity>& loadedAs) {
    AssetReader reader(definition.Name());
    try {
        const auto [type, fields] = AssetFields::Of(definition, fallbackType);
        if (!type->createEntity) fields.Fail(fmt::format("say which 'asset' derived from {} this is", type->name));
        // `assets` owns the asset, while `loaded` only refers to it.
        Asset& asset = *assets.emplace_back(static_cast<Asset*>(type->createEntity()));
        asset.resourcePath = definition.path;
        loadedAs = &asset;
        // The cast to void gives the address of the whole object of its real class, from which its
        // fields are found.
        reader.ReadFields(fields, *type, dynamic_cast<void*>(&asset));
        Guarded(&asset, [&] { asset.OnLoaded(); });
    } catch (const DataError& error) {
        reader.Report(error);
    }
}

// Equal inline assets are one, so that the instances of a template share theirs.
Entity& ResourceLibrary::LoadInlineAsset(const Node& fields, const ValueType& type) {
    const TypeInfo* wanted = TypeRegistry::Find(*type.target);
    if (!wanted || !wanted->IsA(TypeOf<Asset>())) fields.FailExpecting("a reference");
    // The place is part of the key: reading the same node again finds the first asset, while equal
    // fields written elsewhere make another.
    const auto [entry, isNew] =
        loaded.try_emplace(fmt::format("{} {} {}", fields.Place(), wanted->name, WriteJson(fields)));
    if (isNew) {
        const ResourceFile noFile;
        LoadAsset({fields.Place(), &fields, &noFile, true}, wanted, entry->second);
    }
    if (!type.cast(entry->second.Get())) fields.Fail("this makes no " + wanted->name);
    return *entry->second;
}

Entity& ResourceLibrary::Resolve(const Node& reference, const ValueType& type) {
    if (!reference.IsScalar()) return LoadInlineAsset(reference, type);
    for (const Definition* definition : files.FindDefinitions(reference.text, &reference)) {
        if (Entity* part = LoadPart(*definition, type.cast)) return *part;
    }
    Entity* only = nullptr;
    for (const Definition* definition : files.FindAssetsNamed(reference.text)) {
        if (HasRequiredParameters((*definition->body)["params"])) continue;
        Entity* asset = LoadPart(*definition, type.cast);
        // Only assets that fit the type compete, so a material and a sound may share a name.
        if (asset && only)
            reference.Fail(fmt::format("both {} and {} are meant by the name", only->Path(), asset->Path()));
        if (asset) only = asset;
    }
    if (!only) {
        reference.Fail(fmt::format("no resource '{}' is or has a {} (a path to an object starts with ./ ../ / or ~)",
                                   reference.text, ShortTypeName(*type.target)));
    }
    return *only;
}

// Searches all entries, and knows whole resources only: a component of a template gives an empty
// string.
std::string ResourceLibrary::PathOf(const Entity& resource) const {
    const auto found = std::ranges::find_if(loaded, [&](const auto& entry) { return entry.second == &resource; });
    return found == loaded.end() ? std::string() : found->first;
}

std::optional<Color> ResourceLibrary::FindColor(std::string_view name) {
    if (!palette) ReadPalette();
    const auto found = palette->find(name);
    return found != palette->end() ? std::optional(found->second) : std::nullopt;
}

// A colour may be a shade of one that was read before it.
void ResourceLibrary::ReadPalette() {
    // Set before any file is read, so that a FindColor call during ReadColor sees the colours so
    // far and does not start ReadPalette again.
    palette = {{"white", kWhite}, {"black", kBlack}, {"clear", kClear}};
    std::map<std::string, std::string> places;
    for (const std::string& path : files.PathsIn("Palette")) {
        const Node& colors = files.Find(path)->root["colors"];
        for (std::size_t i = 0; i < colors.keys.size(); ++i) {
            const Node& color = colors.items[i];
            try {
                // `places` holds only names from files, so a file may replace "white" once. The
                // name is taken before its colour is read, so a second entry is refused even when
                // the first was wrong.
                const auto [first, isNew] = places.emplace(colors.keys[i], color.Place());
                if (!isNew) color.Fail(fmt::format("'{}' is a colour already, at {}", first->first, first->second));
                const Color value = ReadColor(color);
                (*palette)[colors.keys[i]] = value;
            } catch (const DataError& error) {
                Log::Error("{}", error.what());
            }
        }
    }
}

}  // namespace pundo
