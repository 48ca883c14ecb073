#pragma once

#include <initializer_list>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace pundo {

// The engine's turns in a frame, in order.
enum class Phase {
    Input,         // followed by the calls posted with Application::Post
    Pointer,       // UI events
    Physics,       // once per physics step, after OnPhysicsStep; then come OnFirstFrame, OnFrame, routines and tweens
    AfterPhysics,  // once a frame, before OnFirstFrame
    Navigation,
    Timelines,
    Animation,  // followed by OnLateFrame
    Cameras,
    Effects,
    Layout,
    Audio,
    Draw,  // followed by end-of-frame routines, destruction and scene changes
};

// A part of the engine that takes turns in the frame. It joins the frame when World<T>() first makes it.
class System : public Entity {
public:
    explicit System(std::initializer_list<Phase> phases);

    virtual void Run(Phase phase) = 0;

    // Gives every system of that phase its turn, in the order they were made.
    static void RunAll(Phase phase);
};

}  // namespace pundo
