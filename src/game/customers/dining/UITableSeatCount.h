#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class AnimationOpenClose;
class Text;
class UiGroup;

// Shows how many places a table has.
class UITableSeatCount : public Component {
public:
    static void Describe(Type<UITableSeatCount>& type);

    // While it is shown, only UpdateSeatCount changes the number.
    void ShowUI(int seatcount, bool instant);
    void HideUI(bool instant);
    void UpdateSeatCount(int seatcount);

private:
    void SetAlphaAtOnce(float alpha);

    Ref<Text> seatCount;
    Ref<AnimationOpenClose> anim;
    Ref<UiGroup> canvasGroup;
    bool _isUIShown = true;
};

}  // namespace pundo
