#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class AudioSource;
class PlayerMovement;
class Sound;

// Plays a step for every stride and landing, by what is underfoot. It sits beside the movement.
class PlayerFootsteps : public Component {
public:
    // The steps on one kind of ground.
    struct SurfaceDefinition {
        static void Describe(Type<SurfaceDefinition>& type);

        std::vector<Ref<Sound>> footsteps;
    };

    static void Describe(Type<PlayerFootsteps>& type);

    // For clips, with the weight that the clip has in its blend.
    void Footstep(float blendWeight);

    bool isMuteAllFootsteps = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Controller_OnWater(bool inWater);
    void CheckGround();
    void AdvanceStepCycle(float increment);
    float CurrentVolume() const;
    void PlayFootstep() { Play(CurrentVolume()); }
    void PlayLandSound();
    void Play(float loudness);
    Ref<Sound> GetFootstep(Ref<Collider> ground, Vec3 point) const;

    std::vector<Ref<Sound>> waterFootsteps;
    std::vector<SurfaceDefinition> definedSurfaces;  // by surface index
    int defaultSurfaceIndex = 0;                     // index into definedSurfaces
    bool allowAnimEvent = false;
    int animationsInBlend = 1;                // animations blended at once
    float distanceBetweenStepsWalk = 1.8f;    // metres
    float distanceBetweenStepsSlow = 1.8f;    // while crouched, in metres as are the next two
    float distanceBetweenStepsSprint = 1.8f;  // metres
    float distanceBetweenStepsDash = 1.8f;    // metres
    Ref<AudioSource> audioSource;
    Vec2 volume{0.25f, 0.5f};       // from, to
    float landVolumeMult = 2;       // times the step's volume, as are the next three
    float silentVolumeMult = 0.5f;  // times the step's volume
    float sprintVolumeMult = 1.2f;  // times the step's volume
    float dashVolumeMult = 1.8f;    // times the step's volume

    Ref<PlayerMovement> controller;
    bool inited = false;
    bool isGrounded = false;
    bool previouslyGrounded = false;
    bool firstGrounded = false;
    float stepCycleProgress = 0;     // metres since the last step
    float distanceBetweenSteps = 0;  // metres
};

}  // namespace pundo
