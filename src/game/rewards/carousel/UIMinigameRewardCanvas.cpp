/*
 * Shows a list of reward pictures by moving icons from a hidden pool into a carousel row. Opening
 * goes through SetRewardList, which fills the row only when the list differs from the remembered
 * one, lays it out and then runs the callback that starts the opening animation. Closing does its
 * clean-up when the closing animation is done, and until then isUIShowed stays true and a new
 * opening is ignored. An icon's isSetted flag is what marks it as taken, for the pool search and
 * for the count.
 */
#include "game/rewards/carousel/UIMinigameRewardCanvas.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "game/items/definitions/BuildItem.h"
#include "game/rewards/carousel/UICarouselScroll.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void RewardIconPrefab::Describe(Type<RewardIconPrefab>& type) {
    type.Field("itemIcon", &RewardIconPrefab::itemIcon).Required();
}

void RewardIconPrefab::SetEntry(Sprite picture) {
    itemIcon->SetSprite(std::move(picture));
    isSetted = true;
}

// Only frees the icon for reuse; the old picture stays on it until the next SetEntry, so hiding it
// is left to DeactivatePool.
void RewardIconPrefab::ResetEntry() {
    isSetted = false;
}

void UIMinigameRewardCanvas::Describe(Type<UIMinigameRewardCanvas>& type) {
    using Self = UIMinigameRewardCanvas;
    type.Base<LookAtCamScript>();
    type.Field("rewardListRoot", &Self::rewardListRoot).Required();
    type.Field("poolList", &Self::poolList).Required();
    type.Field("anim", &Self::anim).Required();
    type.Field("iconTemplate", &Self::iconTemplate).Required();
    type.Field("carouselScroll", &Self::carouselScroll).Required();
    type.Operation("AnimClose", &Self::AnimClose);
}

void UIMinigameRewardCanvas::OnFirstFrame() {
    LookAtCamScript::OnFirstFrame();
    Initialize();
    AnimClose();
}

void UIMinigameRewardCanvas::Initialize() {
    ClearIcons(kPoolSize);
    _rewardListChace.clear();
}

void UIMinigameRewardCanvas::ClearIcons(int poolSize) {
    // The first size given wins, so later calls clear the icons without changing how many FillPool
    // will make.
    if (poolWanted == 0) poolWanted = poolSize;
    ResetAllEntry();
    hasList = false;
    isUIShowed = false;
}

int UIMinigameRewardCanvas::PlacedCount() const {
    return std::ranges::count_if(_rewardIconPool, [](const Ref<RewardIconPrefab>& icon) { return icon->isSetted; });
}

void UIMinigameRewardCanvas::ResetAllEntry() {
    // Icons are marked only after they have moved under rewardListRoot, so with an empty root
    // there are no marks to take off.
    if (rewardListRoot->ChildCount() > 0) {
        for (const Ref<RewardIconPrefab>& icon : _rewardIconPool) icon->ResetEntry();
    }
    DeactivatePool();
}

void UIMinigameRewardCanvas::DeactivatePool() {
    for (const Ref<RewardIconPrefab>& icon : _rewardIconPool) {
        icon->Object()->SetActive(false);
        icon->Object()->SetParent(poolList, false);
        icon->Get<Rect>()->SetOffset({0, 0});
    }
}

// Most canvases wait long for their first list, some for ever, so the icons are made for it.
void UIMinigameRewardCanvas::FillPool() {
    if (!_rewardIconPool.Empty()) return;
    _rewardIconPool.Show(poolWanted, iconTemplate, poolList, [](int, RewardIconPrefab& icon) {
        icon.ResetEntry();
        icon.Object()->SetActive(false);
    });
}

// Returns the first free icon without reserving it: until SetEntry marks it, another call returns
// the same one. Null means that the whole pool is in use.
Ref<RewardIconPrefab> UIMinigameRewardCanvas::GetRewardIcon() {
    FillPool();
    for (const Ref<RewardIconPrefab>& icon : _rewardIconPool) {
        if (!icon->isSetted) return icon;
    }
    return {};
}

void UIMinigameRewardCanvas::Place(const Sprite& picture) {
    const Ref<RewardIconPrefab> icon = GetRewardIcon();
    if (!icon) return;  // more than the pool holds are left out
    icon->Object()->SetActive(true);
    icon->Object()->SetParent(rewardListRoot, false);
    icon->Get<Rect>()->SetOffset({0, 0});
    icon->SetEntry(picture);
}

