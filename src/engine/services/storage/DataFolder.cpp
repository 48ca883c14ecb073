/*
 * Makes the data folder and takes a lock in it that tells whether another copy of the game holds
 * it; writers ask CheckWritable first.
 */
#include "engine/services/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <fstream>

namespace pundo {

DataFolder::DataFolder(std::filesystem::path folder) : path(std::move(folder)) {
    // A folder that cannot be made shows itself at the first write.
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);

    // The descriptor is a member because closing it gives up the lock. O_CLOEXEC keeps started
    // programs from inheriting it.
    lock.emplace(open((path / "running.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    // Only EWOULDBLOCK means another copy; a lock that fails otherwise does not block writing.
    heldByAnotherCopy = *lock && flock(lock->Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

ServiceResult DataFolder::CheckWritable() const {
    if (heldByAnotherCopy) return {"another copy of the game is running"};
    return {};
}

ServiceResult DataFolder::AppendLine(std::string_view fileName, std::string_view line) const {
    if (auto writable = CheckWritable(); !writable) return writable;

    std::ofstream file(path / fileName, std::ios::app);
    if (!(file << line << std::endl)) return {"cannot write " + (path / fileName).string()};
    return {};
}

}  // namespace pundo
