/*
 * Replaces a file by writing a temporary one beside it, syncing that, moving the old file to its
 * previous name, renaming the new one into place and syncing the folder. The first step that fails
 * ends the chain and leaves its reason in errno, from which Write builds the result. Before the
 * steps, Reaches lets tests inject a failure, set on one DurableFile or by file name through
 * DiskFaults. Reading goes through ReadWholeFile, which honours the same named faults.
 */
#include "engine/services/storage/DurableFile.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/World.h"
#include "engine/services/storage/FileDescriptor.h"

namespace pundo {

namespace {

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    // Appends to the whole name, so "save.dat" becomes "save.dat.new" in the same folder, where a
    // rename can replace the target in one step.
    return path += suffix;
}

bool WriteAll(const FileDescriptor& file, std::string_view content) {
    while (!content.empty()) {
        // A write may take only part: if 4 of 10 bytes go out, the loop continues with the other
        // 6. An interrupted call is repeated.
        const ssize_t written = write(file.Get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

const DiskFaults::Fault* FaultOf(const std::filesystem::path& path) {
    const DiskFaults* faults = FindInWorld<DiskFaults>();
    if (!faults) return nullptr;
    // Only the last part of the path counts. Writes look up the final name, so a test names
    // "save.dat", not its temporary file.
    const auto found = faults->faults.find(path.filename().string());
    return found == faults->faults.end() ? nullptr : &found->second;
}

}  // namespace

void DiskFaults::FailWrites(const std::string& fileName, std::optional<DurableFile::Step> step, int error) {
    Fault& fault = World<DiskFaults>().faults[fileName];
    fault.writeStep = step;
    fault.error = error;
}

void DiskFaults::FailReads(const std::string& fileName, bool fails) {
    World<DiskFaults>().faults[fileName].failsReads = fails;
}

void DiskFaults::Clear() {
    if (DiskFaults* faults = FindInWorld<DiskFaults>()) faults->faults.clear();
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    // An absent file skips the simulated fault and fails in open, as it would on a working disk.
    if (const DiskFaults::Fault* fault = FaultOf(path); fault && fault->failsReads && MayExist(path)) {
        errno = EIO;
        return std::nullopt;
    }
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) return std::nullopt;

    std::string content;
    std::array<char, 16384> buffer;
    // A count of zero is the end of the file, so an empty file gives an empty text, not nothing.
    while (const ssize_t count = read(file.Get(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) content.append(buffer.data(), static_cast<size_t>(count));
    }
    return content;
}

bool MayExist(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error) || error;
}

std::filesystem::path DurableFile::PreviousPath() const {
    return WithSuffix(path, ".previous");
}

ServiceResult DurableFile::Write(std::string_view content) const {
    const auto temporary = WithSuffix(path, ".new");
    // The order matters: the content is synced before either rename, so a full disk leaves the old
    // file where it was, and a power cut cannot put an unfinished text under the final name.
    const bool written = WriteTemporary(temporary, content) && KeepPrevious() && Reaches(Step::Rename) &&
                         std::rename(temporary.c_str(), path.c_str()) == 0 && SyncFolder();
    if (written) return {};

    // The result is built before unlink, which may change errno.
    ServiceResult failure{fmt::format("cannot write {}: {}", path.string(), std::strerror(errno)), errno};
    unlink(temporary.c_str());
    return failure;
}

bool DurableFile::Reaches(Step step) const {
    // An unset failingStep equals no step, so ordinary files pass.
    if (step == failingStep) {
        errno = failingError;
        return false;
    }
    if (const DiskFaults::Fault* fault = FaultOf(path); fault && fault->writeStep == step) {
        errno = fault->error;
        return false;
    }
    return true;
}

bool DurableFile::WriteTemporary(const std::filesystem::path& temporary, std::string_view content) const {
    if (!Reaches(Step::CreateTemporary)) return false;
    // O_TRUNC clears what an interrupted write left behind, and O_NOFOLLOW refuses a symbolic link
    // under the temporary name.
    const FileDescriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
    return file && Reaches(Step::WriteContent) && WriteAll(file, content) && Reaches(Step::SyncContent) &&
           fsync(file.Get()) == 0;
}

// Until the next rename only the previous file exists, which is where a reader looks second.
bool DurableFile::KeepPrevious() const {
    if (!keepsPrevious) return true;
    // ENOENT is accepted because the first write has no old file to keep.
    return Reaches(Step::KeepPrevious) && (std::rename(path.c_str(), PreviousPath().c_str()) == 0 || errno == ENOENT);
}

bool DurableFile::SyncFolder() const {
    if (!Reaches(Step::SyncFolder)) return false;
    // The renames are entries of the folder, so it needs its own sync to make them last through a
    // power cut.
    const FileDescriptor folder(open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some network file systems cannot sync a folder at all.
    return folder && (fsync(folder.Get()) == 0 || errno == EINVAL);
}

}  // namespace pundo
