#pragma once

#include "engine/core/Color.h"
#include "engine/input/Control.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace pundo {

class Camera;
class Outline;

// The building kit's eraser: it outlines the object under the aim and deletes it on a key.
class ObjectRemover : public Component {
public:
    static void Describe(Type<ObjectRemover>& type);

    void Activate(bool val);
    void ResetSelectedObject();
    void SetOutlineColor(Color color) { outlineColor = color; }
    void AddIgnoreTag(const std::string& tag) { ignoredTags.push_back(tag); }
    // Removes one entry only.
    void RemoveIgnoreTag(const std::string& tag);
    void ResetIgnoreTags() { ignoredTags.clear(); }
    bool hasIgnoreTag(const std::string& tag) const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void UpdateSelection();

    Ref<Camera> cam;  // the main camera unless set
    LayerMask hitLayers = LayerMask::All();
    std::vector<std::string> ignoredTags;
    float maxHitDistance = 10;  // metres
    bool removeInScreenCenter = false;
    bool shouldDisablePlacer = true;
    bool useCustomOutlineColor = true;
    Color outlineColor{1, 0, 0, 1};
    Control Toggle_Key = Key::R;
    Control Delete_key = MouseButton::Left;

    bool isActive = false;
    Ref<Outline> selection;  // added to the selected object
};

}  // namespace pundo
