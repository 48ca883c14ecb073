#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/effects/Outline.h"
#include "engine/render/effects/Room.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

// The camera looks along +z at black, and sees x and y from -5 to 5 on 100 pixels each way.
class Drawing : public AppTest {
protected:
    Drawing() {
        World<Input>().SetScreenSize({100, 100});
        camera = Build<Camera>("{name: Eye, at: [0, 0, -10], Camera: {orthographic: true, clear: Color}}");
    }

    Graphics& GetGraphics() { return World<Graphics>(); }
    Rgba8 Pixel(int x = 50, int y = 50) { return GetGraphics().Screenshot().At(x, y); }
    int Brightness(int x = 50, int y = 50) { return static_cast<int>(Dot(Vec3(Pixel(x, y)), Vec3(1))); }

    DrawStatistics Cost() {
        GetGraphics().Screenshot();
        return GetGraphics().LastStatistics();
    }

    Ref<Camera> camera;
};

// The channels that are clearly on, such as "r" or "gb".
std::string Hue(Rgba8 pixel) {
    return std::string(pixel.r > 90 ? "r" : "") + (pixel.g > 90 ? "g" : "") + (pixel.b > 90 ? "b" : "");
}

// A square over the 3D picture, whose edge lies between two pixels.
struct Overlay : Painter {
    Overlay() { World<Graphics>().AddPainter(*this); }
    ~Overlay() override { World<Graphics>().RemovePainter(*this); }

    void PaintOverlay(DrawList& list, glm::ivec2) override {
        const DrawVertex corners[] = {
            {{0, 0, 0}, {0, 0}}, {{21, 0, 0}, {1, 0}}, {{21, 21, 0}, {1, 1}}, {{0, 21, 0}, {0, 1}}};
        list.AddQuad(texture, corners);
    }

    std::shared_ptr<Texture> texture;
};

TEST_F(Drawing, ShowsTheNearestThingTheRightWayRound) {
    Build(R"(
- {name: Near, Model: [box 2 0xFF0000, box 2 at 3 3 0 0x00FF00]}
- {name: Far, at: [0, 0, 3], Model: box 4 0x0000FF}
- {name: Mirrored, at: [-3, -3, 0], scale: [-1, 1, 1], Model: plane 2 turn -90 0 0 0x00FFFF}
- {name: Glass, at: [1.5, 0, -3], Model: quad 0.8 0xFF0000 alpha 0.5 glow})");
    const Bitmap picture = GetGraphics().Screenshot();
    EXPECT_EQ(Hue(picture.At(50, 50)), "r");
    EXPECT_EQ(Hue(picture.At(35, 50)), "b");
    EXPECT_EQ(Hue(picture.At(80, 80)), "g");
    EXPECT_EQ(Hue(picture.At(20, 20)), "gb");
    EXPECT_EQ(Hue(picture.At(20, 80)), "");
    EXPECT_NEAR(picture.At(65, 50).r, 130, 15);
    EXPECT_NEAR(picture.At(65, 50).b, picture.At(35, 50).b / 2, 3);
}

TEST_F(Drawing, TheSkylineShowsBeyondTheFarClipAndBehindEverything) {
    camera->orthographic = false;
    camera->clear = CameraClear::Sky;
    camera->farClip = 20;
    Build("{Model: {distant: true, shapes: [box 900 at 0 0 1000 0xFF0000 glow]}}");
    EXPECT_EQ(Hue(Pixel(50, 75)), "r");
    Build("{Model: box 9 0x00FF00 glow}");
    EXPECT_EQ(Hue(Pixel(50, 75)), "g");
}

