#include "game/player/PlayerScript.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/map/MapScreenScript.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using QuestMarkerPictures = GameTest;

// The pointer and the minimap's pin of a tracked step, on whom the step is about and turned away from it: Pak RT Hasan
// for the Seventeenth, the painted wall behind the gym for the Wall of Skills.
TEST_F(QuestMarkerPictures, ThePointerStandsOnThePlaceOfTheTrackedStep) {
    StartGame({.day = 40, .rank = 10, .tipsRead = {OneTimePopUpTypeEnum::BasketMinigame}});
    Driver driver(*this);
    for (const auto& [step, place, from, picture] :
         std::vector<std::tuple<const char*, const char*, Vec3, const char*>>{
             {"bendera-1", "Flag Day/Hasan", {-6, 0, -4}, "quest-marker-seventeenth"},
             {"tembok-solo-1", "Wall Of Skills/Mural", {0, 0, 4.5f}, "quest-marker-wall-of-skills"}}) {
        MapScreenScript::Instance()->SetMapMarkerForQuest(*QuestManager::Instance()->GetQuestNPC(step));
        const Vec3 there = Find(place)->Position();
        PlayerScript::Instance()->TeleportPlayer(there + from + kUp * 0.9f, {0, 0, 0}, true, true);
        driver.Wait(1.2f);
        // Facing it, and then turned away, with the place off to the side.
        const Vec3 away = Cross(Normalized(Flat(-from)), kUp);
        for (const auto& [look, suffix] :
             {std::pair{there + kUp * 1.2f, ""}, std::pair{there + from + away * 10.f + kUp * 1.6f, "-aside"}}) {
            driver.LookAt(look);
            WaitForPicture(driver);
            driver.Screenshot(std::string(picture) + suffix);
        }
    }
}

}  // namespace
}  // namespace pundo
