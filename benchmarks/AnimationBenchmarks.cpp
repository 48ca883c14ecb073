/*
 * Times a physics step of the engine with forty animated people in it, and the spawning and
 * destroying of one person. Each run builds its own application and loads the person before its
 * loop, so only the work of the loop is timed.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/data/ProjectFolder.h"
#include "engine/data/Resources.h"
#include "engine/scene/Application.h"

namespace pundo {
namespace {

void FortyPeopleWalking(benchmark::State& state) {
    Application application({.resourceFolder = ProjectFolder() / "Resources"});
    for (int i = 0; i < 40; ++i) {
        Instantiate(Resources::Load<Animator>("People/Townsperson"))->SetFloat("MoveState", 0.5f);
    }
    for (auto _ : state) {
        application.Step(Time::kPhysicsStep);
        // With 0 this call is left out, so the row for 1 minus the row for 0 is the cost of posing
        // forty people.
        if (state.range(0)) World<AnimationSystem>().PoseForDrawing();
    }
}
BENCHMARK(FortyPeopleWalking)->ArgName("posed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void SpawnTownsperson(benchmark::State& state) {
    Application application({.resourceFolder = ProjectFolder() / "Resources"});
    const Ref<SceneObject> person = Resources::Load<SceneObject>("People/Townsperson");
    for (auto _ : state) {
        Destroy(Instantiate(person));
        application.Step(Time::kPhysicsStep);
    }
}
BENCHMARK(SpawnTownsperson)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pundo
