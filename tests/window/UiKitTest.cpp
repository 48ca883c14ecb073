/*
 * Builds screens out of the UI templates and checks them in pictures, by gamepad and keys, and as
 * signs in the world. The layouts stand as text at the top, so that several tests can build the
 * same one. The fixture adds a camera for the background, waits for the save and the loader, and
 * presses keys over two frames. Photograph sets the window size, waits, saves the picture and
 * checks for cut-off text, so a test that calls it has checked its texts too.
 */
#include "engine/data/ProjectFolder.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Widget.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/UIUtilityManager.h"
#include "support/TestApp.h"
#include "support/driver/Driver.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

// A crowded shop, to strain the layout: a long name among the cards, a badge on a tab, a locked
// tab and rows with both a price and a button. The cards are written once and repeated over a
// list, with the price and the selected mark worked out from i. Its "Window" comes with the
// screen's template, and the test finds it by that name.
constexpr const char* kShop = R"(
name: Shop
template: UI/Screen
Canvas: {}
text: Pasar Bu Sri
icon: 🧺
~Extras: {children: [{template: UI/PriceTag, text: Lp1.250.000, height: 42, color: uiPaper}]}
~Body: {Column: {gap: 10}}
children:
  - name: Tabs
    Row: {gap: 8, padding: [8, 0]}
    children:
      - {template: UI/Tab, text: Ingredients, icon: food-apple, selected: true}
      - {template: UI/Tab, text: Furniture, icon: sofa, children: [{template: UI/Badge, text: "12"}]}
      - {template: UI/Tab, text: Tools, icon: wrench}
      - {template: UI/Tab, text: Locked, icon: lock, Button: {interactable: false}}
  - name: Halves
    Rect: {flex: 1}
    Row: {gap: 12}
    children:
      - template: UI/Grid
        Rect: {width: 560}
        children:
          - template: UI/Card
            Button: {}
            ./Selected: {active: $(i == 1)}
            children: [{template: UI/PriceTag, text: Lp$(i + 2).500}]
            for:
              text icon:
                - [Egg, 🥚]
                - [Chicken, 🍗]
                - [Red chilli from the hills, 🌶]
                - [Rice, 🍚]
                - [Lime, 🍋]
                - [Cook, model:People/Person]
                - [Noodles, 🍜]
      - template: UI/Well
        Column: {padding: 8, gap: 8}
        children:
          - template: UI/List
            children:
              - for: 5
                template: UI/Row
                icon: 🥚
                text: Free-range eggs
                detail: general-confirm
                children:
                  - {template: UI/PriceTag, text: '<sprite="Crystal"> 25', color: uiCream}
                  - {template: UI/IconButton, icon: delete, color: uiRed, size: 46}
          - name: Actions
            Row: {gap: 12, padding: 8, align: Center}
            children:
              - {template: UI/QuietButton, id: general-cancel, size: [180, 58]}
              - {template: UI/Button, text: Buy, icon: cart, color: uiGreen}
)";

// One of nearly every kind of control, some of them switched off or already on. Quality is named
// so that a test can find its list, while the Close button comes with the screen's template. The
// Lens at the end is a camera that draws into a small texture, which the round picture above it
// shows. It is free so that it takes no room in the column.
constexpr const char* kSettings = R"(
name: Settings
template: UI/Screen
Canvas: {}
text: Settings
icon: settings
color: uiTeal
size: [920, 620]
~Body: {Row: {gap: 24, align: Top}}
children:
  - template: UI/List
    Rect: {flex: 1}
    gap: 8
    children:
      - {template: UI/Row, text: Music, height: 62, children: [{name: Music, template: UI/Slider, value: 0.7}]}
      - {template: UI/Row, text: Quality, height: 66, children: [{name: Quality, template: UI/Dropdown, options: [Low, Medium, High]}]}
      - {template: UI/Row, text: Head bob, height: 62, children: [{template: UI/Switch}, {template: UI/Switch, on: true}]}
      - {template: UI/Row, text: Peaceful, height: 62, children: [{template: UI/Checkbox}, {template: UI/Checkbox, on: true}]}
      - {template: UI/Row, text: Name, children: [{template: UI/TextField, text: Your name, width: 280}]}
      - {template: UI/ProgressBar, value: 45, max: 120, text: 45/120}
      - {template: UI/Divider}
      - template: UI/Caption
        text: 'Press <sprite="key:E"> or <sprite="key:Shift"> <sprite="Gamepad Icons" name="A"> <sprite="Gamepad Icons" name="Start"> for <color=uiRed>hot</color> soto 🍜 → ★★★'
  - Rect: {width: 240}
    Column: {gap: 16, padding: [0, 8]}
    children:
      - {Rect: {height: 200}, ColorPicker: {color: uiOrange}}
      - {template: UI/Button, text: Disabled, Button: {interactable: false}}
      - {template: UI/Button, text: Upgrade, icon: arrow-up-bold}
      - {template: UI/Plate, Rect: {height: 56}, children: [{template: UI/HudLabel, text: Day 3 ☀️ 08:40}]}
      - {Rect: {size: 52}, Image: {camera: ~Lens, radius: 99, fill: 0.7, fillDirection: Clockwise}}
      - {name: Lens, Rect: {free: true}, Camera: {textureSize: 64, clear: Color, background: uiGreen}}
)";

