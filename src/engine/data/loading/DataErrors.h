#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/data/Node.h"

namespace pundo {

// Logs the mistakes found during one load, each once however many instances of a template repeat it.
class DataErrors {
public:
    // The subject is the object or asset in which the mistake lies.
    void Report(const DataError& error, std::string_view subject);

private:
    std::set<std::string> reported;
};

}  // namespace pundo
