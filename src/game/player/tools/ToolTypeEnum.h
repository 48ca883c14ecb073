#pragma once

namespace pundo {

// The hand tools. Saves hold the numbers.
enum class ToolTypeEnum {
    Brush,
    Wrench,
    BaseballBat,
    WateringCan,
    Gunting,  // scissors
    Roller,
    Sendal,  // sandal
    Duster,
    Deodorant,
    Teleporter,
    ItemScanner,
    TrashBag,
    Pentungan,  // baton
    Kipas,      // fan
};

}  // namespace pundo
