#pragma once

#include <filesystem>
#include <string>

#include "game/framework/Singleton.h"

namespace pundo {

enum class LogEntryKind { Error, Assert, Warning, Log, Exception };

// Copies the log into a file that keeps the last few sessions. It reports no failure of its own.
class LogExportManager : public Singleton<LogExportManager> {
public:
    static constexpr std::string_view START_LINE_LOG = "=== Game Session Log Start ===";
    static constexpr int MAX_SESSION_LOG = 5;       // session logs kept
    static constexpr float QUEUE_LOG_DURATION = 3;  // real seconds between writes

    static void Describe(Type<LogExportManager>& type);

    static void InitialSetup();
    static std::filesystem::path PATH();

    // Errors and exceptions reach the file at once, with all that was waiting.
    void CustomLogMessage(const std::string& message, LogEntryKind kind);
    void WriteQueueLog();

private:
    void InitializeAwake() override;
    void OnFrame() override;
    void CheckSessionLogAmount() const;
    void OnLogMessageReceivedCallback(LogLevel level, const std::string& message);

    std::filesystem::path logFile;
    std::string queueLog;
    float currQueueTime = 1;  // real seconds since the last write
};

}  // namespace pundo
