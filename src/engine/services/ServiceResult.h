#pragma once

#include <functional>
#include <string>

namespace pundo {

// How a request to a service ended. It tests true on success.
struct [[nodiscard]] ServiceResult {
    std::string error;  // empty on success

    explicit operator bool() const { return error.empty(); }
};

using ServiceReply = std::function<void(const ServiceResult&)>;

}  // namespace pundo
