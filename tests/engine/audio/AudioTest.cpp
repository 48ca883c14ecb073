/*
 * Checks sounds made from note recipes, the sources that play them and the mix that reaches the
 * speakers. Recipes are tested directly as samples. Playback is tested without a device, by time
 * and voice count, or through a loopback whose output Loudness measures. The loopback belongs to
 * the Audio of the world, and the fixture keeps a plain pointer to it for recording. The last test
 * opens the real device and watches what reaches the console and the log.
 */
#include "engine/audio/Audio.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Score.h"
#include "engine/audio/Speakers.h"
#include "engine/audio/Synthesiser.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

// In the notes a dot is a rest and a dash holds the note before it. Late is thus silent for 1
// second and sounds for 2; Soon rests for 0.15 seconds.
constexpr const char* kSounds = R"(
assets: Sound
sine: {asset: Instrument}
Tone: {step: 0.25, layers: {play: sine, notes: A4 -}}
Late: {step: 1, layers: {play: sine, notes: . A4 -}}
Soon: {step: 0.15, layers: {play: sine, notes: . A4 -}}
Round: {loop: true, step: 0.25, layers: [{play: sine, notes: . . . A4, decay: 1}, {play: sine, notes: . ., gain: 0}]}
)";

class AudioTest : public AppTest {
protected:
    AudioTest() { Define("Tones", kSounds); }

    static Ref<Sound> Load(const std::string& name) { return Resources::Load<Sound>("Tones/" + name); }

    void Listen() {
        auto loopback = Speakers::OpenLoopback();
        // The pointer must be taken before the move, which hands the speakers to Audio and leaves
        // loopback empty.
        speakers = loopback.get();
        World<Audio>().UseSpeakers(std::move(loopback));
    }

    // The peaks on the left and the right, once a change has taken hold.
    Vec2 Loudness() {
        // The step lets Audio pick up the change, and the first recording is thrown away. A call
        // thus uses up 0.1 seconds of sound, which the tests with rests have to allow for.
        Step();
        speakers->Record(0.05f);
        Vec2 peak{};
        for (Vec2 frame : speakers->Record(0.05f)) peak = glm::max(peak, glm::abs(frame));
        return peak;
    }

    Speakers* speakers = nullptr;
};

TEST_F(AudioTest, ARecipeSoundsAtItsPitchForItsLength) {
    const std::vector<float> samples = Synthesise(Load("Tone")->Compose());
    EXPECT_FLOAT_EQ(Load("Tone")->Length(), 0.5f);
    EXPECT_EQ(samples.size(), kSampleRate / 2u);
    int cycles = 0;
    // Counts the rising zero crossings, one per cycle: A4 is 440 Hz, so half a second holds 220.
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 220, 1);
}

TEST_F(AudioTest, WhatRingsPastTheEndOfALoopIsHeardAtItsStart) {
    const std::vector<float> samples = Synthesise(Load("Round")->Compose());
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(kSampleRate));
    // Round begins with rests, so sound in its first 100 samples can only be the tail of the note
    // struck at 0.75, carried over the end of the loop.
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 100), 0.05f);
    // A jump between the last and the first sample would be heard as a click on each round.
    EXPECT_NEAR(samples.front(), samples.back(), 0.02f);
}

TEST_F(AudioTest, AWrongNoteIsReportedWithItsPlace) {
    Define("Wrong", "asset: Sound\nlayers: {play: Tones/sine, notes: C4 H4}");
    ExpectError("'H4' is no note");
    Resources::Load<Sound>("Wrong");
}

TEST_F(AudioTest, ASourceKeepsRealTimeWithoutADevice) {
    const auto source =
        Build<AudioSource>("{name: Radio, AudioSource: {clip: Tones/Late, playOnEnable: true, pitch: 2}}");
    // Game time stands still here, and the source must go on regardless: half a second at pitch 2
    // is 1 second of the sound.
    Time::SetScale(0);
    StepSeconds(0.5f);
    EXPECT_NEAR(source->PlaybackTime(), 1, 0.001f);

    source->Pause();
    StepSeconds(5);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    StepSeconds(0.9f);
    // Play goes on from the paused 1 second: 0.9 at double speed adds 1.8. The next 0.2 seconds
    // pass the end at 3.
    EXPECT_NEAR(source->PlaybackTime(), 2.8f, 0.001f);
    StepSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    source->PlayOnce(Load("Tone"));
    Step();
    // PlayOnce adds a voice beside the looping one. After 4 seconds the short tone is over and the
    // loop remains.
    EXPECT_EQ(World<Audio>().Voices().size(), 2u);
    StepSeconds(4);
    EXPECT_EQ(World<Audio>().Voices().size(), 1u);
    source->SetActive(false);
    Step();
    EXPECT_TRUE(World<Audio>().Voices().empty());
}

