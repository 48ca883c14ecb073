#include "engine/core/Log.h"

#include <cstdio>
#include <string>

#include "engine/core/LogFeed.h"
#include "engine/core/World.h"

namespace pundo {

void Log::Write(LogLevel level, std::string_view message) {
    LogFeed* feed = FindInWorld<LogFeed>();
    if (level != LogLevel::Info && (!feed || feed->printToConsole)) {
        // A console that cannot take it, such as one on a full disk, loses the line and nothing else.
        const std::string line = fmt::format("{}: {}\n", level == LogLevel::Error ? "error" : "warning", message);
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::clearerr(stderr);
    }
    if (!feed || feed->raising) return;
    if (feed->keepsEarlyMessages && feed->earlyMessages.size() < LogFeed::kMostEarlyMessages) {
        feed->earlyMessages.emplace_back(level, message);
    }
    feed->raising = true;
    feed->onMessage.Raise(level, std::string(message));
    feed->raising = false;
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

}  // namespace pundo
