/*
 * Takes pictures in photo mode through the player's own controls and checks them by the files on
 * disk, the notices raised and the selfie count. The fixture finds the photo camera, tells whether
 * the screen is open and lists the saved files. The tests enter from the phone or the PC, switch
 * between the plain view and the selfie, and wait for a file or a notice after the shutter, since
 * saving takes a while. The last one blocks the pictures' folder first to see a save fail, then
 * checks that the player can walk and look again.
 */
#include <filesystem>
#include <fstream>

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/effects/Outline.h"
#include "engine/services/Services.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Widget.h"
#include "game/customisation/photo/PhotoModeScript.h"
#include "game/player/PlayerScript.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/HeardSounds.h"
#include "support/game/ShoppingTest.h"
#include "support/game/play/ByHand.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

namespace fs = std::filesystem;

// Photo mode, opened from the phone and the PC as a player does.
class PhotoMode : public ShoppingTest {
protected:
    // Within the fixture the bare name Camera means this function. Camera::Main() still reaches
    // the engine's class, because a name before the two colons is never looked up as a function.
    static Ref<PhotoModeScript> Camera() { return Scenes::Find<PhotoModeScript>(); }
    static bool IsOpen() { return GameUIScreensManager::Instance()->IsCurrent("photoModeScreen"); }
    // Lists the files at any depth, as they are saved in a folder of their own below this one. A
    // folder not made yet counts as no pictures. The order is not fixed, so an index is only sound
    // while there is a single picture. Where Pictures is a plain file, the iterator would throw.
    std::vector<fs::path> Pictures() const {
        std::vector<fs::path> found;
        const fs::path folder = DataFolder() / "Pictures";
        if (!fs::exists(folder)) return found;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) found.push_back(entry.path());
        return found;
    }
    static int Selfies() { return AchievementManager::Instance()->GetCurrAchievementProgress("ach-selfie"); }
};

