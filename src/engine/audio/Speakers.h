#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/Voice.h"

namespace pundo {

// The sound device. It synthesises each sound when first asked for it, long ones in the background.
class Speakers {
public:
    // Null when there is no device. What the sound driver says while seeking one is not printed.
    static std::unique_ptr<Speakers> Open();
    // The sound driver's errors since the last call, from any thread, once a device has been sought.
    static std::vector<std::string> TakeDriverErrors();
    // Speakers that play only into Record.
    static std::unique_ptr<Speakers> OpenLoopback();
    ~Speakers();

    // Makes the device play just these, with their final volumes and their places as seen from the listener.
    void Play(std::span<const Voice> voices);
    // The next stretch of a loopback's output, as left and right.
    std::vector<Vec2> Record(float seconds);

private:
    struct Device;
    explicit Speakers(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device;
};

}  // namespace pundo
