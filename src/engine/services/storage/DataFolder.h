#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/services/ServiceResult.h"
#include "engine/services/storage/FileDescriptor.h"

namespace pundo {

// The folder of this install's files. Only the first running copy of the game may write there.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path; }
    bool IsHeldByAnotherCopy() const { return heldByAnotherCopy; }

    ServiceResult CheckWritable() const;
    ServiceResult AppendLine(std::string_view fileName, std::string_view line) const;

private:
    std::filesystem::path path;
    std::optional<FileDescriptor> lock;
    bool heldByAnotherCopy = false;
};

}  // namespace pundo
