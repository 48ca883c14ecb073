/*
 * Runs timelines and virtual cameras from inline data and checks which signals fire, in what
 * order, and where objects and cameras stand. A timeline starts as soon as it is built. Its
 * signals call operations on the listener beside it or on the timeline itself, so a signal can
 * change playback while an Advance is still under way. The camera test has no timeline: it
 * switches virtual cameras on and off and follows the director that blends between them.
 */
#include "engine/animation/Timeline.h"

#include "engine/animation/CameraDirector.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

using testing::ElementsAre;

// Records what signals say. Vanish destroys the very object whose timeline is raising the signal.
class SignalListener : public Component {
public:
    static void Describe(Type<SignalListener>& type) {
        type.Operation("Note", [](SignalListener& self, const std::string& word) { self.notes.push_back(word); });
        type.Operation("Vanish", [](SignalListener& self) { Destroy(self.Object()); });
    }

    std::vector<std::string> notes;
};

class Timelines : public AppTest {
protected:
    // fields goes inside the Timeline's own braces; children become siblings of each other below
    // it, where tracks find them by name.
    void Play(const std::string& fields, const std::string& children = "") {
        timeline = Build<Timeline>("{SignalListener: {}, Timeline: {" + fields + "}, children: [" + children + "]}");
    }
    const std::vector<std::string>& Notes() const { return timeline->Get<SignalListener>()->notes; }

    Ref<Timeline> timeline;
};

TEST_F(Timelines, EachSignalFiresOnceAcrossALongFrameAndTheLastFrameHolds) {
    // The signals are written out of order on purpose: they must fire by time.
    Play(R"(signals: {1: SignalListener.Note end, 0: SignalListener.Note start, 0.5: SignalListener.Note middle},
            onFinished: SignalListener.Note finished, tracks: {Box.x: {0: 1, 1: 4}})",
         "{name: Box, at: [9, 2, 0]}");
    // No step has run yet, so the first key is applied on building. A track replaces the placed x
    // of 9 and leaves y alone.
    EXPECT_EQ(Find("Box")->LocalPosition(), Vec3(1, 2, 0));
    timeline->Advance(2);
    StepSeconds(1);
    EXPECT_THAT(Notes(), ElementsAre("start", "middle", "end", "finished"));
    EXPECT_EQ(Find("Box")->LocalPosition(), Vec3(4, 2, 0));
    EXPECT_FALSE(timeline->IsPlaying());

    timeline->SetActive(false);
    timeline->SetActive(true);
    // Switching the object on again starts over at once, without waiting for a frame.
    EXPECT_EQ(Find("Box")->LocalPosition().x, 1);
    EXPECT_TRUE(timeline->IsPlaying());
}

TEST_F(Timelines, ASignalCanReplayItsTimeline) {
    Play("signals: {0.5: SignalListener.Note lap, 1: Timeline.Play, 1.5: SignalListener.Note never}");
    // Each Advance passes 0.5, then Play at 1 returns the time to 0 and the rest of the 2 seconds
    // is dropped. That is why the signal at 1.5 is not reached.
    for (int lap = 0; lap < 3; ++lap) timeline->Advance(2);
    EXPECT_THAT(Notes(), ElementsAre("lap", "lap", "lap"));
    EXPECT_EQ(timeline->CurrentTime(), 0);
}

TEST_F(Timelines, ASignalCanStopItsTimelineWithoutLosingLaterOnes) {
    Play("signals: {0.5: [SignalListener.Note pause, Timeline.Stop], 1: SignalListener.Note after}");
    // Stop ends this Advance at 0.5. The signal at 1 is kept for after Resume rather than skipped.
    timeline->Advance(2);
    StepSeconds(1);
    EXPECT_THAT(Notes(), ElementsAre("pause"));
    timeline->Resume();
    StepSeconds(1);
    EXPECT_THAT(Notes(), ElementsAre("pause", "after"));
}

TEST_F(Timelines, ASignalCanDestroyItsTimeline) {
    Play("signals: {0.5: SignalListener.Vanish, 1: SignalListener.Note never}");
    timeline->Advance(2);
    // The timeline can still be read here: destruction is completed in the steps that follow, and
    // then the Ref turns false.
    EXPECT_TRUE(Notes().empty());
    Step(2);
    EXPECT_FALSE(timeline);
}

