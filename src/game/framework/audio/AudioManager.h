#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/framework/audio/AudioData.h"

namespace pundo {

class AudioSource;
class Mixer;
class MusicPlayer;

enum class SoundTypeEnum { SFX, BGM };
enum class AudioVolumeType { Master, SFX, BGM };

// Plays effects and music by id, at the player's volumes. An unknown id plays nothing.
class AudioManager : public Singleton<AudioManager> {
public:
    using Table = std::vector<std::shared_ptr<AudioData>>;

    static void Describe(Type<AudioManager>& type);

    void PlaySFX(std::string_view id);
    void PlaySFX(const AudioData& data);
    void PlaySFXAtPoint(std::string_view audioID, Vec3 position);
    // The music waits until the effect is over.
    void PlaySFXPauseBGM(std::string_view id);

    // The cross-fade takes crossFadeNorm seconds, one at most. Unless it starts from the beginning, the new piece
    // takes over at the same relative place.
    void PlayBGM(std::string_view audioName, float crossFadeNorm = 1, bool startNextBGMFromBeginning = false,
                 float transitionDelay = 0);
    void PlayBGM(const AudioData& data, float crossFadeNorm = 1, bool startNextBGMFromBeginning = false,
                 float transitionDelay = 0);
    void StopBGM(float fadeDur = 1);
    // Both take the scene's radio along.
    void PauseBGM();
    void ResumeBGM();

    // An effect if there is one of that id, else music.
    void PlayAudio(std::string_view id);
    void PlayAudio(Ref<Sound> clip, SoundTypeEnum type, bool isRandomizeVol = false,
                   std::optional<Vec2> volumeRange = {}, std::optional<Vec2> pitchRange = {});

    // Null, with a warning, for an unknown id.
    std::shared_ptr<AudioData> GetSFXAudioData(std::string_view id) const;
    std::shared_ptr<AudioData> GetBGMAudioData(std::string_view id) const;
    const Table& ListSFXData() const { return _listSFXData; }
    const Table& ListBGMData() const { return _listBGMData; }
    Ref<AudioSource> AudioSourceSFX() const { return _audioSourceSFX; }
    const std::vector<Ref<AudioSource>>& AudioSourceBGMs() const;
    Ref<Mixer> AudioMixer() const { return _audioMixer; }

    // Volumes are in 0..1, which is linear in decibels.
    float SFXVol() const { return _SFXVol; }
    float BGMVol() const { return _BGMVol; }
    bool IsMasterOn() const { return _isMasterOn; }
    void SetSFXVol(float volume);
    void SetBGMVol(float volume);
    void SetIsMasterOn(bool on);
    void SetVolume(AudioVolumeType type, float volume);
    // Applies the stored volume again.
    void MuteUnMuteSound(AudioVolumeType type);

private:
    using Index = std::map<std::string, std::shared_ptr<AudioData>, std::less<>>;

    void InitializeAwake() override;
    Index IndexTable(Table& table, std::string_view folder) const;
    Routine SFXPauseBGM(float seconds);

    Table _listBGMData;
    Table _listSFXData;
    // Every sound in these folders that has no row of its own gets one under its name.
    std::string musicFolder;
    std::string effectsFolder;
    Ref<AudioSource> _audioSourceSFX;
    Ref<MusicPlayer> music;
    Ref<Mixer> _audioMixer;

    float _SFXVol = 1;  // 0 to 1, as is the music's
    float _BGMVol = 1;  // 0 to 1
    bool _isMasterOn = true;
    Index _bgmDict;
    Index _sfxDict;
    RoutineHandle _sfxPauseBGMRoutine;
    float _sfxPauseBGMDur = 0;  // seconds left
};

// Short for AudioManager::Instance()->PlaySFX(id).
void PlaySFX(std::string_view id);

}  // namespace pundo
