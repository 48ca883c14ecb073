#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

// Builds object trees from data. All that it makes is dormant, with fields and references filled.
namespace pundo {

bool SceneFileExists(std::string_view sceneName);
// Starts parsing the scene's files, those in its folder, for its build to find them ready.
void ReadSceneAhead(std::string_view sceneName);
// The same with the templates, when there is time for them, as while a loading screen comes up.
void ReadSceneAndTemplatesAhead(std::string_view sceneName);
// The scene's top objects. What is wrong in the data is logged and left out.
std::vector<Ref<SceneObject>> BuildScene(std::string_view sceneName);
// The same for any file of objects.
std::vector<Ref<SceneObject>> BuildObjects(std::string_view resourcePath);
// A copy of the tree, with the components in the same order; references inside the tree lead into the copy.
Ref<SceneObject> CopyTree(const SceneObject& source);

}  // namespace pundo
