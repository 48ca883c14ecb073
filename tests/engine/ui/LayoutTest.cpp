/*
 * Builds small screens from YAML text and checks where their parts land, how text is read and
 * broken into lines, and how much the resulting triangles paint. Show puts the objects on a fresh
 * canvas and runs a frame; the results are then read through AreaOf, the components themselves or
 * the canvas's Picture. Areas are in window pixels with y pointing up, so the top edge of the
 * 1280x720 window is at 720. The three suite names are aliases of one fixture and only group the
 * tests.
 */
#include "UiTest.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/text/TextBlock.h"

namespace pundo {
namespace {

using UiLayout = UiTest;
using UiText = UiTest;
using UiPainting = UiTest;

TEST_F(UiLayout, RectanglesSitOnAnchorsOrStretch) {
    // Without a size a rectangle stretches over its anchor's room; with one it sits against the
    // anchor by the matching corner or edge, unless a pivot is given. Four margins run left, top,
    // right, bottom: the span is (640, 0)..(1280, 360), so 1, 2, 3, 4 leave (641, 4)..(1277, 358).
    // The last case is capped by maxSize and centred on the window's middle height, 360 - 50 to
    // 360 + 50.
    const std::pair<std::string, Area> cases[] = {
        {"{}", {{0, 0}, {1280, 720}}},
        {"{anchor: TopLeft, at: [20, -20], size: [300, 60]}", {{20, 640}, {320, 700}}},
        {"{anchor: BottomRight, margin: 10, size: 50}", {{1220, 10}, {1270, 60}}},
        {"{anchor: Top, height: 80, margin: [20, 5]}", {{20, 635}, {1260, 715}}},
        {"{span: [0.5, 0, 1, 0.5], margin: [1, 2, 3, 4]}", {{641, 4}, {1277, 358}}},
        {"{anchor: Right, pivot: [0.5, 0], size: 40}", {{1260, 360}, {1300, 400}}},
        {"{anchor: Left, maxSize: [400, 100]}", {{0, 310}, {400, 410}}},
    };
    for (const auto& [rect, expected] : cases) {
        const Ref<SceneObject> screen = Show("[{name: Box, Rect: " + rect + "}]");
        EXPECT_EQ(AreaOf("Box"), expected) << rect;
        // The next case reuses the name Box, so this screen has to be gone before AreaOf looks it
        // up again.
        Destroy(screen);
        Step();
    }
}

TEST_F(UiLayout, FollowsTheWindowAndKeepsOutsideMoves) {
    Show("[{name: Box, Rect: {anchor: TopRight, at: [-10, -10], size: 100}}]");
    // A move made from outside is taken over into the offset: -10 - 30 gives -40, and the layout
    // does not pull the box back.
    Tween::MoveLocal(Find("Box"), Find("Box")->LocalPosition() + Vec3(-30, 0, 0), 0.1f);
    StepSeconds(0.2f);
    EXPECT_EQ(Find<Rect>("Box")->Offset(), Vec2(-40, -10));

    // The canvas scales by height here, 1080 / 720 = 1.5, though the width has doubled. The box
    // becomes 150 wide and its right edge lies at 2560 - 40 * 1.5 = 2500.
    World<Input>().SetScreenSize({2560, 1080});
    Step();
    EXPECT_EQ(AreaOf("Box"), (Area{{2350, 915}, {2500, 1065}}));

    // The position is that of the box's middle, even though the box hangs from its top right
    // corner.
    Find("Box")->SetPosition({300, 450, 0});
    Step();
    EXPECT_EQ(CenterOf("Box"), Vec2(300, 450)) << "world positions are window pixels";
}

TEST_F(UiLayout, ARowSharesWhatIsLeftAndSkipsHiddenAndFreeChildren) {
    Show(R"([{name: Line, Rect: {anchor: BottomLeft, size: [500, 100]}, Row: {gap: 10, padding: 20}, children: [
        {name: A, Rect: {size: [100, 40]}}, {name: Off, active: false, Rect: {width: 60}},
        {name: Loose, Rect: {free: true}}, {name: B}, {name: C, Rect: {flex: 3}}]}])");
    // Inside the padding the line is 460 wide. A takes 100 and the two gaps 20, which leaves 340
    // for B and C at one part to three: 85 and 255. A keeps its height of 40 and is centred, while
    // B and C fill the height. Off and Loose take neither room nor a gap.
    EXPECT_EQ(AreaOf("A"), (Area{{20, 30}, {120, 70}}));
    EXPECT_EQ(AreaOf("B"), (Area{{130, 20}, {215, 80}}));
    EXPECT_EQ(AreaOf("C"), (Area{{225, 20}, {480, 80}}));
    EXPECT_EQ(AreaOf("Loose"), AreaOf("Line"));

    // The order is now C, A, Off, B, with three gaps: 460 - 160 - 30 leaves 270, of which C gets
    // 202.5. A then starts at 20 + 202.5 + 10 = 232.5, which AreaOf rounds to 233.
    Find("Off")->SetActive(true);
    Find("C")->SetAsFirstSibling();
    EXPECT_EQ(AreaOf("A").min.x, 233) << "no frame is needed";
}

