/*
 * Keeps a list of systems for each phase, filled as they are constructed and run through in that
 * order.
 */
#include "engine/scene/System.h"

#include <vector>

#include "engine/core/Callback.h"

namespace pundo {
namespace {

struct Turns {
    std::vector<Ref<System>>& Of(Phase phase) { return systems[static_cast<int>(phase)]; }

    std::vector<Ref<System>> systems[static_cast<int>(Phase::Draw) + 1];
};

}  // namespace

System::System(std::initializer_list<Phase> phases) {
    for (const Phase phase : phases) World<Turns>().Of(phase).emplace_back(this);
}

void System::RunAll(Phase phase) {
    // By index, because one system's turn may bring another into being.
    const std::vector<Ref<System>>& systems = World<Turns>().Of(phase);
    // The size is read anew each round, so a system added meanwhile still gets its turn in this
    // phase.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        if (System* system = systems[i].Get()) Guarded(system, [&] { system->Run(phase); });
    }
}

}  // namespace pundo
