#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class AudioData;
class AudioSource;

// Fades music in, out and across between a few sources. The AudioManager drives it.
class MusicPlayer : public Component {
public:
    static void Describe(Type<MusicPlayer>& type);

    void Play(const AudioData& music, float fadeSeconds, bool fromBeginning, float delay);
    void Stop(float fadeSeconds);
    // Empty when no music has been started.
    Ref<AudioSource> Current() const;
    const std::vector<Ref<AudioSource>>& Sources() const { return _audioSourceBGMs; }

private:
    int FindFreeSource();
    void FadeIn(int index, float volume, float seconds, float delay);
    void FadeOut(int index, float seconds);
    Tween Fade(int index, float to, float seconds);
    void CancelFades();

    std::vector<Ref<AudioSource>> _audioSourceBGMs;
    std::vector<Tween> _bgmTweenIDs;  // the fade of each source
    int _bgmPlayingSourceIndex = -1;  // index of the source playing, -1 for none
    bool stopping = false;            // the current source is fading out
};

}  // namespace pundo
