#pragma once

namespace pundo {

// The rooms of the business. Saves hold the names.
enum class BusinessRoomIDEnum { Default, StockStorageRoom, BalconyRoom };

// The two floors whose cells are bought one at a time.
enum class RoomGridFloor { Floor1, Floor2 };

}  // namespace pundo
