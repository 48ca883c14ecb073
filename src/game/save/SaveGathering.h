#pragma once

namespace pundo {

class OfflineDataManager;

// Asks every manager that exists for its state. The fields of an absent one keep what they last held.
void GatherGameState(OfflineDataManager& save);

// Copies what every save of a running game takes, gathering or not: currencies, experience, the clock and health.
void GatherGeneralValues(OfflineDataManager& save);

}  // namespace pundo