TEST_F(Timelines, AJumpSkipsSignalsAndALoopRepeatsThem) {
    Play("loop: true, length: 2, signals: {0.5: SignalListener.Note early, 1.5: SignalListener.Note late}");
    // The jump passes over 0.5 silently. Two seconds from 1 then meet 1.5 and, in the next round,
    // 0.5.
    timeline->JumpTo(1);
    StepSeconds(2);
    EXPECT_THAT(Notes(), ElementsAre("late", "early"));
}

TEST_F(Timelines, RunsShotsActorsSwitchesAndSounds) {
    Play(R"(length: 4, tracks: {Smoke.active: {0: false, 2: true}}, actors: {Actor: {0: Low, 2: Low High}},
            sounds: {2: {layers: [], loop: false}},
            shots: {0: {at: [0, 0, -4], to: [0, 0, -2], look: 0}, 2: {camera: ./Crane, blend: 1}})",
         R"({name: Smoke}, {name: Crane, at: [0, 6, -2], VirtualCamera: 20},
            {name: Actor, Animator: {graph: {clips: {Low: {x: 1, y: 1}, High: {y: 5}}}}})");
    // The data holds no Camera, so the one found below the timeline came with its shots.
    const Ref<Camera> camera = timeline->GetInChildren<Camera>();
    StepSeconds(1);
    // One second into a move of two seconds, z is midway from -4 to -2.
    EXPECT_NEAR(camera->Position().z, -3, 0.01f);
    EXPECT_EQ(Find("Actor")->Position(), Vec3(1, 1, 0));
    EXPECT_FALSE(Find("Smoke")->IsActive());
    // The sound is due at 2, and no source exists before it.
    EXPECT_FALSE(timeline->Get<AudioSource>());

    StepSeconds(1.5f);
    // The blend to the crane began at 2 and takes 1 second, so at 2.5 the camera is halfway up to
    // 6.
    EXPECT_NEAR(camera->Position().y, 3, 0.01f);
    // High is laid over Low: it takes over y, and x stays as Low has it.
    EXPECT_EQ(Find("Actor")->Position(), Vec3(1, 5, 0));
    EXPECT_TRUE(Find("Smoke")->IsActive());
    EXPECT_TRUE(timeline->Get<AudioSource>());
    StepSeconds(1);
    EXPECT_EQ(camera->fieldOfView, 20);
}

using VirtualCameras = AppTest;

TEST_F(VirtualCameras, WinByPriorityThenLatenessAndBlendByName) {
    const auto director = Build<CameraDirector>(R"(
        - {name: Eye, Camera: {}, CameraDirector: {defaultBlend: 2, blends: {Cut: 0, Glide: 1}}}
        - {name: Home, at: [10, 0, 0], VirtualCamera: {}}
        - {name: Glide, active: false, at: [20, 0, 0], VirtualCamera: {}}
        - {name: Cut, active: false, at: [50, 0, 0], VirtualCamera: {}}
        - {name: Meek, active: false, at: [90, 0, 0], VirtualCamera: {priority: 1}})");
    // Switches one camera, lets time pass and returns where the director has got to. The checks
    // build on each other, so their order matters.
    const auto after = [&](const char* camera, bool on, float seconds) {
        Find(camera)->SetActive(on);
        StepSeconds(seconds);
        return director->Position().x;
    };
    EXPECT_EQ(after("Meek", true, 0.02f), 10);
    // Glide has the same priority as Home but came later, so it wins. The entry under its name
    // sets a blend of 1 second: halfway from 10 to 20.
    EXPECT_NEAR(after("Glide", true, 0.5f), 15, 0.01f);
    // Home has no entry and uses the default of 2 seconds. After 1 second the view is midway
    // between 15 and 10.
    EXPECT_NEAR(after("Glide", false, 1), 12.5f, 0.01f) << "a broken blend goes on from where it was";
    EXPECT_EQ(after("Cut", true, 0.02f), 50);

    Find("Cut")->SetPosition({30, 0, 0});
    // Halfway from Cut's new place at 30 to Home at 10; from its old place it would be 30.
    EXPECT_NEAR(after("Cut", false, 1), 20, 0.01f) << "the inactive camera is still followed";
    // The blend must finish although the camera it comes from is gone.
    Destroy(Find("Cut"));
    StepSeconds(1.1f);
    EXPECT_EQ(director->Position().x, 10);
    EXPECT_FALSE(director->IsBlending());
}

}  // namespace
}  // namespace pundo
