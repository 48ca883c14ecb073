/*
 * Passes tracked messages on to the engine's log at the level of the method called, and drops the
 * others without a trace.
 */
#include "game/framework/diagnostics/Velmo.h"

#include "engine/core/Log.h"

namespace pundo {
namespace {

// With a context, the result reads "message (path)". The path is looked up only for messages that
// are written, so an untracked call does not pay for it.
void Write(LogLevel level, std::string_view message, Ref<Entity> context) {
    Log::Write(level, context ? fmt::format("{} ({})", message, context->Path()) : std::string(message));
}

}  // namespace

void Velmo::Log(std::string_view message, bool isTrackExportLog, Ref<Entity> context) {
    if (isTrackExportLog) Write(LogLevel::Info, message, context);
}

void Velmo::LogWarning(std::string_view message, bool isTrackExportLog, Ref<Entity> context) {
    if (isTrackExportLog) Write(LogLevel::Warning, message, context);
}

void Velmo::LogError(std::string_view message, bool isTrackExportLog, Ref<Entity> context) {
    if (isTrackExportLog) Write(LogLevel::Error, message, context);
}

}  // namespace pundo
