#pragma once

#include <initializer_list>

#include "support/driver/Driver.h"

namespace pundo {

class BuildItem;
class CustomerPundo;

// The chores of the stall, each done through the driver from wherever the player stands.
class Stallkeeper {
public:
    Stallkeeper(TestApp& app, Scheme scheme = Scheme::KeyboardAndMouse) : driver(app, scheme), scheme(scheme) {}

    // Goes through the pages of the tip that is up, if one is, and closes it.
    void ReadTips();
    void ClaimRewards();
    // Hears the running dialogue out, always giving that answer.
    void Listen(int answer = 0);
    // Presses whatever a tutorial's mask leaves open, until the step is claimed.
    void FollowTheMask(std::string_view step);
    void LeavePc();
    // One unit from the first page of a shop on the PC, which is named as in "SayurCrate Icon".
    void Order(const std::string& shop, std::string_view itemID);
    // With the desktop open: one of each from a tab of the stock shop, then away from the PC.
    void BuyStock(std::string_view tab, std::initializer_list<std::string_view> items);

    void PickUp(const Target& item);
    void PutDown(Vec3 place);
    // Opens the crate with that item at the delivery spot, and takes it.
    void Unpack(std::string_view itemID);

    void OpenTheStall();
    void Assemble(Ref<BuildItem> dish);
    void BringBowl(Ref<CustomerPundo> diner);
    void ClearServingTable();
    void EnterCashier();
    // For the customer at the head of the line.
    void TakePayment();
    void LeaveCashier();
    // Cooks for the oldest order or takes the waiting payments, whichever is due. False when nothing was.
    bool DoNextChore();

    // From the report table, at night, until the player can move on the next morning.
    void EndTheDay();

    Driver driver;
    // Told what is on screen at the moments worth a picture.
    std::function<void(std::string_view)> onSight = [](std::string_view) {};

private:
    Scheme scheme;
};

}  // namespace pundo