TEST_F(Drawing, ShadowsFallAwayFromTheSun) {
    camera->clear = CameraClear::Sky;
    camera->Object()->SetPose({0, 20, 0}, FromEuler(90, 0, 0));
    Build("{Model: [plane 20 0x808080, box 2 6 2 on 0 0 0]}");
    const Ref<SceneObject> sun = Build("{Light: {kind: Directional, intensity: 0.5}}");
    const std::pair<float, glm::ivec2> shadows[] = {{0, {0, 25}}, {90, {25, 0}}, {225, {-20, -20}}};
    for (const auto& [yaw, at] : shadows) {
        sun->SetPose({}, FromEuler(45, yaw, 0));
        EXPECT_LT(Brightness(50 + at.x, 50 + at.y), Brightness(50 - at.x, 50 - at.y) - 40) << yaw;
    }
}

TEST_F(Drawing, MergedModelsStillFollowEveryChange) {
    const auto model = Build<Model>("{name: Box, Model: box 2 0xFF0000}");
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[&] {
             model->SetColor(0, {0, 1, 0});
         },
         "g"},
        {[&] {
             model->Object()->SetPosition({3, 0, 0});
         },
         ""},
        {[&] {
             model->Object()->SetPosition({0, 0, 0});
         },
         "g"},
        {[&] { model->SetActive(false); }, ""},
        {[&] { model->SetActive(true); }, "g"},
        {[&] { model->SetMaterial(0, {}); }, "r"},
        {[&] { model->SetTint(kWhite.WithAlpha(0)); }, ""},
        {[&] { model->SetTint(kWhite); }, "r"},
        {[&] { model->SetShapes(ShapeList::FromLines({"sphere 2 0x0000FF"})); }, "b"},
        {[&] { model->Object()->SetLayer(5), camera->cullingMask = LayerMask::Only(0); }, ""},
    };
    World<Input>().SetScreenSize({10, 10});
    std::string before = "r";
    for (const auto& [change, hue] : changes) {
        for (int frame = 0; frame < 125; ++frame) ASSERT_EQ(Hue(Pixel(5, 5)), before) << "frame " << frame;
        change();
        before = hue;
    }
    EXPECT_EQ(Hue(Pixel(5, 5)), before);
}

// While a model is on the move, its parts are kept as they were moved and painted for as long as it stands still
// between two pictures; a new look, or a new place, shows in the very next picture.
TEST_F(Drawing, AMovingModelShowsEachNewLookAndPlaceAtOnce) {
    World<Input>().SetScreenSize({10, 10});
    const auto model = Build<Model>("{name: Box, Model: box 2 0xFF0000}");
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[] {}, "r"},
        {[&] {
             model->SetColor(0, {0, 1, 0});
         },
         "g"},
        {[&] { model->SetTint(Color(0, 0, 1)); }, ""},
        {[&] { model->SetTint(kWhite); }, "g"},
        {[&] { model->SetMaterial(0, {}); }, "r"},
        {[&] {
             model->Object()->SetPosition({3, 0, 0.5f});
         },
         ""},
        {[&] {
             model->Object()->SetPosition({0, 0, 0.5f});
         },
         "r"},
    };
    float away = 0;
    for (const auto& [change, hue] : changes) {
        model->Object()->SetPosition(model->Object()->Position() + Vec3(0, 0, away += 0.01f));
        Pixel(5, 5);
        change();
        for (int picture = 0; picture < 3; ++picture) {
            EXPECT_EQ(Hue(Pixel(5, 5)), hue) << "picture " << picture << " after the change to " << hue;
        }
    }
}

// A model on the move keeps the faces it turned towards the eye while neither it nor the eye moves; they are chosen
// afresh once the eye goes round it.
TEST_F(Drawing, AModelShowsTheSideThatFacesTheEyeWhereverTheEyeGoes) {
    World<Input>().SetScreenSize({10, 10});
    camera->orthographic = false;
    const auto card = Build<Model>("{name: Card, Model: [quad 4 0xFF0000, quad 4 turn 0 180 0 at 0 0 0.1 0x00FF00]}");
    Pixel(5, 5);
    card->Object()->SetPosition({0, 0, 0.01f});  // on the move from now on, and then still
    const std::tuple<Vec3, float, const char*> views[] = {
        {{0, 0, -10}, 0, "r"}, {{0, 0, 10}, 180, "g"}, {{0, 0, -10}, 0, "r"}};
    for (const auto& [at, yaw, hue] : views) {
        camera->Object()->SetPose(at, FromEuler(0, yaw, 0));
        for (int picture = 0; picture < 3; ++picture) {
            EXPECT_EQ(Hue(Pixel(5, 5)), hue) << "picture " << picture << " from " << at.z;
        }
    }
}

