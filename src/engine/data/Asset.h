#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Type.h"

namespace pundo {

// A described record that lives in a resource file and is shared by all who refer to it. It is loaded once and
// lasts as long as the application.
class Asset : public Entity {
public:
    using DefaultBase = Asset;
    static void Describe(Type<Asset>& type);

    // The last step of its resource path.
    std::string Name() const;
    std::string Path() const override { return resourcePath; }

    // Runs once its fields and references are filled.
    virtual void OnLoaded() {}

    std::string resourcePath;
};

}  // namespace pundo
