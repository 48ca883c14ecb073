#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Keeps its object, which carries the input layer, across scene loads.
class Game : public Component {
public:
    static void Describe(Type<Game>& type);

private:
    void OnCreate() override;
};

// Makes that object before the first scene loads.
struct GameInit {
    static void Init();
};

}  // namespace pundo
