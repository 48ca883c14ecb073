#pragma once

#include <vector>

#include "game/framework/pools/PooledComponent.h"
#include "game/rewards/RewardData.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class ScrollView;
class UIClaimRewardPrefab;

// Presents rewards that have been granted already, over whatever else is open, and holds the game until they are
// acknowledged. It is never the screen manager's current screen.
class ClaimRewardScript : public AnimatedScreen {
public:
    static void Describe(Type<ClaimRewardScript>& type);
    // Presents them on the scene's screen of rewards, over any other screen.
    static void Show(const std::vector<RewardData>& rewardData);

    // Ignored while another list is showing.
    void Present(const std::vector<RewardData>& rewardData);
    void Claim();
    void Ads();
    void BackBtnPressed() override {}

    bool IsShowing() const { return isRewardScreenCalled; }

private:
    void SetReward(std::vector<RewardData> rewardData);
    Routine Reveal();

    Ref<AnimationOpenClose> _container;
    Ref<SceneObject> _spawnList;
    Ref<UIClaimRewardPrefab> _itemPrefab;
    Ref<ScrollView> _rect;
    Ref<AnimationOpenClose> _buttonClaim;
    Ref<AnimationOpenClose> _buttonAds;  // optional
    bool _isShowAds = false;

    PooledComponent<UIClaimRewardPrefab> _pooledClaimRewardPrefab;
    RoutineHandle reveal;
    bool isRewardScreenCalled = false;
    bool isPrevInUIPanel = false;
};

}  // namespace pundo
