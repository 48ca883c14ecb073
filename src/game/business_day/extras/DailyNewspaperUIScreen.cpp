/*
 * Shows one random page and notes it in the save's dailyStringList, so opening the screen again on
 * the same day gives the same page. Init looks for that marker first and draws only if none is
 * usable. The clock clears the list when a new day starts, which makes the next opening draw
 * again.
 */
#include "game/business_day/extras/DailyNewspaperUIScreen.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {
namespace {

// Today's page is kept among the save's daily markers, as "dailyNewspaper-2".
constexpr std::string_view kMarker = "dailyNewspaper";

}  // namespace

void DailyNewspaperUIScreen::Describe(Type<DailyNewspaperUIScreen>& type) {
    type.Base<AnimatedScreen>();
    type.Field("pages", &DailyNewspaperUIScreen::pages);
}

void DailyNewspaperUIScreen::OpenMenu() {
    AnimatedScreen::OpenMenu();
    Init();
}

void DailyNewspaperUIScreen::Init() {
    auto& markers = OfflineDataManager::Instance()->dailyStringList;
    const auto stored = std::ranges::find_if(markers, [](const auto& text) { return text.find(kMarker) != text.npos; });
    if (stored != markers.end()) {
        const std::vector<std::string> parts = Split(*stored, "-");
        const std::optional<int> page = Count(parts) > 1 ? ParseInt(parts.at(1)) : std::nullopt;
        // "dailyNewspaper-2" gives page 2 if there are at least three pages; a missing, unreadable
        // or out-of-range number falls through to a new draw.
        if (page && HasIndex(pages, *page)) return SetPage(*page);
        // Left in place, the unusable marker would be found before the new one, and each opening
        // would draw again.
        markers.erase(stored);
    }
    SelectRandomNewspaper();
}

void DailyNewspaperUIScreen::SelectRandomNewspaper() {
    const int page = Random::Int(0, Count(pages));
    SetPage(page);
    OfflineDataManager::Instance()->dailyStringList.push_back(fmt::format("{}-{}", kMarker, page));
}

void DailyNewspaperUIScreen::SetPage(int index) {
    SetAllActive(pages, false);
    pages.at(index)->SetActive(true);
}

void TriggerInteractionNewspaper::Describe(Type<TriggerInteractionNewspaper>& type) {
    type.Base<TriggerEventBaseClass>();
}

void TriggerInteractionNewspaper::Execute() {
    TriggerEventBaseClass::Execute();
    GameUIScreensManager::Instance()->OpenNewspaperScreen();
}

}  // namespace pundo
