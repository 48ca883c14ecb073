#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace pundo {

enum class LogLevel { Info, Warning, Error };

// The log. An error means that the program or its data is wrong, and fails a test; a refusal in play is none.
// To follow the log, listen to World<LogFeed>().
struct Log {
    static void Write(LogLevel level, std::string_view message);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, const Args&... args) {
        WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, const Args&... args) {
        WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, const Args&... args) {
        WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
    }

private:
    static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace pundo
