#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/customers/presentation/LookAtCamScript.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class AnimationOpenClose;
class BuildItem;
class Image;
class UICarouselScroll;

// One picture on a reward canvas.
class RewardIconPrefab : public Component {
public:
    static void Describe(Type<RewardIconPrefab>& type);

    void SetEntry(Sprite picture);
    void ResetEntry();

    Ref<Image> itemIcon;
    bool isSetted = false;  // it shows a reward
};

// A small canvas that floats by something and shows the pictures of what it can give, in a row that scrolls round by
// itself once there are seven or more. It keeps turning to the player.
class UIMinigameRewardCanvas : public LookAtCamScript {
public:
    static constexpr int kPoolSize = 45;  // icons

    static void Describe(Type<UIMinigameRewardCanvas>& type);

    // Nothing while it shows. Closing forgets the list when asked, so that the next opening builds it anew.
    void AnimOpen(const std::vector<Sprite>& rewards, bool clearChacheOnClose = false);
    void AnimClose();
    void SetRewardList(const std::vector<Sprite>& rewards, const std::function<void()>& whenSet = {});
    void Initialize();
    void ResetAllEntry();
    Ref<RewardIconPrefab> GetRewardIcon();
    void DeactivatePool();
    bool IsUIShowed() const { return isUIShowed; }
    int PlacedCount() const;
    Ref<UICarouselScroll> Carousel() const { return carouselScroll; }

protected:
    void OnFirstFrame() override;
    // Lets every icon go: nothing is listed or shown. The first call says how many hidden icons the pool holds once
    // the first is wanted.
    void ClearIcons(int poolSize);
    void FillPool();

    Ref<SceneObject> rewardListRoot;
    Ref<SceneObject> poolList;
    Ref<AnimationOpenClose> anim;
    Ref<RewardIconPrefab> iconTemplate;
    Ref<UICarouselScroll> carouselScroll;
    std::vector<Sprite> _rewardListChace;
    bool isUIShowed = false;
    PooledComponent<RewardIconPrefab> _rewardIconPool;
    int poolWanted = 0;  // icons
    bool _clearChacheOnClose = false;
    bool hasList = false;  // the remembered list stands for an opening, even an empty one

private:
    void Place(const Sprite& picture);
};

// The same for build items: their own pictures, a pool of 30, no doubling of seven and no shift.
class UIMinigameRewardInfo : public UIMinigameRewardCanvas {
public:
    static constexpr int kPoolSize = 30;  // icons

    static void Describe(Type<UIMinigameRewardInfo>& type);

    void AnimOpen(const std::vector<Ref<BuildItem>>& rewards);
    void SetRewardList(const std::vector<Ref<BuildItem>>& rewards, const std::function<void()>& whenSet = {});
    void AnimClose();
    void Initialize();

private:
    void OnFirstFrame() override { Initialize(); }

    std::vector<Ref<BuildItem>> _rewardCount;
};

}  // namespace pundo