TEST_F(UiLayout, FittedColumnsGrowWithTextAndCopiesEvenWhileHidden) {
    Show(R"([{name: Card, active: false, Rect: {anchor: Top, width: 200, fit: Height}, Column: {gap: 5, padding: 10},
        children: [{name: Words, Text: {text: Soto, size: 20}}, {name: Bar, Rect: {height: 30}}]}])");
    const Ref<Rect> card = Find<Rect>("Card");
    // Two paddings of 10, a text line of 25, a gap of 5 and the bar's 30 make 80. The longer words
    // wrap onto a second line and add another 25.
    EXPECT_EQ(card->Height(), 80);
    Find<Text>("Words")->SetText("Soto ayam with rice and crackers");
    EXPECT_EQ(card->Height(), 105);

    card->SetActive(true);
    Step();
    // The copy joins the column at once and adds its 30 and a gap of 5. The card then reaches from
    // 720 down to 580, so the copy, as its last child, sits 10 above that at 590..620.
    const Ref<Rect> copy = Instantiate(Find<Rect>("Bar"), card->Object());
    EXPECT_EQ(card->Height(), 140);
    EXPECT_EQ(copy->ScreenArea(), (Area{{550, 590}, {730, 620}}));
    Destroy(copy->Object());
    Step();
    EXPECT_EQ(card->Height(), 105);
}

TEST_F(UiLayout, AGridTakesAsManyColumnsAsFit) {
    // Three cells and two gaps take 320 of the 340, and a fourth would not fit. Seven cells make
    // three rows: 3 * 50 + 2 * 10 = 170. The spare 20 is split between both sides, so Cell4,
    // second in the second row, starts at 10 + 110 = 120.
    Show(R"([{name: Cells, Rect: {anchor: TopLeft, width: 340, fit: Height}, Grid: {cell: [100, 50], gap: 10},
        children: [{for: 7, name: Cell$i}]}])");
    EXPECT_EQ(Find<Rect>("Cells")->Height(), 170);
    EXPECT_EQ(AreaOf("Cell4"), (Area{{120, 610}, {220, 660}}));
}

TEST_F(UiText, ReadsTagsAndDrawsBrokenOnesHarmlessly) {
    Show("[{name: Words, Text: {}}]");
    const Ref<Text> text = Find<Text>("Words");
    // Each case holds the written text, the plain text and the character count. A sprite counts as
    // a character but is left out of the plain text. Tags that can't be read stay as literal text,
    // each stray byte of bad UTF-8 becomes one character, and the variation selector after the
    // heart is dropped.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"<#FFD900>Lp<color=#92CEA1>5</color><b>!</b>", "Lp5!", 4},
        {R"(<sprite="Crystal" index=0> 5)", " 5", 3},
        {R"(<sprite="Gamepad Icons" name="A"><sprite="Gamepad Icons" name="">)", "", 1},
        {"1 < 2 <#GG> <sprite", "1 < 2 <#GG> <sprite", 19},
        {"a\xFF\xE2\x82", "a???", 4},
        {"❤️🍜", "❤🍜", 2},
    };
    for (const auto& [written, read, count] : cases) {
        text->SetText(written);
        EXPECT_EQ(text->PlainText(), read);
        EXPECT_EQ(text->CharacterCount(), count) << written;
        // Every case must still paint something, the malformed ones included.
        EXPECT_FALSE(Find<Canvas>("Screen")->Picture().Empty());
    }
}

