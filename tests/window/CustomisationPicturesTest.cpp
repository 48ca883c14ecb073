#include <algorithm>
#include <filesystem>

#include "engine/data/ProjectFolder.h"
#include "engine/ui/UiQueries.h"
#include "game/framework/localisation/Language.h"
#include "game/ui/notices/TopPopupNotifier.h"
#include "support/game/ShoppingTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using CustomisationPictures = ShoppingTest;

// The wardrobe in each language, with a locked cap tried on, a hired member's tab and the figure turned.
TEST_F(CustomisationPictures, TheWardrobeDressesTheFigureInEveryLanguageWithNoTextCutOff) {
    StartGame(
        {.money = 2'000'000, .rank = 3, .staff = {{.staffID = "cook-staff", .isUnlocked = true, .remainingDur = 5}}});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const auto shoot = [&](const std::string& name) {
        WaitForPicture(driver);
        driver.Screenshot("wardrobe-" + name);
        driver.ExpectNoTextCutOff(name);
    };
    driver.Use("Wardrobe");
    shoot("player");
    driver.Tap(Find("Wardrobe Screen")->FindDescendant("cap-red"));
    driver.Tap(Find("Wardrobe Screen")->FindDescendant("batik-brown"));
    InEveryLanguage([&](Language, const std::string& suffix) { shoot("locked-" + suffix); });
    driver.Drag("Wardrobe Preview/Stage/Picture", "Wardrobe Locked");
    shoot("turned");
    driver.Tap("Wardrobe Cook Tab");
    shoot("cook");
}

// The mannequins before the clothes shop, from the street and from their aisle, and the name over the bedroom door.
TEST_F(CustomisationPictures, TheClothesShopsMannequinsAndTheNamePlate) {
    StartGame({.money = 2'000'000, .rank = 3, .prepare = [](OfflineDataManager& save) { save.playerName = "Sari"; }});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.WalkTo(Vec3(-3.5f, 0, 12.6f), 0.4f);  // before the back room's door
    driver.LookAt("Name Plate");
    WaitForPicture(driver);
    driver.Screenshot("name-plate");
    driver.WalkTo(Vec3(-13.4f, 0, -1.5f), 0.5f);
    driver.LookAt("cook-costume Mannequin/Figure");
    WaitForPicture(driver);
    driver.Screenshot("mannequins-street");
    driver.WalkTo(Vec3(-11.6f, 0, -5.2f), 0.4f);
    driver.LookAt("cook-costume Mannequin/Label");
    WaitForPicture(driver);
    driver.Screenshot("mannequins-aisle");
}

// Photo mode in both of its modes, the pose menu, and the picture that it saves, which is copied beside the others.
TEST_F(CustomisationPictures, PhotoModeAndTheSelfieItSaves) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.WalkTo("Wardrobe", 1.8f);
    driver.LookAt("Name Plate");
    player.OpenPhotoMode();
    driver.Press("Interact");
    driver.Press("Tool Wheel");
    driver.Tap(Find("Photo Pose List")->Children().at(1));
    driver.Tap(Find("Photo Face List")->Children().at(0));
    WaitForPicture(driver);
    driver.Screenshot("photo-mode-poses");
    driver.Tap("Pose Close");
    WaitForPicture(driver);
    driver.Screenshot("photo-mode-selfie");
    driver.Press("Fire");
    const auto folder = DataFolder() / "Pictures" / "Pundo";
    driver.WaitUntil("the selfie is saved", [&] {
        return std::filesystem::exists(folder) && !std::filesystem::is_empty(folder) &&
               std::filesystem::file_size(std::filesystem::directory_iterator(folder)->path()) > 0;
    });
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::copy_file(entry.path(), ProjectFolder() / "build" / "screenshots" / "photo-mode-saved.png",
                                   std::filesystem::copy_options::overwrite_existing);
    // Back through the player's own eyes, turned from the door to the room behind the selfie: the bed under the
    // window, and the desk.
    driver.Press("Interact");
    driver.LookAt(Vec3(-3.8f, 1.1f, 20));
    driver.WaitUntil("the notice of the saved picture has gone", [] {
        return std::ranges::all_of(Scenes::FindAll<TopPopupNotifier>(),
                                   [](const auto& banner) { return banner->Queue().empty(); });
    });
    WaitForPicture(driver);
    driver.Screenshot("photo-mode-normal");
}

// The stall with painted walls, and the rack of cans at the junk dealer's.
TEST_F(CustomisationPictures, PaintedWallsAndTheRackOfCans) {
    StartGame({.prepare = [](OfflineDataManager& save) {
        save.paintableSurfaceDataList = {{"stall-bedroom-west", "paint-sky"}, {"stall-hall-west", "paint-peach"}};
    }});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.LookAt("Bedroom Wall");
    WaitForPicture(driver);
    driver.Screenshot("paint-bedroom");
    driver.WalkTo(Vec3(-2.5f, 0, 11), 0.5f);
    driver.LookAt("Hall Wall");
    WaitForPicture(driver);
    driver.Screenshot("paint-hall");
    driver.WalkTo("mint Can", 1.6f);
    driver.LookAt("Paint Rack");
    WaitForPicture(driver);
    driver.Screenshot("paint-rack");
}

// The bedroom's television switched on, and the jukebox and the plank for sale beside the paint.
TEST_F(CustomisationPictures, TheTelevisionAndTheDecorForSale) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.Use("Television/Set");
    WaitForPicture(driver);
    driver.Screenshot("decor-tv");
    driver.Walk({0, -1}, 0.5f);  // back from the wall, to turn round towards the door
    driver.WalkTo("Plank Offer", 1.8f);
    driver.LookAt("Jukebox Offer");
    WaitForPicture(driver);
    driver.Screenshot("decor-for-sale");
}

}  // namespace
}  // namespace pundo