TEST_F(Drawing, ACrowdCostsFewDrawCallsAndWhatIsUnseenNone) {
    Build("- {grid: [20, 1, 20], name: Still, at: [-4, 0, 0], step: [0.4, 0, 0.4], Model: box 0.3}");
    EXPECT_LE(Cost().drawCalls, 2);
    Build(R"(
- {for: 10, name: Twin, at: [-4, 2, 0], step: [0.8, 0, 0], Model: box 0.5 0x00FF00}
- {for: 10, name: Odd, at: [-4, -2, 0], step: [0.8, 0, 0], Model: box $(0.3 + i / 50)})");
    EXPECT_LE(Cost().drawCalls, 4);
    EXPECT_EQ(Cost().triangles, 420 * 12);
    EXPECT_EQ(Hue(Pixel(82, 70)), "g");
    EXPECT_TRUE(Find<Model>("Twin")->WasDrawn());

    camera->Object()->SetEuler({0, 180, 0});
    Step(2);
    EXPECT_EQ(Cost().triangles, 0);
    EXPECT_FALSE(Find<Model>("Twin")->WasDrawn());
}

TEST_F(Drawing, DetailGoesWithDistanceUnlessTheBiasKeepsIt) {
    camera->orthographic = false;
    Build(R"(
- {name: Speck, Model: [box 2, box 0.03]}
- name: Tree
  LodGroup: {levels: [{screenHeight: 0.1, models: ./Fine}, {screenHeight: 0.02, models: ./Coarse}]}
  children: [{name: Fine, Model: wedge 2}, {name: Coarse, Model: quad 2}])");
    const std::tuple<float, float, int> cases[] = {{10, 1, 24 + 8}, {40, 1, 12 + 4}, {120, 1, 12}, {40, 4, 24 + 8}};
    for (const auto& [distance, bias, triangles] : cases) {
        camera->Object()->SetPosition({0, 0, -distance});
        GetGraphics().settings.lodBias = bias;
        EXPECT_EQ(Cost().triangles, triangles) << distance << " m, bias " << bias;
    }
}

// A ball 10 cm across, moved before each picture so that it is never merged with the still scenery. A picture drawn
// with fewer rows lets its outline stray by more of its height, but a full one at 720 rows no more than at 600.
TEST_F(Drawing, RoundThingsHaveFewerSidesWhenTheyLookSmall) {
    camera->orthographic = false;
    const auto ball = Build<Model>("{name: Ball, Model: sphere 0.1 smooth sides 12}");
    struct Case {
        float distance, bias;
        glm::ivec2 screen;
        float scale;
        int triangles;
    };
    const Case cases[] = {
        {1.5f, 1, {1280, 720}, 1, 120}, {6, 1, {1280, 720}, 1, 48},    {15, 1, {1280, 720}, 1, 20},
        {15, 2, {1280, 720}, 1, 48},    {15, 4, {1280, 720}, 1, 120},  {1.5f, 1, {1280, 720}, 0.5f, 120},
        {4, 1, {1280, 720}, 1, 120},    {4, 1, {1280, 720}, 0.5f, 48}, {9, 1, {1280, 720}, 0.5f, 20},
        {9, 1, {1280, 720}, 1, 48},     {4, 1, {100, 100}, 1, 48},     {4, 1, {100, 100}, 0.25f, 48},
    };
    for (const auto& [distance, bias, screen, scale, triangles] : cases) {
        World<Input>().SetScreenSize(screen);
        camera->Object()->SetPosition({0, 0, -distance});
        ball->Object()->SetPosition({0, ball->Object()->Position().y + 0.001f, 0});
        GetGraphics().settings.lodBias = bias;
        GetGraphics().settings.renderScale = scale;
        EXPECT_EQ(Cost().triangles, triangles)
            << distance << " m, bias " << bias << ", " << screen.y << " rows at scale " << scale;
    }
}

