#pragma once

#include "engine/data/TypeInfo.h"
#include "engine/data/loading/ResourceFiles.h"

namespace pundo {

// An asset's type and fields, once its file's defaults, its parameters and what it is `like` have been applied.
struct AssetFields {
    // Throws a DataError. The fallback is the type of an asset for which the data names none.
    static AssetFields Of(const Definition& definition, const TypeInfo* fallbackType);

    const TypeInfo* type = nullptr;
    Node fields;
};

}  // namespace pundo
