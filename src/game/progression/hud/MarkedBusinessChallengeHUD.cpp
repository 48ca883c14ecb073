/*
 * Draws one panel from either the next rank's challenges or the day's, and redraws it as they
 * progress. SetDisplay stores the mode, draws once and subscribes SetUi to the events of that mode
 * alone. SetUi then picks the heading and colour and hands the mode's list to FillRows, which
 * spreads it over a fixed set of rows. Each row formats its own challenge.
 */
#include "game/progression/hud/MarkedBusinessChallengeHUD.h"

#include "engine/core/EnumNames.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/progression/daily/DailyChallengeManager.h"
#include "game/progression/rank/BusinessTierSystem.h"

namespace pundo {

// All three are required because SetUi and SetLine use them unchecked.
void MarkedBusinessChallengeHudGrid::Describe(Type<MarkedBusinessChallengeHudGrid>& type) {
    type.Field("objectiveDesc", &MarkedBusinessChallengeHudGrid::objectiveDesc).Required();
    type.Field("objectiveProg", &MarkedBusinessChallengeHudGrid::objectiveProg).Required();
    type.Field("line", &MarkedBusinessChallengeHudGrid::line).Required();
}

void MarkedBusinessChallengeHudGrid::SetUi(const BusinessTierChallengeContainer& challenge) {
    challenge.ShowTask(*objectiveDesc);
    objectiveProg->SetText(challenge.ProgressText(true));
}

void MarkedBusinessChallengeHudGrid::SetUi(const DailyChallengeInProgressClass& challenge) {
    // The text key ends in the objective's name, so renaming an enumerator needs a text under the
    // new name.
    objectiveDesc->SetStringIDText("daily-challenge-" + EnumName(challenge.objective),
                                   {{"{value}", challenge.AmountText(challenge.maxProg)}});
    objectiveProg->SetText(challenge.ProgressText());
}

void MarkedBusinessChallengeHUD::Describe(Type<MarkedBusinessChallengeHUD>& description) {
    using Self = MarkedBusinessChallengeHUD;
    description.Field("title", &Self::title).Required();
    description.Field("rankIcon", &Self::rankIcon).Required();
    description.Field("ribbon", &Self::ribbon).Required();
    description.Field("dailyChallengeTitle", &Self::dailyChallengeTitle).Required();
    description.Field("dailyChallengeTimeRemaining", &Self::dailyChallengeTimeRemaining).Required();
    description.Field("background", &Self::background).Required();
    description.Field("rankChallengeBackground", &Self::rankChallengeBackground);
    description.Field("taskBackground", &Self::taskBackground);
    description.Field("objectsOnChallengesComplete", &Self::objectsOnChallengesComplete);
    description.Field("grids", &Self::grids);
}

void MarkedBusinessChallengeHUD::SetDisplay(Mode mode) {
    type = mode;
    SetUi();
    // Removing first keeps a repeated SetDisplay from subscribing twice, and drops the events of
    // the mode being left. The test reads type, so the mode must be stored before this runs.
    const auto follow = [this](Event<>& event, Mode wanted) {
        event.RemoveOwner(this);
        if (type == wanted) event.Add(this, &MarkedBusinessChallengeHUD::SetUi);
    };
    if (const auto ranks = BusinessTierSystem::Existing()) follow(ranks->OnChallengedProgressed, Mode::Rank);
    if (const auto daily = DailyChallengeManager::Existing()) {
        follow(daily->OnChallengeProgressed, Mode::Daily);
        follow(daily->OnResetTimeProgressed, Mode::Daily);
    }
}

// Challenge needs an IsComplete member and a matching SetUi overload in the row.
template <class Challenge>
void MarkedBusinessChallengeHUD::FillRows(const std::vector<Challenge>& challenges) {
    // Five rows and three challenges show rows 0 to 2, with lines on rows 0 and 1 only, and hide
    // rows 3 and 4. Challenges beyond the last row are not drawn.
    const int shown = std::min(Count(challenges), Count(grids));
    for (int row = 0; row < Count(grids); ++row) {
        grids[row]->SetActive(row < shown);
        grids[row]->SetLine(row + 1 < shown);
        if (row < shown) grids[row]->SetUi(challenges[row]);
    }
    // This tests the whole list, including challenges that found no row. An empty list counts as
    // complete.
    objectsOnChallengesComplete.ActivateDeactivateObjects(std::ranges::all_of(challenges, &Challenge::IsComplete));
}

void MarkedBusinessChallengeHUD::SetUi() {
    const bool isRank = type == Mode::Rank;
    SetAllActive({title->Object(), rankIcon, ribbon}, isRank);
    SetAllActive({dailyChallengeTitle->Object(), dailyChallengeTimeRemaining->Object()}, !isRank);
    background->SetColor(isRank ? rankChallengeBackground : taskBackground);
    if (isRank) {
        const auto ranks = BusinessTierSystem::Instance();
        title->SetStringIDText("marked-store-rank-challenge-title", {{"{value}", ranks->CurrRank()}});
        if (const BusinessTierContainer* next = ranks->GetNextTierProgression()) FillRows(next->challenges);
    } else {
        const auto daily = DailyChallengeManager::Instance();
        dailyChallengeTitle->SetStringID("daily-challenge-title");
        dailyChallengeTimeRemaining->SetStringIDText("daily-challenge-time-left", daily->TimeLeftUntilReset("{value}"));
        FillRows(daily->ActiveChallenges());
    }
}

}  // namespace pundo
