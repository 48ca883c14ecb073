/*
 * Shows a list of challenges through a fixed set of row components, in one of two modes.
 * SetDisplay picks the mode and the events to follow, and SetUi redraws from the manager of the
 * current mode.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/progression/daily/DailyChallengeClass.h"
#include "game/progression/rank/BusinessTierContainer.h"

namespace pundo {

class Image;
class LanguageText;
class Text;

// One objective of the challenge panel.
class MarkedBusinessChallengeHudGrid : public Component {
public:
    static void Describe(Type<MarkedBusinessChallengeHudGrid>& type);

    void SetUi(const BusinessTierChallengeContainer& challenge);
    void SetUi(const DailyChallengeInProgressClass& challenge);
    void SetLine(bool shown) { line->SetActive(shown); }

private:
    Ref<LanguageText> objectiveDesc;
    Ref<Text> objectiveProg;
    Ref<SceneObject> line;
};

// The HUD panel that follows the challenges of the next rank, or those of the day.
class MarkedBusinessChallengeHUD : public Component {
public:
    enum class Mode { Rank, Daily };

    static void Describe(Type<MarkedBusinessChallengeHUD>& description);

    // Call this to change the mode; SetUi alone neither changes it nor subscribes to anything.
    void SetDisplay(Mode mode);
    void SetUi();

private:
    // The body is in the .cpp, so only code there can instantiate it.
    template <class Challenge>
    void FillRows(const std::vector<Challenge>& challenges);

    Ref<LanguageText> title;
    Ref<SceneObject> rankIcon;
    Ref<SceneObject> ribbon;
    Ref<LanguageText> dailyChallengeTitle;
    Ref<LanguageText> dailyChallengeTimeRemaining;
    Ref<Image> background;
    Color rankChallengeBackground;
    Color taskBackground;
    ObjectsToActivateDeactivate objectsOnChallengesComplete;
    // Filled from the front; their number limits how many challenges can be seen.
    std::vector<Ref<MarkedBusinessChallengeHudGrid>> grids;
    Mode type = Mode::Rank;
};

}  // namespace pundo
