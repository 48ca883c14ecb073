#include "content/ContentTest.h"

namespace pundo {

// Loading logs every mistake, and a logged error fails the test.
TEST_F(ContentTest, EveryDataFileLoadsAndTheBuildOrderNamesScenes) {
    for (const std::string& scene : Scenes::BuildOrder()) EXPECT_TRUE(Scenes::Exists(scene)) << scene;
}

}  // namespace pundo
