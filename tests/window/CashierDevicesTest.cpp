/*
 * Opens payments by hand at the till and checks when each device ends the sale, and for cash what
 * it costs. The set-up brings the player to the till; a test then starts a sale of 23500, links
 * the device to the payment where needed, and works it by taps, keys or a finger. Whether the sale
 * is still open is the sign read after most steps. The last test stands apart and checks how the
 * checkout grid hands out its slots.
 */
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/customers/cashier/EventCashierManager.h"
#include "game/customers/cashier/PaymentProcessor.h"
#include "game/customers/cashier/devices/CashRegisterUI.h"
#include "game/customers/cashier/devices/CashierCheckoutGrid.h"
#include "game/customers/cashier/devices/CreditPaymentUI.h"
#include "game/customers/cashier/devices/QrisMinigame.h"
#include "support/driver/Driver.h"
#include "support/game/DiningTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

// Nothing in play opens these, so each test opens a payment by hand.
class CashierDevices : public DiningTest {
protected:
    void SetUp() override {
        DiningTest::SetUp();
        StartGame({.money = 100000, .seats = 1});
        Cashier()->InteractToCashierTable();
        // The camera sets off for the till a moment later.
        Driver driver(*this);
        // Until the camera sets off, the view still counts as settled, and the next wait would
        // pass at once. The result is ignored, so a start that goes unseen does not fail the
        // set-up by itself.
        driver.WaitAtMost(0.5f, [] { return !IsViewSettled(); });
        driver.WaitUntil("the view is on the till",
                         [] { return Cashier()->IsPlayerInteractingCashier() && IsViewSettled(); });
    }
    static void TakePayment(PaymentMethod method) {
        Cashier()->SetPaymentMethod(method);
        Cashier()->isOnTransaction = Cashier()->hasTakingPayment = true;
        // The same bill goes to the payment and to the display in one assignment, so the two
        // cannot differ.
        Cashier()->eventCashierManager->SetTotal(Cashier()->payment->expectedAmount = 23500);
    }
    static bool IsSaleOpen() { return Cashier()->isOnTransaction; }
    bool Noticed(std::string_view id) const { return Contains(notices, id); }
};

TEST_F(CashierDevices, TheRegisterWantsEnoughChangeAndLosesOnlyTheExcess) {
    Driver driver(*this);
    const Ref<CashRegisterUI> till = Cashier()->cashRegister;
    const auto open = [&] {
        TakePayment(PaymentMethod::Cash);
        Cashier()->payment->HandleCashPayment(25000, 23500);
        till->Open();
    };
    open();
    till->StartTransitionCashRegisterCam(true);
    // The change due is 25000 - 23500 = 1500, so 1000 leaves 500 missing and the sale must stay
    // open.
    driver.Tap("Give 1000");
    driver.Tap("Confirm Change");
    EXPECT_TRUE(IsSaleOpen() && Noticed("popup-insufficient-change"));
    driver.Tap("Give 50000");
    driver.Tap("Give 2000");
    EXPECT_TRUE(Noticed("popup-too-much-overgive"));
    WaitForPicture(driver);
    driver.Screenshot("cashier-register");
    driver.Tap("UndoLastGivingChange");
    // One undo brings the change given back to 1000, and 1500 - 1000 = 500. So the 50000 was never
    // counted, and only the 2000 was taken back.
    EXPECT_EQ(till->RemainingChange(), 500);
    driver.Tap("Give 2000");
    // 1000 + 2000 - 1000 leaves 2000 given for 1500 due. The 500 too much is lost, which takes the
    // money from 100000 to 99500.
    till->RemoveChange(1000);
    driver.Tap("Confirm Change");
    EXPECT_FALSE(IsSaleOpen());
    EXPECT_EQ(Money(), 99500);

    open();
    driver.Tap("Give 5000");
    EXPECT_EQ(till->GetGivingAmount(), 5000) << "the panel works a second time";
    // The sale lapses by itself between 40 and 46 s. The 5000 laid out by then costs nothing, as
    // the money stays at 99500.
    StepSeconds(40);
    EXPECT_TRUE(IsSaleOpen());
    StepSeconds(6);
    EXPECT_FALSE(IsSaleOpen());
    EXPECT_EQ(Money(), 99500);
}

