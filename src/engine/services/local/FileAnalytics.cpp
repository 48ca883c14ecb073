/*
 * Appends an event to analytics.log as one line, provided consent was given and the mode check
 * passes.
 */
#include "engine/services/local/FileAnalytics.h"

#include <fmt/format.h>

#include "engine/services/storage/DataFolder.h"

namespace pundo {

ServiceResult FileAnalytics::Record(const AnalyticsEvent& event) {
    if (!consent) return {"data collection has not been started"};
    if (auto working = CheckMode(); !working) return working;

    std::string line = event.name;
    // The {:?} form quotes and escapes a value, so a line break inside it cannot split the line.
    for (const auto& [name, value] : event.parameters) line += fmt::format(" {}={:?}", name, value);
    return folder.AppendLine("analytics.log", line);
}

}  // namespace pundo
