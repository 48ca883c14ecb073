/*
 * Runs the audio manager through volumes, sounds by id, music with its fades, and pausing. Music
 * lives on decks, the sources a cross-fade moves between, so the tests read Music for what is
 * playing and Deck for one source's volume. HeardSounds records the clips that start, which shows
 * what was played even after it has ended. The waits sit just before or just after the moment when
 * a fade or an effect ends.
 */
#include "game/framework/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"
#include "game/framework/audio/PlaySFXScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/HeardSounds.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public AppTest {
protected:
    std::vector<std::string> Music() const {
        std::vector<std::string> playing;
        for (const Ref<AudioSource>& source : audio->AudioSourceBGMs())
            if (source->IsPlaying()) playing.push_back(source->Clip()->Name());
        return playing;
    }
    AudioSource& Deck(int index) const { return *audio->AudioSourceBGMs().at(index); }
    // Place in the clip from 0 to 1, so that pieces of different length can be compared. The deck
    // must hold a clip.
    float Progress(int deck) const { return Deck(deck).PlaybackTime() / Deck(deck).Clip()->Length(); }

    Ref<AudioManager> audio = AudioManager::Instance();
    HeardSounds heard;
};

TEST_F(AudioManagerTest, VolumesAreLinearInDecibelsAndFollowTheSettings) {
    const Mixer& mixer = *audio->AudioMixer();
    // Settings from 0 to 1 follow a straight line in decibels, from -60 for effects and -70 for
    // music up to 0: 0.25 gives -60 + 15 = -45 and -70 + 17.5 = -52.5. Settings outside the range,
    // 1.4 and -0.1, count as 1 and 0.
    for (const auto& [volume, effects, music] : {std::array{0.25f, -45.f, -52.5f}, {1.4f, 0, 0}, {-0.1f, -60, -70}}) {
        audio->SetVolume(AudioVolumeType::SFX, volume);
        audio->SetVolume(AudioVolumeType::BGM, volume);
        EXPECT_FLOAT_EQ(mixer.Get("SFXVol"), effects);
        EXPECT_FLOAT_EQ(mixer.Get("BGMVol"), music);
    }
    audio->SetIsMasterOn(false);
    EXPECT_EQ(mixer.Get("MasterVol"), -60);

    OfflineDataManager::Instance()->SetSFXVol(0.5f);
    audio->GetSFXAudioData("Buy")->VolumeRange.x = 0.8f;
    audio->PlaySFXAtPoint("Buy", {1, 2, 3});
    Step();
    // A setting of 0.5 is -30 dB, a factor of 0.0316; times the entry's own 0.8 that is 0.0253.
    EXPECT_NEAR(World<Audio>().Voices().at(0).volume, 0.0253f, 1e-4);
}

TEST_F(AudioManagerTest, IdsPlayTheirSoundsAndUnknownOnesNothing) {
    for (const char* id : {"PunchSwish", "No Such", "Day Theme"}) PlaySFX(id);
    audio->PlayAudio("Sad Theme");
    Build<PlaySFXScript>("{template: Audio/Cue, sound: Poof, spatial: true}")->PlaySFX();
    Build("{template: Audio/Emitter, sound: Rain}");
    EXPECT_THAT(heard.names, ElementsAre("Punch Swish", "Sad Theme", "Poof", "Rain"));

    EXPECT_FALSE(audio->GetBGMAudioData("Buy"));
    EXPECT_THAT(Logged(), Contains("Can't find BGM AudioData with name Buy"));

    for (int i = 0; i < 40; ++i) PlaySFX("Step Wood");
    for (const char* clip : {"Step Wood 1", "Step Wood 2", "Step Wood 3"}) EXPECT_GT(heard.Count(clip), 0) << clip;
}