// A room 4 m across with a doorway 1 m square in its near wall, a crate in its middle, another in a corner by that
// wall, and a sign that sticks out through it. A post stands before the doorway; another and two crates, one model,
// stand in the yard behind the room. A roof lies on top.
TEST_F(Drawing, WhatARoomShutsInOrOutIsDrawnWhereItsOpeningShowsIt) {
    camera->orthographic = false;
    Build(R"(
- name: Store
  at: [0, 0, 10]
  Room: {size: [4, 4, 4], openings: [{at: [0, 0, -2], size: [1, 1, 0]}]}
  children:
    - {name: Crate, Model: box 0.5}
    - {name: Corner Crate, at: [1.2, 1.2, -1.5], Model: box 0.5}
    - {name: Sign, at: [1.5, 0, -2], Model: box 0.5}
- {name: Roof, at: [0, 2, 10], Model: box 4 0.1 4 on 0 0 0}
- {name: Porch Post, at: [0.2, 0, 5], Model: box 0.5}
- {name: Yard Post, at: [0, 0, 15], Model: box 0.5}
- {name: Yard Crates, Model: [box 0.5 at 3 0 13, box 0.5 at 6 0 16]})");
    const std::tuple<Vec3, float, int, const char*> cases[] = {
        {{0, 0, -10}, 0, 84, "through the doorway, which hides the corner crate"},
        {{0, 0, 14}, 180, 72, "from behind the far wall, which hides both crates"},
        {{0, 1.2f, 7.8f}, 0, 72, "on the doorstep, above the opening"},
        {{0, 0, 11}, 180, 60, "inside, towards the doorway and the porch post beyond it"},
        {{0, 0, 10.5f}, 0, 24, "inside, towards the far wall and the yard behind it, under the roof"},
    };
    for (const auto& [eye, yaw, triangles, where] : cases) {
        camera->Object()->SetPose(eye, FromEuler(0, yaw, 0));
        EXPECT_EQ(Cost().triangles, triangles) << where;
    }
    // A fence runs past the room from before the doorway to behind the far wall. From inside, looking at that wall,
    // the doorway is behind the eye: what the doorway shows of the fence is out of sight, and the rest is walled off.
    Build("{name: Fence, Model: box 0.2 1 21 at 3 0 5.5}");
    camera->Object()->SetPose({0, 0, 10.5f}, FromEuler(0, 0, 0));
    EXPECT_EQ(Cost().triangles, 24) << "inside, towards the far wall and the fence behind it";
    // A lane runs beyond the side wall from before the doorway's wall to the far end of the room. Looking along the
    // near wall, the doorway is out of sight, and so is all that it would show.
    Build("{name: Lane, Model: box 2 1 9.5 at -5 0 4.75}");
    camera->Object()->SetPose({0, 0, 9}, FromEuler(0, 270, 0));
    EXPECT_EQ(Cost().triangles, 24) << "inside, along the near wall, where the roof and the sign share a chunk";
    EXPECT_FALSE(Find<Model>("Lane")->WasDrawn());
    // The skyline, beyond everything, shows only while the doorway is in view.
    Build("{name: Hills, Model: {distant: true, shapes: [box 50 10 1 at 0 0 -100]}}");
    camera->Object()->SetPose({0, 0, 11}, FromEuler(0, 180, 0));
    const int throughTheDoorway = Cost().triangles;
    camera->clear = CameraClear::Sky;
    EXPECT_EQ(Cost().triangles, throughTheDoorway + 12)
        << "inside, towards the doorway, through which the skyline shows";
    camera->Object()->SetPose({0, 0, 10.5f}, FromEuler(0, 0, 0));
    EXPECT_EQ(Cost().triangles, 24) << "inside, towards the far wall, which shuts out the skyline";
    camera->clear = CameraClear::Color;

    Find<Room>("Store")->SetEnabled(false);
    camera->Object()->SetPose({0, 0, -10}, FromEuler(0, 0, 0));
    EXPECT_EQ(Cost().triangles, 120) << "once the room is gone";
    camera->Object()->SetPose({0, 0, 9}, FromEuler(0, 270, 0));
    EXPECT_EQ(Cost().triangles, 84) << "along the near wall, the lane and a chunk of the rest, once the room is gone";
    Find<Room>("Store")->SetEnabled(true);
    camera->Object()->SetPose({0, 0, 10.5f}, FromEuler(0, 0, 0));
    EXPECT_EQ(Cost().triangles, 24) << "inside again, once the room is back";
}

