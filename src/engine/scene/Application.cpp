/*
 * Sets up the shared world, drives it one frame at a time and takes it down again. Step fixes the
 * order of a frame: input and posted calls, physics, the frame's own hooks and routines, late
 * hooks, drawing, and last the removal of what was destroyed. The static functions work on a
 * RunState kept in the world, so they need no reference to the Application.
 */
#include "engine/scene/Application.h"

#include <ranges>

#include "engine/core/LogFeed.h"
#include "engine/core/Random.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/System.h"
#include "engine/scene/TweenScheduler.h"

namespace pundo {
namespace {

using Moment = RoutineScheduler::Moment;

struct RunState {
    // Points into the Application, which therefore has to stay where it is while the world is
    // open.
    const ApplicationOptions* options = nullptr;
    std::vector<Callback<>> posted;
    Event<> onQuit;
    Event<bool> onFocusChanged;
    bool quitRequested = false;
    bool shuttingDown = false;
};

void AdvanceClock(FrameClock& clock, float realSeconds) {
    ++clock.frame;
    clock.realDelta = realSeconds;
    clock.delta = realSeconds * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    // Physics owes scaled time, so a scale of 0 adds no steps while real time goes on.
    clock.physicsDebt += clock.delta;
}

void RunPhysicsSteps(FrameClock& clock) {
    clock.inPhysicsStep = true;
    // What is left over waits for later frames: a debt of two and a half steps runs two and keeps
    // the half.
    for (; clock.physicsDebt >= Time::kPhysicsStep; clock.physicsDebt -= Time::kPhysicsStep) {
        World<Lifecycle>().RunTick(Lifecycle::kPhysicsStep);
        System::RunAll(Phase::Physics);
        World<RoutineScheduler>().Run(Moment::PhysicsStep);
    }
    clock.inPhysicsStep = false;
}

}  // namespace

Application::Application(ApplicationOptions newOptions) : options(std::move(newOptions)) {
    detail::OpenWorld();
    // Made first, so that these outlast every system.
    World<LogFeed>();
    World<RunState>().options = &options;
    World<FrameClock>();
    World<Lifecycle>();
    World<SceneChanges>();
    World<RoutineScheduler>();
    World<TweenScheduler>();
    Random::Seed(options.seed);
}

Application::~Application() {
    // Raised before the flag is set and before any scene is emptied, so handlers still find the
    // scenes in place.
    OnQuit().Raise();
    World<RunState>().shuttingDown = true;
    World<SceneChanges>().mustWait = true;

    Lifecycle& lifecycle = World<Lifecycle>();
    std::vector<Scene*> scenes;
    // The scenes opened last are emptied first, then the kept and the dormant one.
    for (Scene& scene : std::views::reverse(lifecycle.open)) scenes.push_back(&scene);
    scenes.insert(scenes.end(), {&lifecycle.kept, &lifecycle.dormant});
    // Nothing that a last hook makes may wake, and it goes in the next round.
    for (Scene* scene : scenes) scene->dormant = true;
    // Emptying a scene may run hooks that add new roots to any of them, so the rounds go on until
    // all are empty.
    while (std::ranges::any_of(scenes, [](const Scene* scene) { return !scene->roots.empty(); })) {
        for (Scene* scene : scenes) lifecycle.Empty(*scene);
    }
    lifecycle.FreeDestroyed();
    detail::CloseWorld();
}

void Application::Step(float realSeconds) {
    Lifecycle& lifecycle = World<Lifecycle>();
    SceneChanges& sceneChanges = World<SceneChanges>();
    // Stays set until the whole frame is over, even while ApplyDue runs.
    sceneChanges.mustWait = true;
    AdvanceClock(World<FrameClock>(), realSeconds);

    // Taken out before anything runs, so a call posted during this frame, even by another posted
    // call, waits for the next one.
    const std::vector<Callback<>> posted = std::exchange(World<RunState>().posted, {});
    System::RunAll(Phase::Input);
    for (const Callback<>& call : posted) call.InvokeGuarded();
    System::RunAll(Phase::Pointer);

    RunPhysicsSteps(World<FrameClock>());
    System::RunAll(Phase::AfterPhysics);

    lifecycle.RunFirstFrames();
    lifecycle.RunTick(Lifecycle::kFrame);
    World<RoutineScheduler>().Run(Moment::Frame);
    World<TweenScheduler>().Run();
    for (const Phase phase : {Phase::Navigation, Phase::Timelines, Phase::Animation}) System::RunAll(phase);
    lifecycle.RunTick(Lifecycle::kLateFrame);
    for (const Phase phase : {Phase::Cameras, Phase::Effects, Phase::Layout, Phase::Audio, Phase::Draw}) {
        System::RunAll(phase);
    }

    World<RoutineScheduler>().Run(Moment::EndOfFrame);
    // Doomed objects go before the scene changes are applied, and the memory of both is released
    // only afterwards.
    lifecycle.DestroyDoomed();
    sceneChanges.ApplyDue();
    lifecycle.FreeDestroyed();
    sceneChanges.mustWait = false;
}

bool Application::Exists() {
    return FindInWorld<RunState>() != nullptr;
}
const ApplicationOptions& Application::Options() {
    return *World<RunState>().options;
}
void Application::Post(Callback<> call) {
    World<RunState>().posted.push_back(std::move(call));
}
// Only sets a flag: the current frame runs to its end, and whoever calls Step has to ask
// IsQuitRequested.
void Application::Quit() {
    World<RunState>().quitRequested = true;
}
bool Application::IsQuitRequested() {
    return World<RunState>().quitRequested;
}
bool Application::IsShuttingDown() {
    return World<RunState>().shuttingDown;
}
Event<>& Application::OnQuit() {
    return World<RunState>().onQuit;
}
Event<bool>& Application::OnFocusChanged() {
    return World<RunState>().onFocusChanged;
}

}  // namespace pundo