TEST_F(CashierDevices, TheTerminalWantsTheExactBill) {
    Driver driver(*this);
    const Ref<CreditPaymentUI> terminal = Cashier()->creditPayment;
    const auto open = [&] {
        TakePayment(PaymentMethod::Credit);
        terminal->OnAmountEntered.Add(Cashier()->payment, &PaymentProcessor::HandleCreditPayment);
    };
    const auto keyIn = [&](std::initializer_list<const char*> keys) {
        // Returns the amount shown after the last key, so a run that begins with Submit also shows
        // that the refused amount was cleared.
        for (const char* key : keys) driver.Tap(Cashier()->creditMobUI->FindDescendant(fmt::format("Key {}", key)));
        return Cashier()->creditMobUI->FindDescendant("Amount Keyed")->Get<Text>()->GetText();
    };
    open();
    terminal->Open();
    // A leading Thousand adds nothing, and the second Mark is ignored.
    EXPECT_EQ(keyIn({"Thousand", "Mark", "Mark", "5"}), "Lp0.5");
    // The 9 is not taken after the eight digits of 12.000.000.
    EXPECT_EQ(keyIn({"Submit", "1", "2", "Thousand", "Thousand", "9"}), "Lp12.000.000");
    EXPECT_TRUE(IsSaleOpen() && Noticed("popup-credit-wrong-amount"));
    // 235 and Thousand make 235000, and Delete takes one digit off: 23500, the exact bill.
    EXPECT_EQ(keyIn({"Submit", "2", "3", "5", "Thousand", "Delete"}), "Lp23.500");
    driver.Screenshot("cashier-terminal");
    keyIn({"Submit"});
    EXPECT_FALSE(IsSaleOpen() || Cashier()->creditMobUI->IsActive());

    Cashier()->deviceType = DeviceTypeEnum::PC;
    open();
    terminal->InteractToEDC();
    // Keys of the main row and the number pad are mixed on purpose of the check: both must count.
    // The sale has to be open before each key, so nothing short of Enter may end it.
    for (const Key key : {Key::Digit2, Key::Numpad3, Key::Digit5, Key::Digit0, Key::Digit0, Key::Enter}) {
        EXPECT_TRUE(IsSaleOpen());
        driver.PressControl(key);
    }
    EXPECT_FALSE(IsSaleOpen());
    open();
    terminal->InteractToEDC();
    StepSeconds(46);
    EXPECT_FALSE(IsSaleOpen());
}

TEST_F(CashierDevices, TheCodeMustBeHeldUnderTheScannerInOneStretch) {
    Driver driver(*this);
    const Ref<QrisMinigame> scanner = Cashier()->qrisMinigame;
    TakePayment(PaymentMethod::Qris);
    scanner->OnQrisScanned.Add(Cashier()->payment, &PaymentProcessor::HandleQrisPayment);
    scanner->StartMinigame();
    Step(2);
    driver.Screenshot("cashier-scanner");
    const auto holdUnderFrame = [&](float seconds) {
        const auto touch = [&](bool down, const char* part) {
            World<Input>().Send(device::Finger{0, Vec2(scanner->Object()->FindDescendant(part)->Position()), down});
            Step();
        };
        touch(true, "Scanned Phone");
        // The finger that went down on the phone now reports from the frame, once for each frame
        // of the game, which drags the phone there and holds it.
        for (float held = 0; held < seconds; held += frameSeconds) touch(true, "Scan Frame");
        touch(false, "Scan Frame");
    };
    // Two holds make 0.8 s together, yet the scanner must still run; the single hold of 0.6 s
    // below is enough. The time does not add up over a release.
    holdUnderFrame(0.4f);
    holdUnderFrame(0.4f);
    EXPECT_TRUE(scanner->IsRunning());
    holdUnderFrame(0.6f);
    EXPECT_FALSE(scanner->IsRunning());
    // The scanner stops first and the sale ends a moment later, so the two are checked apart.
    StepSeconds(1.1f);
    EXPECT_FALSE(IsSaleOpen());
}

using CheckoutGrid = AppTest;

TEST_F(CheckoutGrid, ReservesOnlyWholeFreeRuns) {
    const auto grid = Build<CashierCheckoutGrid>("- {template: Cashier/Devices/CheckoutGrid}");
    grid->GenerateGrid(2, 3, 1);
    // Takes slots 0 and 1. The next call then fails because slot 1 is taken, and the one after it
    // because a run of two from slot 5 would leave the grid; a refusal is a zero vector.
    EXPECT_LT(Distance(grid->GetSequentialPosition(0, 2), Vec3(0.1f, 0, -0.06f)), 1e-4f);
    EXPECT_EQ(grid->GetSequentialPosition(1, 2), Vec3(0));
    EXPECT_EQ(grid->GetSequentialPosition(5, 2), Vec3(0));
    EXPECT_EQ(grid->GetSequentialPosition(5, 1), grid->GetGridPos(5));
    // The range starts before the grid, at -1, and must still free slot 1, so that a run of two
    // from there is granted again.
    grid->FreeSlotByIndex(-1, 3);
    EXPECT_NE(grid->GetSequentialPosition(1, 2), Vec3(0));
}

}  // namespace
}  // namespace pundo
