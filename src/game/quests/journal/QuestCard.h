#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class Image;
class LanguageText;
class Slider;
class Text;
struct BusinessTierChallengeContainer;
struct QuestData;
struct QuestNPC;

// Started, next to do, claimed, and not shown.
enum class QuestCardStatus { Active, Upcoming, Inactive, Invisible };

// One row of a quest list: a step of a chain, or a challenge on the way to a rank. What it is given must outlive it.
class QuestCard : public Component {
public:
    static constexpr int kNoNumber = -1;  // a card without a step number

    static void Describe(Type<QuestCard>& type);

    // Gives the cards of one chain the statuses that the player's progress calls for.
    static void UpdateStatuses(const std::vector<Ref<QuestCard>>& chain);

    void AssignCard(const QuestNPC& step, const QuestData& data, int number);
    // A step that is hidden from the log stays invisible.
    void UpdateStatus(QuestCardStatus newStatus);
    void UpdateProgress();
    bool HideOnQuestLog() const;
    const QuestNPC& Step() const;

    // The challenge leads from that rank to the next.
    void AssignCard(int rank, const BusinessTierChallengeContainer& challenge, int number);
    void UpdateStatusRank();
    void UpdateProgressRank();

    std::string questID;
    QuestCardStatus CurrentStatus = QuestCardStatus::Invisible;
    bool firstQuestLine = false;  // set by the list's owner

private:
    QuestCardStatus StatusWithin(const std::vector<Ref<QuestCard>>& chain) const;
    bool IsRankPassed() const;
    void ShowNumber(int number);
    void ShowFinished(bool finished);
    void ShowProgress(std::string text, float fraction);
    void HideProgress();

    Ref<LanguageText> questDescription;
    std::vector<Ref<Image>> objectiveImages;
    Ref<Slider> questProgressBar;
    Ref<LanguageText> questProgress;
    Ref<Text> questNum;
    Ref<SceneObject> questNumInactivePanel;
    Ref<SceneObject> inactivePanel;

    const QuestNPC* questNPC = nullptr;
    const QuestData* questData = nullptr;
    const BusinessTierChallengeContainer* laundryChallenge = nullptr;
    int laundryRank = 0;  // a business rank
};

}  // namespace pundo
