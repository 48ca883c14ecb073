#include "support/FloorScene.h"

#include "engine/data/ProjectFolder.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"

namespace pundo {

namespace {

// A wall of 800 plain balls of 120 triangles each before a plain background, filling the view 12 m away.
constexpr const char* kFloor = R"(
templates:
  Ball:
    tag: Ball
    Model: [sphere 0.7 sides 12 smooth 0x4E9A48]
objects:
  - {name: Sky, Environment: {}}
  - {name: Eye, at: [0, 0, -12], Camera: {fieldOfView: 65, clear: Color, background: "#203040"}}
  - {grid: [40, 20, 1], template: Ball, at: [-13.26, -7.27, 0], step: [0.68, 0.765, 0]}
)";

// Every ball keeps its finest mesh, so that the count of triangles does not follow the detail settings.
constexpr float kFinestDetail = 8;

}  // namespace

FloorScene::FloorScene()
    : application(std::make_unique<Application>(ApplicationOptions{.resourceFolder = ProjectFolder() / "Resources"})) {
    Resources::Define("Scenes/Floor", kFloor);
    Scenes::Load("Floor");
    World<Input>().SetScreenSize({1280, 720});
    GetGraphics().settings.lodBias = kFinestDetail;
    GetGraphics().Screenshot();
    balls = Scenes::FindTagged("Ball");
}

FloorScene::~FloorScene() = default;

Graphics& FloorScene::GetGraphics() {
    return World<Graphics>();
}

const Bitmap& FloorScene::Draw() {
    for (const Ref<SceneObject>& ball : balls) ball->Rotate({0, 3, 0});
    application->Step(0.02f);
    return GetGraphics().Screenshot();
}

}  // namespace pundo
