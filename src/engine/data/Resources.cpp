/*
 * Forwards the static calls of Resources to the shared objects that do the work. Raw files and
 * definitions go to ResourceFiles, while loaded entities, their paths and palette colours come
 * from ResourceLibrary, both obtained through World. Deferred calls are posted to Application.
 */
#include "engine/data/Resources.h"

#include "engine/core/World.h"
#include "engine/data/loading/ResourceLibrary.h"
#include "engine/scene/Application.h"

namespace pundo {

const Node& Resources::Read(std::string_view path) {
    // Static, because the caller receives a reference that must stay valid after the return.
    static const Node nothing;
    const ResourceFile* file = World<ResourceFiles>().Find(path);
    return file ? file->root : nothing;
}

std::string Resources::PathOf(const Entity& resource) {
    return World<ResourceLibrary>().PathOf(resource);
}

void Resources::Define(std::string path, std::string yaml) {
    World<ResourceFiles>().Define(std::move(path), std::move(yaml));
}

std::optional<Color> Resources::PaletteColor(std::string_view name) {
    return World<ResourceLibrary>().FindColor(name);
}

Entity* Resources::LoadEntity(std::string_view path, EntityCast cast) {
    return World<ResourceLibrary>().Load(path, cast);
}

std::vector<Entity*> Resources::LoadEntities(std::string_view path, EntityCast cast) {
    return World<ResourceLibrary>().LoadAll(path, cast);
}

void Resources::Later(Callback<> call) {
    Application::Post(std::move(call));
}

}  // namespace pundo
