#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "game/combat/bosses/BossVrendel.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/localisation/Language.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/player/tools/ToolsManager.h"
#include "game/progression/skills/SkillData.h"
#include "game/progression/skills/SkillManager.h"
#include "game/quests/Quests.h"
#include "game/quests/chapters/SideQuestScenes.h"
#include "game/quests/core/QuestManager.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// The wall of skills behind the gym, found and used as a player does.
class WallOfSkills : public GameTest, public testing::WithParamInterface<Scheme> {
protected:
    // The pad's pictures are named apart from the keys'.
    std::string Picture(std::string_view name) const {
        return fmt::format("wall{}-{}", GetParam() == Scheme::Gamepad ? "-pad" : "", name);
    }

    Ref<SceneObject> Touch() const { return Find("Wall Of Skills/Touch"); }
    Ref<BossVrendel> Master() const { return Find<BossVrendel>("Wall Of Skills/Ring/Fight/Vrendel"); }

    // The skills that the wall asks for, which must be the whole tree.
    void LearnEverySkill() const {
        std::vector<std::string> all;
        for (const auto& skill : Find<EasterEggQuestSoloSceneInstance>("Wall Of Skills")->skillsToCheck)
            all.push_back(EnumName(skill->skillID));
        SkillManager::Instance()->LoadUnlockedSkills(all);
        EXPECT_TRUE(SkillManager::Instance()->IsAllSkillUnlocked());
    }

    // Touches the wall, and pictures the first and the last of its cutscene.
    void TouchTheWall(std::string_view picture) {
        driver.Use(Touch());
        // The master's talk follows from its black.
        player.WatchCutscene(Picture(picture), true);
    }

    // Through the wall, its dialogue and the cutscene, into the fight.
    void IntoTheRing() {
        LearnEverySkill();
        driver.Use(Touch());
        driver.WaitUntil(
            "the master speaks", [] { return GameInputManager::Instance()->IsInDialogueCutscene(); }, 15);
        player.Listen();
        player.WatchCutscene(Picture("start-boss-again"));
        driver.WaitUntil(
            "the fight is on", [] { return Quests::Claimed("tembok-solo-2"); }, 3);
    }

    Stallkeeper player{*this, GetParam()};
    Driver& driver = player.driver;
};

TEST_P(WallOfSkills, TheMasterWaitsForEverySkillAndHisDefeatLeavesTheBatonStrongerForGood) {
    StartGame({.money = 10000, .rank = 6});
    SkillManager::Instance()->LoadUnlockedSkills({"DiskonBills1", "MovementSpeed1"});
    ToolsManager::Instance()->vrendelPentunganBuff = false;
    EXPECT_FALSE(Find("Wall Of Skills/Ring/Fight")->IsActiveSelf()) << "nothing of the fight stands about";

    int lines = 0;
    player.onSight = [&](std::string_view what) {
        if (what == "line") driver.Screenshot(Picture(fmt::format("dialogue-{}", ++lines)));
    };
    TouchTheWall("check");
    EXPECT_FALSE(Touch()->IsActiveSelf()) << "not while he speaks";
    driver.WaitUntil(
        "the master speaks", [] { return GameInputManager::Instance()->IsInDialogueCutscene(); }, 10);
    driver.WaitForText("not everything yet");
    player.Listen();
    EXPECT_TRUE(Touch()->IsActiveSelf()) << "the wall may be tried again";
    EXPECT_FALSE(QuestManager::Instance()->IsQuestStarted("tembok-solo-1"));

    LearnEverySkill();
    Save().SetLanguageUsed(Language::Melayu);
    TouchTheWall("check-all");
    driver.WaitUntil(
        "the master speaks", [] { return GameInputManager::Instance()->IsInDialogueCutscene(); }, 10);
    player.Listen();
    EXPECT_TRUE(Quests::Claimed("tembok-solo-1"));
    Save().SetLanguageUsed(Language::English);
    player.WatchCutscene(Picture("start-boss"));
    driver.WaitUntil(
        "the fight is on", [] { return Quests::Claimed("tembok-solo-2"); }, 3);

    // The fight, with the baton, in the ring east of the casino.
    const Ref<BossVrendel> master = Master();
    ASSERT_TRUE(master && master->Object()->IsActive());
    driver.LookAt(master->Object()->FindChild("Eyes"));
    ScreenshotInEveryLanguage(driver, Picture("fight"));
    ASSERT_TRUE(player.ChooseTool("Baton"));
    player.StrikeDown(master->Object(), [&] { return master->IsDead(); });
    ASSERT_TRUE(master->IsDead());
    player.WatchCutscene(Picture("end-boss"));
    player.ClaimRewards();
    EXPECT_TRUE(Quests::Claimed("tembok-solo-4"));
    EXPECT_TRUE(ToolsManager::Instance()->vrendelPentunganBuff);
    EXPECT_FALSE(Find("Wall Of Skills/Ring/Fight")->IsActiveSelf());

    SaveAndRestart();
    EXPECT_TRUE(ToolsManager::Instance()->vrendelPentunganBuff) << "given again, since it is not saved";
    EXPECT_TRUE(Find("Wall Of Skills/Vrendel")->IsActive()) << "back on his stone";
    EXPECT_FALSE(Touch()->IsActiveSelf());
}

// Knocked out in the ring, the player wakes in the ward, and the story is back at the wall with the master on his
// stone.
TEST_P(WallOfSkills, AKnockOutInTheRingSendsTheStoryBackToTheWall) {
    StartGame({.money = 10000, .rank = 6});
    IntoTheRing();
    const Ref<BossVrendel> master = Master();
    const auto health = PlayerScript::Instance()->playerHealth;
    health->ReduceHealth(health->healthPoint() - 3);
    driver.WaitUntil(
        "a lob knocks the player out", [&] { return health->isDead(); }, 40);
    player.GetKnockedOut();
    for (const char* step : {"tembok-solo-1", "tembok-solo-2", "tembok-solo-3"})
        EXPECT_FALSE(QuestManager::Instance()->IsQuestStarted(step)) << step;
    EXPECT_EQ(Find<EasterEggQuestSoloSceneInstance>("Wall Of Skills")->CurrQuestID(), "tembok-solo-1");
    EXPECT_EQ(master->Health(), master->MaxHealth());
    EXPECT_FALSE(Find("Wall Of Skills/Ring/Fight")->IsActiveSelf()) << "the ring is left empty";
    FinishLoading();
    driver.Use("Way Out");
    FinishLoading();
    driver.WaitUntil("the player is free by the wall", [] { return HasTheHandsBack() && IsFadeOver(); });
    EXPECT_TRUE(Touch()->IsActive()) << "the wall may be touched again";
    EXPECT_TRUE(Find("Wall Of Skills/Vrendel")->IsActive());
    EXPECT_FALSE(ToolsManager::Instance()->vrendelPentunganBuff);
}

// Once by keys and the mouse, once by the pad alone.
INSTANTIATE_TEST_SUITE_P(, WallOfSkills, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