TEST_F(UiText, ShrinksToFitAndReportsWhatIsCutOff) {
    Show(R"([{name: Fits, Rect: {size: [200, 30]}, Text: {text: Soto, size: 20}},
        {name: Shrinks, Rect: {size: [120, 60]}, Text: {text: Pemberitahuan, size: 24}},
        {name: TooLong, Rect: {size: [60, 20]}, Text: {text: Far too many words for this little box}},
        {name: OffEdge, Rect: {anchor: Left, at: [-100, 0], size: [200, 30]}, Text: Half outside},
        {name: Faded, UiGroup: {alpha: 0}, Text: Unseen}])");
    EXPECT_EQ(Find<Text>("Fits")->ShownFontSize(), 20);
    EXPECT_LT(Find<Text>("Shrinks")->ShownFontSize(), 20) << "a word is shrunk before it is split";

    std::vector<bool> cutOff;
    // Faded is not reported at all, as its group's alpha is 0, so five texts give four entries.
    // OffEdge counts as cut off because half of it lies left of the window, not because its words
    // lack room.
    for (const VisibleText& text : Ui::VisibleTexts()) cutOff.push_back(text.cutOff);
    EXPECT_THAT(cutOff, testing::ElementsAre(false, false, true, true));
}

// Each case: the words, a line's room in ems (every character one em wide), and the lines that it makes.
TEST_F(UiText, LinesBreakAtSpacesAndHyphensButNotAtANonBreakingHyphen) {
    const std::tuple<std::u32string, float, std::vector<std::u32string>> cases[] = {
        {U"x ab-cd", 5, {U"x ab-", U"cd"}},
        {U"x ab\u2011cd", 5, {U"x", U"ab\u2011cd"}},
        {U"abcdefg", 4, {U"abcd", U"efg"}},
    };
    for (const auto& [words, room, expected] : cases) {
        std::vector<TextPiece> pieces;
        // One piece per character keeps piece indices equal to string indices, so a line's begin
        // and end can cut the words directly.
        for (const char32_t character : words) pieces.push_back({.character = character, .advance = 1});
        const TextBlock block = TextBlock::Wrap(pieces, room, {.fontSize = 1});
        std::vector<std::u32string> lines;
        // The space at a break belongs to neither line, as the expected "x" shows.
        for (const TextBlock::Line& line : block.lines)
            lines.push_back(words.substr(line.begin, line.end - line.begin));
        EXPECT_EQ(lines, expected) << room;
    }
}

TEST_F(UiText, AnUnknownSpriteIsAnErrorWithItsPlace) {
    // The expected error is announced first, since it is raised while Show builds the image.
    ExpectError("there is no sprite 'no-such-icon'");
    Show("[{name: Icon, Image: no-such-icon}]");
}

// The area that the opaque triangles cover, in square pixels.
float PaintedArea(const DrawList& list) {
    float sum = 0;
    for (size_t i = 0; i < list.Indices().size(); i += 3) {
        const auto corner = [&](size_t n) { return list.Vertices()[list.Indices()[i + n]]; };
        // Averages the three corner alphas and scales them from 0..255 to 0..1, hence 3 * 255 =
        // 765. Overlapping triangles are each counted in full.
        const float alpha = (corner(0).color.a + corner(1).color.a + corner(2).color.a) / 765.f;
        sum +=
            alpha * Length(Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position)) / 2;
    }
    return sum;
}

TEST_F(UiPainting, FillsClipsAndGroupAlphaCoverWhatTheyShould) {
    // The box is 100 by 100. A radius of 999 is held to 50, which gives a circle of about 7854.
    // Turning fills cover 1250 for each eighth of a turn, so 0.625, five eighths, gives 6250. The
    // clipped child is shifted by 60 and keeps 40 of its width, and nested alphas multiply: 0.5 *
    // 0.5 * 10000 = 2500.
    const std::pair<std::string, float> cases[] = {
        {"Image: {}", 10000},
        {"Image: {radius: 999}", 7854},
        {"Image: {fill: 0.3, fillDirection: Down}", 3000},
        {"Image: {fill: 0.625, fillDirection: Clockwise}", 6250},
        {"Image: {fill: 0.25, fillDirection: Anticlockwise}", 2500},
        {"UiClip: {}, children: [{name: In, Rect: {at: [60, 0]}, Image: {}}]", 4000},
        {"UiGroup: {alpha: 0.5}, children: [{name: In, UiGroup: {alpha: 0.5}, Image: {}}]", 2500},
    };
    for (const auto& [components, expected] : cases) {
        // Earlier cases' screens stay up, but only the canvas that this Show returned is measured.
        const Ref<Canvas> canvas = Show("[{name: Box, Rect: {size: 100}, " + components + "}]")->Get<Canvas>();
        EXPECT_NEAR(PaintedArea(canvas->Picture()), expected, 40) << components;
    }
}

