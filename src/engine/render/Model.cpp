/*
 * Joins a mesh to its materials, bones and place in the world, and answers questions about its
 * look and extent. Materials are kept by slot name, while callers use slot numbers; `FindMaterial`
 * translates between them through a cache. Bones are looked up by name on first use, unless
 * `SetBones` gave them. Changes to the look go through setters that raise `lookVersion`, which
 * also makes that cache stale.
 */
#include "engine/render/Model.h"

#include "engine/render/Graphics.h"
#include "engine/render/model/Mesh.h"

namespace pundo {

namespace {

// Gathers a parent's models before its children's. An inactive child is skipped with all below it,
// but the starting object itself is not tested.
void CollectModels(const SceneObject& object, std::vector<Model*>& models) {
    for (Component* component : object.RawComponents()) {
        auto* model = dynamic_cast<Model*>(component);
        if (model && model->IsEnabled() && model->GetMesh()) models.push_back(model);
    }
    for (const SceneObject* child : object.RawChildren()) {
        if (child->IsActiveSelf()) CollectModels(*child, models);
    }
}

// How far a point is from a triangle's plane, or infinity when it does not lie over the triangle.
float HeightOver(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    // The point need not lie in the plane: its offset along the normal adds nothing to this dot
    // product. Either winding works, as the normal turns with it.
    auto inside = [&](Vec3 from, Vec3 to) { return glm::dot(glm::cross(to - from, point - from), normal) >= 0; };
    // A triangle without area has a zero normal, which must not reach `normalize` below.
    if (normal == Vec3(0) || !inside(a, b) || !inside(b, c) || !inside(c, a)) return kInfinity;
    return std::abs(glm::dot(point - a, glm::normalize(normal)));
}

}  // namespace

void Model::Describe(Type<Model>& type) {
    type.Field("shapes", &Model::shapes);
    type.Field("materials", &Model::materials);
    type.Field("tint", &Model::tint);
    type.Field("distant", &Model::distant);
    type.Field("skeleton", &Model::skeleton);
    type.Operation("SetTint", &Model::SetTint);
}

void Model::OnEnable() {
    sighting.stillFrames = -1;
    World<Graphics>().models.Add(*this);
}

void Model::OnDisable() {
    World<Graphics>().models.Remove(*this);
}

// The new mesh may name other bones, so the old ones are dropped, even those from `SetBones`; call
// that again afterwards. Materials stay, and apply to slots of the same name.
void Model::SetShapes(const ShapeList& newShapes) {
    shapes = newShapes;
    bones.clear();
    bonesGiven = false;
    ++lookVersion;
}

int Model::SlotCount() const {
    return shapes.mesh ? static_cast<int>(shapes.mesh->Geometry().slots.size()) : 0;
}

int Model::FindSlot(std::string_view name) const {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (shapes.mesh->Geometry().slots[slot].name == name) return slot;
    }
    return -1;
}

// Drawing asks for a part's material several times a frame, so which entry serves each slot is kept until the look,
// the mesh or the list of materials changes.
const Material* Model::FindMaterial(int slot) const {
    if (materials.empty() || slot < 0 || slot >= SlotCount()) return nullptr;
    MaterialBySlot& kept = materialBySlot;
    // Comparing the count also catches entries added to or removed from `materials` without a new
    // `lookVersion`.
    if (kept.lookVersion != lookVersion || kept.mesh != shapes.mesh.get() || kept.count != materials.size()) {
        kept = {lookVersion, shapes.mesh.get(), materials.size()};
        for (const MeshGeometry::Slot& own : shapes.mesh->Geometry().slots) {
            const auto found = std::ranges::find(materials, own.name, &decltype(materials)::Entry::first);
            // With slots "wall" and "trim" and a material for "trim" alone, the entries become -1
            // and 0.
            kept.entries.push_back(found == materials.end() ? -1 : static_cast<int>(found - materials.begin()));
        }
    }
    const int entry = kept.entries[slot];
    return entry < 0 ? nullptr : &materials.entries[entry].second;
}

Material Model::GetMaterial(int slot) const {
    const Material* material = FindMaterial(slot);
    return material ? *material : Material();
}

void Model::SetMaterial(int slot, const Material& material) {
    // Setting an equal material leaves `lookVersion` as it is, so repeating the same call each
    // frame does not discard the cache. A slot number out of range is ignored.
    if (slot < 0 || slot >= SlotCount() || GetMaterial(slot) == material) return;
    materials[shapes.mesh->Geometry().slots[slot].name] = material;
    ++lookVersion;
}

// The material's colour comes first, then the mesh's own for that slot, then white.
Color Model::GetColor(int slot) const {
    if (slot < 0 || slot >= SlotCount()) return kWhite;
    const Vec3 own = shapes.mesh->Geometry().slots[slot].color.value_or(Vec3(1));
    return GetMaterial(slot).color.value_or(Color::FromVec4(Vec4(own, 1)));
}

void Model::SetColor(int slot, Color color) {
    // Works on a copy, so the slot's pattern, glow and picture are kept and `SetMaterial` can
    // still compare the old with the new.
    Material material = GetMaterial(slot);
    material.color = color;
    SetMaterial(slot, material);
}

void Model::SetTexture(int slot, std::shared_ptr<Texture> texture) {
    Material material = GetMaterial(slot);
    material.picture.texture = std::move(texture);
    SetMaterial(slot, material);
}

