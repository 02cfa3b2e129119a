// A 200-widget panel per frame: its layout, a pointer ray-cast and the
// pulsing tweens of its buttons, as a menu screen costs the engine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GlyphSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

void PanelOf200WidgetsFrame(benchmark::State& state) {
    Log::setConsoleEnabled(false);
    EngineConfig config;
    config.dataFolder = std::filesystem::temp_directory_path() / "truck-bench";
    config.clock = std::make_unique<ManualClock>();
    Engine engine(std::move(config));
    Fonts::setSource(std::make_shared<FixedAdvanceGlyphSource>());

    GameObject& canvas = createUiObject("Canvas");
    canvas.addComponent<CanvasScaler>();
    canvas.addComponent<Canvas>();
    GameObject& panel = createUiObject("Panel", &canvas);
    panel.addComponent<CanvasGroup>();
    panel.addComponent<Image>();
    std::vector<RectTransform*> rects;
    for (int i = 0; i < 100; ++i) {  // 100 buttons, each an image with a label
        GameObject& button = createUiObject("levelButtons" + std::to_string(i), &panel);
        RectTransform& r = *rectTransformOf(button);
        r.setSizeDelta({160, 90});
        r.setAnchoredPosition({static_cast<float>(i % 10 * 170 - 850), static_cast<float>(i / 10 * 100 - 450)});
        button.addComponent<Image>();
        GameObject& label = createUiObject("Label", &button);
        label.addComponent<Text>().setText("第" + std::to_string(i + 1) + "关 Level");
        rects.push_back(&r);
        rects.push_back(rectTransformOf(label));
        if (i % 5 == 0)
            Tweens::scale(button.transform(), 1.15f, 0.25f).loops(-1, LoopType::Yoyo).ease(Ease::Linear).unscaled();
    }
    std::vector<RaycastResult> hits;
    engine.tick(1.0 / 60);
    for (auto _ : state) {
        engine.tick(1.0 / 60);
        for (RectTransform* r : rects) benchmark::DoNotOptimize(r->worldCorners());
        raycastAll({960, 540}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(PanelOf200WidgetsFrame);

}  // namespace
