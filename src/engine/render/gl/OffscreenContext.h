#pragma once

namespace pundo {

// An OpenGL ES 3 context that needs no display, current while it lives. Throws when the machine can give none.
class OffscreenContext {
public:
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* display;
    void* context = nullptr;
};

}  // namespace pundo
