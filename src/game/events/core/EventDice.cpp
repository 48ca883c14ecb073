/*
 * Hands out numbers from one shared stream, so an extra draw by one caller changes what the next
 * caller gets.
 */
#include "game/events/core/EventDice.h"

#include "engine/core/World.h"
#include "engine/scene/Application.h"

namespace pundo {
namespace {

constexpr std::uint64_t kEventStreamSalt = 0x6E756973616E6365u;

struct EventStream {
    // The same seed replays the same sequence; the salt sets it apart from a stream seeded with
    // the bare value.
    RandomStream stream{Application::Options().seed ^ kEventStreamSalt};
};

RandomStream& Stream() {
    return World<EventStream>().stream;
}

}  // namespace

int EventDice::Int(int low, int high) {
    return Stream().Int(low, high);
}

float EventDice::Real(float low, float high) {
    return Stream().Real(low, high);
}

}  // namespace pundo
