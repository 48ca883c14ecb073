#pragma once

#include "engine/animation/PoseBinding.h"
#include "engine/animation/TimelineShot.h"
#include "engine/scene/Component.h"

namespace pundo {

class Animator;
class Camera;
class Sound;

// A cutscene: tracks that move and switch objects, camera shots, clips for its actors, sounds and signals, all by
// seconds from its start. It plays from 0 whenever it is enabled, and holds its last frame.
class Timeline : public Component {
public:
    static void Describe(Type<Timeline>& type);

    // From the start. These may be called from the timeline's own signals.
    void Play();
    // Leaves everything as it stands.
    void Stop();
    void Resume();
    // Shows that moment at once. The signals and sounds that it leaps over stay silent.
    void JumpTo(float seconds);

    bool IsPlaying() const { return playing; }
    float CurrentTime() const { return time; }
    float Duration() const;
    // The engine does this every frame.
    void Advance(float seconds);

    Event<> onFinished;
    bool unscaledTime = false;

private:
    template <class Cue>
    using Cues = OrderedMap<float, Cue>;

    struct Actor {
        Ref<Animator> animator;
        int cue = -1;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Prepare();
    void Show();
    void ShowTracks();
    void ShowActors();
    void ShowShot();
    CameraView ShotView(int index) const;
    // False when a signal stopped or moved the timeline.
    bool PassCues(float from, bool includesStart);

    float length = 0;  // seconds; 0 ends it with the last thing that happens
    bool loop = false;
    bool playOnEnable = true;
    ClipField tracks;
    Cues<TimelineShot> shots;
    OrderedMap<std::string, Cues<std::string>> actors;
    Cues<Ref<Sound>> sounds;
    Cues<Event<>> signals;
    Ref<Camera> camera;  // for the shots; one is made when none is given

    std::vector<AnimatedProperty> properties;
    PoseBinding binding{PoseBinding::Mode::Absolute};
    std::vector<Actor> cast;  // beside `actors`
    float time = 0;
    unsigned interruptions = 0;
    bool prepared = false;
    bool playing = false;
    bool atFreshStart = true;  // cues at the present time have yet to fire
};

}  // namespace pundo
