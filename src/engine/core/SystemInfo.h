#pragma once

#include <cstdint>
#include <string>

namespace pundo {

// What the machine and the process report about themselves, for logs and diagnostics.
struct SystemInfo {
    // Bytes.
    struct Memory {
        std::int64_t resident = 0;
        std::int64_t addressSpace = 0;
        std::int64_t heapUsed = 0;
        std::int64_t heapReserved = 0;
        std::int64_t systemUsed = 0;
        std::int64_t systemTotal = 0;
    };

    static std::string DeviceModel();
    static std::string ProcessorType();
    static std::string ProcessorManufacturer();
    static std::string OperatingSystem();
    static Memory MemoryUse();
    // The calls that led here, one to a line.
    static std::string StackTrace();
};

}  // namespace pundo
