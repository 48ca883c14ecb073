/*
 * Turns the words of the command line into a ViewOptions, reading them once from left to right.
 * Words that do not start with a dash become subjects, and an option that needs a value takes the
 * next word. The small converters above Parse throw on text they cannot read, so the caller gets
 * either complete options or an exception with a message for the user.
 */
#include "ViewOptions.h"

#include <cstdio>
#include <stdexcept>

namespace pundo {

namespace {

// Spaces before a number are accepted, so a quoted "1, 2, 3" works as well as 1,2,3. Fewer than
// three numbers throw.
Vec3 ToPoint(const std::string& text) {
    Vec3 point;
    if (std::sscanf(text.c_str(), "%f,%f,%f", &point.x, &point.y, &point.z) != 3) {
        throw std::invalid_argument("expected x,y,z, not " + text);
    }
    return point;
}

// Both sides must be above zero, since the result becomes the size of a picture.
glm::ivec2 ToSize(const std::string& text) {
    glm::ivec2 size;
    if (std::sscanf(text.c_str(), "%dx%d", &size.x, &size.y) != 2 || size.x <= 0 || size.y <= 0) {
        throw std::invalid_argument("expected a size such as 1280x720, not " + text);
    }
    return size;
}

float ToNumber(const std::string& text) {
    float number = 0;
    if (std::sscanf(text.c_str(), "%f", &number) != 1) throw std::invalid_argument("expected a number, not " + text);
    return number;
}

}  // namespace

const char* ViewOptions::Usage() {
    return R"(Draws a scene or templates to a picture.

pundo_view SUBJECT... [options]
  SUBJECT         a scene or place (Scenes/Town, Scenes/Town/Pond), a template, or a file or folder of templates
  --eye X,Y,Z     a viewpoint; several make a sheet. Without one, the subject is framed
  --at X,Y,Z      what the last eye looks at (default 0,1,0)
  --map METRES    from above, north up, centred on the last --at
  --screen        what the scene's own cameras and screens show
  --icon          the templates' icons
  --with YAML     parameters and overrides for the templates: --with 'color: red, height: 0.7'
  --show NAME     switch an object on; --hide NAME switches one off
  --night N       0 day, 0.5 dusk, 1 night
  --no-lamps      as on the low graphics preset
  --seconds S     how long the subject runs first (default 0.2)
  --fov DEGREES   --size WxH (of each view)   --out FILE (default build/view.png)
)";
}

// Expects the arguments without the program's name. The order of --eye and --at matters, because
// --at changes the latest viewpoint: "--eye 3,1,0 --at 0,2,0" is one viewpoint, while the reverse
// order makes two, the first seen from the default eye at 0,1.6,-5. For --help the result is empty
// whatever came before, and having no subjects is what makes the program print its usage.
ViewOptions ViewOptions::Parse(std::span<char*> arguments) {
    ViewOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string word = arguments[i];
        // Moves the loop's own index on, so the value is not read again as a word. It is taken as
        // it stands, even with a leading dash, which lets --at accept -1,0,2.
        auto value = [&]() -> std::string {
            if (++i == arguments.size()) throw std::invalid_argument(word + " needs a value");
            return arguments[i];
        };
        // clang-format off
        if (word == "--eye") options.viewpoints.push_back({ToPoint(value()), kUp});
        else if (word == "--at" && options.viewpoints.empty()) options.viewpoints.push_back({{0, 1.6f, -5}, ToPoint(value())});
        else if (word == "--at") options.viewpoints.back().target = ToPoint(value());
        else if (word == "--map") options.mapSpan = ToNumber(value());
        else if (word == "--screen") options.screen = true;
        else if (word == "--icon") options.icons = true;
        else if (word == "--with") options.overrides = value();
        else if (word == "--show") options.show.push_back(value());
        else if (word == "--hide") options.hide.push_back(value());
        else if (word == "--night") options.night = ToNumber(value());
        else if (word == "--no-lamps") options.lamps = false;
        else if (word == "--seconds") options.seconds = ToNumber(value());
        else if (word == "--fov") options.fieldOfView = ToNumber(value());
        else if (word == "--size") options.size = ToSize(value());
        else if (word == "--out") options.output = value();
        else if (word == "--help") return {};
        else if (word.starts_with("-")) throw std::invalid_argument("unknown option " + word);
        else options.subjects.push_back(word);
        // clang-format on
    }
    return options;
}

}  // namespace pundo
