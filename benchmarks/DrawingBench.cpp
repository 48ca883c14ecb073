/*
 * Times drawn pictures: a crowded town by day and by night, a nearly empty scene, and `FloorScene`
 * by itself. The first two are scenes written as text, registered as resources, loaded by name and
 * drawn at 1280x720 with a render scale given in percent. Draw calls and triangles are read after
 * the loop, so they describe the last picture and are no average.
 */
#include <benchmark/benchmark.h>

#include "engine/data/ProjectFolder.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "support/BenchGame.h"
#include "support/FloorScene.h"
#include "support/Instrumentation.h"

namespace pundo {
namespace {

// The two grids of houses come to 252 x 20 = 5040 shapes, so the town keeps to this limit only
// while many shapes share a draw call. DrawTown reports an error when its last picture goes over
// it.
constexpr int kMostDrawCalls = 150;

// 250 houses of 20 shapes each, and 30 figures of a dozen jointed parts in the street between them.
constexpr const char* kTown = R"(
params: {night: NIGHT}
templates:
  House:
    Model:
      - box 5 3 5 on 0 0 0 0xF2D9A6 mottled
      - roof 6 1.6 6 on 0 3 0 0xC8623C rooftiles
      - box 0.8 0.9 0.1 at 1.5 1.6 2.5 0xFFD98A nightglow mirror xz
      - box 0.1 0.8 0.03 on -2.2 0 3 0xFFFFFF repeat 12 0.4 0 0
      - cylinder 0.3 2 on 3 0 3 0x7A5436
      - sphere 2 at 3 2.8 3 sides 8 0x4E9A48
  Figure:
    tag: Figure
    Model: [{for: 12, do: [capsule 0.18 0.3 sides 8 smooth 0x4080C0 bone Joint$i]}]
    GroundShadow: 0.7
    children: [{for: 12, name: Joint$i, at: [0, 0.15, 0], step: [0, 0.13, 0]}]
objects:
  - {name: Sky, Environment: $night}
  - {name: Eye, at: [0, 1.6, -45], Camera: {fieldOfView: 65}}
  - {name: Ground, Model: [plane 200 0x86B85A lawn, box 10 0.04 200 0xD6C3A5 paving]}
  - {grid: [7, 1, 18], template: House, at: [9, 0, -60], step: [7, 0, 7]}
  - {grid: [7, 1, 18], template: House, at: [-9, 0, -60], step: [-7, 0, 7]}
  - {grid: [5, 1, 6], template: Figure, at: [-4, 0, -41], step: [2, 0, 3]}
  - {if: $night, for: 12, name: Lamp, at: [4, 3, -50], step: [0, 0, 9], Light: {}, Halo: {pool: 10}}
)";

// Each picture is also read back, which a window does not need.
void DrawTown(benchmark::State& state) {
    Application application({.resourceFolder = ProjectFolder() / "Resources"});
    std::string town = kTown;
    // The range, 0 or 1, becomes the scene's `night` parameter, which the sky takes and which
    // decides whether the twelve lamps exist. `find` meets NIGHT in the params line, and 5 is the
    // length of that word, so a longer placeholder needs another number here.
    Resources::Define("Scenes/Bench", town.replace(town.find("NIGHT"), 5, std::to_string(state.range(0))));
    Scenes::Load("Bench");
    World<Input>().SetScreenSize({1280, 720});
    Graphics& graphics = World<Graphics>();
    // The cast comes before the division: 50 gives 0.5, where whole numbers would give 0.
    graphics.settings.renderScale = static_cast<float>(state.range(1)) / 100;
    // This picture is thrown away, so that work done only for a first picture stays out of the
    // timing.
    graphics.Screenshot();

    const std::vector<Ref<SceneObject>> figures = Scenes::FindTagged("Figure");
    for (auto _ : state) {
        for (const Ref<SceneObject>& figure : figures) figure->Rotate({0, 3, 0});
        application.Step(0.02f);
        benchmark::DoNotOptimize(graphics.Screenshot());
    }
    state.counters["drawCalls"] = graphics.LastStatistics().drawCalls;
    state.counters["triangles"] = graphics.LastStatistics().triangles;
    if (graphics.LastStatistics().drawCalls > kMostDrawCalls) state.SkipWithError("too many draw calls");
}
BENCHMARK(DrawTown)
    ->ArgNames({"night", "scalePercent"})
    ->ArgsProduct({{0, 1}, {100, 50}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Only the sky and the ground, drawn as the game draws its frames: what a picture costs on this device before
// anything is in it, the floor under the drawn frames of the game.
constexpr const char* kEmpty = R"(
objects:
  - {name: Sky, Environment: {}}
  - {name: Eye, at: [0, 1.6, 0], Camera: {fieldOfView: 65}}
  - {name: Ground, Model: [plane 200 0x86B85A lawn]}
)";

void DrawEmptyScene(benchmark::State& state) {
    Application application({.resourceFolder = ProjectFolder() / "Resources"});
    Resources::Define("Scenes/Empty", kEmpty);
    Scenes::Load("Empty");
    World<Input>().SetScreenSize({1280, 720});
    Graphics& graphics = World<Graphics>();
    graphics.settings.renderScale = static_cast<float>(state.range(0)) / 100;
    graphics.Screenshot();

    // Read after the untimed picture, so that its rasterising is not part of the difference taken
    // below.
    const double rasteriserBefore = RasteriserSeconds();
    for (auto _ : state) {
        application.Step(0.02f);
        benchmark::DoNotOptimize(graphics.Screenshot());
    }
    // Seconds in all become milliseconds a frame: 0.6 s over 60 iterations gives 10.
    state.counters["rasterMs"] =
        (RasteriserSeconds() - rasteriserBefore) * 1000 / static_cast<double>(state.iterations());
    state.counters["drawCalls"] = graphics.LastStatistics().drawCalls;
    state.counters["triangles"] = graphics.LastStatistics().triangles;
}
BENCHMARK(DrawEmptyScene)->ArgNames({"scalePercent"})->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor under the game's drawn frames alone: see `FloorScene`.
void DrawFloor(benchmark::State& state) {
    FloorScene floor;
    const double rasteriserBefore = RasteriserSeconds();
    // Keeps the address of what Draw returned last, not a copy, and stays null if the loop never
    // ran, which is checked before saving.
    const Bitmap* picture = nullptr;
    // Under callgrind with --instr-atstart=no, in every thread only the measured frames are counted.
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        picture = &floor.Draw();
        benchmark::DoNotOptimize(picture);
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    // Saved once the loop and the counting have ended, so that writing the PNG enters neither the
    // time nor the instruction count.
    if (picture) picture->SavePng(ProjectFolder() / "build" / "screenshots" / "DrawFloor.png");
    state.counters["rasterMs"] =
        (RasteriserSeconds() - rasteriserBefore) * 1000 / static_cast<double>(state.iterations());
    state.counters["drawCalls"] = floor.GetGraphics().LastStatistics().drawCalls;
    state.counters["triangles"] = floor.GetGraphics().LastStatistics().triangles;
}
// Real time is used because the processor time that the library takes by default is the main
// thread's, which would leave out the rasteriser's threads.
BENCHMARK(DrawFloor)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pundo
