#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace pundo {

// The log for chatty call sites: a message is written only when its caller tracks it. The context's path is added.
struct Velmo {
    static void Log(std::string_view message, bool isTrackExportLog, Ref<Entity> context = {});
    static void LogWarning(std::string_view message, bool isTrackExportLog, Ref<Entity> context = {});
    static void LogError(std::string_view message, bool isTrackExportLog, Ref<Entity> context = {});
};

}  // namespace pundo
