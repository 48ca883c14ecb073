#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace pundo {

// Hands every log message to its listeners. What a listener itself logs is not handed round again.
struct LogFeed {
    Event<LogLevel, const std::string&> onMessage;
    bool printToConsole = true;  // warnings and errors
    bool raising = false;

    // What was said before a lasting log began to listen, such as the warnings of reading the saves, kept for it.
    static constexpr std::size_t kMostEarlyMessages = 200;
    std::vector<std::pair<LogLevel, std::string>> earlyMessages;
    bool keepsEarlyMessages = true;

    // Ends the keeping, and gives what was kept.
    std::vector<std::pair<LogLevel, std::string>> TakeEarlyMessages() {
        keepsEarlyMessages = false;
        return std::exchange(earlyMessages, {});
    }
};

}  // namespace pundo
