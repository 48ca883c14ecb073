#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiQueries.h"
#include "game/player/PlayerScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/tips/OneTimePopUpManagers.h"
#include "support/driver/Driver.h"
#include "support/game/ErrandsTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using QuestPictures = ErrandsTest;

TEST_F(QuestPictures, TheMinimapDrawsTheTownOnlyOnce) {
    StartGame();
    Driver driver(*this);
    Book().StartQuest("errand-1");
    Book().AddQuestProgress("errand-1", 3);
    Book().StartQuest("lesson-1");
    PlayerScript::Instance()->TeleportPlayer({2, 0.9f, 0}, {0, 80, 0});
    driver.Wait(3);  // the trail is drawn out from the player, and starts again every 1.8 s
    driver.Screenshot("quests-guidance");

    const auto triangles = [&] {
        Step();
        World<Graphics>().Screenshot();
        return World<Graphics>().LastStatistics().triangles;
    };
    const int withMinimap = triangles();
    Find("Minimap")->SetActive(false);
    EXPECT_LT(withMinimap - triangles(), 5000);

    Find("Minimap")->SetActive(true);
    PlayerScript::Instance()->TeleportPlayer({56, 0.9f, 0}, {0, 50, 0});
    WaitForPicture(driver);
    driver.Screenshot("quests-town-edge");
}

// The mark over a quest giver's head, looked at as one walks up to talk, from across the way, from a couple of steps
// and from where one stands to talk: it is whole on the screen each time, and up close no larger than from those steps.
// The tracked quest's pointer stands above it, and beside the giver, where there is no room above, leaves it alone.
TEST_F(QuestPictures, AQuestGiversMarkStaysWholeOnTheScreenUpClose) {
    std::vector<std::string> claimed;
    for (int step = 1; step <= 28; ++step) claimed.push_back(fmt::format("Story1-{}", step));
    StartGame({.money = 50000, .rank = 3, .claimed = claimed});
    Driver driver(*this);
    const Ref<SceneObject> giver = Find("Chapter 2/Darto");
    const Ref<SceneObject> mark = Find("Chapter 2/Darto/Sign/Available");
    ASSERT_TRUE(mark->IsActive()) << "the chapter's first step is on offer";
    const Ref<Rect> pointer = Find<Rect>("Quest Pointer");
    const Area screen{{0, 0}, World<Input>().ScreenSize()};
    float nearWidth = 0;
    for (const auto& [name, metres] : {std::pair{"far", 5.0f}, {"near", 2.5f}, {"close", 1.2f}}) {
        PlayerScript::Existing()->TeleportPlayer(giver->Position() + giver->Forward() * metres, {}, false, true);
        driver.LookAt(giver->FindChild("Eyes"));
        WaitForPicture(driver);
        const std::string picture = fmt::format("quests-mark-{}", name);
        driver.Screenshot(picture);
        const Area shown = mark->Get<Rect>()->ScreenArea();
        EXPECT_TRUE(screen.Contains(shown)) << picture << ": the mark is whole on the screen";
        if (metres < 2.5f) {
            // Nearer the edge of the view the lens stretches it a little.
            EXPECT_LE(shown.Size().x, nearWidth * 1.1f) << picture << ": no larger than from 2.5 m";
        }
        nearWidth = shown.Size().x;
        const bool pointed = pointer->Object()->IsActive() && pointer->Get<UiGroup>()->Alpha() > 0;
        if (metres < 2.5f) {
            EXPECT_FALSE(pointed) << picture << ": the mark alone says where, and no pointer bids one look up";
        } else {
            EXPECT_TRUE(pointed) << picture;
            EXPECT_GT(pointer->ScreenArea().min.y, shown.max.y) << picture << ": the pointer stands above the mark";
        }
    }
}

// Before any tip has been met, the shelf of tips says so rather than standing bare; the first tip takes its place.
TEST_F(QuestPictures, TheEmptyShelfOfTipsSaysThatNoneHasBeenMet) {
    StartGame({.prepare = [](OfflineDataManager& save) {
        save.oneTimePopUpShown.clear();
        save.oneTimePopUpNotRead.clear();
    }});
    Driver driver(*this);
    driver.Press("Tutorial Collection");
    driver.WaitUntil("the tips' collection has opened", IsScreenSettled);
    EXPECT_TRUE(Find("No Tips Yet")->IsActive());
    InEveryLanguage([&](Language, const std::string& suffix) {
        WaitForPicture(driver);
        driver.Screenshot("tutorials-none-" + suffix);
        driver.ExpectNoTextCutOff("tutorials-none");
    });
    driver.Press("CloseMenu");  // back to the pause panel that its key opened beneath it
    const auto popups = OneTimePopUpManagers::Instance();
    popups->MarkPopupNotRead(popups->popupsList.front().type);
    driver.Tap("Open Tutorials");
    driver.WaitUntil("the tips' collection has opened", IsScreenSettled);
    EXPECT_FALSE(Find("No Tips Yet")->IsActive());
}

