/*
 * Gathers log messages in a queue and appends them to a file in the data folder. InitializeAwake
 * trims old sessions, writes the new session's header and any early messages, and then subscribes
 * to the live log. From there, messages pass through OnLogMessageReceivedCallback and
 * CustomLogMessage into queueLog. WriteQueueLog empties it every few seconds, on an error, on
 * quitting and when the game loses focus.
 */
#include "game/framework/diagnostics/LogExportManager.h"

#include <fstream>
#include <sstream>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/LogFeed.h"
#include "engine/core/SystemInfo.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Application.h"
#include "engine/services/Services.h"

namespace pundo {
namespace {

// The time is that of queuing, not of writing to the file. The line break is included, so entries
// can simply be joined.
std::string Stamped(std::string_view line) {
    return fmt::format("[{}] {}\n", WallClock::Now().Format("dd/MM/yyyy HH':'mm':'ss"), line);
}

std::string SessionHeader() {
    constexpr std::int64_t megabyte = 1024 * 1024;
    const GraphicsDevice graphics = World<Graphics>().Device();
    const std::string lines[] = {
        fmt::format("Start Capture Log. Device Model: '{}'. Processor Type: '{}'. Process Manufacturer: '{}'. OS: '{}'",
                    SystemInfo::DeviceModel(), SystemInfo::ProcessorType(), SystemInfo::ProcessorManufacturer(),
                    SystemInfo::OperatingSystem()),
        fmt::format("Graphic Device Name: '{}'. Graphic Device Version: '{}'.", graphics.name, graphics.version),
        // OpenGL ES does not tell how much memory the card has.
        fmt::format("System Memory Size: '{}'. Graphic memory Size: '0'.",
                    SystemInfo::MemoryUse().systemTotal / megabyte),
        fmt::format("Game Name: 'Pundo'. Game Version: '{}'. Identifier: 'pundo'", Application::Options().version),
    };
    // This line must contain START_LINE_LOG exactly, since CheckSessionLogAmount finds the
    // sessions by it.
    std::string header = fmt::format("{}\n", LogExportManager::START_LINE_LOG);
    for (const std::string& line : lines) header += Stamped(line);
    return header;
}

}  // namespace

void LogExportManager::Describe(Type<LogExportManager>& type) {
    type.Register();
}

void LogExportManager::InitialSetup() {
    Instance();
}

std::filesystem::path LogExportManager::PATH() {
    return Application::Options().dataFolder;
}

void LogExportManager::InitializeAwake() {
    // The data folder belongs to the copy of the game that was there first.
    if (Services::IsSecondCopy()) return;
    // A second copy has returned without subscribing, so the feed puts nothing in its queue and
    // OnFrame finds nothing to write.
    logFile = PATH() / "Velmo_LogExport.json";
    // Trimming comes before the header is written, so that the new session is not counted among
    // the old ones.
    CheckSessionLogAmount();
    // The header is queued first because an error among the early messages writes the queue at
    // once, and the header has to precede it in the file.
    queueLog += SessionHeader();
    // Reading the saves may already have had something to say.
    for (const auto& [level, message] : World<LogFeed>().TakeEarlyMessages()) {
        OnLogMessageReceivedCallback(level, message);
    }
    WriteQueueLog();

    World<LogFeed>().onMessage.Add(this, &LogExportManager::OnLogMessageReceivedCallback);
    Application::OnQuit().Add(this, &LogExportManager::WriteQueueLog);
    // Some systems end a game in the background without letting it quit, so losing focus may be
    // the last chance to write.
    Application::OnFocusChanged().Add(this, [this](bool hasFocus) {
        if (!hasFocus) WriteQueueLog();
    });
    // Starting at the full duration makes the next frame write whatever has been queued by then,
    // without waiting 3 seconds.
    currQueueTime = QUEUE_LOG_DURATION;
}

void LogExportManager::OnFrame() {
    currQueueTime += Time::RealDelta();
    if (currQueueTime < QUEUE_LOG_DURATION) return;
    currQueueTime = 0;
    WriteQueueLog();
}

// Makes room for the session that is starting.
void LogExportManager::CheckSessionLogAmount() const {
    std::ostringstream text;
    text << std::ifstream(logFile, std::ios::binary).rdbuf();
    // The text before the first marker is a piece too, so 5 stored sessions make 6 pieces. The
    // last 4 are kept, and the new session brings the file back to 5.
    const std::vector<std::string> pieces = Split(text.str(), START_LINE_LOG);
    if (Count(pieces) <= MAX_SESSION_LOG) return;

    // Opening the file for output empties it, so this has to follow the reading. Splitting removed
    // the markers, and each is put back in front of its session for the next start to find.
    std::ofstream file(logFile, std::ios::binary);
    for (const std::string& session : std::span(pieces).last(MAX_SESSION_LOG - 1)) file << START_LINE_LOG << session;
}

void LogExportManager::OnLogMessageReceivedCallback(LogLevel level, const std::string& message) {
    switch (level) {
        case LogLevel::Info: return CustomLogMessage(message, LogEntryKind::Log);
        case LogLevel::Warning: return CustomLogMessage(message, LogEntryKind::Warning);
        // Only errors carry a stack trace, which is taken here, while the call that logged a live
        // message is still on the stack.
        case LogLevel::Error: return CustomLogMessage(message + '\n' + SystemInfo::StackTrace(), LogEntryKind::Error);
    }
}

void LogExportManager::CustomLogMessage(const std::string& message, LogEntryKind kind) {
    queueLog += Stamped(fmt::format("({}) {}", EnumName(kind), message));
    // A crash soon after an error would lose whatever was still queued.
    if (kind == LogEntryKind::Error || kind == LogEntryKind::Exception) WriteQueueLog();
}

void LogExportManager::WriteQueueLog() {
    if (queueLog.empty()) return;
    // Append mode keeps what is already there, and the temporary stream closes at the end of the
    // statement, which hands the text to the system.
    std::ofstream(logFile, std::ios::binary | std::ios::app) << queueLog;
    queueLog.clear();
}

}  // namespace pundo
