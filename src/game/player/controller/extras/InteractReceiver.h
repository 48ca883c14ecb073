#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

// Makes its object a target of the controller's own aim, and passes hovering and interacting on as calls by name: to
// every component of the receiving objects that describes an operation of that name without a parameter.
class InteractReceiver : public Component {
public:
    static constexpr const char* kTag = "Interactable";

    static void Describe(Type<InteractReceiver>& type);

    void InteractRequest();
    void HoverRequest();

private:
    void OnFirstFrame() override;
    void Send(const std::string& operationName) const;

    std::string funcInteractName = "Interact";
    std::string funcHoverName = "Hover";
    bool self = true;  // otherwise the calls go to interactiveObjects
    std::vector<Ref<SceneObject>> interactiveObjects;

    float nextInteractTime = 0;  // by Time::Now(), in seconds
};

}  // namespace pundo
