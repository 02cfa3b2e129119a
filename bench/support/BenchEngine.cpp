/*
 * Sets up what the benchmarks share: a quiet engine on a manual clock, and a panel with a hundred
 * labelled buttons. The panel is built in the current engine, so makeEngine has to come first.
 */
#include "BenchEngine.h"

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bench {

using namespace engine;

std::unique_ptr<Engine> makeEngine() {
    Log::setConsoleEnabled(false);
    EngineConfig config;
    config.dataFolder = std::filesystem::temp_directory_path() / "truck-bench";
    config.clock = std::make_unique<ManualClock>();
    return std::make_unique<Engine>(std::move(config));
}

std::vector<RectTransform*> buildPanelOf200Widgets(int pulseEvery) {
    GameObject& canvas = createUiObject("Canvas");
    canvas.addComponent<CanvasScaler>();
    canvas.addComponent<Canvas>();
    GameObject& panel = createUiObject("Panel", &canvas);
    panel.addComponent<CanvasGroup>();
    panel.addComponent<Image>();
    std::vector<RectTransform*> rects;
    for (int i = 0; i < 100; ++i) {
        GameObject& button = createUiObject("levelButtons" + std::to_string(i), &panel);
        RectTransform& r = *rectTransformOf(button);
        r.setSizeDelta({160, 90});
        // Ten columns 170 apart and ten rows 100 apart: i = 37 is column 7, row 3, at x = 340 and
        // y = -150. The arithmetic is done in int, before the cast.
        r.setAnchoredPosition({static_cast<float>(i % 10 * 170 - 850), static_cast<float>(i / 10 * 100 - 450)});
        button.addComponent<Image>();
        GameObject& label = createUiObject("Label", &button);
        label.addComponent<Text>().setText("第" + std::to_string(i + 1) + "关 Level");
        rects.push_back(&r);
        rects.push_back(rectTransformOf(label));
        // The test for above 0 comes first because i % 0 is undefined; 5 picks buttons 0, 5, 10
        // and so on, 20 in all.
        if (pulseEvery > 0 && i % pulseEvery == 0)
            Tweens::scale(button.transform(), 1.15f, 0.25f).loops(-1, LoopType::Yoyo).ease(Ease::Linear).unscaled();
    }
    return rects;
}

}  // namespace bench
