#include "playthroughs/long/errands/KeepStaffAtWork.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Scenes.h"
#include "game/framework/GameManager.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/shelves/BaseStockBox.h"
#include "game/player/hands/HeldObject.h"
#include "game/quests/Quests.h"
#include "game/staff/StaffManager.h"
#include "game/staff/kinds/StaffDrink.h"
#include "playthroughs/long/errands/HireStaff.h"

namespace pundo {
namespace {

float Money() {
    return GameManager::Instance()->GetCurrency(MoneyType::Lp);
}

// The fewest days that keep a member working through tomorrow: after the morning's tick it must still have a day.
int DaysToKeepWorking(const BusinessStaffBaseClass& member) {
    return std::max(1, 1 - static_cast<int>(member.staffRemainingDur));
}

bool IsDue(const StaffManager::StaffContainer& entry) {
    return entry.isUnlocked && !entry.staffNPC->isAutoPay &&
           static_cast<int>(entry.staffNPC->staffRemainingDur) <= KeepStaffAtWork::kDueWithin;
}

// The days of wages that the money allows now, up to the days paid at a time; none while some are left.
int DaysToPay(const BusinessStaffBaseClass& member) {
    const int left = static_cast<int>(member.staffRemainingDur);
    if (left > KeepStaffAtWork::kDueWithin) return 0;
    const int wanted = std::min(KeepStaffAtWork::kPaidAhead - left, BusinessStaffBaseClass::STAFF_MAXIMUM_DURATION);
    const int spare = static_cast<int>(std::floor((Money() - HireStaff::kReserve) / member.DailyPrice()));
    // Short of money, what keeps the member off strike tomorrow, or as much of it as there is.
    const int affordable = static_cast<int>(std::floor(Money() / member.DailyPrice()));
    return std::clamp(spare, std::min(DaysToKeepWorking(member), affordable), wanted);
}

// The members whose wages are due, the nearest to a strike first: when money is short, they are paid before the
// others.
std::vector<const StaffManager::StaffContainer*> DueMembers(const StaffManager& staff) {
    std::vector<const StaffManager::StaffContainer*> due;
    for (const StaffManager::StaffContainer& entry : staff.staffList) {
        if (IsDue(entry)) due.push_back(&entry);
    }
    std::ranges::stable_sort(due, {}, [](const StaffManager::StaffContainer* entry) {
        return static_cast<int>(entry->staffNPC->staffRemainingDur);
    });
    return due;
}

Ref<StaffDrink> DrinksStaff() {
    const auto staff = StaffManager::Existing();
    const Ref<StaffDrink> drinks = staff ? staff->GetUnlockedStaff<StaffDrink>(StaffTypeEnum::StaffDrink) : nullptr;
    return drinks && !drinks->IsDemo() ? drinks : nullptr;
}

std::string BoxOf(std::string_view drink) {
    return fmt::format("{}-stock-box", drink);
}

// A box of that drink with some left in it, lying about.
Ref<BaseStockBox> LyingBox(std::string_view drink) {
    for (const Ref<BaseStockBox>& box : Scenes::FindAll<BaseStockBox>()) {
        if (box->Object() != HeldObject() && box->content && box->content->itemID == drink && !box->IsBoxEmpty() &&
            box->Get<PickablesScript>())
            return box;
    }
    return nullptr;
}

bool CanBuyBoxOf(std::string_view drink) {
    const Ref<BuildItem> box = DataManager::Instance()->GetBuildItemData(BoxOf(drink));
    return box && Money() >= box->itemPrice.BuyPrice() + HireStaff::kReserve;
}

// The drinks on sale whose place on the tray is at most half full, and that a box lying about or one the money allows
// can fill.
std::vector<std::string> DrinksToFill() {
    std::vector<std::string> drinks;
    const Ref<StaffDrink> member = DrinksStaff();
    // The drinks' lesson shows where their boxes are bought.
    if (!member || !Quests::Claimed("tutor-feature-minuman-8")) return drinks;
    for (const StaffDrinkInventorySlot& slot : member->Inventory()) {
        if (!slot.drink || !slot.IsUnlocked() || slot.CurrentCapacity() * 2 > slot.MaxCapacity()) continue;
        if (LyingBox(slot.drink->itemID) || CanBuyBoxOf(slot.drink->itemID)) drinks.push_back(slot.drink->itemID);
    }
    return drinks;
}

}  // namespace

bool KeepStaffAtWork::Due() const {
    const auto staff = StaffManager::Existing();
    if (!staff) return false;
    for (const StaffManager::StaffContainer* entry : DueMembers(*staff)) {
        if (DaysToPay(*entry->staffNPC) > 0) return true;
    }
    return !DrinksToFill().empty();
}

float KeepStaffAtWork::Pledged() const {
    const auto staff = StaffManager::Existing();
    float pledged = 0;
    if (!staff) return pledged;
    for (const StaffManager::StaffContainer* entry : DueMembers(*staff))
        pledged += static_cast<float>(DaysToKeepWorking(*entry->staffNPC)) * entry->staffNPC->DailyPrice();
    return pledged;
}

std::string KeepStaffAtWork::Run(Stallkeeper& player) {
    const auto staff = StaffManager::Existing();
    std::string done;
    const auto note = [&](const std::string& what) { done += (done.empty() ? "" : ", ") + what; };
    bool atThePc = false;
    for (const StaffManager::StaffContainer* due : DueMembers(*staff)) {
        const StaffManager::StaffContainer& entry = *due;
        BusinessStaffBaseClass& member = *entry.staffNPC;
        const int days = DaysToPay(member);
        if (days == 0) continue;
        if (!atThePc) {
            player.UsePc();
            player.OpenApp("Staff");
            player.ReadTips();
        }
        atThePc = true;
        const bool struck = member.IsDemo();
        const float before = Money();
        const int left = static_cast<int>(member.staffRemainingDur);
        player.driver.Tap(Stallkeeper::OnScreen("Staff App", {entry.staffID}));
        player.PayStaff(days);
        if (static_cast<int>(member.staffRemainingDur) != left + days)
            throw DriverError(fmt::format("{} was not paid {} days", entry.staffID, days));
        note(fmt::format("paid {} {} days, {:.0f} Lp{}", entry.staffID, days, before - Money(),
                         struck ? ", off strike" : ""));
    }
    if (atThePc) player.LeavePc();

    for (const std::string& drink : DrinksToFill()) {
        const Ref<StaffDrink> member = DrinksStaff();
        const int before = member->GetInventorySlot(drink)->CurrentCapacity();
        if (const Ref<BaseStockBox> box = LyingBox(drink)) {
            try {
                player.PickUp(box->Object());
            } catch (const DriverError&) {
                // A box knocked out of reach is left where it lies.
                if (HeldObject()) throw;
            }
        }
        if (!HeldObject()) {
            // The box lying about was out of reach, and the money may not run to another.
            if (!CanBuyBoxOf(drink)) continue;
            player.OrderOnce("SayurCrate", BoxOf(drink));
            player.Unpack(BoxOf(drink));
        }
        player.FillDrinksTray();
        // What is left in the box waits beside the member for the next filling, or for the fridge; a used up box is
        // cleared away.
        if (HeldObject()) player.ClearAwayBox();
        note(fmt::format("{} {} on the tray", member->GetInventorySlot(drink)->CurrentCapacity() - before, drink));
    }
    return done;
}

bool KeepStaffAtWork::Finished() const {
    const auto staff = StaffManager::Existing();
    return staff && staff->IsAllStaffUnlocked();
}

}  // namespace pundo
