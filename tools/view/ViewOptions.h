/*
 * Describes what to draw and how, as plain values that Parse fills in and Studio reads.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace pundo {

// The command line of pundo_view.
struct ViewOptions {
    struct Viewpoint {
        Vec3 eye;
        Vec3 target;
    };

    // Throws `std::invalid_argument` saying what is wrong.
    static ViewOptions Parse(std::span<char*> arguments);
    static const char* Usage();

    std::vector<std::string> subjects;
    std::vector<Viewpoint> viewpoints;
    std::string overrides;
    std::vector<std::string> show, hide;
    std::string output = "build/view.png";
    // An empty optional means the option was not given, which differs from zero: a night of 0
    // still changes the lights, while no night leaves them alone.
    std::optional<glm::ivec2> size;
    std::optional<float> night;
    std::optional<float> mapSpan;
    std::optional<float> fieldOfView;
    float seconds = 0.2f;
    bool lamps = true;
    bool icons = false;
    bool screen = false;
};

}  // namespace pundo