TEST_F(Drawing, CamerasStackAndKeepToTheirViewports) {
    camera->cullingMask = LayerMask::Only(0);
    Build(R"(
- {name: Wall, Model: box 20 20 1 0xFF0000}
- {name: Hand, layer: 5, at: [0, 0, 5], Model: box 2 0x00FF00}
- {name: Over, at: [0, 0, -10], Camera: {orthographic: true, clear: Depth, order: 1, cullingMask: [5]}}
- {name: Inset, rotate: 180, at: [0, 0, -20],
   Camera: {clear: Color, background: "#0000FF", order: 2, viewport: [0.8, 0.8, 0.2, 0.2]}})");
    const Bitmap picture = GetGraphics().Screenshot();
    EXPECT_EQ(Hue(picture.At(50, 50)), "g");
    EXPECT_EQ(Hue(picture.At(75, 90)), "r");
    EXPECT_EQ(Hue(picture.At(90, 90)), "b");
}

// The camera's background lets the picture through, but what is read back is opaque to the last pixel, whatever
// the picture's size, and keeps its colours.
TEST_F(Drawing, PicturesReadBackAreOpaqueWithTheirColours) {
    camera->background = Color(0, 0, 1, 0.5f);
    for (const glm::ivec2 size : {glm::ivec2(7, 5), glm::ivec2(8, 4), glm::ivec2(13, 1)}) {
        const Bitmap picture = GetGraphics().Photograph(*camera, size);
        ASSERT_EQ(picture.pixels.size(), static_cast<size_t>(size.x * size.y));
        for (const Rgba8 pixel : picture.pixels) {
            EXPECT_EQ(pixel.a, 255) << size.x << "x" << size.y;
            EXPECT_EQ(Hue(pixel), "b") << size.x << "x" << size.y;
        }
    }
}

TEST_F(Drawing, TexturesComeFromPixelsCamerasAndTemplates) {
    Define("Templates/Flag",
           R"({PictureView: {flat: true}, Model: [quad 1 at 0.5 0 0 0xFF0000, quad 1 at -0.5 0 0 0x0000FF]})");
    Define("Templates/Ball", "Model: sphere 0.1 at 5 5 5 0x00FF00");
    Overlay overlay;

    overlay.texture = Texture::FromPixels(Bitmap({1, 2}, {255, 0, 0, 255}));
    EXPECT_EQ(Hue(Pixel(10, 19)), "r");
    const Rgba8 green(0, 255, 0, 255);
    overlay.texture->Update({0, 1}, {1, 1}, std::span(&green, 1));
    EXPECT_EQ(Hue(Pixel(10, 19)), "g");
    EXPECT_EQ(Hue(Pixel(10, 1)), "r");

    // A poster facing the camera reads as its template does from the front, whose left is +x.
    Build("{name: Poster, rotate: 180, Model: {shapes: quad 4 0xFFFFFF, materials: {0: {picture: Flag}}}}");
    EXPECT_EQ(Hue(Pixel(40, 50)), "r");
    EXPECT_EQ(Hue(Pixel(60, 50)), "b");

    const auto spy = Build<Camera>("{name: Spy, at: [1, 0, -1], Camera: {textureSize: [16, 16], fieldOfView: 10}}");
    overlay.texture = spy->target;
    EXPECT_EQ(Hue(Pixel(10, 10)), "b");
    EXPECT_EQ(Hue(GetGraphics().Photograph(*spy, {30, 20}).At(15, 10)), "b");

    EXPECT_EQ(GetGraphics().Picture("Ball"), GetGraphics().Picture("Ball"));
    const Bitmap icon = GetGraphics().ReadBack(*GetGraphics().Picture("Ball"));
    EXPECT_EQ(Hue(icon.At(128, 40)), "g");
    EXPECT_EQ(icon.At(5, 5).a, 0);

    overlay.texture = GetGraphics().Picture("Missing");
    Step(2);
    ExpectError("Missing");
    EXPECT_EQ(Hue(Pixel(10, 10)), "");
}

