/*
 * Turns subjects into one picture. MakeSheet takes either a scene or a list of templates, the
 * Shoot methods set each up and photograph it, and Sheet lays the results out in a grid. The
 * pictures pass through Keep into one shared list, whose order is their order on the sheet. The
 * size of a view depends on how many are expected, so it is chosen before a scene is loaded or a
 * template placed.
 */
#include "Studio.h"

#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Scenes.h"

namespace pundo {

namespace {

constexpr float kFrameSeconds = 0.02f;
constexpr float kPortraitLens = 28;  // degrees
constexpr float kPlayerLens = 65;
constexpr Rgba8 kPaper{240, 228, 205, 255};

// The grid is as near to square as the count allows: 5 views make 3 columns, 2 views make 2.
int ColumnsFor(size_t viewCount) {
    return CeilToInt(std::sqrt(static_cast<float>(viewCount)));
}

// Far enough along each (pitch, yaw) for the bounds to fill the picture.
std::vector<ViewOptions::Viewpoint> Framing(const Bounds& bounds, const std::vector<Vec2>& angles, float fieldOfView) {
    // The minimum of 0.02 keeps the eye off the centre when the bounds have no size. A length of 1
    // and a lens of 28 degrees give 1.08 / tan(14 degrees), about 4.33.
    const float distance = 1.08f * std::max(Length(bounds.Extents()), 0.02f) / std::tan(Radians(fieldOfView / 2));
    std::vector<ViewOptions::Viewpoint> viewpoints;
    for (Vec2 angle : angles) {
        viewpoints.push_back({bounds.Center() - FromEuler(angle.x, angle.y, 0) * kForward * distance, bounds.Center()});
    }
    return viewpoints;
}

// A name that loads as a template stands for itself, even without a model. Otherwise it is taken
// as a folder, whose templates without models are passed over.
std::vector<std::string> TemplatesNamed(const std::string& subject) {
    if (Resources::Load<SceneObject>(subject)) return {subject};
    const std::string folder = subject.starts_with("Templates") ? subject : "Templates/" + subject;
    std::vector<std::string> paths;
    for (const Ref<SceneObject>& root : Resources::LoadAll<SceneObject>(folder)) {
        if (!Model::InTree(*root).empty()) paths.push_back(Resources::PathOf(*root));
    }
    if (paths.empty()) throw std::invalid_argument("there is no template or scene " + subject);
    return paths;
}

// Needs at least one view, and all of one size. The first view goes to the row with the highest y:
// of 5 views in 3 columns, view 0 lands in cell (0, 1) and view 4 in (1, 0).
Bitmap Sheet(const std::vector<Bitmap>& views) {
    const int columns = ColumnsFor(views.size()), rows = (static_cast<int>(views.size()) + columns - 1) / columns;
    const glm::ivec2 cell = views.front().size;
    Bitmap sheet(cell * glm::ivec2(columns, rows), kPaper);
    for (int i = 0; i < std::ssize(views); ++i) {
        const glm::ivec2 corner = cell * glm::ivec2(i % columns, rows - 1 - i / columns);
        for (int y = 0; y < cell.y; ++y) {
            for (int x = 0; x < cell.x; ++x) {
                const Vec4 pixel(views[i].At(x, y));
                // Colours count as already multiplied by their alpha, so only the paper is scaled
                // here. The 0.5 rounds, and the limit keeps the sum within a byte.
                sheet.At(corner.x + x, corner.y + y) =
                    glm::min(pixel + Vec4(kPaper) * (1 - pixel.a / 255) + 0.5f, 255.0f);
            }
        }
    }
    return sheet;
}

}  // namespace

Studio::Studio(Application& application, ViewOptions options) : application(application), options(std::move(options)) {
    camera = SceneObject::CreateDormant("Studio Camera")->Add<Camera>();
    camera->antiAliasing = AntiAliasing::Fast;
}

Bitmap Studio::MakeSheet() {
    if (options.subjects.front().starts_with("Scenes/")) {
        ShootScene(options.subjects.front());
        return Sheet(views);
    }
    std::vector<std::string> paths;
    for (const std::string& subject : options.subjects)
        std::ranges::copy(TemplatesNamed(subject), back_inserter(paths));
    const bool alone = paths.size() == 1;
    // One template alone is shown from four sides, several get one view each, and given viewpoints
    // are repeated for each template: 3 templates and 2 eyes make 6 views.
    ChooseViewSize(options.viewpoints.empty() ? (alone ? 4 : paths.size()) : paths.size() * options.viewpoints.size());
    for (const std::string& path : paths) ShootTemplate(path, alone);
    return Sheet(views);
}

// A given size wins, then the square for a map, then a share of the whole sheet. Dividing both
// sides by the columns keeps the shape: 6 views with eyes get 1920x1080 / 3, which is 640x360.
void Studio::ChooseViewSize(size_t viewCount) {
    const bool wide = options.screen || !options.viewpoints.empty();
    const glm::ivec2 whole = viewCount == 1 ? glm::ivec2(1280, 720)
                             : wide         ? glm::ivec2(1920, 1080)
                                            : glm::ivec2(1400, 1200);
    viewSize = options.size.value_or(options.mapSpan ? glm::ivec2(1400) : whole / ColumnsFor(viewCount));
    World<Input>().SetScreenSize(viewSize);
}

void Studio::ShootScene(const std::string& path) {
    ChooseViewSize(std::max<size_t>(options.viewpoints.size(), 1));
    if (!Scenes::Load(path.substr(path.find('/') + 1))) throw std::invalid_argument("there is no scene " + path);
    RunAndLight();
    if (options.screen) return Keep(World<Graphics>().Screenshot(), path);
    if (options.mapSpan) return ShootMap(*options.mapSpan);
    if (!options.viewpoints.empty()) return ShootFrom(options.viewpoints, kPlayerLens, path);

    // Starts inside out, so that the first model sets both corners. If they are still the wrong
    // way round afterwards, there was no model.
    Bounds bounds{Vec3(kInfinity), Vec3(-kInfinity)};
    for (const Model* model : World<Graphics>().models.All()) bounds.Include(model->WorldBounds());
    if (bounds.min.x > bounds.max.x) throw std::invalid_argument(path + " has no models; try --screen");
    World<Graphics>().settings = {.lodBias = 4, .fog = false};
    // The distance is worked out for 39.2 degrees but the default lens is 28, so the camera stands
    // at about 0.7 of the distance that would fit the whole bounds.
    ShootFrom(Framing(bounds, {{35, 25}}, 1.4f * kPortraitLens), kPortraitLens, path);
}

void Studio::ShootTemplate(const std::string& path, bool alone) {
    Graphics& graphics = World<Graphics>();
    if (options.icons) return Keep(graphics.ReadBack(*graphics.Picture(path)), path);

    const Ref<SceneObject> subject = Place(fmt::format("{{template: \"{}\", {}}}", path, options.overrides));
    // The floor lies just under the lowest point but never above the origin: a subject reaching
    // down to -0.3 gets it at -0.302, one hovering at 0.5 gets it at -0.002 and still hovers.
    const Ref<SceneObject> floor =
        Place(fmt::format("{{name: Floor, at: [0, {}, 0], Model: plane 300 0xCDBFA6 tiles 2.5}}",
                          std::min(Model::BoundsOfTree(*subject).value_or(Bounds()).min.y, 0.0f) - 0.002f));
    RunAndLight();
    graphics.settings = {.lodBias = 4, .fog = false};
    const Bounds bounds = Model::BoundsOfTree(*subject).value_or(Bounds::Around(kUp, Vec3(2)));
    const std::vector<Vec2> allRound = {{22, 212}, {4, 180}, {8, 90}, {42, 35}};
    if (options.screen) {
        Keep(graphics.Screenshot(), path);
    } else if (options.viewpoints.empty()) {
        const float lens = options.fieldOfView.value_or(kPortraitLens);
        ShootFrom(Framing(bounds, alone ? allRound : std::vector{allRound.front()}, lens), lens, path);
    } else {
        ShootFrom(options.viewpoints, kPlayerLens, path);
    }
    Destroy(subject);
    Destroy(floor);
    application.Step(kFrameSeconds);
}

Ref<SceneObject> Studio::Place(const std::string& yaml) {
    const std::string path = fmt::format("Studio{}", ++placed);
    Resources::Define(path, "- " + yaml);
    const std::vector<Ref<SceneObject>> roots = BuildObjects(path);
    if (roots.empty()) throw std::invalid_argument("cannot build " + yaml);
    roots.front()->SetActive(true);
    Scenes::Place(roots);
    // Nothing is there to stand on.
    for (const Ref<RigidBody>& body : roots.front()->GetAllInChildren<RigidBody>()) body->SetKinematic(true);
    return roots.front();
}

void Studio::RunAndLight() {
    for (float left = options.seconds; left > 0; left -= kFrameSeconds) application.Step(kFrameSeconds);
    // Hiding comes second, so a name in both lists ends up off. Both follow the run, so objects
    // made during it can be named too.
    for (const auto& [names, on] : {std::pair(options.show, true), std::pair(options.hide, false)}) {
        for (const std::string& name : names) {
            const Ref<SceneObject> object = Scenes::FindObject(name, Search::WithInactive);
            if (!object) throw std::invalid_argument("there is no object " + name);
            object->SetActive(on);
        }
    }
    for (const Ref<Light>& light : Scenes::FindAll<Light>()) {
        // A night value, even 0, puts out the directional lights. The other kinds go out only
        // without lamps.
        if (light->kind == LightKind::Directional ? options.night.has_value() : !options.lamps)
            light->SetEnabled(false);
    }
    if (!options.night) return;
    Ref<Environment> sky = Environment::Current();
    if (!sky) sky = SceneObject::Create("Sky")->Add<Environment>();
    sky->night = *options.night;
    sky->ambientSky = sky->ambientEquator = sky->ambientGround = std::nullopt;
}

void Studio::ShootFrom(const std::vector<ViewOptions::Viewpoint>& viewpoints, float fieldOfView,
                       const std::string& label) {
    camera->fieldOfView = options.fieldOfView.value_or(fieldOfView);
    for (const auto& [eye, target] : viewpoints) {
        camera->Object()->SetPosition(eye);
        camera->Object()->LookAt(target);
        // The clip planes follow the distance: at 5 they are 0.1 and 150, at 200 they are 2 and
        // 800.
        camera->nearClip = Clamp(Distance(eye, target) / 50, 0.01f, 2);
        camera->farClip = std::max(150.0f, 4 * Distance(eye, target));
        Keep(World<Graphics>().Photograph(*camera, viewSize), label);
    }
}

void Studio::ShootMap(float span) {
    const Vec3 centre = options.viewpoints.empty() ? Vec3(0) : Flat(options.viewpoints.back().target);
    camera->Object()->SetPose(centre + kUp * 80.0f, FromEuler(90, 0, 0));
    camera->orthographic = true;
    // This size is half the height of the picture, so a map of 100 metres gets 50.
    camera->orthographicSize = span / 2;
    World<Graphics>().settings.lodBias = 4;
    Keep(World<Graphics>().Photograph(*camera, viewSize), "map");
}

// The statistics are those of the last drawing, so a picture must be kept before another is drawn.
void Studio::Keep(Bitmap picture, const std::string& label) {
    const DrawStatistics cost = World<Graphics>().LastStatistics();
    views.push_back(std::move(picture));
    fmt::print("{}. {}: {} triangles, {} draw calls\n", views.size(), label, cost.triangles, cost.drawCalls);
}

}  // namespace pundo
