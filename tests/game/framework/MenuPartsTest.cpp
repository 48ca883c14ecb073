/*
 * Checks how version numbers compare and how the menu reacts to the save: the warning about a
 * newer save, the patch notes, the update and review prompts, and the sky. The scene tests prepare
 * the save, build or launch the menu object, run frames, then read the scene, the save or the
 * store service. The review and update tests call Init again for each new visit to the menu.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/scene/Application.h"
#include "engine/services/Services.h"
#include "game/framework/menu/MainMenuManager.h"
#include "game/framework/menu/MainMenuMobileServicesManager.h"
#include "game/framework/menu/UIPatchNotesScript.h"
#include "game/framework/menu/Version.h"
#include "game/quests/Tutorials.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"

namespace pundo {

using testing::ElementsAre;

class MenuParts : public GameTest {
protected:
    void LoadEmptySave() {
        Save().localSaveOnly = true;
        Step();
    }

    std::vector<std::string> NamesBelow(const char* path) {
        std::vector<std::string> names;
        for (const auto& child : Find(path)->Children()) {
            // The object's own switch is asked, not IsActive, because rows are also read below a
            // tab that is itself hidden, as Upcoming is at first.
            if (child->IsActiveSelf()) names.push_back(child->Name());
        }
        return names;
    }
};

TEST(Version, ComparesNumberByNumberWithMissingOnesAsZero) {
    const auto older = [](const char* a, const char* b) { return *Version::Parse(a) < *Version::Parse(b); };
    EXPECT_TRUE(older("1.2.3", "1.2.4"));
    EXPECT_TRUE(older("1.2.0", "1.3"));
    EXPECT_TRUE(older("1.2.10", "1.10.0"));
    EXPECT_TRUE(older("1.4", "1.4.1"));
    EXPECT_FALSE(older("1.4", "1.4.0"));
    EXPECT_FALSE(Version::Parse("1.2.3-beta"));
    // Unlike Parse, this puts up with bad parts: 4b gives 4, while the empty part and the number
    // too large for an int give 0.
    EXPECT_THAT(Version::GetVersionNumbers("1.4b..99999999999").numbers, ElementsAre(1, 4, 0, 0));
}

TEST_F(MenuParts, ASaveFromANewerVersionLeavesOnlyTheWayOut) {
    LoadEmptySave();
    Driver driver(*this);
    ExpectError("!!LAST VERSION NUMBER INCLUDES NON NUMBERS!!");
    // By this list and the case below, the running version is at least 1.0 and below 1.0.1. The
    // last text cannot be parsed, so it is logged as the expected error and blocks nobody.
    for (const char* harmless : {"", "0", "0.99.99", "1.0", "9.0-beta"}) {
        Save().lastSavedVersion = harmless;
        Build("VersionChecker: {}");
        Step(5);
        EXPECT_FALSE(driver.SeesText("newer version")) << harmless;
    }
    Save().lastSavedVersion = "1.0.1";
    Build("VersionChecker: {}");
    driver.WaitForText("newer version");
    driver.TapText("OK");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(MenuParts, PatchNotesListReleasedVersionsNewestFirstAndUpcomingOnesNearestFirst) {
    LoadEmptySave();
    Define("Templates/Entry", "UIPatchNotesContent: {}");
    const auto notes = Build<UIPatchNotesScript>(R"(
Canvas: {}
children:
  - template: Menu/PatchNotes
    active: true
    UIPatchNotesScript:
      patchNotesContentPrefab: Entry
      patchNotesDatas: ["1.10", "0.9", "1.0.0.1", "1", "1.2", "0.10"])");
    Step();
    EXPECT_THAT(NamesBelow("Released/Content"), ElementsAre("1", "0.10", "0.9"));
    EXPECT_THAT(NamesBelow("Upcoming/Content"), ElementsAre("1.0.0.1", "1.2", "1.10"));
    EXPECT_FALSE(Find("Upcoming")->IsActive());
    notes->SwitchTab(1);
    EXPECT_TRUE(Find("Upcoming")->IsActive());
    EXPECT_FALSE(Find("Released")->IsActive());
}

TEST_F(MenuParts, TheSecondReviewRequestNeverComesBeforeTheFirst) {
    LoadEmptySave();
    const auto services = Build<MainMenuMobileServicesManager>("MainMenuMobileServicesManager: {}");
    const auto visitMenu = [&] {
        services->Init();
        Step(5);
        return Save().genericSavedStringList;
    };
    // The menu, below the quests, spells the two steps itself; here they are the tutorials' own.
    const std::string blueprintsDone(Tutorials::Id(TutorialStep::Blueprint3));
    const std::string staffPaid(Tutorials::Id(TutorialStep::Staff2));
    // The later step is claimed and the earlier one is not. Were the two requests judged
    // separately, the second would be made here.
    Save().questDataList = {{staffPaid, 1, true}, {blueprintsDone, 1, false}};
    EXPECT_THAT(visitMenu(), testing::IsEmpty());
    EXPECT_FALSE(Services::Store().IsAskingForReview());

    Save().questDataList[1].isClaimed = true;
    // One visit makes one request, even with both steps claimed; the second waits for the next
    // visit.
    EXPECT_THAT(visitMenu(), ElementsAre("rate-1"));
    EXPECT_TRUE(Services::Store().IsAskingForReview());
    Services::Store().AnswerReview(0);
    EXPECT_THAT(visitMenu(), ElementsAre("rate-1", "rate-2"));
}

TEST_F(MenuParts, ANewerVersionInTheStoreIsOfferedAndHoldsBackTheReview) {
    LoadEmptySave();
    std::ofstream(DataFolder() / "latest-version") << "1.1";
    // This claimed step is enough for a review request, so its absence below is owed to the
    // update.
    Save().questDataList = {{"tutorial-blueprint-3", 1, true}};
    const auto services = Build<MainMenuMobileServicesManager>("MainMenuMobileServicesManager: {}");
    services->Init();
    Step(5);
    const UpdatePrompt* prompt = Services::Store().OpenUpdatePrompt();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->title, "Update available");
    EXPECT_EQ(prompt->message, "A new version of the game is available.");
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("A new update is available!")));
    EXPECT_FALSE(Services::Store().IsAskingForReview());
    EXPECT_THAT(Save().genericSavedStringList, testing::IsEmpty());

    Services::Store().CloseUpdatePrompt();
    std::ofstream(DataFolder() / "latest-version") << "1.0.0";
    services->Init();
    Step(5);
    EXPECT_FALSE(Services::Store().OpenUpdatePrompt());
    EXPECT_TRUE(Services::Store().IsAskingForReview()) << "with no update pending, the review's turn has come";
}

TEST_F(MenuParts, TheBackdropsSkyFollowsTheSavedHour) {
    LaunchToMenu();
    // The evening fade runs from 16 to 19, so 17.5, halfway, gives 0.5. At 5.5 a quarter of the
    // night is left, and 2 shows that it lasts past midnight.
    const std::pair<float, float> cases[] = {{6, 0}, {16, 0}, {17.5f, 0.5f}, {19, 1}, {2, 1}, {5.5f, 0.25f}};
    for (const auto& [hour, night] : cases) {
        Save().currTime = hour;
        EXPECT_FLOAT_EQ(MainMenuManager::Instance()->DayNightSkyboxMatValue(), night) << hour;
    }
}

}  // namespace pundo
