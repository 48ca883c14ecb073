#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Slider;
class Text;

// The HUD counter that the gym and the matching cards count in: a score, a count of moves and a bar.
class ScoreCounterMiniGame : public Component {
public:
    static void Describe(Type<ScoreCounterMiniGame>& type);

    void Init();
    void Set(int value);  // the score and the moves
    void Set(float value);
    void Add(float value);  // never below 0
    void AddMove(int value);
    void SetMaxScore(int value);
    float GetCurrent() const { return current; }
    int CurrentMove() const { return currentMove; }
    float SliderValue() const;
    float SliderMaxValue() const;
    void SetActive(bool shown);

private:
    void Refresh();

    Ref<Text> currentText;
    Ref<Text> currentMoveText;
    Ref<Slider> currentSlider;
    float current = 0;    // points
    int currentMove = 0;  // moves
};

}  // namespace pundo
