#pragma once

#include <optional>
#include <string>

namespace pundo {

// The state that a switched item keeps in its property text: "True|12.5", whether it is on and a number of seconds.
struct AuraProperties {
    bool on = false;
    float number = 0;  // seconds

    static std::string Write(bool on, float number);
    // Nothing for an empty text or one of fewer than two fields; a field that does not read is false or 0.
    static std::optional<AuraProperties> Read(const std::string& text);
};

}  // namespace pundo
