#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class Image;
class PromoCarouselScript;

// One announcement of the carousel.
struct PromoCarouselItemContainer {
    static void Describe(Type<PromoCarouselItemContainer>& type);

    Ref<SceneObject> panel;
};

// The button that picks one announcement, with a bar that fills while it shows.
class PromoCarouselSelectorBtn : public Component {
public:
    static void Describe(Type<PromoCarouselSelectorBtn>& type);

    void OnClickBtn();
    void SetVisual(bool on);
    void SetTimerBar(float fill);

private:
    int idx = 0;  // index of the promotion it selects
    Ref<SceneObject> activeOn;
    Ref<SceneObject> activeOff;
    Ref<Image> timerBar;
    Ref<PromoCarouselScript> carouselScript;
};

// Shows announcements in turn, in real time. Only those that have a selector button take part.
class PromoCarouselScript : public Component {
public:
    static void Describe(Type<PromoCarouselScript>& type);

    void SelectBtn(int index);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void SetDisplay();

    std::vector<PromoCarouselItemContainer> itemsList;
    std::vector<Ref<PromoCarouselSelectorBtn>> selectorBtnList;
    float showingDur = 6;  // real seconds

    std::vector<Ref<SceneObject>> currShowingList;
    int currShowingIdx = 0;  // index of the promotion shown
    float showingTimer = 0;  // real seconds since the item came
};

}  // namespace pundo
