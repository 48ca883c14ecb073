#include <fmt/format.h>

#include "engine/scene/Lifecycle.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

struct Marker : Component {
    static void Describe(Type<Marker>& type) {}
};

// A second base, so that the component as one lies away from its start.
struct Flag {
    virtual ~Flag() = default;
    int raised = 0;
};

struct FlaggedMarker : Marker, Flag {
    static void Describe(Type<FlaggedMarker>& type) { type.Base<Marker>(); }
};

struct Unused : Component {
    static void Describe(Type<Unused>& type) {}
};

// What the searches must agree with: each tree from the top as the scenes list them, an object's components before
// its children, and nothing that is doomed or, unless asked for, inactive.
template <class T>
void Walk(const SceneObject& object, Search search, std::vector<T*>& found) {
    for (Component* component : object.RawComponents()) {
        if (T* match = dynamic_cast<T*>(component); match && !component->IsDoomed()) found.push_back(match);
    }
    for (const SceneObject* child : object.RawChildren()) {
        if (!child->IsDoomed() && (search == Search::WithInactive || child->IsActiveSelf()))
            Walk(*child, search, found);
    }
}

template <class T>
std::vector<T*> Walked(Search search) {
    std::vector<T*> found;
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (!root->IsDoomed() && (search == Search::WithInactive || root->IsActive())) Walk(*root, search, found);
    }
    return found;
}

template <class T>
std::vector<T*> Searched(Search search) {
    std::vector<T*> found;
    for (const Ref<T>& each : Scenes::FindAll<T>(search)) found.push_back(each.Get());
    return found;
}

template <class T>
void ExpectAsWalked(const std::string& when) {
    for (const Search search : {Search::Active, Search::WithInactive}) {
        const std::vector<T*> walked = Walked<T>(search);
        const std::string what = fmt::format("{}, {}", when, search == Search::Active ? "active" : "all");
        EXPECT_EQ(Searched<T>(search), walked) << what;
        EXPECT_EQ(Scenes::Find<T>(search).Get(), walked.empty() ? nullptr : walked.front()) << what;
    }
}

void ExpectAllAsWalked(const std::string& when) {
    ExpectAsWalked<Marker>(when);
    ExpectAsWalked<FlaggedMarker>(when);
    ExpectAsWalked<Flag>(when);
    ExpectAsWalked<Unused>(when);
}

using Searches = AppTest;

// The searches look up the components of a type rather than walking every tree while there are few of them, and
// walk when there are many: either way they give what a walk gives, in its order.
TEST_F(Searches, FindWhatAWalkOfTheTreesFindsInItsOrder) {
    const Ref<SceneObject> street = SceneObject::Create("Street");
    const Ref<SceneObject> yard = SceneObject::Create("Yard");
    std::vector<Ref<SceneObject>> houses;
    for (int i = 0; i < 12; ++i) {
        const Ref<SceneObject> house = SceneObject::Create(fmt::format("House{}", i), i % 3 == 0 ? yard : street);
        houses.push_back(house);
        if (i % 4 == 1) house->Add<FlaggedMarker>();
        if (i % 2 == 0) house->Add<Marker>();
        const Ref<SceneObject> room = SceneObject::Create("Room", house);
        room->Add<FlaggedMarker>();
        if (i % 5 == 2) room->SetActive(false);
    }
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->Add<Marker>();
    Scenes::Keep(kept);
    const Ref<SceneObject> pattern = SceneObject::CreateDormant("Pattern");
    pattern->Add<FlaggedMarker>();
    ExpectAllAsWalked("built");

    houses[4]->SetSiblingIndex(0);
    houses[7]->SetParent(houses[2]);
    yard->SetActive(false);
    ExpectAllAsWalked("moved and switched off");

    Destroy(houses[5]);
    Destroy(houses[8]->GetInChildren<FlaggedMarker>(Search::WithInactive));
    ExpectAllAsWalked("doomed");
    Step();
    ExpectAllAsWalked("destroyed");

    const Ref<SceneObject> copy = Instantiate(pattern);
    copy->SetParent(street);
    copy->SetSiblingIndex(1);
    yard->SetActive(true);
    ExpectAllAsWalked("copied in");

    // Many more of them than a search would put in order one by one.
    for (int i = 0; i < 40; ++i) SceneObject::Create(fmt::format("Stall{}", i), i % 2 ? street : yard)->Add<Marker>();
    ASSERT_GT(Walked<Marker>(Search::WithInactive).size(), 50u);
    ExpectAllAsWalked("crowded");
    for (const Ref<FlaggedMarker>& each : Scenes::FindAll<FlaggedMarker>()) EXPECT_EQ(each.As<Flag>()->raised, 0);
}

}  // namespace
}  // namespace pundo
