#pragma once

#include "game/customers/dining/ComfortState.h"
#include "game/items/furnishing/BaseFurniture.h"

namespace pundo {

class RestoSeat;
class TableDecor;
class CrispCanContainer;
class TableDecorContainer;
class UITableComfort;
class UITableSeatCount;

// What a table adds to the tip at one level of comfort.
struct BaseTipIncreaseConfig {
    static void Describe(Type<BaseTipIncreaseConfig>& type);

    ComfortState comfortLevel = ComfortState::Miserable;
    float extraBaseTip = 0;  // Lp
};

// A dining table. Those who sit at it eat faster, can take crackers, and tip by the decorations on it.
class RestoTable : public BaseFurniture {
public:
    static constexpr int MAX_SEAT_COUNT = 6;  // places; a bench may take it beyond

    static void Describe(Type<RestoTable>& type);

    // A table counts by its body, not by the volumes on top of it. Empty for any other collider.
    static Ref<RestoTable> Of(const Collider& collider);

    int SeatCount() const;
    bool IsMaxSeat() const { return SeatCount() >= MAX_SEAT_COUNT; }
    // False when the table is full, or the seat has one already.
    bool AddSeat(Ref<RestoSeat> seat);
    void RemoveSeat(Ref<RestoSeat> seat);
    float GetBaseTip() const;

    void ShowComfortIndicator();
    void HideComfortIndicator();
    void ShowSeatCountIndicator();
    void HideSeatCountIndicator();

    void OnFurniturePlace() override;
    void OnFurniturePickedUp() override;

    Ref<UITableComfort> comfortIndicator;  // it also keeps the points
    Ref<CrispCanContainer> crispCanContainer;
    Ref<SceneObject> connectingLinePoint;
    float eatingTimeReduction = 0;  // seconds
    bool IsTableActive = false;     // it stands in the dining area
    std::vector<Ref<RestoSeat>> seats;

private:
    void OnFirstFrame() override { HideIndicatorsAtOnce(); }
    void OnDestroy() override;
    void HideIndicatorsAtOnce();
    void UpdateSeatCount();
    void StopCountingDecorations();
    void OnAddDecoration(Ref<TableDecor> decor);
    void OnRemoveDecoration(Ref<TableDecor> decor);

    Ref<TableDecorContainer> decorContainer;
    Ref<UITableSeatCount> seatCountIndicator;
    std::vector<BaseTipIncreaseConfig> baseTipIncreases;
};

}  // namespace pundo