// In the world, a box under an opaque border of its own has a hard edge, as the border's smooth one is what shows:
// what it paints beyond the border's inside is then only the border. On the screen, or under a border that lets it
// through, or with a lip along its bottom, it keeps its smooth edge.
TEST_F(UiPainting, ABoxUnderAnOpaqueBorderInTheWorldNeedsNoSmoothEdge) {
    const auto painted = [&](const char* canvas, const char* border) {
        const Ref<SceneObject> sign =
            Build(fmt::format("{{name: Sign, {}, children: [{{name: Box, Rect: {{size: 100}}, Image: {{radius: 20, "
                              "color: [1, 0, 0, 1], border: 4, {}}}}}]}}",
                              canvas, border));
        Step();
        const float area = PaintedArea(sign->Get<Canvas>()->Picture());
        // The sign is removed before the next is built, so that two of them are not in the world
        // together.
        Destroy(sign);
        Step();
        return area;
    };
    // What the box's smooth edge adds, less what a border a little less opaque lets through.
    const auto edge = [&](const char* canvas, const char* lip) {
        // Both pictures hold the same fill and border, so subtracting them leaves just the edge.
        return painted(canvas, fmt::format("borderColor: [1, 1, 1, 0.999], {}", lip).c_str()) -
               painted(canvas, fmt::format("borderColor: [1, 1, 1, 1], {}", lip).c_str());
    };
    const char* world = "at: [0, 0, 5], WorldCanvas: {size: [200, 200]}";
    EXPECT_GT(edge(world, "lip: 0"), 60) << "in the world";
    EXPECT_LT(edge(world, "lip: 6"), 20) << "with a lip";
    EXPECT_LT(edge("Canvas: {}", "lip: 0"), 20) << "on the screen";
}

TEST_F(UiPainting, IsOneBatchAndIsRedoneOnlyAfterAVisibleChange) {
    const Ref<Canvas> canvas = Show(R"([{name: Box, Image: {radius: 9, shadow: 4}, UiClip: {},
        children: [{name: Words, Text: "Soto 🍜"}, {name: Hidden, active: false, Text: {}}]}])")
                                   ->Get<Canvas>();
    // Shape, shadow, clip, letters and emoji share one batch. This call also paints the first
    // picture, without which the first check below would see a repaint.
    EXPECT_EQ(canvas->Picture().Batches().size(), 1);
    // The picture has to be asked for after the Step, so that a pending repaint happens before the
    // counts are compared.
    const auto repaintsAfter = [&](auto change) {
        const int before = canvas->TimesPainted();
        change();
        Step();
        canvas->Picture();
        return canvas->TimesPainted() > before;
    };
    EXPECT_FALSE(repaintsAfter([] {}));
    EXPECT_FALSE(repaintsAfter([&] { Find<Text>("Words")->SetText("Soto 🍜"); }));
    EXPECT_FALSE(repaintsAfter([&] { Find<Text>("Hidden")->SetText("Unseen"); }));
    // The order matters from here on: Hidden must be active before disabling it can show, and
    // Words is destroyed last because earlier steps look it up.
    EXPECT_TRUE(repaintsAfter([&] { Find<Image>("Box")->SetAlpha(0.5f); }));
    EXPECT_TRUE(repaintsAfter([&] { Find("Words")->SetLocalScale(Vec3(2)); }));
    EXPECT_TRUE(repaintsAfter([&] { Find("Hidden")->SetActive(true); }));
    EXPECT_TRUE(repaintsAfter([&] { Find<Text>("Hidden")->SetEnabled(false); }));
    EXPECT_TRUE(repaintsAfter([&] { Destroy(Find("Words")); }));
}

}  // namespace
}  // namespace pundo
