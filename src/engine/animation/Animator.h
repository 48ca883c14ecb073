#pragma once

#include "engine/animation/AnimationSet.h"
#include "engine/animation/LayerPlayer.h"
#include "engine/scene/Component.h"

namespace pundo {

// Plays a graph of clips on the objects below it, steered by named parameters. Deactivating its object takes it back
// to its first states and drops unused triggers; disabling the component only halts it.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    // A name that the graph does not have is logged as an error, once, and then kept. A parameter that was never set
    // is 0, or 1 if it is a speed.
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    // Stays set until a change of state uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    bool HasParameter(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    // Starts the state of that name, in the first layer that has one. An unknown name is logged.
    void Play(std::string_view stateName, float progress = 0);
    // A layer that does not exist has no name, no progress and no weight, and ignores changes.
    std::string StateName(int layer = 0) const;
    // 1 for each length played; it rises on after the end.
    float StateProgress(int layer = 0) const;
    float StateLength(int layer = 0) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Null when the graph has no such clip. Clips are shared: an event added to one reaches all who play it.
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
    // Seconds; 0 when there is no such clip.
    float ClipLength(std::string_view name) const;
    // For this animator only. Nothing happens when the graph has no clip of that name.
    void OverrideClip(std::string_view name, const ClipField& replacement);
    // Shows these clips, each over the one before, in place of the states until it is called with none.
    void ShowClips(const std::vector<std::string>& names, float atSeconds = 0);

    // Back to the first states and the graph's own parameter values, with the animated objects found anew.
    void Rebind();
    // Lets time pass, with the changes of state and the events that it brings. The engine does so every frame.
    void Advance(float seconds);
    // Brings the objects up to date. The engine does so every frame, but for a cosmetic graph only before drawing.
    void Pose();
    bool IsCosmetic() const;

    GraphField graph;
    float speed = 1;
    bool unscaledTime = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Prepare() const;
    void Rewind();
    AnimatorParameter& Parameter(std::string_view name);
    void Enter(int layer, int state, std::optional<float> progress);
    void AdvanceLayer(int layer, float seconds);
    void Raise(const ClipEvent& event);
    void StartFade(float seconds);
    void SampleShownClips(PoseValues& into) const;
    void ApplyFade(PoseValues& into);

    OrderedMap<std::string, float> startValues;  // in place of the graph's own
    std::string show;                            // clips that it shows from the start, for a figure that only poses

    // Filled on first use, since an animator that never woke can be asked too.
    mutable std::vector<AnimatorParameter> parameters;
    mutable std::vector<LayerPlayer> layers;
    mutable bool prepared = false;
    mutable unsigned parameterChanges = 0;  // of any parameter's value, for the layers to tell when to ask again
    unsigned interruptions = 0;

    std::vector<int> shownClips;
    float shownTime = 0;

    // A fade is the difference between the last pose and the new one, dying away.
    PoseValues fadeOffset;
    float fadeLength = 0;
    float fadeTime = 0;
    bool fadeIsNew = false;

    PoseBinding binding;
    PoseValues pose, lastPose, poseBelow;
    bool poseIsCurrent = false;
};

}  // namespace pundo
