#pragma once

#include <string>

#include "game/framework/Singleton.h"

namespace pundo {

// The game's one point of contact with the analytics service.
class AnalyticsServiceManager : public Singleton<AnalyticsServiceManager> {
public:
    static void Describe(Type<AnalyticsServiceManager>& type);

    // Milestones of progress. Like every event, they are recorded only with the player's consent.
    void SendRankEvent(int rank);
    void SendQuestEvent(const std::string& questID);
    void ToolsUpgradedEvent(const std::string& toolID, int level);
    void SendBlueprintUnlockedEvent(const std::string& blueprintID);
    void SendBlueprintRoomGridUnlockedEvent(int floor, int roomIndex);

    // A fixed event, for trying the service out.
    void SendPCCustomAnalyticsEvent();

private:
    void OnFirstFrame() override;
    void Init();
};

}  // namespace pundo
