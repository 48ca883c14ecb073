#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class Text;

// A frame-rate display for developers. It hides itself at the start, and samples once it is switched on again.
class FPSCounter : public Component {
public:
    static void Describe(Type<FPSCounter>& type);

    void AddFrame(float seconds);
    // Shows the figures of the frames sampled so far, and on request puts them at the top of the log file.
    void CalculateAndDisplayFPS(bool outputFile);

private:
    void OnFirstFrame() override { SetActive(false); }
    void OnFrame() override;
    void WriteLogEntry(const std::string& figures);

    Ref<Text> m_Text;
    float updateInterval = 0.5f;    // real seconds
    float fileOutputInterval = 30;  // real seconds
    std::string outputFilePath;     // in the data folder; empty for no log

    float accumulatedTime = 0;  // real seconds since the last update
    std::vector<float> frameTimes;
    int highest = 0;                               // frames a second
    float fileOutputTimer = 0;                     // real seconds since the last log
    std::vector<std::string> outputFramerateList;  // newest first
};

}  // namespace pundo