// The order of 1 puts it above a screen, whose canvas sets none. The long message replaces the one
// in the template and has to wrap within the dialog.
constexpr const char* kQuestion = R"(
name: Question
template: UI/Dialog
Canvas: {order: 1}
icon: 🛏
text: Go to sleep?
yes: general_yes
no: general_no
~Message: {LanguageText: {text: The stall closes and the next day begins. Unsold broth will spoil overnight.}}
)";

// Runs the UI in the test app without starting a game. Each test builds what it needs on top of
// the camera made here.
class UiKit : public AppTest {
protected:
    // Gives the pictures a plain background and the signs in the world an eye to be seen by.
    UiKit() { Build("{name: Eye, Camera: {clear: Color, background: '#8FB8C9'}}"); }

    // Until it has loaded, labels have no language and the loader covers the screen. Then the texts are laid out
    // for the screen's size and nothing slides any more.
    void WaitForTheSave() {
        Driver driver(*this);
        driver.WaitUntil("the save has loaded and the loader gone", [] {
            const auto save = OfflineDataManager::Existing();
            const auto overlays = UIUtilityManager::Existing();
            // Without a save manager the wait goes on, but without an overlay manager it can end,
            // as there is then no loader to cover the screen.
            return save && save->hasFinishedLoadSaveFile && (!overlays || !overlays->loaderScreenGO->IsActive());
        });
        WaitForPicture(driver);
    }

    // The size goes into the file name, so one screen taken in three shapes gives three files,
    // such as kit-shop-1024x768.png.
    void Photograph(const std::string& name, glm::ivec2 size) {
        // Set before the wait, so that the texts have been laid out for this size by the time the
        // picture is taken.
        World<Input>().SetScreenSize(size);
        WaitForTheSave();
        World<Graphics>().Screenshot().SavePng(ProjectFolder() / "build/screenshots" /
                                               fmt::format("kit-{}-{}x{}.png", name, size.x, size.y));
        // Looks at the same frame as the picture, and names the text that did not fit.
        for (const VisibleText& text : Ui::VisibleTexts()) EXPECT_FALSE(text.cutOff) << text.text;
    }

    // Sends the press and the release in frames of their own, so that the UI sees the key down for
    // one frame and up in the next.
    void Press(Control control) {
        for (bool down : {true, false}) {
            World<Input>().Send(device::Button{control, down});
            Step();
        }
    }
};

TEST_F(UiKit, AScreenFitsEveryWindowShapeWithNothingCutOffOrOverlapping) {
    Build(kShop);
    // From narrow to wide: 4:3, 16:9 and about 21:9.
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)}) {
        Photograph("shop", size);
        // The window must lie wholly on the screen. The second pair of parentheses keeps the macro
        // from splitting its argument at the comma within the braces.
        EXPECT_TRUE((Area{Vec2(0), size}.Contains(Find<Rect>("Window")->ScreenArea())));
        const std::vector<VisibleText> texts = Ui::VisibleTexts();
        for (size_t i = 0; i < texts.size(); ++i) {
            // Compares each text with the ones before it, so each pair is met once and none with
            // itself: four texts give six pairs.
            for (size_t j = 0; j < i; ++j) {
                EXPECT_TRUE(texts[i].screenArea.Intersection(texts[j].screenArea).IsEmpty())
                    << texts[i].text << " and " << texts[j].text;
            }
        }
    }
}

