#pragma once

#include <string>

#include "game/player/health/PlayerHealthSystem.h"
#include "support/driver/Driver.h"
#include "support/game/PlayerTest.h"

namespace pundo {

// A boss's fight built from its template on the street ahead of the player, as a story step would switch it on.
class BossArena : public PlayerTest {
protected:
    // The fight of that kind with overrides of its boss's components, its middle that far along the street.
    template <class Boss>
    Ref<Boss> Fight(const std::string& kind, const std::string& bossFields, Vec3 offset) {
        const Vec3 at = Hub().Body()->Position() + offset;
        fight = Build(fmt::format("{{name: Arena, at: [{}, {}, {}], template: Combat/Bosses/{}Fight, ./{}: {{{}}}}}",
                                  at.x, at.y, at.z, kind, kind, bossFields));
        Step(2);
        return fight->FindChild(kind)->Get<Boss>();
    }

    template <class Boss, class State>
    void WaitFor(const Ref<Boss>& boss, State phase, float limit = 15) {
        ASSERT_TRUE(WaitUntil([&] { return boss->State() == phase; }, limit)) << static_cast<int>(boss->State());
    }

    // The player steps back along the street to look at the subject from that far, as one would in the fight.
    void Picture(std::string_view name, const Ref<SceneObject>& subject, float metres = 5, float pitch = 8) {
        const Vec3 at = subject->Position();
        Hub().TeleportPlayer(Vec3(at.x - metres, Hub().Body()->Position().y, at.z), {pitch, 90, 0}, true, true);
        Step(2);
        Driver(*this).Screenshot(name);
    }

    int Player() const { return static_cast<int>(Hub().playerHealth->healthPoint()); }
    void Heal() { Hub().playerHealth->AddHealth(1000); }

    Ref<SceneObject> fight;
};

}  // namespace pundo
