#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

// Tells which kind of ground lies at a point, as an index into the footsteps' list. A scene has one.
class SurfaceManager : public Component {
public:
    // The colliders' `surface` names and the models' patterns that count as one kind of ground.
    struct RegisteredMaterial {
        static void Describe(Type<RegisteredMaterial>& type);

        int surfaceIndex = 0;  // index of the surface
        std::vector<std::string> textures;
    };

    static void Describe(Type<SurfaceManager>& type);
    // Empty in a scene without one.
    static Ref<SurfaceManager> Instance();

    // -1 for a surface that is not listed.
    int GetSurfaceIndex(const Collider& collider, Vec3 worldPosition) const;

private:
    void OnCreate() override;

    std::vector<RegisteredMaterial> registeredTextures;
};

}  // namespace pundo
