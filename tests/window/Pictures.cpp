#include "window/Pictures.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/player/PlayerScript.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/notices/ObtainNotifier.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// What is still on its way on screen, for the message; empty once the picture has settled.
std::string WhatMoves(const std::optional<Target>& panel, bool stillWithin) {
    if (panel) {
        const Ref<SceneObject> shown = panel->Object();
        if (!shown || !shown->IsActive()) return "'" + panel->Name() + "' is not shown";
        if (!IsSettled(shown) || (stillWithin && !NothingMovesWithin(shown))) return "'" + panel->Name() + "'";
    }
    if (!IsViewSettled()) return "the view";
    if (!IsFadeOver()) return "the fade";
    if (!HaveNoticesFadedIn()) return "a notice";
    // Its line is typed out letter by letter, which leaves the text itself the same from the first frame.
    const Ref<DialogueSceneInstance> talk = DialogueSceneInstance::Existing();
    if (talk && talk->IsDialogueActive() && !IsLineShown()) return "the line of talk";
    if (std::ranges::any_of(Scenes::FindAll<ObtainNotifyEntry>(), &ObtainNotifyEntry::isActive)) return "a gain's icon";
    // Those on canvases in the world, over people and things, come and go as the player passes.
    for (const Ref<AnimationOpenClose>& opening : Scenes::FindAll<AnimationOpenClose>()) {
        if (opening->IsAnimating() && !opening->Object()->GetInParents<WorldCanvas>())
            return "'" + opening->Object()->Path() + "'";
    }
    // A list that slides in its rows, such as the cart's tickets, moves them rather than opening.
    for (const Ref<ScrollView>& list : Scenes::FindAll<ScrollView>()) {
        const Ref<Rect> rows = list->Content();
        if (rows && rows->Object()->IsActive() && !NothingMovesWithin(rows->Object()) &&
            !list->Object()->GetInParents<WorldCanvas>())
            return "'" + rows->Object()->Path() + "'";
    }
    if (GameUIScreensManager::Instance()->IsScreenOpen() && !IsScreenSettled()) return "the screen";
    return {};
}

void WaitUntilSettled(Driver& driver, const std::optional<Target>& panel, bool stillWithin, float limitSeconds) {
    std::string moving;
    const bool settled = driver.WaitAtMost(limitSeconds, [&] {
        moving = WhatMoves(panel, stillWithin);
        return moving.empty();
    });
    if (!settled)
        throw DriverError(fmt::format("waited {} s in vain until the picture settled: {}", limitSeconds, moving));
    driver.WaitForStillTexts();
}

}  // namespace

bool IsPictureSettled() {
    return WhatMoves(std::nullopt, false).empty();
}

void WaitForPicture(Driver& driver, float limitSeconds) {
    WaitUntilSettled(driver, std::nullopt, false, limitSeconds);
}

void WaitForPicture(Driver& driver, const Target& panel, float limitSeconds) {
    WaitUntilSettled(driver, panel, false, limitSeconds);
}

void WaitForStillPicture(Driver& driver, const Target& panel, float limitSeconds) {
    WaitUntilSettled(driver, panel, true, limitSeconds);
}

void WaitForThePlayerToLand(Driver& driver) {
    std::optional<Vec3> last;
    driver.WaitUntil("the player has landed", [&] {
        const Vec3 now = PlayerScript::Existing()->Object()->Position();
        return std::exchange(last, now) == now;
    });
}

bool NothingMovesWithin(Ref<SceneObject> root) {
    return !Tween::AnyOn(root) && std::ranges::all_of(root->Children(), &NothingMovesWithin);
}

}  // namespace pundo