// By the keys and the mouse, and again by the pad alone.
class PhotoModeBy : public PhotoMode, public testing::WithParamInterface<Scheme> {};
INSTANTIATE_TEST_SUITE_P(, PhotoModeBy, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

TEST_P(PhotoModeBy, ASelfieWithAPoseIsSavedAsAPictureOfTheWindowsSizeAndCountsOnce) {
    StartGame();
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    player.OpenPhotoMode();
    EXPECT_FALSE(PlayerScript::Instance()->IsCursorEnabled()) << "the look steers the photo camera";
    driver.Press("Interact");
    EXPECT_TRUE(Camera()->IsSelfieMode());
    EXPECT_TRUE(Find("Photo Poses")->IsActive());
    driver.Press("Tool Wheel");
    EXPECT_TRUE(PlayerScript::Instance()->IsCursorEnabled()) << "the pose menu frees the cursor";
    // The menu fades in before the pad can reach it.
    driver.WaitUntil("the pose menu has faded in", [this] { return IsSettled(Find("Pose Menu")); });
    // The pad has no cursor to point with, so the menu must open with its first pose focused. The
    // assertion comes first because the check after it goes through the focused widget.
    if (GetParam() == Scheme::Gamepad) {
        ASSERT_TRUE(Ui::Focused());
        EXPECT_EQ(Ui::Focused()->Object(), Find("Photo Pose List")->Children().at(0))
            << Ui::Focused()->Object()->Path();
    }
    // The scheme is part of the name, so the runs do not overwrite each other's pictures.
    ScreenshotInEveryLanguage(driver, "photo-poses-" + testing::PrintToString(GetParam()));
    driver.Tap(Find("Photo Pose List")->Children().at(2));
    driver.Tap(Find("Photo Face List")->Children().at(0));
    // The number the animator gets is the pose's place in the list, counted from 0: the third
    // entry gives 2. The face chosen after it leaves the pose alone.
    EXPECT_EQ(Find("Player Model")->Get<Animator>()->GetInt("PhotoModePoseState"), 2);
    driver.Tap("Pose Close");
    EXPECT_TRUE(driver.WaitAtMost(1, [] { return !PlayerScript::Instance()->IsCursorEnabled(); }))
        << "the closed pose menu takes the cursor away";
    // Zooming lies on different controls for the two schemes. One press moves the lens by a metre,
    // here from 0.8 back out to 1.8, and the slider on the screen must follow.
    const bool pad = GetParam() == Scheme::Gamepad;
    driver.Press(pad ? "Item Change Right" : "Lean Right");
    EXPECT_FLOAT_EQ(Camera()->CurrSelfieRadius(), 0.8f) << "zoomed in by a metre, to the nearest";
    driver.Press(pad ? "Item Change Left" : "Lean Left");
    EXPECT_FLOAT_EQ(Camera()->CurrSelfieRadius(), 1.8f);
    EXPECT_FLOAT_EQ(Find<Slider>("Photo Zoom/Slider")->Value(), 1.8f);

    const int before = Selfies();
    // Made before the shutter is pressed, so that the sound of it is among those heard.
    HeardSounds heard;
    driver.Press("Fire");
    driver.WaitUntil("the picture is saved", [&] { return !Pictures().empty(); });
    // The notice may come a moment after the file. The result of the wait is not used, as the
    // checks below fail if it never came.
    driver.WaitAtMost(1, [this] { return Contains(notices, "photo-mode-capture-success"); });
    EXPECT_EQ(heard.Count("Camera Snapshot"), 1);
    EXPECT_TRUE(Contains(notices, "photo-mode-capture-success"));
    EXPECT_EQ(Selfies(), before + 1);
    ASSERT_EQ(Pictures().size(), 1);
    const fs::path picture = Pictures()[0];
    EXPECT_EQ(picture.parent_path().filename(), "Pundo");
    EXPECT_TRUE(picture.filename().string().starts_with("Pundo "));
    std::ifstream png(picture, std::ios::binary);
    // A PNG starts with 8 bytes of signature, then the length and type of its first chunk, 4 bytes
    // each, so the width lies at byte 16 and the height at byte 20. These 24 bytes end with the
    // height. If the file is shorter, the rest stays zero and the sizes do not match.
    char header[24] = {};
    png.read(header, sizeof header);
    // Puts together four bytes with the highest first: 00 00 07 80 gives 7 * 256 + 128 = 1920. The
    // casts keep a byte such as 80 from turning negative where char is signed.
    const auto be32 = [&](int at) {
        return (static_cast<unsigned char>(header[at]) << 24) | (static_cast<unsigned char>(header[at + 1]) << 16) |
               (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
    };
    EXPECT_EQ(be32(16), World<Graphics>().ScreenSize().x);
    EXPECT_EQ(be32(20), World<Graphics>().ScreenSize().y);

    // Leaves the selfie, so the next picture is a plain one: it is saved as the second file but
    // does not count.
    driver.Press("Interact");
    driver.Press("Fire");
    driver.WaitUntil("the second picture is saved", [&] { return Pictures().size() == 2; });
    EXPECT_EQ(Selfies(), before + 1) << "a picture that is not a selfie";
    driver.Press("Menu");
    EXPECT_FALSE(IsOpen());
}

// A click on a button of the screen is that button's alone: closing the pose menu by the mouse, even by a double
// click whose second click comes once the cursor has gone, takes no picture, and a press of the shutter's key takes
// one, told of once.
TEST_F(PhotoMode, AClickOnAButtonTakesNoPictureButTheShutterTakesOne) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    player.OpenPhotoMode();
    driver.Press("Interact");
    driver.Press("Tool Wheel");
    driver.WaitUntil("the pose menu has faded in", [this] { return IsSettled(Find("Pose Menu")); });
    driver.Tap(Find("Photo Pose List")->Children().at(1));
    // Held as a hand holds a click, for some frames.
    const Vec2 close = *Ui::PressPoint(*Find("Pose Close"));
    // From a point to the same point, which makes a press that stays down for 0.15 seconds.
    driver.Swipe(close, close, 0.15f);
    // Long enough for a picture taken by mistake to reach the disk; an immediate check could miss
    // it.
    driver.Wait(1.5f);
    EXPECT_FALSE(Find("Pose Menu")->IsActive());
    EXPECT_TRUE(Pictures().empty()) << "closing the menu took a picture";
    // A double click on its close button: the cursor has gone by the second click, which finds the shutter.
    driver.Press("Tool Wheel");
    driver.WaitUntil("the pose menu has faded in", [this] { return IsSettled(Find("Pose Menu")); });
    // Both taps go to the remembered point and not to the button by its name, since the first one
    // closes the menu and the button is gone for the second.
    driver.TapAt(close);
    driver.TapAt(close);
    driver.Wait(1.5f);
    EXPECT_TRUE(Pictures().empty()) << "the second click of a double click on the close button took a picture";
    driver.Press("Tool Wheel");
    driver.WaitUntil("the pose menu has faded in", [this] { return IsSettled(Find("Pose Menu")); });
    // The button that belongs to the menu also closes it while it is open.
    driver.Tap("Photo Poses");
    driver.Wait(1.5f);
    EXPECT_FALSE(Find("Pose Menu")->IsActive());
    EXPECT_TRUE(Pictures().empty()) << "closing the menu by its button took a picture";
    EXPECT_FALSE(Contains(notices, "photo-mode-capture-success"));

    driver.Press("Fire");
    driver.WaitUntil("the picture is saved", [&] { return !Pictures().empty(); });
    // The first file ends the wait above, so this leaves time for a second one that the same press
    // might have caused.
    driver.Wait(1.5f);
    EXPECT_EQ(Pictures().size(), 1u) << "one press, one picture";
    EXPECT_EQ(std::ranges::count(notices, std::string("photo-mode-capture-success")), 1);
}

// The line round what the player looked at last stays out of the picture, and so do the signs over people and things,
// such as a member's complaint seen through a wall; both come back once photo mode is closed.
TEST_F(PhotoMode, LeavesTheLookedAtThingUnoutlinedAndTheMarkersOut) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const auto outline = Find<Outline>("Wardrobe");
    // The outline only shows on what is looked at from near enough, so the player walks up first.
    driver.WalkTo("Wardrobe", 1.6f);
    driver.LookAt("Wardrobe");
    driver.WaitUntil("the wardrobe is outlined", [&] { return outline->IsShown(); });
    player.OpenPhotoMode();
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return !outline->IsShown(); })) << "photo mode outlines nothing";
    EXPECT_FALSE(World<UiSystem>().AreMarkersShown()) << "photo mode shows no marker";
    driver.Press("Menu");
    driver.WaitUntil("photo mode is closed", [] { return !IsOpen(); });
    EXPECT_TRUE(World<UiSystem>().AreMarkersShown());
    // The outline follows the look, so the player looks at the wardrobe again before it is
    // expected back.
    driver.LookAt("Wardrobe");
    driver.WaitUntil("the wardrobe is outlined again", [&] { return outline->IsShown(); });
}

