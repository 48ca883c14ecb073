#pragma once

#include "game/framework/Singleton.h"

namespace pundo {

class Text;

// Shows developers how much memory the game uses, for as long as it is enabled.
class MemoryStatsScript : public Singleton<MemoryStatsScript> {
public:
    static void Describe(Type<MemoryStatsScript>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Ref<Text> statsText;
};

}  // namespace pundo
