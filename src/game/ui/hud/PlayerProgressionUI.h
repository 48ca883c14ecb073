#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class OpenClosePopUp;
class Text;

// Celebrates a new level or rank for a moment. A request that comes while one is showing is dropped.
class PlayerProgressionUI : public Component {
public:
    enum class ShowStatus { LevelUp, RankUp, NONE };

    static void Describe(Type<PlayerProgressionUI>& type);

    void ShowLevelUp(int level, int goldTicketReward);
    void ShowRankUp(int rank);

private:
    Routine Present(ShowStatus status, Ref<OpenClosePopUp> panel, bool withReward);

    float dipslayDuration = 3;  // seconds
    Ref<Text> levelDisplayText;
    Ref<Text> rankDisplayText;
    Ref<Text> rewardDisplayText;
    Ref<OpenClosePopUp> levelUpAnim;
    Ref<OpenClosePopUp> rankUpAnim;
    Ref<OpenClosePopUp> rewardAnim;
    ShowStatus _showStatus = ShowStatus::NONE;
};

}  // namespace pundo
