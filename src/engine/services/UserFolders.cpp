/*
 * Fills the options from environment variables, falling back to the usual places under the home
 * folder. Home is worked out first because the other fallbacks build on it.
 */
#include "engine/services/UserFolders.h"

#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/scene/Application.h"
#include "engine/services/storage/DurableFile.h"

namespace pundo {

namespace {

std::filesystem::path FolderFromEnvironment(const char* variable, const std::filesystem::path& fallback = {}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. A relative value is resolved against the current folder:
    // in /tmp, "files" becomes /tmp/files.
    return value && *value ? std::filesystem::absolute(value) : fallback;
}

// The desktop keeps the folder's translated name in a line such as XDG_PICTURES_DIR="$HOME/Gambar".
std::filesystem::path DesktopPicturesFolder(const std::filesystem::path& home) {
    constexpr std::string_view kPrefix = "XDG_PICTURES_DIR=\"";
    const auto list = FolderFromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs";
    for (const std::string& line : Split(ReadWholeFile(list).value_or(""), "\n")) {
        // The part after the first quote is the folder: with a home of /home/me, $HOME/Gambar
        // becomes /home/me/Gambar.
        if (line.starts_with(kPrefix)) return ReplaceAll(Split(line, "\"").at(1), "$HOME", home.string());
    }
    return home / "Pictures";
}

}  // namespace

void UseUserFolders(ApplicationOptions& options) {
    const auto home = FolderFromEnvironment("HOME", std::filesystem::current_path());
    options.dataFolder = FolderFromEnvironment("XDG_DATA_HOME", home / ".local/share") / "pundo";
    // There is no fallback here, so the path is empty when the variable is unset.
    options.cloudFolder = FolderFromEnvironment("PUNDO_CLOUD_DIR");
    options.picturesFolder = FolderFromEnvironment("XDG_PICTURES_DIR", DesktopPicturesFolder(home));
    options.linkOpener = "xdg-open";
}

}  // namespace pundo
