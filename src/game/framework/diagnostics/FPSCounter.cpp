/*
 * Collects frame times and, each time updateInterval has passed, turns them into the average, the
 * slow end and the best rate so far. OnFrame feeds AddFrame, calls CalculateAndDisplayFPS and then
 * empties the sample. At longer intervals the same figures also go into a log file through
 * WriteLogEntry.
 */
#include "game/framework/diagnostics/FPSCounter.h"

#include <fstream>
#include <sstream>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/scene/Application.h"
#include "engine/ui/Text.h"

namespace pundo {

void FPSCounter::Describe(Type<FPSCounter>& type) {
    type.Field("text", &FPSCounter::m_Text).Required();
    type.Field("updateInterval", &FPSCounter::updateInterval);
    type.Field("fileOutputInterval", &FPSCounter::fileOutputInterval);
    type.Field("outputFilePath", &FPSCounter::outputFilePath);
}

void FPSCounter::OnFrame() {
    AddFrame(Time::RealDelta());
    fileOutputTimer += Time::RealDelta();
    if (accumulatedTime < updateInterval) return;

    // The log is considered only when the display updates, so an entry can come up to about one
    // updateInterval late. The timer restarts even if no file is set.
    const bool isLogDue = fileOutputTimer >= fileOutputInterval;
    if (isLogDue) fileOutputTimer = 0;
    CalculateAndDisplayFPS(isLogDue && !outputFilePath.empty());
    accumulatedTime = 0;
    frameTimes.clear();
}

void FPSCounter::AddFrame(float seconds) {
    accumulatedTime += seconds;
    frameTimes.push_back(seconds);
}

void FPSCounter::CalculateAndDisplayFPS(bool outputFile) {
    if (frameTimes.empty()) return;
    // 30 frames in 0.5 seconds give 60. The empty check above prevents a division of zero by zero.
    const int current = RoundToInt(Count(frameTimes) / accumulatedTime);
    highest = std::max(highest, current);
    std::ranges::sort(frameTimes);
    // Sorting puts the longest times last. Of 200 frames, index 198 is taken, the second longest;
    // of 30, index 29, the longest. Multiplying before dividing matters in whole numbers, and the
    // index stays below the size.
    const int low = RoundToInt(1 / frameTimes[frameTimes.size() * 99 / 100]);

    const std::string figures = fmt::format("Current: {}FPS \n1% Low: {}FPS \nHighest: {}FPS", current, low, highest);
    m_Text->SetText(figures);
    if (outputFile) WriteLogEntry(figures);
}

void FPSCounter::WriteLogEntry(const std::string& figures) {
    constexpr std::string_view separator = "\n---\n";
    constexpr std::size_t keptEntries = 50;
    const std::filesystem::path path = Application::Options().dataFolder / outputFilePath;
    // The first write of a run loads the entries of earlier runs, because the whole file is
    // rewritten below and they would otherwise be lost.
    if (outputFramerateList.empty()) {
        std::ostringstream earlier;
        earlier << std::ifstream(path).rdbuf();
        if (!earlier.view().empty()) outputFramerateList = Split(earlier.view(), separator);
    }
    outputFramerateList.insert(outputFramerateList.begin(),
                               WallClock::Now().Format("dd/MM/yyyy HH':'mm':'ss tt") + '\n' + figures);
    // Cuts off the oldest entries past 50; the minimum keeps a shorter list from being padded with
    // empty ones.
    outputFramerateList.resize(std::min(outputFramerateList.size(), keptEntries));
    std::ofstream(path) << Join(outputFramerateList, separator);
}

}  // namespace pundo
