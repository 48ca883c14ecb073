#include "window/Pictures.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/player/PlayerScript.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/hud/ClearOfHud.h"
#include "game/ui/hud/HudParts.h"
#include "game/ui/hud/MarkersGiveWay.h"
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
    // A sign over a person or a thing that gives way to the HUD or to a nearer one, or comes back.
    for (const Ref<MarkersGiveWay>& signs : Scenes::FindAll<MarkersGiveWay>()) {
        if (signs->IsAStillSignFading()) return "a sign giving way";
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

int ExpectSignsClearOfTheHudAndOfOneAnother(const std::string& picture) {
    const Ref<MarkersGiveWay> giving = Scenes::FindAll<MarkersGiveWay>().at(0);
    std::vector<std::pair<std::string, Area>> hud;
    for (const Ref<Rect>& part : giving->Hud()->Parts()) {
        const Area painted = PaintedArea(*part);
        if (!painted.IsEmpty()) hud.emplace_back(part->Object()->Path(), painted);
    }
    std::vector<std::pair<std::string, Area>> signs;
    const Ref<Camera> camera = Camera::Main();
    for (WorldCanvas* sign : World<UiSystem>().WorldCanvases()) {
        // One on its way out or back, over someone walking past, is left to come to rest.
        if (!sign->GivesWay() || !sign->Object()->IsActive() || !sign->IsSeenBy(*camera) || sign->Opacity() < 1)
            continue;
        const Area painted = PaintedArea(*sign->GetRect());
        if (!painted.IsEmpty()) signs.emplace_back(sign->Object()->Path(), painted);
    }
    const auto size = [](const Area& area) { return area.IsEmpty() ? 0 : area.Size().x * area.Size().y; };
    for (size_t i = 0; i < signs.size(); ++i) {
        const auto& [name, area] = signs[i];
        for (const auto& [partName, part] : hud) {
            EXPECT_TRUE(area.Intersection(part).IsEmpty()) << picture << ": " << name << " lies under " << partName;
        }
        for (size_t j = i + 1; j < signs.size(); ++j) {
            const Area both = area.Intersection(signs[j].second);
            EXPECT_LT(size(both), 0.25f * std::min(size(area), size(signs[j].second)))
                << picture << ": " << name << " and " << signs[j].first << " lie over one another";
        }
    }
    return static_cast<int>(signs.size());
}

bool NothingMovesWithin(Ref<SceneObject> root) {
    return !Tween::AnyOn(root) && std::ranges::all_of(root->Children(), &NothingMovesWithin);
}

}  // namespace pundo
