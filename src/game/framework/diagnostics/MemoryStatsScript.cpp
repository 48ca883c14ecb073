/*
 * Rewrites the memory figures on each frame while the component is enabled, and shows or hides the
 * text along with itself.
 */
#include "game/framework/diagnostics/MemoryStatsScript.h"

#include "engine/core/Format.h"
#include "engine/core/SystemInfo.h"
#include "engine/ui/Text.h"

namespace pundo {
namespace {

// Whole-number division drops the fraction, so 1,572,864 bytes show as 1 MB.
std::string Line(std::string_view counter, std::int64_t bytes) {
    return fmt::format("{} Memory: {} MB", counter, bytes / (1024 * 1024));
}

}  // namespace

void MemoryStatsScript::Describe(Type<MemoryStatsScript>& type) {
    type.Field("statsText", &MemoryStatsScript::statsText).Required();
}

void MemoryStatsScript::OnEnable() {
    statsText->SetEnabled(true);
}

void MemoryStatsScript::OnDisable() {
    // The text is tested so that disabling still works when it no longer exists.
    if (statsText) statsText->SetEnabled(false);
}

// "GC" is the heap. Pictures and sounds live on it too, and have no counters of their own.
void MemoryStatsScript::OnFrame() {
    const SystemInfo::Memory memory = SystemInfo::MemoryUse();
    // The empty strings become blank lines that set apart the process, the heap and the system.
    statsText->SetText(Join({Line("Total Used", memory.resident), Line("Total Reserved", memory.addressSpace), "",
                             Line("GC Used", memory.heapUsed), Line("GC Reserved", memory.heapReserved), "",
                             Line("System Used", memory.systemUsed)},
                            "\n"));
}

}  // namespace pundo
