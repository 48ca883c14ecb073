#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/rewards/RewardData.h"
#include "game/rewards/lootbox/CaseItemBase.h"

namespace pundo {

class CaseConfig;
class CaseController;
class Grid;
class Rect;

// The strip of reward cards that slides under a fixed cursor and stops on the reward that was picked. Fillers stand
// before and after the real rewards, so that the strip is never seen to end.
class CaseOpeningVisualController : public Component {
public:
    static void Describe(Type<CaseOpeningVisualController>& type);

    void Init(Ref<CaseConfig> config, Ref<CaseController> controller);
    void PopulateTheCaseWithNewItems();
    // The case's fillers in a row, the strip left where it is.
    void PlaceFillerItemsStatic();
    void ClearStrip();
    void PlayCaseOpening(int selectedIndex);
    void PlayCaseOpening(int selectedIndex, float duration);

    // Where the strip stands when the reward at that shuffled place is under the cursor.
    float CalculateLandingPointForSelectedItem(int shuffledPosition) const;
    // The strip's positions that leave the cursor on that card, maxLandingPadding from its edges.
    Vec2 GetRangeWithinItem(float landingPoint) const;
    void UpdateGridSettings();

    int ShuffledPosition(int itemIndex) const { return _itemDictionary.at(itemIndex); }
    int CardCount() const { return _strip.Count(); }
    const RewardData* CardReward(int card) const;
    int FillersBefore() const { return _startingFillerCount + _itemCountToFillPrecursorSection; }

    Event<> OnAnimationStart;
    Event<> OnAnimationComplete;

private:
    void Place(int count, const std::function<const RewardData&(int)>& rewardAt);

    Ref<Rect> outerStrip;            // the window
    Ref<Rect> innerStrip;            // what moves, with a grid
    float maxLandingPadding = 1;     // canvas units kept clear at each side of the winning item
    float animationDuration = 1.5f;  // seconds
    int _startingFillerCount = 20;   // rewards before the real ones
    Ref<CaseConfig> _caseConfig;
    Ref<CaseController> _caseController;
    float _itemWidth = 0, _itemWidthWithPadding = 0, _itemPadding = 0, _stripStartingPosition = 0;  // canvas units
    int _itemCountToFillPrecursorSection = 0, _itemCountToFillEndingSection = 0,
        _totalItemCount = 0;  // rewards on the strip
    std::vector<RewardData> _fillerItems, _items;
    std::vector<int> _itemDictionary;  // a reward's place in ItemList: its place among the shuffled real rewards
    Ref<Grid> _gridLayoutGroup;
    Ref<CaseItemBase> itemTemplate;
    std::vector<Sprite> cardRarity;
    std::vector<std::string> textIDRarity;
    PooledComponent<CaseItemBase> _strip;
    std::vector<RewardData> _shown;  // what the cards show, in their order
    RandomStream look{15};           // the order of a strip is a look, and leaves the game's draws alone
};

}  // namespace pundo
