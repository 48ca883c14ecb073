#include "engine/data/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/framework/Singleton.h"
#include "support/TestApp.h"

namespace pundo {

using ManagerScenes = AppTest;

// These managers load the saved game only once, so one that outlived the menu would carry its game into another slot.
TEST_F(ManagerScenes, EverySceneSpecificManagerIsBarredFromTheMainMenu) {
    Define("Scenes/Main Menu", "[{name: Menu}]");
    Scenes::Load("Main Menu");
    std::vector<Ref<SceneObject>> trees = BuildScene("Town");
    for (const auto& managerTemplate : Resources::LoadAll<SceneObject>("Managers")) trees.push_back(managerTemplate);

    int managers = 0;
    for (const auto& tree : trees) {
        for (const auto& manager : tree->GetAllInChildren<SingletonSceneSpecificBase>(Search::WithInactive)) {
            EXPECT_FALSE(manager->IsSingletonAllowed()) << manager->Path() << " needs sceneSelection: [Main Menu]";
            ++managers;
        }
    }
    EXPECT_GT(managers, 0);
}

}  // namespace pundo
