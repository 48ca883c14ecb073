/*
 * Sizes rectangles to their content and forces their layout to be worked out again.
 * ContentSizeFitterEx hands its settings to the Rect when enabled, and ContentSizeFitterScript
 * reads them from its neighbour to refit the height. RTForceRebuildLayoutImmediate works on its
 * own, comparing sizes to tell whether enabling calls for a rebuild.
 */
#include "game/ui/layout/ContentSizeFitters.h"

namespace pundo {

void ContentSizeFitterEx::Describe(Type<ContentSizeFitterEx>& type) {
    type.Field("fit", &ContentSizeFitterEx::fit);
    type.Field("sizeMin", &ContentSizeFitterEx::sizeMin);
    type.Field("sizeMax", &ContentSizeFitterEx::sizeMax);
}

void ContentSizeFitterEx::OnEnable() {
    const Ref<Rect> rect = Object()->GetOrAdd<Rect>();
    rect->SetFit(fit);
    rect->SetSizeLimits(sizeMin, sizeMax);
}

void ContentSizeFitterScript::Describe(Type<ContentSizeFitterScript>& type) {
    type.Operation("RefreshContentFitters", &ContentSizeFitterScript::RefreshContentFitters);
}

Routine ContentSizeFitterScript::Refit() {
    const ContentFit fit = Get<ContentSizeFitterEx>()->fit;
    const bool fitsWidth = fit == ContentFit::Width || fit == ContentFit::Both;
    // The height fit is dropped for one frame and then put back, while a width fit stays on
    // throughout: Both goes to Width and back to Both, Height goes to None and back to Height.
    Get<Rect>()->SetFit(fitsWidth ? ContentFit::Width : ContentFit::None);
    co_await NextFrame();
    Get<Rect>()->SetFit(fitsWidth ? ContentFit::Both : ContentFit::Height);
}

void RTForceRebuildLayoutImmediate::Describe(Type<RTForceRebuildLayoutImmediate>& type) {
    using Self = RTForceRebuildLayoutImmediate;
    type.Field("rebuiltAmount", &Self::_rebuiltAmount);
    type.Field("delayEndOfFrameTimes", &Self::_delayEndOfFrameTimes);
    type.Field("bypassSizeChecking", &Self::_bypassSizeChecking);
    type.Operation("RebuiltLayout", [](Self& self) { self.RebuiltLayout(); });
}

void RTForceRebuildLayoutImmediate::OnEnable() {
    // The remembered size starts at zero, so a rectangle with any other size is rebuilt the first
    // time it is enabled.
    if (_bypassSizeChecking || Object()->GetOrAdd<Rect>()->Size() != _rebuiltPrevSizeDelta)
        StartRoutine(RebuildLater());
}

Routine RTForceRebuildLayoutImmediate::RebuildLater() {
    for (int i = 0; i < _delayEndOfFrameTimes; ++i) co_await EndOfFrame();
    RebuiltLayout();
}

void RTForceRebuildLayoutImmediate::RebuiltLayout(std::optional<int> count) {
    const Ref<Rect> rect = Object()->GetOrAdd<Rect>();
    // A count that is passed in replaces _rebuiltAmount; with 0 nothing is laid out and the
    // remembered size stays.
    for (int i = 0; i < count.value_or(_rebuiltAmount); ++i) {
        rect->Relayout();
        rect->LayOutNow();
        // Taken after the layout, so that OnEnable compares with the size the rebuild led to.
        _rebuiltPrevSizeDelta = rect->Size();
    }
}

}  // namespace pundo
