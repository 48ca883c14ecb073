#pragma once

#include "game/customers/presentation/looks/MeshRandomizer.h"

namespace pundo {

enum class ColorType { Skin, Hair, Custom };

// Colours a part: with one of its own colours drawn by chance if its type is Custom, else with the one it was given.
class MeshColorRandomizer : public PartRandomizer {
public:
    static void Describe(Type<MeshColorRandomizer>& type);
    void SetColor();

    Color ColorToApply = kWhite;

private:
    void OnFirstFrame() override { SetColor(); }

    ColorType colorType = ColorType::Skin;
    std::vector<Color> customColors;
};

// Colours a part's slots with a matched set of colours, drawn by chance.
class MeshColorRandomizerPaketan : public PartRandomizer {
public:
    struct ColorPaket {
        static void Describe(Type<ColorPaket>& type);

        std::vector<Color> colors;  // one for each listed slot
    };

    static void Describe(Type<MeshColorRandomizerPaketan>& type);
    void SetColors();

    std::vector<Color> colorsToApply;

private:
    void OnFirstFrame() override { SetColors(); }

    std::vector<ColorPaket> paketColors;
};

// Gives a part the colour of whichever of several others is shown, as eyebrows take that of the hair.
class MeshColorFollower : public PartRandomizer {
public:
    static void Describe(Type<MeshColorFollower>& type);
    void SetFollowColor();
    void SetColor();

private:
    void OnFirstFrame() override { SetFollowColor(); }

    std::vector<Ref<MeshColorRandomizer>> colorRandomizers;
};

// Draws skin and hair colours on request. An empty list gives white.
class RandomColorManager : public Component {
public:
    static void Describe(Type<RandomColorManager>& type);
    Color GetRandomSkinColor() const;
    Color GetRandomHairColor() const;

private:
    std::vector<Color> skinColors;
    std::vector<Color> hairColors;
};

}  // namespace pundo