TEST_F(UiKit, TheGamepadReachesEveryWidget) {
    for (const char* screen : {kShop, kSettings}) {
        const Ref<SceneObject> root = Build(screen);
        WaitForTheSave();
        // The first press puts the focus on a widget, from which the search below sets out.
        Press(GamepadButton::DpadDown);
        std::vector<Ref<Widget>> reached{Ui::Focused()};
        // Walks outwards from the first widget: each neighbour not met before goes on the end of
        // the list and has its turn later. The list grows while it is walked, so it is read by
        // index, as an iterator could be left dangling by push_back.
        for (size_t next = 0; next < reached.size(); ++next) {
            reached[next]->Focus();
            // Right, left, up and down, the four ways of the directional pad.
            for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
                const Ref<Widget> found = Ui::Neighbour(*reached[next], step);
                // Leaving out what is already listed ends the search, and makes the size below a
                // count of different widgets.
                if (found && std::ranges::find(reached, found) == reached.end()) reached.push_back(found);
            }
        }
        // With no doubles in the list, equal sizes mean that every focusable widget was reached.
        // If one of twelve had no way in, this would be 11 against 12.
        EXPECT_EQ(reached.size(), Ui::FocusableWidgets().size()) << root->Name();
        // Takes the shop away, so that its widgets neither count nor get the focus when the
        // settings are searched.
        root->SetActive(false);
    }
}

TEST_F(UiKit, ListsAndDialogsOpenOverAScreen) {
    Build(kSettings);
    // Puts the focus on a widget, so that the picture shows it as well.
    Press(GamepadButton::DpadDown);
    Photograph("settings", {1280, 720});
    const Ref<Dropdown> quality = Find<Dropdown>("Quality");
    const Ref<Button> close = Find<Button>("Close");
    int closes = 0;
    // Counts how often the screen is told to close, which is how a key that went through the open
    // list would show.
    close->onClick.Add(close, [&] { ++closes; });
    quality->Open();
    Photograph("dropdown", {1280, 720});
    // The key that closes the open list closes only the list, not the screen under it.
    for (const Control cancel : {Control(GamepadButton::East), Control(Key::Escape)}) {
        // In the first round the list is still open from the picture, and in the second the
        // gamepad has just closed it.
        quality->Open();
        Press(cancel);
        EXPECT_FALSE(quality->IsOpen());
        EXPECT_EQ(closes, 0);
    }
    Press(Key::Escape);
    EXPECT_EQ(closes, 1) << "with the list closed the key closes the screen";
    Build(kQuestion);
    Photograph("dialog", {1280, 720});
    // The dialog takes the focus from the screen by itself, so that the next key answers the
    // question.
    EXPECT_EQ(Ui::Focused()->Object(), Find("Yes"));
}

TEST_F(UiKit, SignsReadFromEitherSide) {
    // Two kinds of sign under one parent, bare lettering and a canvas in the world, so that one
    // turn shows them both from behind.
    const Ref<SceneObject> signs = Build(R"(
name: Signs
at: [0, 0, 3]
children:
  - {name: Board, at: [0, 0.9, 0], Lettering: {text: Warung Soto 🍜, size: 0.5, color: uiGold, outline: 0.08}}
  - {name: Far, at: [-9, -1, 10], Lettering: {text: Toko Kelontong, size: 0.4, color: uiInk}}
  - name: Bubble
    at: [0, -0.5, 0]
    template: UI/Panel
    WorldCanvas: {size: [200, 80]}
    children: [{template: UI/Label, text: Enak sekali! 😋}]
)");
    Photograph("signs", {1280, 720});
    // Turns the parent by 150 degrees, which leaves the signs seen from behind and at a slant.
    signs->SetLocalEuler({0, 150, 0});
    Photograph("signs-behind", {1280, 720});
    const Ref<Rect> bubble = Find<Rect>("Bubble");
    // A point near the right edge on the screen has to be on the right of the bubble's own plane
    // too. At 0.9 of a width of 200 that is about 80 from the middle, and mirrored text would give
    // a negative x.
    EXPECT_GT(bubble->ScreenToLocal(bubble->ScreenArea().At({0.9f, 0.5f}))->x, 0);
}

}  // namespace
}  // namespace pundo
