#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class AnimationOpenClose;

// Plays the logo's animations and goes on to the next scene. The first of each list sets the pace.
class SplashScreenScript : public Component {
public:
    static void Describe(Type<SplashScreenScript>& type);

private:
    void OnFirstFrame() override;
    void Close();
    void LoadNextScene();

    std::vector<Ref<AnimationOpenClose>> animOpen;
    std::vector<Ref<AnimationOpenClose>> animClose;
};

}  // namespace pundo
