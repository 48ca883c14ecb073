/*
 * Logs each distinct message once, whatever its subject, and puts the subject after the place:
 * `a.yaml:3: bad` with the subject `Door` becomes `a.yaml:3: Door: bad`.
 */
#include "engine/data/loading/DataErrors.h"

#include "engine/core/Log.h"

namespace pundo {

void DataErrors::Report(const DataError& error, std::string_view subject) {
    const std::string_view message = error.what();
    if (!reported.emplace(message).second) return;
    const std::size_t placeEnd = message.find(": ");
    if (placeEnd == std::string_view::npos || subject.empty()) {
        Log::Error("{}", message);
    } else {
        Log::Error("{}: {}{}", message.substr(0, placeEnd), subject, message.substr(placeEnd));
    }
}

}  // namespace pundo
