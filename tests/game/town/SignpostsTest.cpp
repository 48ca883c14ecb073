#include "engine/navigation/Navigation.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/player/tools/teleporter/TeleporterToolManager.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

// The places that the signposts tell the way to, and where one arrives there.
constexpr std::pair<const char*, const char*> kPlaces[] = {
    {"gym", "Gym Plot"},          {"jetty", "Fishing Spot"}, {"casino", "Casino Plot"},
    {"court", "Basketball Plot"}, {"farm", "Farm Plot"},     {"market", "Night Market Plot"},
};

// Degrees clockwise from straight on, as the arrow is drawn.
float ArrowAngle(const std::string& sprite) {
    static const std::map<std::string, float> kAngles = {
        {"arrow-up", 0},     {"arrow-top-right", 45},     {"arrow-right", 90}, {"arrow-bottom-right", 135},
        {"arrow-down", 180}, {"arrow-bottom-left", -135}, {"arrow-left", -90}, {"arrow-top-left", -45}};
    const auto found = kAngles.find(sprite);
    return found == kAngles.end() ? kInfinity : found->second;
}

float WalkingDistance(Vec3 from, Vec3 to) {
    const NavPath path = Navigation::FindPath(from, to);
    return path ? path.Length() : kInfinity;
}

// How much further it is to walk there by first going a few metres as the arrow points, rather than straight there.
float Detour(Vec3 post, float yaw, Vec3 there) {
    const Vec3 ahead = post + Vec3(std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))) * 6.0f;
    const NavPath first = Navigation::FindPath(post, ahead);
    if (!first || Distance(first.corners.back(), ahead) > 1.5f) return kInfinity;  // into a wall
    return first.Length() + WalkingDistance(first.corners.back(), there) - WalkingDistance(post, there);
}

using Signposts = GameTest;

// Every face of every signpost names the six places, but the one it stands in, as the teleporter's list names them,
// and its arrows, read from before that face, point the way that one walks there.
TEST_F(Signposts, EveryFaceNamesEachPlaceAsTheTeleporterDoesAndPointsTheWayThere) {
    StartGame();
    Navigation::Bake();
    std::vector<std::string> teleporterNames;
    for (const auto& target : Scenes::FindAll<TeleporterToolManager>().at(0)->targetList)
        teleporterNames.push_back(target.nameStringID);

    int posts = 0;
    for (const Ref<SceneObject>& post : Find("Signposts")->Children()) {
        ++posts;
        for (const char* side : {"Front", "Back"}) {
            const Ref<SceneObject> face = post->FindChild(side);
            // The face is read by one who stands before it and looks at it.
            const Vec3 look = -face->Forward();
            const float readerYaw = glm::degrees(std::atan2(look.x, look.z));
            for (const auto& [place, spot] : kPlaces) {
                const Ref<SceneObject> row = face->FindChild(place);
                const Vec3 there = Find(spot)->Position();
                if (WalkingDistance(post->Position(), there) < 10) {
                    EXPECT_FALSE(row) << post->Name() << " stands at the " << place;
                    continue;
                }
                if (!row) {
                    ADD_FAILURE() << post->Name() << " " << side << " does not name the " << place;
                    continue;
                }
                const std::string id = row->FindChild("Name")->Get<LanguageText>()->StringID();
                EXPECT_TRUE(Contains(teleporterNames, id)) << id << " is not in the teleporter's list";
                const std::string arrow = row->FindChild("Arrow")->Get<Image>()->GetSprite().name;
                EXPECT_LT(Detour(post->Position(), readerYaw + ArrowAngle(arrow), there), 4)
                    << post->Name() << " " << side << ": " << arrow << " for the " << place;
            }
        }
    }
    EXPECT_GE(posts, 8) << "the stall, the square and the six crossings";
}

}  // namespace
}  // namespace pundo
