/*
 * Logs a warning, with the object's name and its position to two decimals, if the object is
 * enabled while its agent is off the mesh; an object without an agent is passed over.
 */
#include "game/customers/presentation/NavMeshAgentDebugger.h"

#include "engine/navigation/NavAgent.h"
#include "game/framework/diagnostics/Velmo.h"

namespace pundo {

void NavMeshAgentDebugger::Describe(Type<NavMeshAgentDebugger>& type) {
    type.Register();
}

void NavMeshAgentDebugger::OnEnable() {
    const auto agent = Get<NavAgent>();
    if (!agent || agent->IsOnMesh()) return;
    const Vec3 at = Position();
    Velmo::LogWarning(fmt::format("Agent '{}' in position '({:.2f}, {:.2f}, {:.2f})' is NOT on NavMesh!",
                                  Object()->Name(), at.x, at.y, at.z),
                      true, Object());
}

}  // namespace pundo