TEST_F(QuestPictures, TheJournalAndTheTutorials) {
    StartGame();
    Driver driver(*this);
    const auto photograph = [&](std::string_view name) {
        WaitForPicture(driver);
        driver.Screenshot(name);
    };
    Book().ClaimCompletedQuest("errand-1");
    Book().ClaimCompletedQuest("friend-1");
    Book().StartQuest("errand-2");
    driver.Press("Quest Journal");
    photograph("quests-journal-story");
    driver.Tap("Side Tab");
    photograph("quests-journal-side");
    driver.Tap("Friends Tab");
    photograph("quests-journal-friends");
    EXPECT_TRUE(Find("Friends/Shelf")->IsActive()) << "the cat is a friend";
    const auto closed = ScreenClosed();
    driver.Press("Quest Journal");
    driver.WaitUntil("the journal has closed", closed);

    const auto popups = OneTimePopUpManagers::Instance();
    for (const auto& popup : popups->popupsList) popups->MarkPopupNotRead(popup.type);
    for (int i = 4; i < Count(popups->popupsList); ++i) popups->popupsList[i].MarkRead();
    driver.Press("Tutorial Collection");
    driver.WaitUntil("the tips' collection has opened", IsScreenSettled);
    driver.Tap(Find("Topics/Content")->Child(5));
    photograph("quests-tutorials");
}

// The real chains after the first day, in the two languages besides English.
class JournalPictures : public GameTest, public testing::WithParamInterface<Language> {};

TEST_P(JournalPictures, EveryTabFitsItsTexts) {
    const Language language = GetParam();
    StartGame({.prepare = [&](OfflineDataManager& save) { save.languageUsed = language; }});
    Driver driver(*this, Scheme::Touch);
    const std::string suffix = language == Language::Indonesia ? "id" : "ms";
    const auto photograph = [&](std::string_view name) {
        WaitForPicture(driver);
        driver.ExpectNoTextCutOff(name);
        driver.Screenshot(fmt::format("quests-{}-{}", name, suffix));
    };
    driver.Press("Quest Journal");
    ASSERT_TRUE(GameUIScreensManager::Instance()->IsScreenOpen());
    photograph("journal-story");
    driver.Tap("Side Tab");
    photograph("journal-side");
    driver.Tap("Friends Tab");
    photograph("journal-friends");
    EXPECT_FALSE(Find("Friends/Shelf")->IsActive()) << "no friend yet: the message has the whole page";
    EXPECT_TRUE(Find("Main Quests/Shelf")->IsActiveSelf()) << "the story's shelf lists its first chain";
    const auto closed = ScreenClosed();
    driver.Tap("Quest Journal/Window/Header/Close");
    driver.WaitUntil("the journal has closed", closed);
    // The tips of the first day, as they stand once it is over.
    const auto popups = OneTimePopUpManagers::Instance();
    for (int i = 0; i < Count(popups->popupsList); ++i) {
        const auto type = popups->popupsList[i].type;
        if (type >= OneTimePopUpTypeEnum::ch0RefillGas && type <= OneTimePopUpTypeEnum::ch0Payment)
            popups->popupsList[i].MarkRead();
    }
    driver.Press("Tutorial Collection");
    driver.WaitUntil("the tips' collection has opened", IsScreenSettled);
    const auto topics = Find("Topics/Content")->Children();
    const auto shown = std::ranges::find_if(topics, [](const auto& topic) { return topic->IsActive(); });
    ASSERT_NE(shown, topics.end());
    driver.Tap(*shown);
    photograph("tutorials");
}

INSTANTIATE_TEST_SUITE_P(In, JournalPictures, testing::Values(Language::Indonesia, Language::Melayu),
                         [](const auto& info) { return info.param == Language::Indonesia ? "Indonesian" : "Malay"; });

}  // namespace
}  // namespace pundo
