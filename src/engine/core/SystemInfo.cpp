/*
 * Gathers facts about the machine and the process from Linux's /proc and /sys files, uname and
 * glibc's heap counters. Nothing is cached, so each call reads its source again. A text that
 * cannot be found becomes "unknown" and a kilobyte amount becomes 0, so callers get a value either
 * way.
 */
#include "engine/core/SystemInfo.h"

#include <execinfo.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/core/Format.h"

namespace pundo {
namespace {

constexpr const char* kUnknown = "unknown";

// The value of the first "key: value" line.
std::string Entry(const char* path, std::string_view key) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const std::size_t colon = line.find(':');
        // Only the first colon splits the line, so later ones stay in the value. With several
        // processors in /proc/cpuinfo, the first one's entry is returned.
        if (colon != std::string::npos && Trim(line.substr(0, colon)) == key) return Trim(line.substr(colon + 1));
    }
    return kUnknown;
}

// atoll stops at the unit, so "2048 kB" gives 2048 * 1024 = 2097152 bytes. The word "unknown" has
// no leading digits and gives 0.
std::int64_t KilobyteEntry(const char* path, std::string_view key) {
    return std::atoll(Entry(path, key).c_str()) * 1024;
}

}  // namespace

std::string SystemInfo::DeviceModel() {
    std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    return std::getline(file, model) ? model : kUnknown;
}

std::string SystemInfo::ProcessorType() {
    return Entry("/proc/cpuinfo", "model name");
}

std::string SystemInfo::ProcessorManufacturer() {
    return Entry("/proc/cpuinfo", "vendor_id");
}

std::string SystemInfo::OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0) return kUnknown;
    return Join({system.sysname, system.release, system.machine}, " ");
}

SystemInfo::Memory SystemInfo::MemoryUse() {
    const struct mallinfo2 heap = mallinfo2();
    Memory memory;
    memory.resident = KilobyteEntry("/proc/self/status", "VmRSS");
    memory.addressSpace = KilobyteEntry("/proc/self/status", "VmSize");
    // Large blocks that malloc maps on their own are not part of the arena, so hblkhd is added to
    // both the used and the reserved sum.
    memory.heapUsed = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    memory.heapReserved = static_cast<std::int64_t>(heap.arena + heap.hblkhd);
    memory.systemTotal = KilobyteEntry("/proc/meminfo", "MemTotal");
    memory.systemUsed = memory.systemTotal - KilobyteEntry("/proc/meminfo", "MemAvailable");
    return memory;
}

std::string SystemInfo::StackTrace() {
    std::array<void*, 24> frames;
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // backtrace_symbols returns a single malloc block that holds the pointers and their texts, so
    // one free releases everything. The texts must be copied into strings before that happens.
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), &std::free);
    if (!names) return {};
    return Join(std::vector<std::string>(names.get(), names.get() + count), "\n");
}

}  // namespace pundo
