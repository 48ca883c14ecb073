#include "engine/audio/Speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Score.h"
#include "engine/audio/Sound.h"
#include "engine/audio/Synthesiser.h"

namespace pundo {
namespace {

constexpr float kLongestImmediateSound = 0.6f;  // seconds; longer ones are made in the background
constexpr float kToleratedLateness = 0.25f;     // seconds by which a sound may start late rather than lose its start
constexpr std::size_t kMostChannels = 96;

using Pcm = std::vector<ALshort>;

Pcm SynthesisePcm(const Score& score) {
    const std::vector<float> samples = Synthesise(score);
    Pcm pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(),
                           [](float sample) { return static_cast<ALshort>(Clamp(sample, -1, 1) * 32767); });
    return pcm;
}

// OpenAL may reach the sound card through ALSA, which prints its errors to the console unless it is given a handler.
// While a device is sought its errors are only the failures of each way tried, and the game says in one line that
// there is no sound; after that they are kept for the log, which the main thread writes.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

constexpr std::size_t kMostKeptDriverErrors = 64;
std::mutex driverErrorsMutex;
std::vector<std::string> driverErrors;

void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

void KeepAlsaError(const char*, int, const char* function, int error, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string message = fmt::format("{}: {}", function ? function : "sound driver", text);
    if (error) message += fmt::format(" ({})", std::strerror(error < 0 ? -error : error));
    const std::lock_guard lock(driverErrorsMutex);
    if (driverErrors.size() < kMostKeptDriverErrors) driverErrors.push_back(std::move(message));
}

// Loads ALSA, if the machine has it, so that the handler is in place before OpenAL loads the same library.
void HandleAlsaErrors(AlsaErrorHandler handler) {
    using SetHandler = int (*)(AlsaErrorHandler);
    static const auto setHandler = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
        return alsa ? reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
    }();
    if (setHandler) setHandler(handler);
}

// OpenAL's own log goes only to the console, where without a sound card it would repeat the game's warning. Its level
// is read once, on the library's first use. Whoever sets it themselves keeps theirs.
void QuietOpenAl() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

}  // namespace

struct Speakers::Device {
    struct Buffer {
        ALuint name = 0;
        std::future<Pcm> pending;
    };

    struct Channel {
        ALuint source = 0;
        bool paused = false;
    };

    static std::unique_ptr<Speakers> Connect(ALCdevice* output, const ALCint* attributes) {
        if (!output) return nullptr;
        auto device = std::make_unique<Device>();
        device->output = output;
        device->context = alcCreateContext(output, attributes);
        if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
        alDistanceModel(AL_NONE);
        return std::unique_ptr<Speakers>(new Speakers(std::move(device)));
    }

    ~Device() {
        if (context) {
            for (auto& [id, channel] : channels) alDeleteSources(1, &channel.source);
            for (auto& [path, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        alcCloseDevice(output);
    }

    // 0 while the sound is still being made.
    ALuint BufferOf(const Sound& sound) {
        const auto [place, isNew] = buffers.try_emplace(sound.Path());
        Buffer& buffer = place->second;
        if (isNew) {
            const auto when = sound.Length() > kLongestImmediateSound ? std::launch::async : std::launch::deferred;
            buffer.pending = std::async(when, SynthesisePcm, sound.Compose());
        }
        if (buffer.pending.valid() && buffer.pending.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
            const Pcm pcm = buffer.pending.get();
            alGenBuffers(1, &buffer.name);
            alBufferData(buffer.name, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)),
                         kSampleRate);
        }
        return buffer.name;
    }

    void Start(const Voice& voice) {
        if (voice.paused || voice.volume <= 0 || channels.size() >= kMostChannels) return;
        const ALuint buffer = BufferOf(*voice.sound);
        if (buffer == 0) {
            waiting.try_emplace(voice.id, voice.time);
            return;
        }
        // A sound that had to wait for its samples starts where it was due, unless it is by now too late for that.
        float offset = voice.time;
        if (const auto due = waiting.find(voice.id); due != waiting.end()) {
            if (voice.time >= due->second && voice.time - due->second <= kToleratedLateness) offset = due->second;
            waiting.erase(due);
        }

        Channel& channel = channels[voice.id];
        alGenSources(1, &channel.source);
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
        if (offset > 0) alSourcef(channel.source, AL_SEC_OFFSET, offset);
        Adjust(channel, voice);
        alSourcePlay(channel.source);
    }

    static void Adjust(Channel& channel, const Voice& voice) {
        alSourcef(channel.source, AL_GAIN, Clamp01(voice.volume));
        alSourcef(channel.source, AL_PITCH, std::max(voice.pitch, 0.01f));
        alSourcei(channel.source, AL_LOOPING, voice.loop);
        // The device's z axis points backwards.
        alSource3f(channel.source, AL_POSITION, voice.position.x, voice.position.y, -voice.position.z);
        if (channel.paused == voice.paused) return;
        channel.paused = voice.paused;

        ALint state = 0;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        if (voice.paused) alSourcePause(channel.source);
        if (!voice.paused && state == AL_PAUSED) alSourcePlay(channel.source);
    }

    void DropEnded(std::span<const Voice> voices) {
        std::erase_if(channels, [&](const auto& entry) {
            const bool ended = std::ranges::find(voices, entry.first, &Voice::id) == voices.end();
            if (ended) alDeleteSources(1, &entry.second.source);
            return ended;
        });
        std::erase_if(waiting, [&](const auto& entry) {
            return std::ranges::find(voices, entry.first, &Voice::id) == voices.end();
        });
    }

    ALCdevice* output = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::string, Buffer> buffers;      // by resource path
    std::map<std::uint64_t, Channel> channels;  // by voice id
    std::map<std::uint64_t, float> waiting;     // seconds into the sound at which each voice was due to start
};

Speakers::Speakers(std::unique_ptr<Device> device) : device(std::move(device)) {}

Speakers::~Speakers() = default;

std::unique_ptr<Speakers> Speakers::Open() {
    QuietOpenAl();
    HandleAlsaErrors(DropAlsaError);
    std::unique_ptr<Speakers> speakers = Device::Connect(alcOpenDevice(nullptr), nullptr);
    HandleAlsaErrors(KeepAlsaError);
    return speakers;
}

std::vector<std::string> Speakers::TakeDriverErrors() {
    const std::lock_guard lock(driverErrorsMutex);
    return std::exchange(driverErrors, {});
}

std::unique_ptr<Speakers> Speakers::OpenLoopback() {
    QuietOpenAl();
    constexpr ALCint kFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    return Device::Connect(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

void Speakers::Play(std::span<const Voice> voices) {
    device->DropEnded(voices);
    for (const Voice& voice : voices) {
        const auto channel = device->channels.find(voice.id);
        if (channel == device->channels.end())
            device->Start(voice);
        else
            Device::Adjust(channel->second, voice);
    }
}

std::vector<Vec2> Speakers::Record(float seconds) {
    std::vector<Vec2> frames(static_cast<std::size_t>(seconds * kSampleRate));
    alcRenderSamplesSOFT(device->output, frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
}

}  // namespace pundo
