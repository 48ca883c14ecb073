/*
 * Maps a spot on a collider to a surface index by finding its surface name in the registered
 * lists. The world holds one shared instance, which registers itself on creation.
 */
#include "game/player/controller/footsteps/SurfaceManager.h"

#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"

namespace pundo {
namespace {

// The collider's own word for it, or else the pattern drawn there.
std::string_view SurfaceName(const Collider& collider, Vec3 point) {
    if (!collider.surface.empty()) return collider.surface;
    const Ref<Model> model = collider.Get<Model>();
    return model ? model->SurfaceAt(point) : std::string_view();
}

}  // namespace

void SurfaceManager::RegisteredMaterial::Describe(Type<RegisteredMaterial>& type) {
    type.Field("surfaceIndex", &RegisteredMaterial::surfaceIndex);
    type.Field("textures", &RegisteredMaterial::textures);
}

void SurfaceManager::Describe(Type<SurfaceManager>& type) {
    type.Field("registeredTextures", &SurfaceManager::registeredTextures);
}

Ref<SurfaceManager> SurfaceManager::Instance() {
    return World<Ref<SurfaceManager>>();
}

int SurfaceManager::GetSurfaceIndex(const Collider& collider, Vec3 worldPosition) const {
    const std::string_view name = SurfaceName(collider, worldPosition);
    // The first entry that lists the name wins, so the order of the entries decides when a name is
    // listed twice.
    for (const RegisteredMaterial& material : registeredTextures)
        if (Contains(material.textures, name)) return material.surfaceIndex;
    return -1;
}

void SurfaceManager::OnCreate() {
    // The first to be created keeps the slot; a later one destroys its whole object, not just this
    // component.
    if (Instance())
        Destroy(Object());
    else
        World<Ref<SurfaceManager>>() = this;
}

}  // namespace pundo
