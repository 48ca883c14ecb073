#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pundo {

class SceneObject;

// The state of a world item as one text, so that it survives being carried, stored and saved. Fields are separated by
// "|" unless the kind says otherwise, and an empty text means no state.
class IItemProperties {
public:
    virtual ~IItemProperties() = default;
    virtual std::string GetItemProperties() const = 0;
    virtual void SetItemProperties(const std::string& properties) = 0;
};

struct ItemPropertiesUtility {
    // The fallback when there is no object, or it keeps no state.
    static std::string Read(Ref<SceneObject> object, std::string fallback = {});
    // Does nothing to an object that keeps no state.
    static void Write(Ref<SceneObject> object, const std::string& properties);

    // "1.5,-2,3.46"
    static std::string VectorToString(Vec3 vector);
    // Throws on anything but three numbers.
    static Vec3 ParseVector(std::string_view text);
};

}  // namespace pundo
