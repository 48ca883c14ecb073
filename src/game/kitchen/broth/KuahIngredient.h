#pragma once

namespace pundo {

// What broth is made of: three kinds of meat, of refreshment and of spice. The rest only name icons.
enum class KuahIngredient {
    ChickenMeat,
    BeefMeat,
    GoatMeat,
    Lime,
    MintLeaves,
    Lemon,
    RedOnion,
    Garlic,
    Ginger,
    AnyMeat,
    AnyRefresh,
    AnyHot,
    AnyIngredient,
    Undefined,
};

constexpr bool IsMeat(KuahIngredient kind) {
    return kind >= KuahIngredient::ChickenMeat && kind <= KuahIngredient::GoatMeat;
}

constexpr bool IsRefreshing(KuahIngredient kind) {
    return kind >= KuahIngredient::Lime && kind <= KuahIngredient::Lemon;
}

constexpr bool IsSpice(KuahIngredient kind) {
    return kind >= KuahIngredient::RedOnion && kind <= KuahIngredient::Ginger;
}

// The business rank from which its tray is on the table.
constexpr int GetRequiredLevelForIngredient(KuahIngredient kind) {
    using enum KuahIngredient;
    if (kind == BeefMeat || kind == MintLeaves || kind == Garlic) return 3;
    if (kind == GoatMeat || kind == Lemon || kind == Ginger) return 5;
    return 1;
}

}  // namespace pundo