TEST_F(AudioTest, ASoundOnTheLeftIsLouderOnTheLeftAndItsGroupSilencesIt) {
    Listen();
    const auto ears = Build("{name: Ears, AudioListener: {}}");
    const auto source = Build<AudioSource>(
        "{name: Pot, at: [-2, 0, 0], AudioSource: {clip: Tones/Tone, loop: true, playOnEnable: true, spatial: true}}");
    const Vec2 near = Loudness();
    EXPECT_GT(near.x, 2 * near.y);
    ears->SetEuler({0, 180, 0});
    const Vec2 turned = Loudness();
    EXPECT_GT(turned.y, 2 * turned.x);

    World<Audio>().SetDecibels(MixerGroup::Music, -80);
    // Turning down another group must leave this source as loud as it was.
    EXPECT_NEAR(Loudness().y, turned.y, 0.02f);
    for (MixerGroup group : {MixerGroup::Effects, MixerGroup::Master}) {
        World<Audio>().SetDecibels(group, -80);
        EXPECT_LT(Loudness().y, 0.001f);
        // Each group goes back to 0 so that the next one, and the distance check below, are
        // measured alone.
        World<Audio>().SetDecibels(group, 0);
    }
    source->Object()->SetPosition({-40, 0, 0});
    EXPECT_LT(Loudness().y, 0.001f);
}

TEST_F(AudioTest, ALongSoundIsMadeInTheBackgroundAndStartsWhereItWasSet) {
    Listen();
    frameSeconds = 0.001f;
    const auto source = Build<AudioSource>("{name: Radio, AudioSource: {clip: Tones/Late}}");
    // The note lasts from 1 to 3 seconds, so playback starts inside it.
    source->SetPlaybackTime(1.2f);
    source->Play();
    const auto waitForTheNote = [&] {
        // Real time has to pass for the background work; stepping alone would not give it any. One
        // recorded frame may fall on a zero crossing, which costs just another try.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Step();
        return World<Audio>().Voices().size() == 1 && std::abs(speakers->Record(0.0103f).back().x) > 0.01f;
    };
    EXPECT_TRUE(WaitUntil(waitForTheNote, 1.5f));

    source->Pause();
    EXPECT_LT(Loudness().x, 0.001f);
    source->Unpause();
    EXPECT_GT(Loudness().x, 0.05f);
    source->SetPlaybackTime(0.5f);
    // From 0.5 the measurement ends long before the note at 1.
    EXPECT_LT(Loudness().x, 0.001f) << "the recipe starts with a rest";
}

TEST_F(AudioTest, AShortSoundIsHeardFromWhereItWasSet) {
    Listen();
    const auto source = Build<AudioSource>("{name: Bell, AudioSource: {clip: Tones/Soon}}");
    source->Play();
    // The measurement takes 0.1 seconds and so stays within the rest of 0.15.
    EXPECT_LT(Loudness().x, 0.001f) << "the recipe starts with a rest";
    source->Stop();
    // Exactly where the rest ends; starting over from 0 would be silent as before.
    source->SetPlaybackTime(0.15f);
    source->Play();
    EXPECT_GT(Loudness().x, 0.05f);
}

// Without a sound card the driver's complaints while the device is sought stay off the console, and the one warning
// says what a player needs to know; what the driver reports later reaches the log.
TEST_F(AudioTest, SeekingADeviceSaysOnlyWhetherThereIsSound) {
    testing::internal::CaptureStderr();
    World<Audio>().OpenDevice();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const std::vector<std::string> expected = {"No sound device: playing without sound"};
    // The message after the check is evaluated only on failure, and then the log has at least one
    // entry, so reading the first is valid.
    EXPECT_TRUE(Logged().empty() || Logged() == expected) << Logged().size() << " messages, the first: " << Logged()[0];

    // Loaded at run time, so the test also starts on machines without the library and skips the
    // rest there.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) GTEST_SKIP() << "this machine has no ALSA to speak through";
    using OpenPcm = int (*)(void** pcm, const char* name, int stream, int mode);
    const auto openPcm = reinterpret_cast<OpenPcm>(dlsym(alsa, "snd_pcm_open"));
    ASSERT_NE(openPcm, nullptr);
    // Messages from seeking the device are already in the log and must not count as the driver's
    // later report.
    const std::size_t before = Logged().size();
    void* pcm = nullptr;
    testing::internal::CaptureStderr();
    // ALSA reports failure as a negative number; the made-up name forces one and can be recognised
    // in the log.
    EXPECT_LT(openPcm(&pcm, "pundo_no_such_device", 0, 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    Step();
    ASSERT_GT(Logged().size(), before);
    EXPECT_TRUE(std::ranges::any_of(Logged(), [](const std::string& message) {
        return message.starts_with("Sound: ") && message.find("pundo_no_such_device") != std::string::npos;
    })) << Logged().back();
}

}  // namespace
}  // namespace pundo
