#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace pundo {

// Gives its rectangle the size of its content, within limits.
class ContentSizeFitterEx : public Component {
public:
    static void Describe(Type<ContentSizeFitterEx>& type);

    ContentFit fit = ContentFit::Both;

private:
    void OnEnable() override;

    Vec2 sizeMin{0};
    Vec2 sizeMax{1920, 1080};
};

// Has the ContentSizeFitterEx beside it measure its height anew.
class ContentSizeFitterScript : public Component {
public:
    static void Describe(Type<ContentSizeFitterScript>& type);

    void RefreshContentFitters() { StartRoutine(Refit()); }

private:
    Routine Refit();
};

// Lays its rectangle out at once when asked, and shortly after it is enabled with a new size.
class RTForceRebuildLayoutImmediate : public Component {
public:
    static void Describe(Type<RTForceRebuildLayoutImmediate>& type);

    void RebuiltLayout(std::optional<int> count = {});

private:
    void OnEnable() override;
    Routine RebuildLater();

    int _rebuiltAmount = 1;         // rebuilds in a row
    int _delayEndOfFrameTimes = 1;  // frames
    bool _bypassSizeChecking = false;
    Vec2 _rebuiltPrevSizeDelta{0};
};

}  // namespace pundo