void UIMinigameRewardCanvas::SetRewardList(const std::vector<Sprite>& rewards, const std::function<void()>& whenSet) {
    // An unchanged list keeps its icons. hasList tells a remembered empty list from none at all,
    // which comparing the vectors could not do.
    if (!hasList || rewards != _rewardListChace) {
        ResetAllEntry();
        _rewardListChace = rewards;
        hasList = true;
        // Seven would leave a gap as the row wraps round, so they go twice.
        const int rounds = Count(rewards) == 7 ? 2 : 1;
        for (int round = 0; round < rounds; ++round) {
            for (const Sprite& picture : rewards) Place(picture);
        }
    }
    // Runs for an unchanged list too, since the last showing may have left the children in wrapped
    // positions.
    if (const auto content = rewardListRoot->Get<UIScrollContent>()) content->Initialize();
    carouselScroll->autoScroll = false;
    if (whenSet) whenSet();
}

void UIMinigameRewardCanvas::AnimOpen(const std::vector<Sprite>& rewards, bool clearChacheOnClose) {
    if (isUIShowed) return;
    _clearChacheOnClose = clearChacheOnClose;
    // The callback runs before SetRewardList returns, once the icons are placed and laid out, so
    // the animation opens on a finished row.
    SetRewardList(rewards, [this] {
        anim->AnimationOpen();
        isUIShowed = true;
    });
    // SetRewardList has just switched auto-scroll off, so it can be switched on only after that
    // call. Six rewards stand still, shifted by 40 units; seven become 14 icons and scroll.
    if (Count(rewards) < 7) {
        carouselScroll->AdjustContent(40, 0);
    } else {
        carouselScroll->autoScroll = true;
    }
}

void UIMinigameRewardCanvas::AnimClose() {
    carouselScroll->autoScroll = false;
    // The offset and the icons are left alone until the animation is done, as resetting them
    // earlier would change the row while it is still in view.
    anim->AnimationClose({.OnDoneAnimating = {this, [this] {
                                                  isUIShowed = false;
                                                  carouselScroll->ResetCarousel();
                                                  if (!_clearChacheOnClose) return;
                                                  ResetAllEntry();
                                                  _rewardListChace.clear();
                                                  hasList = false;
                                              }}});
}

void UIMinigameRewardInfo::Describe(Type<UIMinigameRewardInfo>& type) {
    type.Base<UIMinigameRewardCanvas>();
    // AnimClose is not virtual, so this type registers its own version under the same name.
    type.Operation("AnimClose", &UIMinigameRewardInfo::AnimClose);
}

void UIMinigameRewardInfo::Initialize() {
    ClearIcons(kPoolSize);
    _rewardCount.clear();
}

void UIMinigameRewardInfo::SetRewardList(const std::vector<Ref<BuildItem>>& rewards,
                                         const std::function<void()>& whenSet) {
    if (!hasList || rewards != _rewardCount) {
        ResetAllEntry();
        _rewardCount = rewards;
        hasList = true;
        for (const Ref<BuildItem>& item : rewards) {
            const Ref<RewardIconPrefab> icon = GetRewardIcon();
            // A null item costs no icon: the one just fetched is still unmarked and goes to the
            // next item. Once the pool is used up, the remaining items are left out.
            if (!icon || !item) continue;
            icon->Object()->SetActive(true);
            icon->Object()->SetParent(rewardListRoot, false);
            icon->Get<Rect>()->SetOffset({0, 0});
            icon->SetEntry(item->ItemSprite());
        }
    }
    if (const auto content = rewardListRoot->Get<UIScrollContent>()) content->Initialize();
    carouselScroll->autoScroll = false;
    if (whenSet) whenSet();
}

void UIMinigameRewardInfo::AnimOpen(const std::vector<Ref<BuildItem>>& rewards) {
    if (isUIShowed) return;
    SetRewardList(rewards, [this] {
        anim->AnimationOpen();
        isUIShowed = true;
    });
    // Starts at seven items, as in the base class, and comes after SetRewardList because that
    // switches auto-scroll off.
    if (Count(rewards) > 6) carouselScroll->autoScroll = true;
}

// The remembered items and their icons stay, so opening again with the same list only lays the row
// out anew.
void UIMinigameRewardInfo::AnimClose() {
    carouselScroll->autoScroll = false;
    anim->AnimationClose({.OnDoneAnimating = {this, [this] {
                                                  isUIShowed = false;
                                                  carouselScroll->ResetCarousel();
                                              }}});
}

}  // namespace pundo