void Model::SetTint(Color newTint) {
    if (std::exchange(tint, newTint) != newTint) ++lookVersion;
}

void Model::SetSkeleton(Ref<SceneObject> root) {
    skeleton = root;
    bones.clear();
    bonesGiven = false;
}

const std::vector<std::string>& Model::BoneNames() const {
    static const std::vector<std::string> none;
    return shapes.mesh ? shapes.mesh->BoneNames() : none;
}

std::vector<Ref<SceneObject>> Model::Bones() const {
    // Called only to fill `bones`; the test for names makes sure that there is a mesh and a bone
    // 0.
    if (!BoneNames().empty()) Bone(0);
    return bones;
}

void Model::SetBones(Ref<SceneObject> root, std::vector<Ref<SceneObject>> bound) {
    skeleton = root;
    // One entry for each bone of the mesh, in the mesh's order: two given for three bones leave
    // the third empty, and `Bone` then answers with the model's own object. Entries beyond the
    // mesh's bones are dropped.
    bound.resize(BoneNames().size());
    bones = std::move(bound);
    bonesGiven = true;
    ++lookVersion;
}

void Model::SetDrawOffset(const Mat4& worldOffset) {
    // The identity is stored as no offset, which spares `PartMatrix` a multiplication.
    drawOffset = worldOffset == Mat4(1) ? std::nullopt : std::optional(worldOffset);
    ++lookVersion;
}

// The first call looks up all the bones, not only the one asked for. A mesh must be set, and
// `index` must be one of its bones.
const SceneObject& Model::Bone(int index) const {
    if (bones.empty() && !bonesGiven) {
        const Ref<SceneObject> root = Skeleton();
        for (const std::string& name : shapes.mesh->Geometry().bones) {
            // The root can be a bone itself. A bone that isn't found still takes its place as an
            // empty entry, which keeps the indices in step with the mesh and the error from being
            // logged at every call.
            bones.push_back(root->Name() == name ? root : root->FindDescendant(name));
            // The picture of a garment's template has no figure around it.
            if (bones.back() || root->IsDormant()) continue;
            Log::Error("{}: there is no bone '{}' under {}", Path(), name, root->Path());
        }
    }
    return bones[index] ? *bones[index] : *Object();
}

Mat4 Model::PartMatrix(const MeshPart& part) const {
    // A negative bone means that the part follows the model's own object. The offset is multiplied
    // from the left, so it moves the part in world space, after its own matrix.
    const Mat4& matrix = (part.bone < 0 ? *Object() : Bone(part.bone)).WorldMatrix();
    return drawOffset ? *drawOffset * matrix : matrix;
}

Bounds Model::LocalBounds() const {
    if (!shapes.mesh) return {};
    const MeshGeometry& geometry = shapes.mesh->Geometry();
    // With bones the extent depends on the pose, so it is measured in the world and brought back.
    // A box around a turned box can be larger than the parts need.
    return geometry.bones.empty() ? geometry.bounds : WorldBounds().Transformed(glm::inverse(Object()->WorldMatrix()));
}

Bounds Model::WorldBounds() const {
    if (!shapes.mesh) return {Position(), Position()};
    const MeshGeometry& geometry = shapes.mesh->Geometry();
    if (geometry.bones.empty()) return geometry.bounds.Transformed(Object()->WorldMatrix());
    // Starts inside out, so that the first part included sets both corners.
    Bounds bounds{Vec3(kInfinity), Vec3(-kInfinity)};
    for (const MeshPart& part : geometry.parts) bounds.Include(part.bounds.Transformed(PartMatrix(part)));
    return bounds;
}

std::vector<Model*> Model::InTree(const SceneObject& root) {
    std::vector<Model*> models;
    CollectModels(root, models);
    return models;
}

std::optional<Bounds> Model::BoundsOfTree(const SceneObject& root) {
    std::optional<Bounds> bounds;
    for (const Model* model : InTree(root)) {
        // The first model starts the box; beginning with a default one could draw in a place where
        // no model is. Without models the answer stays empty.
        if (!bounds) bounds = model->WorldBounds();
        bounds->Include(model->WorldBounds());
    }
    return bounds;
}

std::string_view Model::SurfaceAt(Vec3 worldPoint) const {
    if (!shapes.mesh) return {};
    const Vec3 point = Object()->PointToLocal(worldPoint);
    // Surfaces 0.25 or more away, in the model's own units, don't count. Each hit lowers the
    // limit: after one at 0.1, only a triangle nearer than 0.1 can replace it.
    float nearest = 0.25f;
    Pattern found = Pattern::None;
    for (const MeshPart& part : shapes.mesh->Geometry().parts) {
        // Skips a whole part when even its box is too far, which saves testing its triangles.
        if (glm::distance(part.bounds.ClosestPoint(point), point) > nearest) continue;
        for (size_t i = 0; i < part.indices.size(); i += 3) {
            auto corner = [&](size_t n) -> const MeshVertex& { return part.vertices[part.indices[i + n]]; };
            const float height = HeightOver(point, corner(0).position, corner(1).position, corner(2).position);
            if (height >= nearest) continue;
            nearest = height;
            // A pattern set by the slot's material wins over the one in the mesh. The nearest
            // triangle decides even when it is plain, and the answer is then an empty name.
            found = GetMaterial(part.slot).pattern.value_or(static_cast<Pattern>(corner(0).pattern));
        }
    }
    return found == Pattern::None ? std::string_view() : PatternName(found);
}

}  // namespace pundo