TEST_P(PhotoModeBy, OpenedFromThePcAndClosedThePlayerWalksAndLooksAgainAndAFailedSaveIsToldOfButCounts) {
    StartGame();
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    ByHand hand(driver, GetParam());
    // A plain file takes the name of the folder, so no picture can be written below it. The stream
    // is closed at the end of this statement, before photo mode is opened.
    std::ofstream(DataFolder() / "Pictures") << "not a folder";
    player.UsePc();
    hand.Press("PC Photo");
    driver.WaitUntil("photo mode is open", [] { return IsOpen(); });
    driver.Press("Interact");
    // At the desk the selfie lens swings out towards the computer; it stops short of it, not inside it.
    const auto rig = PlayerScript::Instance();
    const Vec3 centre = rig->photoModeCameraParent->Position();
    const auto lens = [&] { return rig->photoModeCamera->Object()->Position(); };
    // An actual radius below the wanted one says that something holds the lens back, and the
    // measured distance must agree with it to a millimetre. Without the second part the lens could
    // still be on its way: held to 1.1 m but still at 1.3 m, it has not come to rest.
    driver.WaitUntil("the selfie lens has come to rest against something", [&] {
        const float actual = Camera()->CurrActualSelfieRadius();
        return Camera()->IsSelfieMode() && actual < Camera()->CurrSelfieRadius() &&
               std::abs(Distance(lens(), centre) - actual) < 1e-3f;
    });
    const float reach = Distance(lens(), centre);
    // Sweeps a ball of 0.2 m from the centre to the lens, past triggers. With the lens at 1.1 m, a
    // hit at 0.9 m means that it went through something, while one at 1.095 m is within the
    // centimetre allowed for the surface it rests against.
    const RayHit between =
        Physics::SphereCast({centre, lens() - centre}, 0.2f, reach, Physics::kDefaultLayers, Triggers::Ignore);
    EXPECT_FALSE(between && between.distance < reach - 0.01f)
        << "the lens passed through " << between.object->Name() << " at " << between.distance << " m of " << reach;
    const int before = Selfies();
    driver.Press("Fire");
    driver.WaitUntil("the save is answered", [&] { return Contains(notices, "photo-mode-capture-failed"); });
    // The selfie counts when it is taken, whether or not its file could be written.
    EXPECT_EQ(Selfies(), before + 1);
    // The pictures of the notice are taken once it stands still, not half way in.
    driver.WaitUntil("the notice has slid in", HaveNoticesFadedIn);
    hand.ShootInEveryLanguage("photo-mode-failed");
    driver.Press("Menu");
    EXPECT_FALSE(IsOpen());

    const auto player_ = PlayerScript::Instance();
    EXPECT_FALSE(player_->IsCursorEnabled()) << "the cursor is locked again, for the look";
    const Vec3 start = player_->Body()->Position();
    driver.Walk({0, -1}, 0.6f);
    EXPECT_GT(Distance(player_->Body()->Position(), start), 0.3f) << "the player walks";
    const auto view = [] { return Camera::Main()->Object()->Forward(); };
    const Vec3 ahead = view();
    // A point 4 m behind the camera. The product of the old and new directions falls below zero
    // only when the view has turned by more than a right angle.
    driver.LookAt(Camera::Main()->Object()->Position() - ahead * 4.f);
    EXPECT_LT(glm::dot(view(), ahead), 0.f) << "and looks about";
}

}  // namespace
}  // namespace pundo
