/*
 * Holds a score and a count of moves and redraws the texts and the bar through Refresh after each
 * change to them. Each widget is optional, and the counts are kept without them.
 */
#include "game/minigames/playroom/ScoreCounterMiniGame.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/data/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"

namespace pundo {

void ScoreCounterMiniGame::Describe(Type<ScoreCounterMiniGame>& type) {
    using Self = ScoreCounterMiniGame;
    type.Field("currentText", &Self::currentText);
    type.Field("currentMoveText", &Self::currentMoveText);
    type.Field("currentSlider", &Self::currentSlider);
}

void ScoreCounterMiniGame::Init() {
    current = 0;
    currentMove = 0;
    Refresh();
}

void ScoreCounterMiniGame::Set(int value) {
    current = static_cast<float>(value);
    currentMove = value;
    Refresh();
}

// Leaves the moves alone, unlike the int overload, so the argument's type decides: Set(3) changes
// both counts, Set(3.0f) only the score.
void ScoreCounterMiniGame::Set(float value) {
    current = value;
    Refresh();
}

void ScoreCounterMiniGame::Add(float value) {
    // A penalty larger than the score stops at zero: 2 with -5 added gives 0.
    current = std::max(0.0f, current + value);
    Refresh();
}

void ScoreCounterMiniGame::AddMove(int value) {
    currentMove += value;
    Refresh();
}

// Limits the bar only; the score itself can pass this value.
void ScoreCounterMiniGame::SetMaxScore(int value) {
    if (currentSlider) currentSlider->SetMax(static_cast<float>(value));
}

float ScoreCounterMiniGame::SliderValue() const {
    return currentSlider ? currentSlider->Value() : 0;
}

float ScoreCounterMiniGame::SliderMaxValue() const {
    // A max of 0 can also mean that there is no bar.
    return currentSlider ? currentSlider->Max() : 0;
}

void ScoreCounterMiniGame::SetActive(bool shown) {
    Object()->SetActive(shown);
}

void ScoreCounterMiniGame::Refresh() {
    if (currentText) currentText->SetText(FormatNumber(current));
    if (currentMoveText) currentMoveText->SetText(std::to_string(currentMove));
    if (!currentSlider) return;
    currentSlider->SetValueSilently(current);
    if (currentSlider->Value() <= 0) currentSlider->SetValueSilently(0);
}

}  // namespace pundo
