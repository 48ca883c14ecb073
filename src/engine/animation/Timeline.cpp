/*
 * Plays a cutscene from a single clock, `time`. Show puts up the tracks, the actors' clips and the
 * camera view that belong to that moment, so it works after a jump as well as after a step, while
 * sounds and signals fire only as Advance passes them. Advance moves the clock, shows the new
 * moment and then has PassCues fire what lies between. Signals may call back into the timeline, so
 * Play, Stop and JumpTo raise `interruptions`, by which PassCues notices that its step no longer
 * holds.
 */
#include "engine/animation/Timeline.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipReader.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Node.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"

namespace pundo {
namespace {

constexpr int kCameraOrder = 50;  // over the game's own cameras
constexpr int kNotShown = -2;     // differs from every cue, and from none

template <class Cue>
void SortByTime(OrderedMap<float, Cue>& cues) {
    std::ranges::stable_sort(cues.entries, {}, &std::pair<float, Cue>::first);
}

template <class Cue>
float LastTime(const OrderedMap<float, Cue>& cues) {
    float last = 0;
    for (const auto& [time, cue] : cues) last = std::max(last, time);
    return last;
}

// The latest cue that has begun; -1 before the first.
template <class Cue>
int CueAt(const OrderedMap<float, Cue>& cues, float time) {
    // The count serves as an index only because Prepare has sorted the cues. With cues at 0, 2 and
    // 5, time 3 counts two and gives index 1.
    return static_cast<int>(std::ranges::count_if(cues, [&](const auto& cue) { return cue.first <= time; })) - 1;
}

}  // namespace

void Timeline::Describe(Type<Timeline>& type) {
    type.Field("length", &Timeline::length);
    type.Field("loop", &Timeline::loop);
    type.Field("playOnEnable", &Timeline::playOnEnable);
    type.Field("unscaledTime", &Timeline::unscaledTime);
    type.Field("tracks", &Timeline::tracks);
    type.Field("shots", &Timeline::shots);
    type.Field("actors", &Timeline::actors);
    type.Field("sounds", &Timeline::sounds);
    type.Field("signals", &Timeline::signals);
    type.Field("camera", &Timeline::camera);
    type.Field("onFinished", &Timeline::onFinished);
    type.Operation("Play", &Timeline::Play);
    type.Operation("Stop", &Timeline::Stop);
    type.Operation("Resume", &Timeline::Resume);
    type.Operation("JumpTo", &Timeline::JumpTo);
}

void Timeline::OnEnable() {
    World<AnimationSystem>().timelines.Add(*this);
    if (playOnEnable) Play();
}

void Timeline::OnDisable() {
    World<AnimationSystem>().timelines.Remove(*this);
    Stop();
    for (Actor& actor : cast) {
        if (actor.animator) actor.animator->ShowClips({});
        actor.cue = -1;
    }
}

void Timeline::Prepare() {
    // The work is done once, at the first Show; cues added after that are neither sorted nor
    // bound.
    if (std::exchange(prepared, true)) return;
    SortByTime(shots);
    SortByTime(signals);
    if (tracks) {
        for (const ClipTrack& track : tracks.clip->tracks) {
            // Several tracks can drive different parts of one property, which must be bound once
            // so that they share one value.
            if (!Contains(properties, track.property)) properties.push_back(track.property);
        }
        binding.Bind(*Object(), properties);
    }
    for (auto& [name, cues] : actors) {
        SortByTime(cues);
        const Ref<SceneObject> object = FindAnimated(*Object(), name);
        // Adds an entry even when the actor is not found, since ShowActors pairs `cast` with
        // `actors` by index.
        cast.push_back({object ? object->GetInChildren<Animator>(Search::WithInactive) : nullptr});
        if (object && !cast.back().animator) Log::Error("{}: the actor '{}' has no animator", Path(), name);
    }
    if (!shots.empty() && !camera) {
        const Ref<SceneObject> holder = SceneObject::Create("Timeline Camera", Object());
        camera = holder->Add<Camera>([](Camera& made) {
            made.order = kCameraOrder;
            const Node& seen = Resources::Read("Settings/Layers")["seenByTimelines"];
            if (!seen.IsNull()) made.cullingMask = LayerMask::FromNode(seen);
        });
        holder->Add<AudioListener>();
    }
}

// A given length wins even over later cues. Otherwise cues count by when they begin: with the last
// shot at 4, a sound at 5 and a clip of 6 seconds, the result is 6, however long the sound goes
// on.
float Timeline::Duration() const {
    if (length > 0) return length;
    float last = std::max({LastTime(shots), LastTime(sounds), LastTime(signals), tracks ? tracks.clip->length : 0});
    for (const auto& [name, cues] : actors) last = std::max(last, LastTime(cues));
    return last;
}

void Timeline::Play() {
    // Set before the jump, because showing the first moment can run game code, and a Stop called
    // there would otherwise be undone.
    playing = true;
    JumpTo(0);
}

void Timeline::Stop() {
    playing = false;
    ++interruptions;
}

void Timeline::Resume() {
    // At the very end there is nothing left to play, unless a jump led there and the cues of that
    // moment have yet to fire.
    playing = atFreshStart || time < Duration();
}

void Timeline::JumpTo(float seconds) {
    time = Clamp(seconds, 0, Duration());
    atFreshStart = true;
    ++interruptions;
    // Matches no cue, so Show calls ShowClips even for an actor whose cue stays the same: its
    // clips have to start from another offset.
    for (Actor& actor : cast) actor.cue = kNotShown;
    binding.ForgetWritten();
    Show();
}

void Timeline::Advance(float seconds) {
    if (!playing) return;
    const float from = time;
    const float duration = Duration();
    // From 9.5 with a step of 0.75 and a duration of 10, the clock stops at 10 and 0.25 is left
    // over for the next round.
    const float overshoot = from + seconds - duration;
    time = std::min(from + seconds, duration);
    Show();
    // The flag is cleared before the signals run, so that a jump made by one of them can set it
    // again.
    if (!PassCues(from, std::exchange(atFreshStart, false)) || overshoot < 0) return;

    if (loop && duration > 0) {
        JumpTo(0);
        // The rest is less than one round, so this call cannot wrap again. A step that overshoots
        // by a full round or more drops the rest and goes on from 0.
        if (overshoot < duration) Advance(overshoot);
    } else {
        // Cleared before the event, so that a listener can call Play and have it last.
        playing = false;
        onFinished.Raise();
    }
}

bool Timeline::PassCues(float from, bool includesStart) {
    const float reached = time;
    const auto isDue = [&](float at) {
        // Cues beyond a given length fire at the end: with length 3, a signal at 4 is due at 3.
        at = std::min(at, Duration());
        // The start is left out and the end counts, so in steps from 1 to 1.5 to 2 a cue at 1.5
        // fires once, in the first. After a jump the start counts too, or a cue at 0 would never
        // fire.
        return at <= reached && (at > from || (at == from && includesStart));
    };
    for (const auto& [at, sound] : sounds) {
        if (isDue(at)) Object()->GetOrAdd<AudioSource>()->PlayOnce(sound);
    }

    const unsigned interruptionsBefore = interruptions;
    for (const auto& [at, signal] : signals) {
        if (!isDue(at)) continue;
        // A signal that stops the timeline stops it at its own time, so that resuming loses no later one.
        time = std::min(at, reached);
        signal.Raise();
        // The signal has taken over the clock or destroyed the timeline, so `time` is left as it
        // is and Advance must neither loop nor finish.
        if (interruptions != interruptionsBefore || IsDoomed()) return false;
    }
    time = reached;
    return true;
}

void Timeline::Show() {
    Prepare();
    ShowTracks();
    ShowActors();
    ShowShot();
}

void Timeline::ShowTracks() {
    if (!tracks) return;
    // Starting from the rest pose gives the parts without a track their values as found, such as y
    // and z when only x is animated.
    PoseValues pose = binding.Rest();
    for (const ClipTrack& track : tracks.clip->tracks) {
        // Curves run from 0 to 1 over the clip's own length, not the timeline's: 3 seconds into a
        // clip of 12 is 0.25.
        const float phase = time / tracks.clip->length;
        pose[IndexOf(properties, track.property)][track.part] = track.curve.Evaluate(phase);
    }
    binding.Write(pose);
}

void Timeline::ShowActors() {
    for (int i = 0; i < Count(cast); ++i) {
        Actor& actor = cast[i];
        const Cues<std::string>& cues = actors.entries[i].second;
        // A hidden actor forgets its clips, and takes them up again when it is shown.
        const int cue = actor.animator && actor.animator->Object()->IsActive() ? CueAt(cues, time) : -1;
        // Clips are handed over only when the cue changes, and the animator plays them on from
        // there.
        if (std::exchange(actor.cue, cue) == cue || !actor.animator) continue;
        if (cue < 0) {
            actor.animator->ShowClips({});
        } else {
            actor.animator->ShowClips(SplitWords(cues.entries[cue].second), time - cues.entries[cue].first);
        }
    }
}

CameraView Timeline::ShotView(int index) const {
    const auto& [start, shot] = shots.entries[index];
    const float end = index + 1 < Count(shots) ? shots.entries[index + 1].first : Duration();
    const CameraView view = shot.View(*Object(), InverseLerp(start, end, time));
    // Also keeps a blend of 0 from reaching the division below, since a shot after the first is
    // asked for only once it has begun.
    if (index == 0 || time >= start + shot.blend) return view;
    // A shot that starts at 10 with a blend of 2 has a quarter share at 10.5. The shot before may
    // itself still be blending, hence the recursion.
    return CameraView::Blend(ShotView(index - 1), view, (time - start) / shot.blend);
}

void Timeline::ShowShot() {
    // Before the first shot begins, CueAt gives -1 and the first shot is shown.
    if (camera && !shots.empty()) ShotView(std::max(CueAt(shots, time), 0)).ApplyTo(*camera);
}

}  // namespace pundo
