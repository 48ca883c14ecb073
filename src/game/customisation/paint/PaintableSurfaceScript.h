#pragma once

#include <string>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

class Model;
struct PaintableSurfaceSaveData;

// A wall or another surface that a paint can colours: one material slot of its model. Its id is unique in the whole
// game, since one saved list serves every scene.
class PaintableSurfaceScript : public Component {
public:
    static void Describe(Type<PaintableSurfaceScript>& type);

    // An empty id stands for the default paint.
    void ApplyPaint(const std::string& paintID);
    // With the can that the player uses on it: refused when the surface has that paint already.
    void ApplyPaint(Ref<SceneObject> paintCan);

    const std::string& SurfaceID() const { return surfaceID; }
    const std::string& AppliedPaintID() const { return appliedPaintID; }

private:
    std::string surfaceID;
    std::string appliedPaintID;
    Ref<Model> mesh;
    int matIdx = 0;  // index of the material slot
    std::string defaultPaintID;
};

// Where the player paints a surface: offered only while a paint can is in hand, so that it stands in front of
// nothing else the rest of the time.
class PaintSurfaceInteraction : public TriggerEventBaseClass {
public:
    static void Describe(Type<PaintSurfaceInteraction>& type);

    void Execute() override;
    bool IsOffered() const override;

private:
    Ref<PaintableSurfaceScript> surface;
};

// The scene's paintable surfaces, which it saves and paints again at the start.
class PaintableSurfaceManager : public SceneInstance<PaintableSurfaceManager> {
public:
    static void Describe(Type<PaintableSurfaceManager>& type);

    std::vector<PaintableSurfaceSaveData> Save() const;
    void Load(const std::vector<PaintableSurfaceSaveData>& records);

private:
    std::vector<Ref<PaintableSurfaceScript>> paintableSurfacesList;
};

}  // namespace pundo
