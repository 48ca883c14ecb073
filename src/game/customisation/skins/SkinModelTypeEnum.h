#pragma once

namespace pundo {

// The character that wears a skin. All but the player are staff.
enum class SkinModelTypeEnum { Player, Mivo, Cleaner, Cashier, Cook, Restocker, Server, Teruk, Security };

}  // namespace pundo
