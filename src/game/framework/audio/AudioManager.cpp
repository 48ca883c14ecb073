/*
 * Finds sounds by name in two indexes, one for effects and one for music, and plays them: effects
 * by id go to one shared source, or to a point in the world, and music goes to the music player.
 * InitializeAwake applies the saved volumes, follows their changes and builds both indexes, so
 * before it has run an id finds nothing. Pausing the music also pauses the radio held by the game
 * manager, where a flag remembers whether to bring it back.
 */
#include "game/framework/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/data/Type.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/MusicPlayer.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {
namespace {

struct VolumeParameter {
    std::string_view name;
    float range;  // decibels between silence and full volume
};

VolumeParameter ParameterOf(AudioVolumeType type) {
    switch (type) {
        case AudioVolumeType::SFX: return {"SFXVol", 60};
        case AudioVolumeType::BGM: return {"BGMVol", 70};
        default: return {"MasterVol", 60};
    }
}

// Index orders its keys with std::less<>, so a string_view is looked up without building a
// std::string. An unknown id gives null.
std::shared_ptr<AudioData> Find(const auto& index, std::string_view id) {
    const auto found = index.find(id);
    return found == index.end() ? nullptr : found->second;
}

}  // namespace

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Field("_listBGMData", &AudioManager::_listBGMData);
    type.Field("_listSFXData", &AudioManager::_listSFXData);
    type.Field("musicFolder", &AudioManager::musicFolder);
    type.Field("effectsFolder", &AudioManager::effectsFolder);
    type.Field("_audioSourceSFX", &AudioManager::_audioSourceSFX).Required();
    type.Field("music", &AudioManager::music).Required();
    type.Field("_audioMixer", &AudioManager::_audioMixer);
}

void AudioManager::InitializeAwake() {
    const Ref<OfflineDataManager> save = OfflineDataManager::Instance();
    // Applied directly, since the subscriptions below bring only later changes.
    SetSFXVol(save->sfxVol);
    SetBGMVol(save->bgmVol);
    save->OnSFXValueChanged.Add(this, &AudioManager::SetSFXVol);
    save->onBGMValueChanged.Add(this, &AudioManager::SetBGMVol);

    _bgmDict = IndexTable(_listBGMData, musicFolder);
    _sfxDict = IndexTable(_listSFXData, effectsFolder);
}

AudioManager::Index AudioManager::IndexTable(Table& table, std::string_view folder) const {
    Index index;
    // emplace keeps the entry already there, so of two rows with one name the first is the one
    // played by id.
    for (const auto& row : table)
        if (!index.emplace(row->AudioName, row).second) Log::Error("{}: '{}' is listed twice", Path(), row->AudioName);
    if (folder.empty()) return index;

    for (const Ref<Sound>& sound : Resources::LoadAll<Sound>(folder)) {
        const auto row = std::make_shared<AudioData>(sound);
        // Listed rows went in first, so a sound that shares a row's name does not displace that
        // row and its settings. A row that is added joins the table as well, so that ListSFXData
        // and ListBGMData show it.
        if (index.emplace(row->AudioName, row).second) table.push_back(row);
    }
    return index;
}

void AudioManager::PlaySFX(std::string_view id) {
    if (const auto data = Find(_sfxDict, id)) PlaySFX(*data);
}

void AudioManager::PlaySFX(const AudioData& data) {
    // Fetched once and kept, because a random row may pick another clip at each call.
    const Ref<Sound> clip = data.GetSoundClip();
    if (clip) _audioSourceSFX->PlayOnce(clip, data.GetVolume());
}

void AudioManager::PlaySFXAtPoint(std::string_view audioID, Vec3 position) {
    const auto data = audioID.empty() ? nullptr : GetSFXAudioData(audioID);
    if (!data) return;
    // The sound is sent to the Master group, so the effects level is read from the mixer and
    // multiplied in by hand; otherwise the player's effects volume would not reach it. Without a
    // mixer the gain is 1.
    const float gain = _audioMixer ? DecibelsToGain(_audioMixer->Get("SFXVol")) : 1;
    const Ref<Sound> clip = data->GetSoundClip();
    World<Audio>().PlayAt(clip, position, gain * data->GetVolume(), MixerGroup::Master);
}

void AudioManager::PlaySFXPauseBGM(std::string_view id) {
    const auto data = Find(_sfxDict, id);
    if (!data) return;
    // _sfxPauseBGMDur is what remains of the pause in force, so only an effect that outlasts it
    // restarts the wait. With 2 seconds left, a 3-second effect does so, and a 1-second one simply
    // plays within the pause.
    if (data->SoundClip && data->SoundClip->Length() > _sfxPauseBGMDur) {
        // Stopping the old routine keeps it from reaching its ResumeBGM, which would bring the
        // music back in the middle of the longer effect.
        _sfxPauseBGMRoutine.Stop();
        _sfxPauseBGMRoutine = StartRoutine(SFXPauseBGM(data->SoundClip->Length()));
    }
    PlaySFX(*data);
}

