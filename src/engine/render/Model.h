#pragma once

#include "engine/render/Material.h"
#include "engine/render/ShapeList.h"
#include "engine/scene/Component.h"

namespace pundo {

struct MeshPart;

// Draws a list of shapes at its object; docs/content/models.md has the format. Its materials are its own, so
// changing one changes no other copy. A slot that the shapes do not have is ignored.
class Model : public Component {
public:
    static void Describe(Type<Model>& type);

    const std::shared_ptr<const Mesh>& GetMesh() const { return shapes.mesh; }
    void SetShapes(const ShapeList& newShapes);

    int SlotCount() const;
    int FindSlot(std::string_view name) const;  // -1 when there is none
    Material GetMaterial(int slot) const;
    void SetMaterial(int slot, const Material& material);
    // The material's colour, else that of the slot's first shape.
    Color GetColor(int slot) const;
    void SetColor(int slot, Color color);
    void SetTexture(int slot, std::shared_ptr<Texture> texture);

    // Multiplies the whole model; its alpha fades it.
    Color Tint() const { return tint; }
    void SetTint(Color newTint);

    // Where bones are looked for by name; the model's own object unless set.
    Ref<SceneObject> Skeleton() const { return skeleton ? skeleton : Object(); }
    void SetSkeleton(Ref<SceneObject> root);
    // The names of the bones that the shapes follow, in the mesh's order.
    const std::vector<std::string>& BoneNames() const;
    // The bones as they are bound; an empty one leaves its shapes at the model's own object.
    std::vector<Ref<SceneObject>> Bones() const;
    // Binds the bones one for one with BoneNames, in place of looking them up by name under the skeleton.
    void SetBones(Ref<SceneObject> root, std::vector<Ref<SceneObject>> bound);

    Bounds LocalBounds() const;
    Bounds WorldBounds() const;
    // Around the switched-on models of a tree, which may be a template; none when it has no shapes.
    static std::optional<Bounds> BoundsOfTree(const SceneObject& root);
    // The enabled models of a tree, without those under children that are switched off.
    static std::vector<Model*> InTree(const SceneObject& root);
    // The name of the pattern at a point on the surface ("tiles", "lawn"); empty where there is none.
    std::string_view SurfaceAt(Vec3 worldPoint) const;
    // True when a camera saw it in the last picture. Always false in a run that draws nothing.
    bool WasDrawn() const { return drawnFrame >= Time::Frame() - 1; }

    // For the engine's effects: they change what is drawn, and never the object.
    void SetDrawOffset(const Mat4& worldOffset);
    void SetCulled(bool on) { culled = on; }
    // From a part's own space to the world, as it is drawn.
    Mat4 PartMatrix(const MeshPart& part) const;
    const Material* FindMaterial(int slot) const;
    bool IsAltered() const { return !materials.empty() || tint != kWhite; }

    void OnFieldsChanged() override { ++lookVersion; }

private:
    friend class StaticScenery;
    friend struct ViewContents;

    int WakeOrder() const override { return kEngineWakeOrder; }
    void OnEnable() override;
    void OnDisable() override;
    const SceneObject& Bone(int index) const;

    ShapeList shapes;
    OrderedMap<std::string, Material> materials;  // by slot name or number
    Color tint;
    Ref<SceneObject> skeleton;
    bool distant = false;  // part of the skyline: it stands around the eye, behind everything, at any far clip

    mutable std::vector<Ref<SceneObject>> bones;
    bool bonesGiven = false;  // by SetBones, so that an unbound one is not looked up again
    std::optional<Mat4> drawOffset;
    unsigned lookVersion = 0;
    // The entry of `materials` that each of the mesh's slots takes, or -1, as of the look, mesh and count kept.
    struct MaterialBySlot {
        unsigned lookVersion = ~0u;
        const Mesh* mesh = nullptr;
        size_t count = 0;
        std::vector<int> entries;
    };
    mutable MaterialBySlot materialBySlot;
    int drawnFrame = -2;
    bool culled = false;

    // What the renderer last saw, by which it tells still models from moving ones.
    struct Sighting {
        Mat4 matrix{0};
        Bounds bounds;
        unsigned poseVersion = 0;
        unsigned lookVersion = 0;
        int stillFrames = -1;  // -1 until it is first seen
        unsigned changes = 0;
        int layer = 0;  // its object's, as of this pass
        bool allPlain = false;
        bool jointed = false;
    } sighting;
};

}  // namespace pundo
