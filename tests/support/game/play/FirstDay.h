#pragma once

#include "support/game/play/Stallkeeper.h"

namespace pundo {

// Plays the first day's tutorial from a new game, as its texts tell the player to.
class FirstDay {
public:
    static constexpr int kSteps = 22;

    explicit FirstDay(Stallkeeper& player) : player(player), driver(player.driver) {}

    // Goes on from the first unclaimed step, and returns with that one claimed.
    void PlayThrough(int lastStep = kSteps);
    // By the pause panel. It returns when the player can move again.
    void Skip();

    // Told each step's number before it is played.
    std::function<void(int)> onStep = [](int) {};

private:
    void Play(int step);
    void OrderStock();
    void SetPrice();
    void ServeUntilClosing();

    Stallkeeper& player;
    Driver& driver;
    Ref<CustomerPundo> firstDiner;
};

}  // namespace pundo
