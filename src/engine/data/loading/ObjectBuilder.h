#pragma once

#include "engine/data/loading/ObjectPlanner.h"
#include "engine/data/loading/ValueReader.h"
#include "engine/scene/SceneObject.h"

namespace pundo {

// Makes the dormant objects of one template or scene: first all objects and components, then their fields.
class ObjectBuilder final : private ValueReader {
public:
    // In a fragment, references that may lead outside it and missing required fields are no mistakes.
    explicit ObjectBuilder(bool isFragment = false);

    Ref<SceneObject> CreateTemplate(const Definition& definition);
    std::vector<Ref<SceneObject>> CreateObjects(const ResourceFile& file);
    void FillFields();

private:
    std::vector<Ref<SceneObject>> CreatePlanned();
    void CreateChildren(ObjectPlan& parent);
    void Report(const DataError& error) override;
    std::vector<Entity*> FindObjects(const Node& path) override;

    bool isFragment;
    DataErrors errors;
    ObjectPlanner planner;
    std::vector<ObjectPlan*> created;  // in tree order
    NameIndex names;
    ObjectPlan* current = nullptr;  // whose fields are being read
};

}  // namespace pundo
