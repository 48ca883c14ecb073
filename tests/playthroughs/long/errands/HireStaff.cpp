/*
 * Gets staff in two ways, by paying for a member or by playing the steps of a favour, and follows
 * the staff app's lesson once somebody is hired. Due and Run share the same helpers, so Run acts
 * on just what made the errand due. Progress is read from the staff register and the claimed
 * quests, and Run throws when a step leaves no mark there.
 */
#include "playthroughs/long/errands/HireStaff.h"

#include <fmt/format.h>

#include "game/framework/GameManager.h"
#include "game/quests/Quests.h"
#include "game/staff/StaffManager.h"

namespace pundo {
namespace {

constexpr const char* kLessonsEnd = "tutorial-staff-2";

float Money() {
    return GameManager::Instance()->GetCurrency(MoneyType::Lp);
}

// The favour's next step, such as "zoke-3", from the last that the staff register names; empty once it is played.
std::string NextStep(const StaffManager::StaffContainer& entry) {
    if (entry.questIDToUnlock.empty()) return "";
    // Split at the last dash, so a favour's name may have dashes of its own. "zoke-3" gives "zoke"
    // and 3; with zoke-1 claimed and zoke-2 not, the answer is "zoke-2".
    const size_t dash = entry.questIDToUnlock.rfind('-');
    const std::string favour = entry.questIDToUnlock.substr(0, dash);
    const int last = std::stoi(entry.questIDToUnlock.substr(dash + 1));
    for (int step = 1; step <= last; ++step) {
        std::string id = fmt::format("{}-{}", favour, step);
        if (!Quests::Claimed(id)) return id;
    }
    return "";
}

bool IsFavourOpen(const StaffManager::StaffContainer& entry) {
    if (entry.isUnlocked || entry.questIDToUnlock.empty()) return false;
    const std::string step = NextStep(entry);
    return !step.empty() && Stallkeeper::IsFavourStepOpen(step);
}

bool IsForSale(const StaffManager::StaffContainer& entry) {
    const BusinessStaffBaseClass& member = *entry.staffNPC;
    // A member tied to a favour is never for sale, so the two ways in cannot both apply to one
    // entry. The reserve must be left over after the price is paid.
    return !entry.isUnlocked && entry.questIDToUnlock.empty() && member.IsAllUnlockRequirementFulfilled() &&
           Money() >= member.unlockPrice + HireStaff::kReserve;
}

std::string Hired(const StaffManager::StaffContainer& entry, std::string_view how) {
    return fmt::format("hired {} {} ({:.0f} Lp a day)", entry.staffID, how, entry.staffNPC->DailyPrice());
}

// The staff app's lesson, which opens with the first member hired and holds the PC until it is followed.
bool IsLessonDue() {
    return IsAnyStaffHired() && !Quests::Claimed(kLessonsEnd);
}

}  // namespace

bool HireStaff::Due() const {
    const auto staff = StaffManager::Existing();
    return staff &&
           (IsLessonDue() || std::ranges::any_of(staff->staffList, [](const StaffManager::StaffContainer& entry) {
                return IsFavourOpen(entry) || IsForSale(entry);
            }));
}

// Goes through the whole register in one turn and joins what was done with commas; the result is
// empty when nothing was.
std::string HireStaff::Run(Stallkeeper& player) {
    const auto staff = StaffManager::Existing();
    std::string done;
    const auto note = [&](const std::string& what) { done += (done.empty() ? "" : ", ") + what; };
    for (const StaffManager::StaffContainer& entry : staff->staffList) {
        // The purse is read afresh for each entry, so one hire can put the next member out of
        // reach.
        if (IsForSale(entry)) {
            const float before = Money();
            player.HireStaff(entry.staffID);
            player.LeavePc();
            if (!staff->IsStaffUnlocked(entry.staffID)) throw DriverError(entry.staffID + " was not hired");
            note(Hired(entry, fmt::format("for {:.0f} Lp", before - Money())));
            continue;
        }
        const std::string first = NextStep(entry);
        // Plays as many steps as are open now, asking again after each; a step that is not open
        // yet ends the loop and waits for a later run.
        for (std::string step = first; IsFavourOpen(entry); step = NextStep(entry)) {
            player.DoFavourStep(step);
            // Without this check a step that is played but not claimed would be played again for
            // ever.
            if (NextStep(entry) == step) throw DriverError(fmt::format("{} stays unclaimed", step));
        }
        const std::string next = NextStep(entry);
        // An empty first means that no favour step was left at the start, so a member hired
        // earlier is not reported again.
        if (staff->IsStaffUnlocked(entry.staffID) && !first.empty()) {
            note(Hired(entry, fmt::format("by the favour from {}", first)));
        } else if (next != first) {
            note(fmt::format("favour from {} to {}", first, next));
        }
    }
    // Checked after the loop, because a hire made above can open the lesson in this same run.
    if (IsLessonDue()) {
        const float before = Money();
        // It shows the way to the app, and asks for a day's pay for a member.
        const auto hired = std::ranges::find_if(staff->staffList, &StaffManager::StaffContainer::isUnlocked);
        player.OpenStaffPage(hired->staffID);
        player.PayStaff();
        player.LeavePc();
        if (!Quests::Claimed(kLessonsEnd)) throw DriverError("the staff app's lesson stays open");
        note(fmt::format("the staff app's lesson, a day's pay {:.0f} Lp", before - Money()));
    }
    return done;
}

bool HireStaff::Finished() const {
    const auto staff = StaffManager::Existing();
    // A register that does not exist yet counts as unfinished.
    return staff && staff->IsAllStaffUnlocked();
}

}  // namespace pundo
