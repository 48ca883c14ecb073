/*
 * Plays one piece of music at a time over a list of sources, crossfading by raising a free source
 * while the current one sinks. Play picks the free source, settles what becomes of the current one
 * and then hands over the index; Stop only fades or stops the current one. Both work through Fade,
 * which keeps one tween per source so that CancelFades can end them before new ones start.
 */
#include "game/framework/audio/MusicPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "game/framework/audio/AudioData.h"

namespace pundo {

void MusicPlayer::Describe(Type<MusicPlayer>& type) {
    type.Field("_audioSourceBGMs", &MusicPlayer::_audioSourceBGMs).Required();
}

void MusicPlayer::Play(const AudioData& music, float fadeSeconds, bool fromBeginning, float delay) {
    const Ref<Sound> clip = music.GetSoundClip();
    if (!clip || _audioSourceBGMs.empty()) return;

    const int free = FindFreeSource();
    // FindFreeSource may just have stopped the current source for being the quietest. Its index is
    // dropped here, so that the code below doesn't treat a silent source as music to fade out.
    if (Current() && !Current()->IsPlaying()) _bgmPlayingSourceIndex = -1;
    const Ref<AudioSource> current = Current();

    if (current && current->Clip() == clip) {
        // The same music, audible and not on its way out, simply carries on, and the new fade and
        // volume are ignored.
        if (current->volume > 0 && !stopping) return;
        // Music that is wanted again while it fades out turns round instead of ending.
        if (stopping) _bgmTweenIDs.at(_bgmPlayingSourceIndex).Cancel();
        CancelFades();
        if (current->volume <= 0) current->Play();
        return FadeIn(_bgmPlayingSourceIndex, music.GetVolume(), fadeSeconds, delay);
    }

    // The position is carried over as a share of the length: 30 seconds into a 120 second clip
    // gives 0.25, so a 60 second clip starts at 15.
    const float progress = current && !fromBeginning ? current->PlaybackTime() / current->Clip()->Length() : 0;
    CancelFades();
    if (current) FadeOut(_bgmPlayingSourceIndex, fadeSeconds);

    _bgmPlayingSourceIndex = free;
    AudioSource& incoming = *Current();
    // FadeIn starts from the volume it finds, so this has to be 0 first. Playback begins at once,
    // and a delay holds back only the rise in volume.
    incoming.volume = 0;
    incoming.loop = clip->IsLoop();
    incoming.SetClip(clip);
    incoming.SetPlaybackTime(progress * clip->Length());
    incoming.Play();
    FadeIn(free, music.GetVolume(), fadeSeconds, delay);
}

void MusicPlayer::Stop(float fadeSeconds) {
    if (fadeSeconds <= 0) {
        if (Current()) Current()->Stop();
        return;
    }
    CancelFades();
    if (!Current()) return;
    FadeOut(_bgmPlayingSourceIndex, fadeSeconds);
    stopping = true;
}

Ref<AudioSource> MusicPlayer::Current() const {
    return _bgmPlayingSourceIndex < 0 ? nullptr : _audioSourceBGMs.at(_bgmPlayingSourceIndex);
}

// When all are playing, the quietest has to give way.
int MusicPlayer::FindFreeSource() {
    const auto isFree = [](const Ref<AudioSource>& source) { return !source->IsPlaying(); };
    // Stopping one source ensures that the search below finds something. The list must not be
    // empty here, as min needs an element; Play checks that beforehand.
    if (std::ranges::none_of(_audioSourceBGMs, isFree)) {
        CancelFades();
        std::ranges::min(_audioSourceBGMs, {}, [](const Ref<AudioSource>& source) { return source->volume; })->Stop();
    }
    return static_cast<int>(std::ranges::find_if(_audioSourceBGMs, isFree) - _audioSourceBGMs.begin());
}

void MusicPlayer::FadeIn(int index, float volume, float seconds, float delay) {
    stopping = false;
    Fade(index, volume, seconds).After(delay);
}

void MusicPlayer::FadeOut(int index, float seconds) {
    // The callback holds the source itself, not the index, so it still clears the right clip after
    // _bgmPlayingSourceIndex has moved on.
    Fade(index, 0, seconds).OnComplete({this, [source = _audioSourceBGMs.at(index)] { source->SetClip(nullptr); }});
}

Tween MusicPlayer::Fade(int index, float to, float seconds) {
    const Ref<AudioSource> source = _audioSourceBGMs.at(index);
    const auto setVolume = [source](float volume) { source->volume = volume; };
    // The list is empty until the first fade; without the resize, at(index) would throw.
    _bgmTweenIDs.resize(_audioSourceBGMs.size());
    return _bgmTweenIDs.at(index) = Tween::Value(Object(), source->volume, to, seconds, {this, setVolume}).RealTime();
}

void MusicPlayer::CancelFades() {
    for (const Tween& fade : _bgmTweenIDs) fade.Cancel(true);
}

}  // namespace pundo
