/*
 * Once the game has initialized, looks in the saved string list for three numbered marks and
 * switches its object off when none is there.
 */
#include "game/quests/tutorial/ActivatorHandleRewardTutorialDrasp.h"

#include "engine/core/Lists.h"
#include "game/framework/GameManager.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void ActivatorHandleRewardTutorialDrasp::Describe(Type<ActivatorHandleRewardTutorialDrasp>& type) {
    type.Register();
}

void ActivatorHandleRewardTutorialDrasp::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &ActivatorHandleRewardTutorialDrasp::HideUnlessCorrected});
}

void ActivatorHandleRewardTutorialDrasp::HideUnlessCorrected() {
    const std::vector<std::string>& marks = OfflineDataManager::Instance()->genericSavedStringList;
    // Reward 2 looks for "handle-reward-tutorial-kelvo-drasp-2", so a mark must have been saved
    // with exactly this spelling.
    const auto isMarked = [&](int reward) {
        return Contains(marks, fmt::format("handle-reward-tutorial-kelvo-drasp-{}", reward));
    };
    if (!isMarked(1) && !isMarked(2) && !isMarked(3)) SetActive(false);
}

}  // namespace pundo
