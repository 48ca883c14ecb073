#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Text;

// Stops an older game from playing, and so overwriting, what a newer one has saved.
class VersionChecker : public Component {
public:
    static void Describe(Type<VersionChecker>& type);

private:
    void OnFirstFrame() override;
    void Initialize();
};

// Shows the running version, by default in the text on its own object.
class VersionTextScript : public Component {
public:
    static void Describe(Type<VersionTextScript>& type);

private:
    void OnFirstFrame() override;

    Ref<Text> text;
};

}  // namespace pundo
