/*
 * Shows one promo panel at a time and moves to the next when its time is up. Panels and selector
 * buttons are paired by index in OnFirstFrame. Both the timer and a button's click go through
 * SelectBtn, which restarts the time and redraws the panels and buttons.
 */
#include "game/save/menu/PromoCarouselScript.h"

#include "engine/ui/Image.h"

namespace pundo {

void PromoCarouselItemContainer::Describe(Type<PromoCarouselItemContainer>& type) {
    type.Field("panel", &PromoCarouselItemContainer::panel).Required();
}

void PromoCarouselSelectorBtn::Describe(Type<PromoCarouselSelectorBtn>& type) {
    type.Field("idx", &PromoCarouselSelectorBtn::idx);
    type.Field("activeOn", &PromoCarouselSelectorBtn::activeOn).Required();
    type.Field("activeOff", &PromoCarouselSelectorBtn::activeOff).Required();
    type.Field("timerBar", &PromoCarouselSelectorBtn::timerBar).Required();
    type.Field("carouselScript", &PromoCarouselSelectorBtn::carouselScript).Required();
    type.Operation("OnClickBtn", &PromoCarouselSelectorBtn::OnClickBtn);
}

void PromoCarouselSelectorBtn::OnClickBtn() {
    carouselScript->SelectBtn(idx);
}

void PromoCarouselSelectorBtn::SetVisual(bool on) {
    activeOn->SetActive(on);
    activeOff->SetActive(!on);
}

void PromoCarouselSelectorBtn::SetTimerBar(float fill) {
    timerBar->SetFill(fill);
}

void PromoCarouselScript::Describe(Type<PromoCarouselScript>& type) {
    type.Field("itemsList", &PromoCarouselScript::itemsList);
    type.Field("selectorBtnList", &PromoCarouselScript::selectorBtnList);
    type.Field("showingDur", &PromoCarouselScript::showingDur);
}

void PromoCarouselScript::OnFirstFrame() {
    // Only complete pairs take part: four panels with three buttons show three, and the fourth
    // stays hidden. A single pair gets no visible button.
    const int count = std::min(Count(itemsList), Count(selectorBtnList));
    for (int index = 0; index < Count(selectorBtnList); ++index) {
        selectorBtnList[index]->SetActive(count > 1 && index < count);
    }
    for (const PromoCarouselItemContainer& item : itemsList) {
        item.panel->SetActive(false);
        if (Count(currShowingList) < count) currShowingList.push_back(item.panel);
    }
    SelectBtn(0);
}

void PromoCarouselScript::OnFrame() {
    // Nothing rotates with fewer than two panels, which also keeps the modulo below from dividing
    // by zero.
    if (Count(currShowingList) < 2) return;
    showingTimer += Time::RealDelta();
    selectorBtnList.at(currShowingIdx)->SetTimerBar(showingTimer / showingDur);
    // Wraps round at the end: with three panels, index 2 leads to (2 + 1) % 3 = 0.
    if (showingTimer >= showingDur) SelectBtn((currShowingIdx + 1) % Count(currShowingList));
}

void PromoCarouselScript::SelectBtn(int index) {
    // Ignores a button whose idx has no panel, and also the first call when the list is empty.
    if (!HasIndex(currShowingList, index)) return;
    currShowingIdx = index;
    showingTimer = 0;
    SetDisplay();
}

void PromoCarouselScript::SetDisplay() {
    for (int index = 0; index < Count(currShowingList); ++index) {
        currShowingList[index]->SetActive(index == currShowingIdx);
        // The panel list is never longer than the button list, so this index exists.
        selectorBtnList.at(index)->SetVisual(index == currShowingIdx);
        selectorBtnList.at(index)->SetTimerBar(0);
    }
}

}  // namespace pundo