Routine AudioManager::SFXPauseBGM(float seconds) {
    _sfxPauseBGMDur = seconds;
    PauseBGM();
    // The wait is rounded up to whole physics steps: if a step were 0.02 seconds, 0.05 seconds
    // would take three. It ends at or below zero, so the next clip of any positive length starts a
    // fresh pause.
    while (_sfxPauseBGMDur > 0) {
        _sfxPauseBGMDur -= Time::kPhysicsStep;
        co_await NextPhysicsStep();
    }
    ResumeBGM();
}

void AudioManager::PlayBGM(std::string_view audioName, float crossFadeNorm, bool startNextBGMFromBeginning,
                           float transitionDelay) {
    if (const auto data = Find(_bgmDict, audioName))
        PlayBGM(*data, crossFadeNorm, startNextBGMFromBeginning, transitionDelay);
}

void AudioManager::PlayBGM(const AudioData& data, float crossFadeNorm, bool startNextBGMFromBeginning,
                           float transitionDelay) {
    music->Play(data, Clamp01(crossFadeNorm), startNextBGMFromBeginning, transitionDelay);
}

void AudioManager::StopBGM(float fadeDur) {
    music->Stop(fadeDur);
}

void AudioManager::PauseBGM() {
    if (music->Current()) music->Current()->Pause();
    const Ref<GameManager> game = GameManager::Existing();
    // A second pause must not forget the radio that the first one silenced.
    if (!game || !game->bgm3D || !game->bgm3D->IsPlaying()) return;
    // Set only if the radio was playing, so that ResumeBGM does not start one that was already
    // silent.
    game->isRadioPlayingBefore = true;
    game->bgm3D->Pause();
}

void AudioManager::ResumeBGM() {
    if (music->Current()) music->Current()->Unpause();
    const Ref<GameManager> game = GameManager::Existing();
    // The exchange clears the flag as it reads it, so a second resume without a new pause leaves
    // the radio alone.
    if (game && std::exchange(game->isRadioPlayingBefore, false) && game->bgm3D) game->bgm3D->Unpause();
}

void AudioManager::PlayAudio(std::string_view id) {
    if (_sfxDict.contains(id))
        PlaySFX(id);
    else
        PlayBGM(id);
}

void AudioManager::PlayAudio(Ref<Sound> clip, SoundTypeEnum type, bool isRandomizeVol, std::optional<Vec2> volumeRange,
                             std::optional<Vec2> pitchRange) {
    const AudioData data(clip, isRandomizeVol, volumeRange, pitchRange);
    if (type == SoundTypeEnum::SFX)
        PlaySFX(data);
    else
        PlayBGM(data);
}

std::shared_ptr<AudioData> AudioManager::GetSFXAudioData(std::string_view id) const {
    auto data = Find(_sfxDict, id);
    if (!data) Log::Warning("Can't find SFX AudioData with name {}", id);
    return data;
}

std::shared_ptr<AudioData> AudioManager::GetBGMAudioData(std::string_view id) const {
    auto data = Find(_bgmDict, id);
    if (!data) Log::Warning("Can't find BGM AudioData with name {}", id);
    return data;
}

const std::vector<Ref<AudioSource>>& AudioManager::AudioSourceBGMs() const {
    return music->Sources();
}

void AudioManager::SetSFXVol(float volume) {
    _SFXVol = volume;
    MuteUnMuteSound(AudioVolumeType::SFX);
}

void AudioManager::SetBGMVol(float volume) {
    _BGMVol = volume;
    MuteUnMuteSound(AudioVolumeType::BGM);
}

void AudioManager::SetIsMasterOn(bool on) {
    _isMasterOn = on;
    MuteUnMuteSound(AudioVolumeType::Master);
}

// Changes the mixer and stores nothing, so the next MuteUnMuteSound of the same type puts the
// stored volume back.
void AudioManager::SetVolume(AudioVolumeType type, float volume) {
    const VolumeParameter parameter = ParameterOf(type);
    // Maps 0..1 in a straight line onto -range..0 decibels. For music, 1 gives 0 dB, 0.5 gives 0.5
    // * 70 - 70 = -35 dB, and 0 gives -70 dB. The clamp keeps a volume above 1 from raising the
    // level past 0 dB.
    if (_audioMixer) _audioMixer->Set(parameter.name, Clamp01(volume) * parameter.range - parameter.range);
}

void AudioManager::MuteUnMuteSound(AudioVolumeType type) {
    switch (type) {
        // The master has a switch and no stored level, so it is sent as full volume or silence.
        case AudioVolumeType::Master: return SetVolume(type, _isMasterOn ? 1 : 0);
        case AudioVolumeType::SFX: return SetVolume(type, _SFXVol);
        case AudioVolumeType::BGM: return SetVolume(type, _BGMVol);
    }
}

void PlaySFX(std::string_view id) {
    // Without a manager the call does nothing, so callers need no test of their own.
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySFX(id);
}

}  // namespace pundo
