#include <benchmark/benchmark.h>

#include "engine/data/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace pundo {
namespace {

// Has fields to load and copy, and nothing to do in a frame.
struct IdleProp : Component {
    static void Describe(Type<IdleProp>& type) {
        type.Field("label", &IdleProp::label);
        type.Field("size", &IdleProp::size);
        type.Field("partner", &IdleProp::partner);
    }

    std::string label;
    Vec3 size{1};
    Ref<SceneObject> partner;
};

// Does next to nothing in every frame, so that what is measured is the engine's own time.
struct BusyProp : Component {
    static void Describe(Type<BusyProp>& type) { type.Register(); }
    void OnFrame() override { ++frames; }

    int frames = 0;
};

// An application whose scene "Street" has stalls of ten objects each, the first `busy` with a hook in every frame.
class StreetApplication : public Application {
public:
    StreetApplication(int objects, int busy) : Application({}) {
        Resources::Define("Templates/Stall", R"(
            params: {owner: nobody, height: 2}
            IdleProp: {label: Stall of $owner, partner: ~Roof}
            children:
              - {name: Roof, at: [0, $height, 0], IdleProp: {size: [2, 0.1, 2]}}
              - {for: 8, name: Post$i, step: [0.25, 0, 0], IdleProp: {size: [0.1, $height, 0.1], partner: ../Roof}})");
        Resources::Define("Scenes/Street", fmt::format("- {{for: {}, template: Stall, owner: Cook$i, BusyProp: }}\n"
                                                       "- {{for: {}, template: Stall, step: [3, 0, 0]}}",
                                                       busy, objects / 10 - busy));
    }
};

void Frame(benchmark::State& state) {
    StreetApplication application(state.range(0), state.range(1));
    Scenes::Load("Street");
    application.Step(Time::kPhysicsStep);
    application.Step(Time::kPhysicsStep);
    for (auto _ : state) application.Step(Time::kPhysicsStep);
}
BENCHMARK(Frame)
    ->ArgNames({"objects", "busy"})
    ->Args({20'000, 500})
    ->Args({20'000, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

void LoadScene(benchmark::State& state) {
    StreetApplication application(state.range(0), 0);
    for (auto _ : state) {
        Scenes::Load("Street");
        application.Step(Time::kPhysicsStep);
    }
}
BENCHMARK(LoadScene)->ArgName("objects")->Arg(20'000)->Unit(benchmark::kMillisecond);

void InstantiateAndDestroyTenObjects(benchmark::State& state) {
    StreetApplication application(0, 0);
    const Ref<SceneObject> stall = Resources::Load<SceneObject>("Stall");
    for (auto _ : state) {
        Destroy(Instantiate(stall));
        application.Step(Time::kPhysicsStep);
    }
}
BENCHMARK(InstantiateAndDestroyTenObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pundo
