/*
 * Builds everything in the resource files so that the loaders meet and log the mistakes in it.
 * Scenes come first, then the assets and managers' templates, and last the parts that nothing has
 * used. This order matters: building adds to usedParts, and the later passes read it to decide
 * what is left.
 */
#include "engine/data/DataSurvey.h"

#include "engine/core/World.h"
#include "engine/data/loading/ObjectBuilder.h"
#include "engine/data/loading/ResourceLibrary.h"
#include "engine/scene/SceneLoader.h"

namespace pundo {
namespace {

constexpr std::string_view kSceneFolder = "Scenes/";

// "Scenes/Town" is a scene, but "Scenes/Town/House" is not, because of the second slash.
bool IsScene(const std::string& path) {
    return path.starts_with(kSceneFolder) && path.find('/', kSceneFolder.size()) == std::string::npos;
}

// What nothing uses yet is checked as a fragment, since it cannot be known what will surround it.
void CheckUnusedParts(const ResourceFile& file, const DataSurvey& survey) {
    const auto isChecked = [&](const std::string& path, const Node& body) {
        // A part with required parameters is passed over as well, since there is nobody here to
        // supply them.
        return survey.usedParts.contains(path) || HasRequiredParameters(body["params"]);
    };
    if (file.path.starts_with(kSceneFolder) && file.Objects() && !isChecked(file.path, file.root)) {
        ObjectBuilder builder(true);
        builder.CreateObjects(file);
        builder.FillFields();
    }
    for (const Definition& definition : file.definitions) {
        // The survey is the live one that the loaders add to, so a template built inside an
        // earlier fragment is already skipped here.
        if (definition.isAsset || isChecked(definition.path, *definition.body)) continue;
        ObjectBuilder builder(true);
        builder.CreateTemplate(definition);
        builder.FillFields();
    }
}

// Code loads assets and the managers' templates by path, so these must be whole by themselves.
void LoadWholeResources(const ResourceFile& file, const DataSurvey& survey) {
    for (const Definition& definition : file.definitions) {
        // A manager's template that a scene has already built needs no load of its own.
        const bool isManager = definition.path.starts_with("Managers/") && !survey.usedParts.contains(definition.path);
        if ((definition.isAsset || isManager) && !HasRequiredParameters((*definition.body)["params"])) {
            World<ResourceLibrary>().Load(definition);
        }
    }
}

}  // namespace

const DataSurvey& DataSurvey::Take() {
    const DataSurvey& survey = World<DataSurvey>();
    ResourceFiles& files = World<ResourceFiles>();
    const std::vector<std::string> paths = files.PathsIn("");

    World<ResourceLibrary>().FindColor("white");
    for (const std::string& path : paths) {
        if (IsScene(path) && files.Find(path)->Objects()) BuildObjects(path);
    }
    // Each pass goes through all files before the next begins, because a part in an early file may
    // be used only by a later one.
    for (const std::string& path : paths) LoadWholeResources(*files.Find(path), survey);
    for (const std::string& path : paths) CheckUnusedParts(*files.Find(path), survey);
    return survey;
}

}  // namespace pundo