TEST_F(Drawing, SettingsChangeThePictureButNeverTheOverlay) {
    camera->orthographic = false;
    camera->clear = CameraClear::Sky;
    Build("{name: Wall, at: [0, 0, 12], scale: 8, rotate: [0, 0, 20], Model: box 2 2 0.1 0x804020 bricks 8}");
    Build("{name: Sky, Environment: {fogStart: 0, fogEnd: 200}}");
    const Overlay overlay;
    GraphicsSettings& settings = GetGraphics().settings;
    const std::function<void()> changes[] = {
        [&] { settings.fog = false; },
        [&] { settings.halfTextures = true; },
        [&] { camera->antiAliasing = AntiAliasing::Fast; },
        [&] { Build("{name: Grade, PostEffects: {}}"); },
        [&] { settings.renderScale = 0.25f; },
        [&] { camera->farClip = 25; },
    };
    Bitmap before = GetGraphics().Screenshot();
    for (const auto& change : changes) {
        change();
        const Bitmap after = GetGraphics().Screenshot();
        EXPECT_TRUE(after.pixels != before.pixels) << "change " << &change - changes;
        EXPECT_EQ(after.At(20, 10), Rgba8(255));
        EXPECT_NE(after.At(21, 10), Rgba8(255));
        before = after;
    }
}

// Over a picture drawn smaller, panels keep to its depths: a wall hides one behind it but not one before it or on it,
// even where the wall slants away, and a panel where there is no wall shows whole.
TEST_F(Drawing, PanelsOverASmallerPictureHideOnlyBehindWalls) {
    Build("{name: Wall, at: [-2.5, 0, 0], Model: box 5 10 0.1 0x2040FF}");
    const auto panel = [&](const char* name, Vec3 at) {
        Build(
            fmt::format("{{name: {}, at: [{}, {}, {}], WorldCanvas: {{size: [100, 100], unit: 0.01}}, "
                        "children: [{{name: Paint, Image: {{}}}}]}}",
                        name, at.x, at.y, at.z));
    };
    panel("Behind", {-2.5f, 2.5f, 3});
    panel("Before", {-2.5f, -2.5f, -3});
    panel("Apart", {2.5f, 2.5f, 3});
    Build(R"({name: Slanted, at: [2.5, -2.5, 0], rotate: [0, 50, 0], Model: box 5 5 0.1 0x2040FF, children: [
        {name: OnIt, at: [0, 0, -0.05], WorldCanvas: {size: [300, 100], unit: 0.01}, children: [{name: Paint, Image: {}}]}]})");
    GetGraphics().settings.renderScale = 0.5f;
    Step();
    const std::tuple<const char*, int, int, std::string> spots[] = {
        {"behind the wall", 25, 75, "b"},     {"before the wall", 25, 25, "rgb"},
        {"where no wall is", 75, 75, "rgb"},  {"the wall itself", 25, 50, "b"},
        {"on a slanted wall", 71, 25, "rgb"}, {"on a slanted wall", 73, 25, "rgb"},
        {"on a slanted wall", 75, 25, "rgb"}, {"on a slanted wall", 77, 25, "rgb"},
        {"on a slanted wall", 79, 25, "rgb"},
    };
    for (const auto& [where, x, y, hue] : spots) EXPECT_EQ(Hue(Pixel(x, y)), hue) << where;
}

