#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace pundo {

class Image;
class Text;
enum class CrateSizeCategory;

// The label on one face of a box.
class BoxItemCanvas : public Component {
public:
    static void Describe(Type<BoxItemCanvas>& type);

    void SetCanvas(const Sprite& sprite, int count, bool useCounter);
    void UpdateCounter(int count);

private:
    Ref<Image> icon;
    Ref<Text> counter;
};

// Shows what a crate or a stock box holds, on the faces of its size.
class BoxItemContentCanvasManager : public Component {
public:
    static void Describe(Type<BoxItemContentCanvasManager>& type);

    void SetCanvas(const Sprite& sprite, CrateSizeCategory size, int count, bool useCounter);
    void UpdateItemCount(int count);
    // Hides the faces that opening a stock box takes away.
    void DisableCanvas();

private:
    using Faces = std::vector<Ref<BoxItemCanvas>>;

    const Faces& CurrentFaces() const;

    Faces smallBoxCanvas;
    Faces mediumBoxCanvas;
    Faces largeBoxCanvas;
    Faces canvasToDisable;
    CrateSizeCategory _currentCrateSize{};
};

}  // namespace pundo
