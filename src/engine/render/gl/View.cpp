/*
 * Gathers what a camera or a template's picture shows into uniforms and lists that `ViewDrawer`
 * draws from. `OfCamera` sets the light and lens first, then `AddScenery` leaves out what is out
 * of view or hidden by rooms, picks grades by distance, and passes loose models to `AddParts` or
 * to a group of instances. `OfTemplate` shares `AddParts`, but fits an orthographic box around
 * what it finds. The lists hold plain pointers to models, parts and chunks, so a view must not
 * outlive them.
 */
#include "engine/render/gl/View.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/PictureView.h"
#include "engine/render/effects/Decal.h"
#include "engine/render/effects/Outline.h"
#include "engine/render/effects/Room.h"

namespace pundo {

namespace {

constexpr float kLampReach = 45;  // metres from the eye, by which lamps have faded out
// Meshes with fewer moving copies than this are batched part by part instead.
constexpr size_t kFewestInstances = 6;
// The part of the picture's height that a metre must fill for each finer grade of shapes to be drawn.
constexpr float kDetailThresholds[kDetailGrades - 1] = {0.014f, 0.026f, 0.065f};

// The share of the picture's height that a metre fills at that distance. A higher `lodBias` makes
// things count as nearer, and so finer.
float MetreAt(const Camera& camera, float distance, float lodBias) {
    return camera.ScreenFraction(1, distance) * lodBias;
}

// Counts the thresholds that are met, from 0 up to `kDetailGrades - 1`. A metre that fills 0.03 of
// the height meets 0.014 and 0.026 but not 0.065, which gives grade 2.
int DetailAt(const Camera& camera, float distance, float lodBias) {
    const float metre = MetreAt(camera, distance, lodBias);
    return static_cast<int>(std::ranges::count_if(kDetailThresholds, [&](float least) { return metre >= least; }));
}

// The coarsest grade whose outlines stray by no more than `allowance` of the picture's height.
int CoarsenessAt(const Camera& camera, float distance, float lodBias, float allowance) {
    // Scaled so that the fixed thresholds serve any allowance: twice the allowance halves the
    // value, which lets a coarser grade pass.
    const float metre = MetreAt(camera, distance, lodBias) * kOutlineError / allowance;
    return static_cast<int>(std::ranges::count_if(kCoarseBelow, [&](float most) { return metre < most; }));
}

// Whether the chunk lies outside a room that the eye is in, where the room's openings do not show it.
bool HiddenOutside(const StaticScenery::Chunk& chunk, std::span<Room* const> rooms, const Camera& camera) {
    // `outsideRooms` has a bit for each of the first 64 rooms, so later rooms hide no chunk. A
    // value of 5 asks rooms 0 and 2.
    for (size_t i = 0; i < std::min<size_t>(rooms.size(), 64); ++i) {
        if ((chunk.outsideRooms >> i & 1) && rooms[i]->HidesOutside(camera, chunk.bounds)) return true;
    }
    return false;
}

float DistanceTo(const Bounds& bounds, Vec3 point) {
    return glm::distance(bounds.ClosestPoint(point), point);
}

void SetSky(ViewUniforms& view, const Atmosphere& air) {
    const SkyColors colors = air.CurrentColors();
    view.ambientSky = colors.ambientSky.ToVec4();
    view.ambientEquator = colors.ambientEquator.ToVec4();
    view.ambientGround = colors.ambientGround.ToVec4();
    // The alpha carries how much of the night sky shows, and `DrawSky` picks its night shader only
    // when it is above zero. At night 0.8 and overcast 0.5 it is 0.5 * 0.5 = 0.25.
    view.zenith = colors.zenith.WithAlpha(InverseLerp(0.6f, 1, air.night) * (1 - air.overcast)).ToVec4();
    view.horizon = colors.horizon.WithAlpha(1 - air.overcast).ToVec4();
    view.cloud = colors.cloud.WithAlpha(Lerp(air.clouds, 1.1f, air.overcast)).ToVec4();
    // The eye's fourth component carries the night glow. `SetLens` fills in the position later and
    // must keep this.
    view.eye.w = air.NightGlow();
    view.misc = {Repeat(Time::Now() * 0.0012f, 1), air.night > 0.75f ? 1 : 0, 1, 0};
    // The pitch is 52 degrees at night 0 and night 1, and 12 degrees halfway, so the light stands
    // lowest at the turn between day and night.
    view.towardsSun[0] = Vec4(FromEuler(Lerp(12, 52, std::abs(air.night * 2 - 1)), air.sunYaw, 0) * -kForward, 0);
    view.sunColor[0] = colors.sun.ToVec4();
}

// The two brightest directional lights take the place of the sky's own sun.
void SetSuns(ViewUniforms& view, const std::vector<Light*>& lights, float overcast) {
    std::vector<const Light*> suns;
    std::ranges::copy_if(lights, std::back_inserter(suns), [](auto* l) { return l->kind == LightKind::Directional; });
    // A sun fades as it nears the horizon: pointing level it has half its intensity, and by a
    // slope of 0.1 upwards it has none.
    auto strength = [](const Light* sun) {
        return sun->intensity * InverseLerp(0.1f, -0.1f, sun->Object()->Forward().y);
    };
    // Stable, so that suns of equal strength keep their order in the list.
    std::ranges::stable_sort(suns, std::greater(), strength);
    // With one directional light only the first slot is replaced, and with none the sky's own sun
    // stays.
    for (size_t i = 0; i < std::min<size_t>(suns.size(), 2); ++i) {
        view.towardsSun[i] = Vec4(-suns[i]->Object()->Forward(), 0);
        view.sunColor[i] = suns[i]->color.ToVec4() * strength(suns[i]);
    }
    // Applies to the sky's own sun as well. A full overcast leaves 0.3 of the light.
    for (Vec4& color : view.sunColor) color *= 1 - 0.7f * overcast;
}

void SetLens(ViewUniforms& view, const Camera& camera, const Atmosphere& air, bool fog) {
    const Mat4 projection = camera.ProjectionMatrix();
    view.viewProjection = projection * camera.ViewMatrix();
    // Turns a place in the picture into a ray from the eye, by undoing the projection's scale and
    // then applying the camera's turn. An orthographic camera looks the same way everywhere, so
    // sideways shares are scaled to nothing.
    view.skyRays = glm::scale(glm::mat4_cast(camera.Object()->Rotation()),
                              camera.orthographic ? kForward : Vec3(1 / projection[0][0], 1 / projection[1][1], 1));
    view.eye = Vec4(camera.Position(), view.eye.w);
    // The fog then stays all zero, which `BeforeTheFog` takes as no fog at any distance.
    if (camera.orthographic || camera.clear != CameraClear::Sky) return;
    // The floor of 0.01 avoids dividing by zero when the fog ends where it starts.
    const float steepness = fog ? 1 / std::max(air.fogEnd - air.fogStart, 0.01f) : 0;
    // The second pair is the fade before the far clip. With a far clip of 100 it starts at 45 and
    // is complete at 98, just before things would be cut off.
    view.fog = {air.fogStart, steepness, camera.farClip * 0.45f, 1 / (camera.farClip * 0.53f)};
}

std::vector<Lamp> LampsInView(const std::vector<Light*>& lights, const Camera& camera) {
    const Vec3 eye = camera.Position();
    std::vector<Lamp> lamps;
    for (const Light* light : lights) {
        const Vec3 at = light->Position();
        // Lamps fade between 31.5 and 45 metres from the eye rather than vanish at once. At 38.25
        // metres half the intensity is left.
        const float strength = light->intensity * InverseLerp(kLampReach, 0.7f * kLampReach, Distance(at, eye));
        if (light->kind == LightKind::Directional || strength <= 0 || light->range <= 0) continue;
        // The box encloses the lamp's whole range, as a lamp outside the picture can still light
        // things in it.
        if (!camera.Sees(Bounds::Around(at, Vec3(2 * light->range)))) continue;
        // No cosine is as low as -2, so a point lamp's cone has no edge. The spot's angle is
        // measured from side to side, hence the half.
        const float edge = light->kind == LightKind::Spot ? std::cos(Radians(light->spotAngle / 2)) : -2;
        lamps.push_back(
            {at, light->range, Vec3(light->color.ToVec4()) * strength, {-light->Object()->Forward(), edge}});
    }
    // `UseModelShader` stops at a fixed number of lamps, and relies on this order to drop the
    // farther ones.
    std::ranges::stable_sort(lamps, {}, [&](const Lamp& lamp) { return Distance(lamp.position, eye); });
    return lamps;
}

// The centres snap to quarter metres: a halo at 3.30 is put at 3.25, and so is one at 3.20.
std::vector<LightPool> LightPools(const std::vector<Halo*>& halos) {
    std::vector<LightPool> pools;
    for (const Halo* halo : halos) {
        if (halo->pool <= 0) continue;
        // Rounded, so that a swaying lantern does not repaint the map in every frame.
        const Vec2 centre = glm::round(Vec2(halo->Position().x, halo->Position().z) * 4.0f) / 4.0f;
        pools.push_back({centre, halo->pool / 2, Vec3(halo->color.ToVec4()) * halo->color.a});
    }
    return pools;
}

// Instances share their normals' matrix with their positions', so they must be scaled evenly.
bool CanInstance(const Model& model) {
    // A negative scale would turn the faces inside out, and bones would need more than the one
    // matrix that an instance has.
    const Vec3 scale = model.Object()->WorldScale();
    return !model.IsAltered() && model.GetMesh()->Geometry().bones.empty() && scale.x > 0 &&
           Approximately(scale.x, scale.y) && Approximately(scale.x, scale.z);
}

// The box around all that a template's picture shows, as the eye is turned.
Bounds SeenBounds(const std::vector<Model*>& models, const DrawList& painted, const Mat4& toEye) {
    // Starts inside out, so that the first point sets both corners. If nothing was included, the
    // lower corner still exceeds the upper, and the last line returns a default box instead.
    Bounds bounds{Vec3(kInfinity), Vec3(-kInfinity)};
    for (const Model* model : models) {
        for (const MeshPart& part : model->GetMesh()->Geometry().parts) {
            const Mat4 matrix = toEye * model->PartMatrix(part);
            for (const MeshVertex& vertex : part.vertices) bounds.Include(Vec3(matrix * Vec4(vertex.position, 1)));
        }
    }
    for (const DrawVertex& vertex : painted.Vertices()) bounds.Include(Vec3(toEye * Vec4(vertex.position, 1)));
    return bounds.min.x <= bounds.max.x ? bounds : Bounds();
}

// Walks the tree with parents painted before their children. The root's own active state is not
// asked, only that of its children, so an inactive root still gets its picture.
void PaintPictureParts(const SceneObject& object, DrawList& list) {
    for (Component* component : object.RawComponents()) {
        auto* painter = dynamic_cast<PicturePainter*>(component);
        if (painter && component->IsEnabled()) painter->PaintPicture(list);
    }
    for (const SceneObject* child : object.RawChildren()) {
        if (child->IsActiveSelf()) PaintPictureParts(*child, list);
    }
}

// The light turns with the eye, so a thing is lit from the same side of the picture whichever way
// it is viewed. When flat, full ambient light and no sun leave the colours as they are.
void SetStudioLight(ViewUniforms& view, Quat eyeTurn, bool flat) {
    view.ambientSky = flat ? Vec4(1) : Vec4(0.8f, 0.8f, 0.82f, 1);
    view.ambientEquator = flat ? Vec4(1) : Vec4(0.72f, 0.7f, 0.72f, 1);
    view.ambientGround = flat ? Vec4(1) : Vec4(0.6f, 0.55f, 0.55f, 1);
    view.towardsSun[0] = Vec4(eyeTurn * glm::normalize(Vec3(-0.55f, 0.6f, -0.6f)), 0);
    view.sunColor[0] = flat ? Vec4(0) : Vec4(0.36f, 0.33f, 0.26f, 1);
}

}  // namespace

ViewContents ViewContents::OfCamera(const Camera& camera, Graphics& graphics, StaticScenery& scenery, float rows,
                                    bool withPanels) {
    ViewContents view;
    view.clear = camera.clear;
    view.background = camera.background;
    const Atmosphere& air = graphics.CurrentAtmosphere();
    // Under studio light there are no lamps, and the night glow stays zero.
    if (camera.studioLight) {
        SetStudioLight(view.uniforms, camera.Object()->Rotation(), false);
    } else {
        SetSky(view.uniforms, air);
        SetSuns(view.uniforms, graphics.lights.All(), air.overcast);
        view.lamps = LampsInView(graphics.lights.All(), camera);
    }
    SetLens(view.uniforms, camera, air, graphics.settings.fog);
    view.inPerspective = !camera.orthographic;

    // A camera with a plain background shows something apart from the town, such as a preview.
    if (camera.clear != CameraClear::Color) {
        // The map is centred on the main camera whichever camera is being drawn, so views drawn in
        // one frame ask for the same area.
        const Ref<Camera> main = Camera::Main();
        ShelterMap& shelter = scenery.ShelterAround(main ? main->Position() : camera.Position());
        // From a night glow of 0.9 on, shelter is judged from straight above instead of from the
        // sun.
        shelter.Shade(air.NightGlow() < 0.9f ? Vec3(view.uniforms.towardsSun[0]) : kUp);
        shelter.Illuminate(LightPools(graphics.halos.All()));
        view.shelter = shelter.texture;
        view.uniforms.shelterArea = {shelter.centre, 1 / ShelterMap::kSpan, ShelterMap::kHighest};
    }

    view.AddScenery(camera, scenery, graphics.settings.lodBias, OutlineAllowance(rows), graphics.rooms.All());
    view.SortTranslucent();
    for (const Outline* outline : graphics.outlines.All()) {
        if (outline->CurrentWidth() <= 0) continue;
        // Collected from the object's own tree, because a still model may have been merged into a
        // chunk, where it can no longer be told apart.
        std::vector<Model*> models = Model::InTree(*outline->Object());
        std::erase_if(models, [&](const Model* m) { return m->culled || !camera.Sees(m->Object()->Layer()); });
        if (!models.empty()) view.outlined.push_back({outline, std::move(models)});
    }
    // Marks are kept apart from the effects because they are drawn before translucent parts, and
    // effects after them.
    for (Painter* painter : graphics.surfacePainters.All()) painter->PaintWorld(view.marks, camera);
    for (Painter* painter : graphics.painters.All()) painter->PaintWorld(view.effects, camera);
    if (withPanels) PaintPanels(camera, graphics, view.panels);
    return view;
}

void ViewContents::PaintPanels(const Camera& camera, Graphics& graphics, DrawList& panels) {
    panels.Clear();
    for (Painter* painter : graphics.painters.All()) painter->PaintPanels(panels, camera);
}

void ViewContents::AddScenery(const Camera& camera, StaticScenery& scenery, float lodBias, float allowance,
                              std::span<Room* const> rooms) {
    const Vec3 eye = camera.Position();
    const int frame = Time::Frame();
    for (auto& [key, chunk] : scenery.Chunks()) {
        if (!camera.Sees(chunk.layer) || !camera.Sees(chunk.bounds)) continue;
        const float distance = DistanceTo(chunk.bounds, eye);
        // The view's corners reach further than its middle, but all that lies there has faded.
        if (!camera.orthographic && distance > camera.farClip) continue;
        if (!camera.orthographic && HiddenOutside(chunk, rooms, camera)) continue;
        // Small things come first among neighbours, as they tend to hide the large ones.
        chunks.push_back({&chunk, DetailAt(camera, distance, lodBias), distance + Length(chunk.bounds.Size()) / 4});
        // A chunk is drawn whole, so every member counts as drawn, even one that is itself out of
        // view.
        for (Model* model : chunk.members) model->drawnFrame = frame;
    }
    // The key is the distance plus a quarter of the box's diagonal. A chunk 10 metres off with a
    // diagonal of 40 has key 20, and goes after one 15 metres off with a diagonal of 8, which has
    // 17.
    std::ranges::stable_sort(chunks, {}, &ChunkItem::distance);

    // Grades go by the nearest point of the box, so that a long model is fine enough where it
    // comes close. The distance handed on for sorting is that of its centre.
    auto forEachSeen = [&](const std::vector<Model*>& models, auto add) {
        for (Model* model : models) {
            const Bounds& bounds = model->sighting.bounds;
            if (!camera.Sees(model->sighting.layer) || !camera.Sees(bounds)) continue;
            if (!camera.orthographic &&
                std::ranges::any_of(rooms, [&](const Room* room) { return room->Hides(camera, bounds); })) {
                continue;
            }
            model->drawnFrame = frame;
            const float nearest = DistanceTo(bounds, eye);
            add(*model, DetailAt(camera, nearest, lodBias),
                model->GetMesh()->SameAs(CoarsenessAt(camera, nearest, lodBias, allowance)),
                Distance(bounds.Center(), eye));
        }
    };
    // The chunks already hold the plain parts of these models, so only the others are added, or
    // the plain ones would be drawn twice.
    forEachSeen(scenery.PartlyMerged(), [&](const Model& model, int detail, int coarseness, float distance) {
        AddParts(model, detail, distance, false, coarseness);
    });

    // The skyline lies beyond everything, so that a room shuts it out unless an opening is in view.
    const bool shutIn =
        !camera.orthographic && std::ranges::any_of(rooms, [&](const Room* room) { return room->ShutsIn(camera); });
    for (const Model* model : scenery.Distant()) {
        if (camera.orthographic || shutIn || !camera.Sees(model->sighting.layer)) continue;
        for (const MeshPart& part : model->GetMesh()->Geometry().parts) skyline.push_back({model, &part, kInfinity});
    }

    forEachSeen(scenery.Moving(), [&](const Model& model, int detail, int coarseness, float distance) {
        // The copies are counted over all moving models, in view or not, so a mesh does not change
        // its way of drawing as copies enter the picture.
        if (scenery.MovingCopies(model.GetMesh().get()) < kFewestInstances || !model.sighting.allPlain ||
            !CanInstance(model)) {
            return AddParts(model, detail, distance, true, coarseness);
        }
        // Copies share a draw call only if they use the same mesh at the same coarseness, since
        // each coarseness has its own geometry.
        auto group = std::ranges::find_if(instances, [&](const Instances& shared) {
            return shared.mesh == model.GetMesh() && shared.coarseness == coarseness;
        });
        if (group == instances.end()) group = instances.insert(group, {model.GetMesh(), coarseness});
        group->models.push_back(&model);
        // One draw call has one grade, so the group takes the finest that any copy needs: grades 1
        // and 3 are both drawn at 3.
        group->detail = std::max(group->detail, detail);
    });
}

void ViewContents::AddParts(const Model& model, int detail, float distance, bool withPlain, int coarseness) {
    if (model.Tint().a <= 0) return;
    for (const MeshPart& part : model.GetMesh()->Geometry(coarseness).parts) {
        // Stops rather than skips, which counts on a mesh listing its parts from coarse to fine.
        if (part.detail > detail) break;
        if (IsPlain(model, part)) {
            if (withPlain) plain.push_back({&model, &part, distance});
        } else {
            (IsTranslucent(model, part) ? translucent : pictured).push_back({&model, &part, distance});
        }
    }
}

// Blending needs the things behind to be painted first. It must run again if more parts are added.
void ViewContents::SortTranslucent() {
    std::ranges::stable_sort(translucent, std::greater(), &PartItem::distance);
}

ViewContents ViewContents::OfTemplate(const SceneObject& root, float aspect) {
    const PictureView standard;
    const Ref<PictureView> chosen = root.Get<PictureView>();
    const PictureView& settings = chosen ? *chosen : standard;
    const Quat eyeTurn = settings.flat ? FromEuler(0, 180, 0) : FromEuler(settings.turn);
    const Mat4 toEye = glm::mat4_cast(Inverse(eyeTurn));

    ViewContents view;
    const std::vector<Model*> models = Model::InTree(root);
    for (const Model* model : models) {
        // `kDetailGrades` is above any grade that `DetailAt` returns, so no part is left out for
        // its size. Depth along the view serves as the distance, as there is no eye to measure
        // from.
        view.AddParts(*model, kDetailGrades, (toEye * Vec4(model->WorldBounds().Center(), 1)).z, true);
    }
    view.SortTranslucent();
    PaintPictureParts(root, view.effects);

    const Bounds seen = SeenBounds(models, view.effects, toEye);
    const Vec2 middle(seen.Center());
    // Keeps an empty or paper-thin template from giving the projection a width or height of zero.
    Vec2 half = glm::max(Vec2(seen.Extents()), 1e-3f);
    // Widens the shorter side to keep proportions, with a margin of 8 percent. Half sizes of 1 by
    // 1 at an aspect of 2 become 2.16 by 1.08. A flat picture skips this and is stretched to fill
    // its frame.
    if (!settings.flat) half = std::max(half.x / aspect, half.y) * 1.08f * Vec2(aspect, 1);
    half /= settings.zoom;
    // The extra unit before and behind keeps the depth range from being empty when all lies in one
    // plane.
    view.uniforms.viewProjection = glm::orthoLH_NO(middle.x - half.x, middle.x + half.x, middle.y - half.y,
                                                   middle.y + half.y, seen.min.z - 1, seen.max.z + 1) *
                                   toEye;
    SetStudioLight(view.uniforms, eyeTurn, settings.flat);
    return view;
}

std::vector<Texture*> ViewContents::Textures() const {
    // The shelter and the pictures may be null. Nulls are taken out at the end, but a texture used
    // twice stays listed twice.
    std::vector<Texture*> textures = {shelter.get()};
    for (const auto* items : {&pictured, &translucent}) {
        for (const PartItem& item : *items) {
            textures.push_back(item.model->GetMaterial(item.part->slot).picture.texture.get());
        }
    }
    for (const DrawList* list : {&marks, &effects, &panels}) {
        for (const DrawList::Batch& batch : list->Batches()) textures.push_back(batch.texture.get());
    }
    std::erase(textures, nullptr);
    return textures;
}

}  // namespace pundo
