#include "playthroughs/long/errands/Errand.h"

namespace pundo {

std::vector<std::unique_ptr<Errand>> Errands() {
    std::vector<std::unique_ptr<Errand>> errands;
    // One line each, as they are written: errands.push_back(std::make_unique<HireStaff>());
    return errands;
}

}  // namespace pundo
