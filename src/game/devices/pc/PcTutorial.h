#pragma once

#include <optional>
#include <string>

#include "game/quests/tutorial/TutorialUIBlockerIDEnum.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"

namespace pundo {

// The pop-up that is read before the desktop opens.
struct PcLesson {
    OneTimePopUpTypeEnum popup{};
    bool showAgain = true;
};

// The order in which the tutorials that lead through the PC take their turns.
struct PcTutorial {
    // Saved once the player has reached the tab that a step leads to; from then on that step is no longer guided.
    static constexpr const char* kTableMarker = "blocker-tutor-beli-meja";
    static constexpr const char* kDrinkFeatureMarker = "blocker-tutor-minuman-unlock-feature";
    static constexpr const char* kFridgeMarker = "blocker-tutor-minuman-buy-fridge";
    static constexpr const char* kCrackerFeatureMarker = "blocker-tutor-kerupuk-unlock-feature";
    static constexpr const char* kCanMarker = "blocker-tutor-kerupuk-buy-kaleng";

    static bool IsMarked(const std::string& marker);
    // False when it was there already.
    static bool Mark(const std::string& marker);

    // Completes the first pending step that asks for the PC to be used.
    static std::optional<PcLesson> AdvanceOnUse();
    // The icon that the desktop singles out now.
    static std::optional<TutorialUIBlockerIDEnum> DesktopBlocker();
};

}  // namespace pundo
