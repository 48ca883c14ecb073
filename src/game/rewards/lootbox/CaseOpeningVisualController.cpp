/*
 * Lays out a row of reward cards and slides it until the drawn reward is under the cursor.
 * Populating measures the cards, copies the case's fillers and rewards, shuffles the rewards and
 * notes where each one went; playing looks that place up, turns it into an offset of the strip and
 * tweens to it. So Init comes first, then populating, then playing.
 */
#include "game/rewards/lootbox/CaseOpeningVisualController.h"

#include <cmath>

#include "engine/core/Easing.h"
#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Rect.h"
#include "engine/ui/layout/Grid.h"
#include "game/rewards/lootbox/CaseConfig.h"
#include "game/rewards/lootbox/CaseController.h"

namespace pundo {

void CaseOpeningVisualController::Describe(Type<CaseOpeningVisualController>& type) {
    using Self = CaseOpeningVisualController;
    type.Field("outerStrip", &Self::outerStrip).Required();
    type.Field("innerStrip", &Self::innerStrip).Required();
    type.Field("maxLandingPadding", &Self::maxLandingPadding);
    type.Field("animationDuration", &Self::animationDuration);
    type.Field("_startingFillerCount", &Self::_startingFillerCount);
    type.Field("OnAnimationStart", &Self::OnAnimationStart);
    type.Field("OnAnimationComplete", &Self::OnAnimationComplete);
    type.Field("_gridLayoutGroup", &Self::_gridLayoutGroup);
    type.Field("itemTemplate", &Self::itemTemplate).Required();
    type.Field("cardRarity", &Self::cardRarity);
    type.Field("textIDRarity", &Self::textIDRarity).Names("text");
}

void CaseOpeningVisualController::Init(Ref<CaseConfig> config, Ref<CaseController> controller) {
    _caseConfig = config;
    _caseController = controller;
    if (!_gridLayoutGroup) _gridLayoutGroup = innerStrip->Get<Grid>();
}

// The pointer leads into _shown, so it holds only until the strip is next filled or cleared. Null
// for a card that is not there.
const RewardData* CaseOpeningVisualController::CardReward(int card) const {
    return HasIndex(_shown, card) ? &_shown[card] : nullptr;
}

void CaseOpeningVisualController::UpdateGridSettings() {
    _itemWidth = itemTemplate->Get<Rect>()->Width();
    _itemPadding = _gridLayoutGroup ? _gridLayoutGroup->Gap().x : 0;
    _itemWidthWithPadding = _itemWidth + _itemPadding;
}

void CaseOpeningVisualController::ClearStrip() {
    _shown.clear();
    _strip.ReturnItemMonoAll();
}

void CaseOpeningVisualController::Place(int count, const std::function<const RewardData&(int)>& rewardAt) {
    _shown.clear();
    // Copied before the cards are set up, so what rewardAt refers to need not outlive this call.
    for (int i = 0; i < count; ++i) _shown.push_back(rewardAt(i));
    if (_gridLayoutGroup) {
        _gridLayoutGroup->SetColumns(std::max(count, 1));
        _gridLayoutGroup->SetCellSize({_itemWidth, 0});
    }
    _strip.Show(count, itemTemplate, innerStrip->Object(), [&](int i, CaseItemBase& card) {
        card.Object()->SetActive(true);
        card.Setup(_shown[i].spriteImg(), _shown[i].nameFinal());
    });
}

void CaseOpeningVisualController::PopulateTheCaseWithNewItems() {
    UpdateGridSettings();
    _fillerItems = _caseConfig->fillerItems;
    _startingFillerCount = Count(_fillerItems);
    _items = _caseConfig->ItemList;
    _totalItemCount = Count(_items);

    // The whole cards that fit in half the window, and two to spare. For a window of 1000 and
    // cards of 180 with a gap of 20, 500 / 200 gives 2, so a section is 4 cards.
    const int section = static_cast<int>(std::floor(outerStrip->Width() * 0.5f / _itemWidthWithPadding)) + 2;
    _itemCountToFillPrecursorSection = _itemCountToFillEndingSection = section;
    const int cards = section + _startingFillerCount + section + _totalItemCount;
    innerStrip->SetWidth(_itemWidthWithPadding * static_cast<float>(cards));
    // Puts the card with index section under the cursor. With the 4 above, 20 fillers and 10
    // rewards there are 38 cards and a width of 7600, so the start is 3800 - 90 - 800 = 2910.
    _stripStartingPosition = innerStrip->Width() * 0.5f - _itemWidth * 0.5f - _itemWidthWithPadding * section;
    innerStrip->SetOffset({_stripStartingPosition, innerStrip->Offset().y});

    // Fisher and Yates on a copy of the places, so that each reward keeps its own index.
    std::vector<int> order(_items.size());
    for (int i = 0; i < Count(order); ++i) order[i] = i;
    for (int i = 0; i < Count(order); ++i) std::swap(order[i], order[look.Int(i, Count(order))]);
    _itemDictionary.assign(_items.size(), 0);
    // The inverse of order: if order is {2, 0, 1}, reward 2 stands first and the dictionary
    // becomes {1, 2, 0}.
    for (int place = 0; place < Count(order); ++place) _itemDictionary[order[place]] = place;

    const int before = _startingFillerCount + section;
    std::vector<int> fillers;
    // One draw for each card that is not a real reward, or -1 for a blank card when the case has
    // no fillers.
    for (int i = 0; i < before + section; ++i)
        fillers.push_back(_fillerItems.empty() ? -1 : look.Int(0, Count(_fillerItems)));
    const RewardData none;
    Place(cards, [&](int card) -> const RewardData& {
        if (card >= before && card < before + _totalItemCount) return _items[order[card - before]];
        // Cards after the rewards skip over them: with 24 cards before and 10 rewards, card 34
        // takes draw 24.
        const int filler = fillers[card < before ? card : card - _totalItemCount];
        return filler < 0 ? none : _fillerItems[filler];
    });
}

void CaseOpeningVisualController::PlaceFillerItemsStatic() {
    UpdateGridSettings();
    const std::vector<RewardData>& fillers = _caseConfig->fillerItems;
    Place(Count(fillers), [&](int card) -> const RewardData& { return fillers[card]; });
}

float CaseOpeningVisualController::CalculateLandingPointForSelectedItem(int shuffledPosition) const {
    // The start already has one section behind it, so only the fillers and the shuffled place are
    // left to travel. From 2910 with 20 fillers and place 3, that is 2910 - 200 * 23 = -1690.
    return _stripStartingPosition - _itemWidthWithPadding * static_cast<float>(_startingFillerCount + shuffledPosition);
}

Vec2 CaseOpeningVisualController::GetRangeWithinItem(float landingPoint) const {
    // A width of 180 and a padding of 1 leave 89 each way, so -1690 gives -1779 to -1601. The
    // padding has to stay under half a card.
    const float room = _itemWidth * 0.5f - maxLandingPadding;
    return {landingPoint - room, landingPoint + room};
}

void CaseOpeningVisualController::PlayCaseOpening(int selectedIndex) {
    PlayCaseOpening(selectedIndex, animationDuration);
}

void CaseOpeningVisualController::PlayCaseOpening(int selectedIndex, float duration) {
    // An index that the last populating did not place starts nothing, and neither event is raised.
    if (!HasIndex(_itemDictionary, selectedIndex)) return;
    OnAnimationStart.Raise();
    innerStrip->SetOffset({_stripStartingPosition, 0});
    const Vec2 range = GetRangeWithinItem(CalculateLandingPointForSelectedItem(_itemDictionary[selectedIndex]));
    const float target = look.Real(range.x, range.y);
    Tween::Value(Object(), _stripStartingPosition, target, duration,
                 Callback<float>(this,
                                 [this](float x) {
                                     innerStrip->SetOffset({x, 0});
                                 }))
        .With(Ease::OutQuad)
        .RealTime()
        .OnComplete({this, [this] { OnAnimationComplete.Raise(); }});
}

}  // namespace pundo
