/*
 * Drives the bedroom's television, a jukebox and a plank through the player's own input, then
 * checks what each shows, sounds and stores. The television is compared by its screen material and
 * must come back off from a save. The jukebox and the plank are checked through their property
 * strings, which the test reads after use and, for the jukebox, also writes directly.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Model.h"
#include "engine/ui/Lettering.h"
#include "game/customisation/decor/DecorProps.h"
#include "support/HeardSounds.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// The bedroom's television, and a jukebox and a plank stood in the bedroom, used as a player does.
class Decor : public GameTest {};

TEST_F(Decor, TheTelevisionSwitchesOnWithAPictureAndOffAgainAndIsOffAfterALoad) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const auto tv = Find<InteractableTvScript>("Television/Set");
    const auto screen = [&] { return Find<Model>("Television/Set")->GetMaterial(1); };
    const Material off = screen();
    EXPECT_FALSE(tv->IsOn());

    const HeardSounds heard;
    driver.Use("Television/Set");
    EXPECT_TRUE(tv->IsOn());
    EXPECT_NE(screen(), off);
    EXPECT_EQ(heard.Count("Tv On"), 1);
    driver.Use("Television/Set");
    EXPECT_FALSE(tv->IsOn());
    EXPECT_EQ(screen(), off);
    EXPECT_EQ(heard.Count("Tv Off"), 1);

    // Left on before the save, so that being off afterwards comes from the load and not from the
    // state it was left in.
    driver.Use("Television/Set");
    SaveAndRestart();
    EXPECT_FALSE(Find<InteractableTvScript>("Television/Set")->IsOn());
}

TEST_F(Decor, TheJukeboxAndThePlankKeepTheirStateInTheirProperties) {
    StartGame();
    const auto jukebox = Build<JukeboxScript>("{template: Items/Decor/Jukebox, at: [-3.5, 0, 16.2]}");
    const auto plank = Build<PlankScript>("{template: Items/Decor/Plank, at: [-2.4, 0, 16.2], rotate: 180}");
    Stallkeeper player(*this);
    Driver& driver = player.driver;

    driver.Use(jukebox);
    EXPECT_TRUE(jukebox->IsOn());
    EXPECT_TRUE(jukebox->Get<AudioSource>()->IsPlaying());
    EXPECT_EQ(jukebox->GetItemProperties(), "ON");
    // The jukebox is still on when the loop begins, so lower-case "on" has to switch it off; the
    // later values must leave it off.
    for (const char* properties : {"on", "", "OFF"}) {
        jukebox->SetItemProperties(properties);
        EXPECT_FALSE(jukebox->IsOn()) << properties;
    }
    jukebox->SetItemProperties("ON");
    EXPECT_TRUE(jukebox->Get<AudioSource>()->IsPlaying()) << "a jukebox restored as on plays";
    jukebox->TurnOff();
    EXPECT_FALSE(jukebox->Get<AudioSource>()->IsPlaying());

    const HeardSounds heard;
    driver.Use(plank);
    driver.WaitForText("What should the board say?");
    EXPECT_EQ(heard.Count("Papan"), 1);
    driver.TapText("Cancel");
    EXPECT_EQ(plank->GetItemProperties(), "BUKA");
    driver.Use(plank);
    driver.WaitForText("What should the board say?");
    driver.Tap("Text Window/Window/Body/Input");
    // One press for each letter of "BUKA", which the cancelled edit left in place; a starting word
    // of another length needs another count, or leftover letters would join "TUTUP".
    for (int letter = 0; letter < 4; ++letter) driver.PressControl(Key::Backspace);
    driver.Type("TUTUP");
    driver.TapText("OK");
    EXPECT_EQ(plank->GetItemProperties(), "TUTUP");
    EXPECT_EQ(plank->Object()->FindDescendant("Words")->Get<Lettering>()->GetText(), "TUTUP");
}

}  // namespace
}  // namespace pundo
