#pragma once

#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/ServiceResult.h"

namespace pundo {

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// False only when the path is known not to exist, so that a file we may not look at is never taken for absent.
bool MayExist(const std::filesystem::path& path);

// A file that is replaced whole or not at all, whenever the power goes. Only the user can read it.
// The content before the last write stays beside it, unless it is one of several copies that keep each other.
class DurableFile {
public:
    enum class Step { CreateTemporary, WriteContent, SyncContent, KeepPrevious, Rename, SyncFolder };
    enum class Previous { Kept, Dropped };

    explicit DurableFile(std::filesystem::path path, Previous previous = Previous::Kept)
        : path(std::move(path)), keepsPrevious(previous == Previous::Kept) {}

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path PreviousPath() const;

    ServiceResult Write(std::string_view content) const;

    // For tests: every write stops at this step with this error, as if the disk had failed there.
    void FailAt(std::optional<Step> step, int error = EIO) {
        failingStep = step;
        failingError = error;
    }

private:
    bool Reaches(Step step) const;
    bool WriteTemporary(const std::filesystem::path& temporary, std::string_view content) const;
    bool KeepPrevious() const;
    bool SyncFolder() const;

    std::filesystem::path path;
    bool keepsPrevious = true;
    std::optional<Step> failingStep;
    int failingError = EIO;
};

// For tests: breaks the disk for files of one name, wherever they are and whoever writes or reads them, in this run
// of the application. A read fails as an unreadable sector would.
struct DiskFaults {
    struct Fault {
        std::optional<DurableFile::Step> writeStep;
        int error = EIO;
        bool failsReads = false;
    };

    static void FailWrites(const std::string& fileName, std::optional<DurableFile::Step> step, int error = EIO);
    static void FailReads(const std::string& fileName, bool fails = true);
    static void Clear();

    std::map<std::string, Fault, std::less<>> faults;
};

}  // namespace pundo
