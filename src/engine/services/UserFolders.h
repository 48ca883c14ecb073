#pragma once

namespace pundo {

struct ApplicationOptions;

// Points the options at the real user's folders and browser, as the environment names them. Tests leave this out.
void UseUserFolders(ApplicationOptions& options);

}  // namespace pundo
