#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace pundo {

class AimJoint;
class Animator;
class BlendShapes;
class CameraDirector;
class Timeline;
class VirtualCamera;

// The enabled components of one kind, in the order in which they were enabled.
template <class T>
class EnabledList {
public:
    void Add(T& member) { members.emplace_back(member); }
    void Remove(T& member) { std::erase(members, &member); }
    const std::vector<Ref<T>>& Members() const { return members; }

    // The visit may enable, disable and destroy members.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Ref<T>& member : std::vector(members)) {
            if (member && member->IsActiveAndEnabled()) Guarded(member.Get(), [&] { visit(*member); });
        }
    }

private:
    std::vector<Ref<T>> members;
};

// Gives timelines, animators and camera directors their turns in the frame.
class AnimationSystem : public System {
public:
    AnimationSystem();
    void Run(Phase phase) override;
    // Poses what only matters to the eye. Called before a frame is drawn, so a run without a window never pays for it.
    void PoseForDrawing();

    EnabledList<Timeline> timelines;
    EnabledList<Animator> animators;
    EnabledList<BlendShapes> blendShapes;
    EnabledList<AimJoint> aimJoints;
    EnabledList<VirtualCamera> virtualCameras;
    EnabledList<CameraDirector> directors;
    RandomStream scatter;

private:
    void PoseOverAnimators();
};

}  // namespace pundo
