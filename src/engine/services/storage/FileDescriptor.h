#pragma once

#include <unistd.h>

namespace pundo {

// Owns an open file or socket. It tests false when opening failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (descriptor >= 0) close(descriptor);
    }

    explicit operator bool() const { return descriptor >= 0; }
    int Get() const { return descriptor; }

private:
    int descriptor;
};

}  // namespace pundo
