#include <fmt/format.h>

#include "engine/ui/UiQueries.h"
#include "game/combat/bosses/BossNafuton.h"
#include "game/framework/localisation/Language.h"
#include "game/framework/localisation/Localize.h"
#include "game/quests/Quests.h"
#include "game/staff/StaffManager.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

struct Sitting {
    Language language;
    std::string_view name;  // of the pictures
};

// Every favour and the flag quest played to its end in one language: the first line of each talk, and the first and
// last frame of each cutscene, pictured; no line of any talk or cutscene cut off.
class SideQuestPictures : public DayTest, public testing::WithParamInterface<Sitting> {
protected:
    void Complete(GameStart& start) override {
        start.claimed.insert(start.claimed.begin(), {"tutor-beli-kursi-1", "tutor-beli-kursi-2"});
        start.prepare = [language = GetParam().language](OfflineDataManager& save) { save.languageUsed = language; };
    }

    void Start() {
        StartGame({.money = 100000, .rank = 4});
        driver.sprint = true;  // the favours lie all over the town
        player.onSight = [&](std::string_view what) {
            ExpectNothingCutOff();
            if (what.starts_with("cutscene-")) {
                driver.Screenshot(Name(what));
                return;
            }
            if (what == "line" && !talkPictured) driver.Screenshot(Name("talk"));
            talkPictured = talkPictured || what == "line";
        };
    }

    std::string Name(std::string_view what) const {
        return fmt::format("favour-{}-{}-{}", step, what, GetParam().name);
    }

    void ExpectNothingCutOff() const { driver.ExpectNoTextCutOff(step); }

    void Claimed(std::string_view id) {
        driver.WaitUntil(
            fmt::format("{} is claimed", id), [&] { return Quests::Claimed(id); }, 40);
    }

    // A tip may come up on the way, as the player passes a shop: it is read, and the way taken again.
    void Going(const std::function<void()>& go) {
        try {
            go();
        } catch (const DriverError&) {
            player.ReadTips();
            go();
        }
    }

    void Talk(const std::string& who, std::string_view id) {
        step = id;
        talkPictured = false;
        Going([&] { driver.Use(who + "/Talk"); });
        player.Listen();
    }

    void TalkAndClaim(const std::string& who, std::string_view id) {
        Talk(who, id);
        Claimed(id);
    }

    void Use(const std::string& target, std::string_view id) {
        step = id;
        Going([&] { driver.Use(target); });
        Claimed(id);
    }

    // From the picture's first frame to the last, which ends by its own signal.
    void Cutscene(std::string_view id) {
        step = id;
        player.WatchCutscene([&](std::string_view moment) {
            ExpectNothingCutOff();
            driver.Screenshot(Name(fmt::format("cutscene-{}", moment)));
        });
        Claimed(id);
        driver.WaitUntil("the view is back", [] { return HasTheHandsBack() && IsFadeOver(); });
    }

    void Hired(std::string_view staffID) {
        EXPECT_TRUE(StaffManager::Existing()->IsStaffUnlocked(std::string(staffID))) << staffID;
    }

    // A step of a favour, as the test player plays it.
    void Play(std::string_view id) {
        step = id;
        talkPictured = false;
        player.DoFavourStep(id);
    }

    // Each step of the favour from the next open one to that one.
    void PlayUpTo(std::string_view last) {
        const std::string favour(last.substr(0, last.rfind('-') + 1));
        for (int n = 1; !Quests::Claimed(last); ++n) {
            const std::string id = favour + std::to_string(n);
            if (!Quests::Claimed(id)) Play(id);
        }
    }

    Stallkeeper player{*this};
    Driver& driver = player.driver;
    std::string step;
    bool talkPictured = false;
};

TEST_P(SideQuestPictures, EveryFavourAndTheFlagQuestToTheirEnds) {
    Start();
    Play("teruk-1");  // and the push that leads into the cutscene
    Play("teruk-2");
    // His faces follow his cart: glum while it stands on one wheel, and grinning again from the new one on.
    const auto face = [&](const char* name) {
        return Find("Teruk Favour/Teruk")->FindDescendant(name)->IsActiveSelf();
    };
    EXPECT_TRUE(face("Glum") && !face("Grin"));
    EXPECT_FALSE(Find("Teruk Favour/Teruk/Cart/Wheel")->IsActiveSelf());
    Play("teruk-3");
    Play("teruk-4");
    Play("teruk-5");
    EXPECT_TRUE(face("Grin") && !face("Glum") && !face("Shock"));
    EXPECT_TRUE(Find("Teruk Favour/Teruk/Cart/Wheel")->IsActiveSelf());
    PlayUpTo("teruk-9");
    Hired("drink-staff");
    PlayUpTo("ucok-6");
    Hired("pengamen");
    PlayUpTo("wusta-8");
    Hired("cleaner-staff");
    PlayUpTo("vanek-6");
    Hired("server-staff");
    PlayUpTo("sari-7");
    Hired("cook-staff");
    PlayUpTo("zoke-6");
    Hired("cashier-staff");

    TalkAndClaim("Flag Day/Hasan", "bendera-1");
    Talk("Flag Day/Somad", "bendera-2");
    Cutscene("bendera-2");
    Talk("Flag Day/Hasan", "bendera-3");
    Cutscene("bendera-4");
    TalkAndClaim("Flag Day/Hasan", "bendera-5");
    Use("Flag Day/Flag Chest", "bendera-6");
    Talk("Flag Day/Hasan", "bendera-7");
    Cutscene("bendera-7");
    Use("Flag Day/Flagpole/Rope", "bendera-8");
    driver.WaitForText(Localize("bendera-stolen").substr(0, 12));
    WaitForPicture(driver);
    ExpectNothingCutOff();
    driver.Screenshot(Name("notice"));
    player.ReadTips();
    Use("Flag Day/Keriting/Confront", "bendera-9");
    step = "bendera-10";
    talkPictured = false;
    player.Listen();
    Cutscene("bendera-10");
    const auto boss = Find("Flag Day/Flag Fight/Keriting")->Get<BossKeriting>();
    driver.WaitUntil("the fight is on", [&] { return Find("Flag Day/Flag Fight")->IsActive(); });
    // The fight itself is played by keys and by pad among the playthroughs; here it only leads to its last cutscene.
    boss->TakeDamage(boss->MaxHealth());
    Cutscene("bendera-11");
    Talk("Flag Day/Hasan", "bendera-12");
    player.ClaimRewards();
    EXPECT_TRUE(Quests::Claimed("bendera-12"));
}

// The journal's side tab with every favour and the flag quest open, and one of them chosen, its steps described.
TEST_P(SideQuestPictures, TheJournalListsTheFavoursAndTheirSteps) {
    Start();
    Play("teruk-1");
    Play("teruk-2");
    step = "journal";
    driver.Press("Quest Journal");
    driver.Tap("Side Tab");
    WaitForPicture(driver);
    ExpectNothingCutOff();
    driver.Screenshot(Name("side"));
    for (const char* chain : {"teruk-quest", "bendera-quest"}) {
        driver.TapText(Localize(chain));
        WaitForPicture(driver);
        ExpectNothingCutOff();
        driver.Screenshot(Name(chain));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SideQuestPictures,
                         testing::Values(Sitting{Language::English, "en"}, Sitting{Language::Indonesia, "id"},
                                         Sitting{Language::Melayu, "ms"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pundo
