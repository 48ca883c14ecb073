/*
 * Keeps the touches of a frame and takes each through its stages. BeginFrame drops those lifted in
 * the frame before and settles the rest; Press, Move and Lift then apply the new reports. A lifted
 * touch stays listed until the next BeginFrame, so one id can stand there twice, and lookups
 * therefore ask for the touch still down.
 */
#include "engine/input/Pointers.h"

#include <algorithm>

namespace pundo {

void Pointers::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches) {
        touch.stage = TouchStage::Stationary;
        touch.delta = {};
    }
}

bool Pointers::IsSettling(int id) const {
    return std::ranges::any_of(touches, [id](const Touch& touch) {
        return touch.id == id && (touch.stage == TouchStage::Began || !touch.IsDown());
    });
}

void Pointers::Press(int id, Vec2 position) {
    if (!IsDown(id)) touches.push_back({.id = id, .stage = TouchStage::Began, .position = position});
}

void Pointers::Move(int id, Vec2 position) {
    Touch* touch = FindDown(id);
    if (!touch || touch->position == position) return;
    // Moves within a frame add up: from x 10 to 12 to 15 gives a delta of 5.
    touch->delta += position - touch->position;
    touch->position = position;
    // A touch that landed this frame stays Began though it moves, or its landing would go unseen.
    if (touch->stage == TouchStage::Stationary) touch->stage = TouchStage::Moved;
}

void Pointers::Lift(int id, TouchStage stage) {
    if (Touch* touch = FindDown(id)) touch->stage = stage;
}

bool Pointers::IsDown(int id) const {
    return std::ranges::any_of(touches, [id](const Touch& touch) { return touch.id == id && touch.IsDown(); });
}

// The pointer leads into the vector, so use it before the next Press or BeginFrame.
Touch* Pointers::FindDown(int id) {
    const auto found =
        std::ranges::find_if(touches, [id](const Touch& touch) { return touch.id == id && touch.IsDown(); });
    return found == touches.end() ? nullptr : &*found;
}

}  // namespace pundo
