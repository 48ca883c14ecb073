// How a game scene takes over the saved game, in one list. The order matters, since later steps read what earlier
// ones restored. Each place is taken by a step beside its manager (Startup::Add, or a SavedSection's load), and the
// same order serves the gathering before a save.

#include "game/framework/startup/Startup.h"

namespace pundo {
namespace {

constexpr std::string_view kOrder[] = {
    // The purse
    "currencies",
    // Progress
    "level",
    "clock",
    "popularity",
    "achievements",
    "quests",
    "skills",
    // What the player carries
    "inventory",
    "ground-items",
    "bag-upgrade",
    // Screens and controls
    "settings",
    "money-hud",
    "control-setup",
    // The player
    "player",
    "redeem-codes",
    "tools",
    "trash-bag",
    "cooldowns",
    // Property
    "chests",
    "paint",
    "rank",
    "mailbox",
    "deliveries",
    "storage-racks",
    "light-switch",
    // The business
    "business-stats",
    "business-upgrades",
    "business",
    "calendar",
    "special-days",
    "assembling-table",
    "gas",
    "weather",
    "rating",
    "staff",
    "staff-drinks",
    "feature-prices",
    // Goals
    "daily-challenges",
    "marketing",
    "marketing-spots",
    "map",
    // From here on the game has finished loading, and a callback handed to WaitUntilInitialize runs at once.
    "finished-loading",
    // Side activities and looks
    "casino",
    "broth-buff",
    "bookshop",
    "business-products",
    "customer-comments",
    "stickers",
    "banner",
    "broth-table",
    "bird-poles",
    "plants",
    "night-market",
    "building-cosmetics",
    "player-skins",
    "npc-skins",
    "backroom",
};

}  // namespace

std::span<const std::string_view> Startup::Order() {
    return kOrder;
}

}  // namespace pundo
