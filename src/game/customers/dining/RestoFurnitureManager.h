#pragma once

#include "game/framework/Singleton.h"

namespace pundo {

class RestoSeat;
class RestoTable;

// Knows the seats and tables that stand in the dining room.
class RestoFurnitureManager : public SceneInstance<RestoFurnitureManager> {
public:
    static void Describe(Type<RestoFurnitureManager>& type);

    // Any active seat with a free place; empty when there is none.
    Ref<RestoSeat> GetEmptySeat() const;

    void AddSeat(Ref<RestoSeat> seat);
    void RemoveSeat(Ref<RestoSeat> seat);
    void AddTable(Ref<RestoTable> table);
    void RemoveTable(Ref<RestoTable> table);

    void ResetAllSeat();
    void OnDayChange() { ResetAllSeat(); }

    // In the order of placement.
    std::vector<Ref<RestoSeat>> seats;
    std::vector<Ref<RestoTable>> tables;
};

}  // namespace pundo