TEST_F(AudioManagerTest, MusicCrossFadesAtTheSameRelativePlaceAlsoWhilePaused) {
    audio->PlayBGM("Day Theme");
    StepSeconds(20);
    audio->PlayBGM("Day Theme");
    EXPECT_EQ(heard.Count("Day Theme"), 1);

    // With the scale at 0 the fade must run on unscaled time. Half a second in, both decks stand
    // near 0.5, so it takes one second and is over after 1.1.
    Time::SetScale(0);
    audio->PlayBGM("Night Theme", 2);
    EXPECT_NEAR(Progress(1), Progress(0), 1e-4);
    StepSeconds(0.5f);
    EXPECT_NEAR(Deck(0).volume, 0.5f, 0.05f);
    EXPECT_NEAR(Deck(1).volume, 0.5f, 0.05f);
    StepSeconds(0.6f);
    EXPECT_THAT(Music(), ElementsAre("Night Theme"));
    EXPECT_FALSE(Deck(0).Clip());

    audio->PlayBGM("Menu Theme", 1, true);
    EXPECT_EQ(Progress(0), 0);
}

TEST_F(AudioManagerTest, AThirdPieceDuringACrossFadeDisplacesTheQuieterSource) {
    for (const auto& [secondsIntoFade, survivors] : {std::pair{0.8f, 2u}, {0.2f, 1u}}) {
        audio->PlayBGM("Day Theme");
        StepSeconds(2);
        audio->PlayBGM("Night Theme");
        StepSeconds(secondsIntoFade);
        audio->PlayBGM("Fight Theme");
        EXPECT_EQ(Music().size(), survivors);
        // Longer than the fade, so that the next round begins with a single piece playing.
        StepSeconds(2);
        EXPECT_THAT(Music(), ElementsAre("Fight Theme"));
    }
}

TEST_F(AudioManagerTest, MusicWantedAgainWhileItFadesOutComesBack) {
    audio->PlayBGM("Day Theme");
    StepSeconds(2);
    audio->StopBGM(1);
    StepSeconds(0.5f);
    audio->PlayBGM("Day Theme");
    StepSeconds(2);
    EXPECT_THAT(Music(), ElementsAre("Day Theme"));
    EXPECT_EQ(Deck(0).volume, 1);

    audio->StopBGM(1);
    StepSeconds(1.1f);
    EXPECT_THAT(Music(), IsEmpty());
}

TEST_F(AudioManagerTest, MusicWaitsForTheLongestEffectThatPausesIt) {
    audio->PlayBGM("Day Theme");
    const float length = audio->GetSFXAudioData("Drama")->SoundClip->Length();
    audio->PlaySFXPauseBGM("Drama");
    audio->PlaySFXPauseBGM("Button Click");
    // With L for the length of Drama, the second one starts at L - 0.5 and ends at 2L - 0.5. The
    // music is still silent at 2L - 0.6 and back at 2L - 0.4, so the latest end is the one that
    // counts.
    StepSeconds(length - 0.5f);
    audio->PlaySFXPauseBGM("Drama");
    StepSeconds(length - 0.1f);
    EXPECT_THAT(Music(), IsEmpty());
    StepSeconds(0.2f);
    EXPECT_THAT(Music(), ElementsAre("Day Theme"));
}

TEST_F(GameTest, PausesHoldTheRadioAndEmittersButStartNothingThatWasSilent) {
    StartGame();
    const auto rain = Build<AudioSource>("{template: Audio/Emitter, sound: Rain}");
    const auto silent = Build<AudioSource>("{template: Audio/Emitter, playOnEnable: false}");
    Step(2);
    const Ref<GameUIScreensManager> screens = GameUIScreensManager::Instance();
    screens->OnPaused.Raise();
    // A second pause finds the rain already stopped; it must still come back with a single
    // unpause.
    screens->OnPaused.Raise();
    EXPECT_FALSE(rain->IsPlaying());
    screens->OnUnpaused.Raise();
    EXPECT_TRUE(rain->IsPlaying());
    EXPECT_FALSE(silent->IsPlaying());

    Game().bgm3D = rain;
    AudioManager::Instance()->PauseBGM();
    AudioManager::Instance()->PauseBGM();
    EXPECT_FALSE(rain->IsPlaying());
    AudioManager::Instance()->ResumeBGM();
    EXPECT_TRUE(rain->IsPlaying());
}

}  // namespace
}  // namespace pundo
