#pragma once

namespace pundo {

// The frame's times, in seconds. Plain names are scaled by the time scale; "Real" ones are not.
struct Time {
    static constexpr float kPhysicsStep = 0.02f;

    // Inside a physics step this is the step's length.
    static float Delta();
    static float RealDelta();
    static float Now();
    static float RealNow();
    static int Frame();
    static float Scale();
    // Takes effect on the next frame. Negative scales count as 0.
    static void SetScale(float scale);
    // How far the frame lies between the last physics step and the next, in 0..1.
    static float PhysicsBlend();
};

// The state behind Time, advanced by the application.
struct FrameClock {
    double now = 0;
    double realNow = 0;
    double physicsDebt = 0;  // scaled time that the physics has yet to simulate
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int frame = 0;
    bool inPhysicsStep = false;
};

}  // namespace pundo
