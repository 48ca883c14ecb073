#pragma once

namespace pundo {

// Pairs a held thing with the targets that it acts on. Not numbered like ToolTypeEnum.
enum class InteractablePickableTypeEnum {
    None,
    Brush,
    Wrench,
    BaseballBat,
    WateringCan,
    Gunting,
    Roller,
    ShopStockBox,
    VendingMachineStockBox,
    PowerWash,
    Sendal,
    Duster,
    TrashBag,
    Kipas,
    Pentungan,
};

}  // namespace pundo
