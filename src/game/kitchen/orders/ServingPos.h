#pragma once

#include "game/customers/presentation/LookAtCamScript.h"

namespace pundo {

class AnimationOpenClose;
class Text;
class UiGroup;

// The customer's number above a bowl on the serving table.
class CanvasMangkukPundo : public LookAtCamScript {
public:
    static void Describe(Type<CanvasMangkukPundo>& type);

    void ShowCanvas(int number);
    void HideCanvas(bool instant);

    bool IsShown = true;

private:
    Ref<Text> customerNumber;
    Ref<AnimationOpenClose> animator;
    Ref<UiGroup> canvasGroup;
};

// A place for one bowl on the serving table.
class ServingPos : public Component {
public:
    static void Describe(Type<ServingPos>& type);

    Ref<CanvasMangkukPundo> orderCanvas;
};

}  // namespace pundo