TEST_F(Drawing, NightDarkensAndLampsAndRoofsChangeTheLight) {
    camera->clear = CameraClear::Sky;
    camera->Object()->SetPose({0, 2, 0}, FromEuler(90, 0, 0));
    Build("- {name: Floor, Model: plane 10 0xA0A0A0}\n- {name: Roof, at: [4, 3, 0], Model: box 4 0.1 10}");
    const int day = Brightness();
    EXPECT_LT(Brightness(90, 50), day * 0.85f);

    Build("{name: Sky, Environment: {night: 1}}");
    const int night = Brightness();
    EXPECT_LT(night, day * 0.6f);
    for (const char* lamp : {"Light: {range: 3}", "Halo: {size: 0, pool: 5}"}) {
        const Ref<SceneObject> lit = Build(fmt::format("{{name: Lamp, at: [0, 1, 0], {}}}", lamp));
        EXPECT_GT(Brightness(), night * 1.4f) << lamp;
        EXPECT_EQ(Brightness(10, 50), night) << lamp;
        lit->SetActive(false);
        EXPECT_EQ(Brightness(), night) << lamp;
    }
}

TEST_F(Drawing, TheOutlineFadesAroundItsModelsEvenWhilePaused) {
    const auto outline = Build<Outline>(R"(
- {name: Box, Outline: {color: "#00FF00", width: 30}, children: [{name: Part, Model: box 2 0xFF0000}]})");
    Time::SetScale(0);
    Step(2);
    EXPECT_EQ(Hue(Pixel(62, 50)), "");
    outline->FadeIn();
    StepSeconds(0.2f);
    EXPECT_EQ(Hue(Pixel(62, 50)), "g");
    EXPECT_EQ(Hue(Pixel(58, 50)), "r");

    Build("{name: Wall, at: [0, 0, -4], Model: box 6 6 1 0x0000FF}");
    EXPECT_EQ(Hue(Pixel(62, 50)), "b");
    outline->throughWalls = true;
    EXPECT_EQ(Hue(Pixel(62, 50)), "g");
    outline->FadeOut();
    StepSeconds(0.2f);
    EXPECT_EQ(Hue(Pixel(62, 50)), "b");
    EXPECT_FALSE(outline->IsEnabled());
}

TEST_F(Drawing, ShowsDecalsLinesShadowsAndParticles) {
    camera->Object()->SetPose({0, 5, 0}, FromEuler(90, 0, 0));
    Build(R"(
- {name: Floor, Model: plane 10 0x404040}
- {name: Stain, at: [-3, 0, 3], Decal: {color: "#FF0000"}}
- {name: Link, Polyline: {points: [[0, 1, 3], [4, 1, 3]], width: 0.4, color: "#00FF00", dashesPerMetre: 0.5}}
- {name: Person, at: [-3, 0, -3], GroundShadow: 2}
- {name: Spark, at: [3, 1, -3], ParticleEmitter: {burst: 1, speed: 0, size: 1, stamp: Dot, color: "#0000FF"}})");
    StepSeconds(0.2f);
    const Bitmap picture = GetGraphics().Screenshot();
    EXPECT_EQ(Hue(picture.At(20, 80)), "r");
    EXPECT_EQ(Hue(picture.At(55, 80)), "g");
    EXPECT_EQ(Hue(picture.At(66, 80)), "");
    EXPECT_LT(picture.At(20, 20).g, picture.At(50, 50).g * 0.8f);
    EXPECT_EQ(Hue(picture.At(80, 20)), "b");
}

}  // namespace
}  // namespace pundo
