#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace pundo {

// Hands every log message to its listeners. What a listener itself logs is not handed round again.
struct LogFeed {
    Event<LogLevel, const std::string&> onMessage;
    bool printToConsole = true;  // warnings and errors
    bool raising = false;
};

}  // namespace pundo
