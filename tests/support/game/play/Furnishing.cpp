/*
 * Keeps a room furnished after a list of pieces, each with an item, a shop and a place. Refurnish
 * leaves what stands, puts back what lies loose and buys what is missing, as far as rank and money
 * go. Whether a piece stands is read from the scene each time, so no record has to follow what
 * thieves take or drop.
 */
#include <algorithm>

#include "engine/scene/Scenes.h"
#include "game/events/kinds/NPCItemThief.h"
#include "game/framework/GameManager.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/player/hands/HeldObject.h"
#include "game/progression/Ledger.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

constexpr float kNear = 0.6f;  // metres from its place, for a piece that stands there

bool IsOf(const PickablesScript& piece, std::string_view itemID) {
    return piece.itemToPlace && piece.itemToPlace->itemID == itemID;
}

// One of that item that lies about unplaced: let fall by a thief who was brought down, or set down where there was no
// room. What a thief still carries, or the player holds, is not.
Ref<PickablesScript> Loose(std::string_view itemID) {
    for (const Ref<PickablesScript>& piece : Scenes::FindAll<PickablesScript>()) {
        if (!IsOf(*piece, itemID) || piece->IsPlaced() || piece->Object() == HeldObject()) continue;
        // What a thief carries hangs below the thief in the object tree, which is how it is told
        // from a piece on the ground.
        const bool carried = std::ranges::any_of(Scenes::FindAll<NPCItemThief>(), [&](const Ref<NPCItemThief>& thief) {
            return piece->Object()->IsWithin(*thief->Object());
        });
        if (!carried) return piece;
    }
    return nullptr;
}

}  // namespace

// The item must be the same, placed, and within 0.6 metres of its place; another of its kind
// elsewhere does not count.
bool Stallkeeper::IsStanding(const Piece& piece) {
    return std::ranges::any_of(Scenes::FindAll<PickablesScript>(), [&](const Ref<PickablesScript>& each) {
        return IsOf(*each, piece.itemID) && each->IsPlaced() && FlatDistance(each->Position(), piece.place) < kNear;
    });
}

// The first free place in the order of the list, or none when each piece of that item stands or
// the list has none.
std::optional<Vec3> Stallkeeper::EmptyPlace(std::string_view itemID) const {
    for (const Piece& piece : room) {
        if (piece.itemID == itemID && !IsStanding(piece)) return piece.place;
    }
    return std::nullopt;
}

void Stallkeeper::Furnish(const Piece& piece) {
    OrderOnce(piece.shop, piece.itemID);
    driver.WalkTo("Delivery Spot", 2);
    ReadTips();
    Unpack(piece.itemID);
    SetDown(piece.place);
}

std::vector<Stallkeeper::Piece> Stallkeeper::Refurnish(float keep) {
    std::vector<Piece> bought;
    for (const Piece& piece : room) {
        if (IsStanding(piece)) continue;
        if (const Ref<PickablesScript> loose = Loose(piece.itemID)) {
            // A piece that was just dropped may still be moving.
            driver.WaitUntil("it lies still", LiesStill(loose->Object()));
            PickUp(loose->Object());
            SetDown(piece.place);
            continue;
        }
        const ItemPrice& price = DataManager::Instance()->GetBuildItemData(piece.itemID)->itemPrice;
        const float purse = GameManager::Instance()->GetCurrency(price.moneyType);
        // The purse must cover the price and what is to be kept: at a price of 100 and 50 to keep,
        // 149 is too little and 150 will do. It is read again for each piece, as a purchase before
        // it may have lowered it.
        if (Ledger::Rank() < price.businessRankReqToBuy || purse < price.BuyPrice() + keep) continue;
        ReadTips();
        Furnish(piece);
        bought.push_back(piece);
    }
    return bought;
}

}  // namespace pundo
