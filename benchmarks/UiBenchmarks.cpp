/*
 * Measures what a frame costs with a scrolling list of a hundred rows on a canvas: hidden, left as
 * it is, or with a label rewritten before each frame. The application and its list are built
 * before the timed loop, so their setup stays out of the figures. A timed frame is one step of the
 * application, followed by a request for the canvas's picture.
 */
#include <benchmark/benchmark.h>

#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace pundo {
namespace {

// A list of a hundred rows, three objects each, under the mouse.
class ListApplication : public Application {
public:
    ListApplication() : Application({}) {
        Resources::Define("Templates/List", R"(
            Canvas: {}
            children:
              - name: View
                ScrollView: {}
                children:
                  - name: Rows
                    Rect: {anchor: Top, fit: Height}
                    Column: {gap: 8}
                    children:
                      - for: 100
                        Rect: {height: 64}
                        Image: {radius: 16, border: 2}
                        Button: {}
                        Row: {padding: 8}
                        children: [{Rect: {size: 48}, Image: 🍜}, {Text: Soto ayam number $i}])");
        canvas = Instantiate(Resources::Load<Canvas>("Templates/List"));
        World<Input>().Send(device::MouseMove{{640, 360}});
    }

    void Frame() {
        Step(0.016f);
        // A hidden canvas is not asked for its picture, so that benchmark times the step alone.
        if (canvas->IsActiveAndEnabled()) benchmark::DoNotOptimize(&canvas->Picture());
    }

    Ref<Canvas> canvas;
};

void UiFrameHidden(benchmark::State& state) {
    ListApplication application;
    application.canvas->SetActive(false);
    for (auto _ : state) application.Frame();
}
BENCHMARK(UiFrameHidden)->Unit(benchmark::kMicrosecond);

void UiFrameUnchanged(benchmark::State& state) {
    ListApplication application;
    for (auto _ : state) application.Frame();
}
BENCHMARK(UiFrameUnchanged)->Unit(benchmark::kMicrosecond);

void UiFrameWithChangingText(benchmark::State& state) {
    ListApplication application;
    const Ref<Text> text = application.canvas->GetInChildren<Text>();
    for (auto _ : state) {
        // Set ahead of the frame, so that the picture requested in the same pass comes after the
        // change.
        text->SetText(std::to_string(Time::Frame()));
        application.Frame();
    }
}
BENCHMARK(UiFrameWithChangingText)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pundo
