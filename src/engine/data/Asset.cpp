/*
 * Registers the base asset type and takes an asset's name from its path.
 */
#include "engine/data/Asset.h"

namespace pundo {

void Asset::Describe(Type<Asset>& type) {
    type.Register();
}

std::string Asset::Name() const {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    return resourcePath.substr(resourcePath.rfind('/') + 1);
}

}  // namespace pundo
