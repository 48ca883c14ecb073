#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace pundo {

// How a request to a service ended. It tests true on success.
struct [[nodiscard]] ServiceResult {
    std::string error;    // empty on success
    int errorNumber = 0;  // the system's error number, when the failure came from the system

    explicit operator bool() const { return error.empty(); }
};

using ServiceReply = Callback<const ServiceResult&>;

}  // namespace pundo
