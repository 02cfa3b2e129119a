#include "VideoAnswers.h"

#include <algorithm>

namespace monkey {

std::string_view fateName(Fate fate) {
    static constexpr std::string_view kNames[] = {"completed",           "failed", "late-time", "late-panel-closed",
                                                  "late-scene-change",   "twice",  "never"};
    return kNames[static_cast<std::size_t>(fate)];
}

void VideoAnswers::requested(int request, std::string tag, double gameTime, std::vector<std::string> shownPanels) {
    const auto fate = static_cast<Fate>(random_.range(0, static_cast<int>(kFateCount)));
    ++counts_[static_cast<std::size_t>(fate)];
    if (fate == Fate::Never) return;
    // Late answers say watched or not at random; the others as their name says.
    const bool watched = fate == Fate::Failed ? false
                         : fate == Fate::Completed || fate == Fate::Twice ? true
                                                                          : random_.range(0, 4) != 0;
    Pending p{Answer{request, std::move(tag), watched}, fate};
    p.at = gameTime + random_.range(0.1f, 30.0f);
    p.panels = std::move(shownPanels);
    p.sceneLoads = -1;
    pending_.push_back(std::move(p));
}

bool VideoAnswers::isDue(const Pending& p, double gameTime, const std::vector<std::string>& shownPanels,
                         int sceneLoads) const {
    switch (p.fate) {
        case Fate::LateTime: return gameTime >= p.at;
        case Fate::LatePanelClosed:
            // Any panel that was up when the video was asked has gone; with
            // none up, the answer is merely late.
            if (p.panels.empty()) return gameTime >= p.at;
            return std::any_of(p.panels.begin(), p.panels.end(), [&](const std::string& name) {
                return std::find(shownPanels.begin(), shownPanels.end(), name) == shownPanels.end();
            });
        case Fate::LateSceneChange: return p.sceneLoads >= 0 && sceneLoads > p.sceneLoads;
        default: return true;
    }
}

std::vector<Answer> VideoAnswers::due(double gameTime, const std::vector<std::string>& shownPanels, int sceneLoads) {
    std::vector<Answer> out;
    for (Pending& p : pending_) {
        // The scene count at the request is first seen here, one frame after it.
        if (p.fate == Fate::LateSceneChange && p.sceneLoads < 0) p.sceneLoads = sceneLoads;
        if (!isDue(p, gameTime, shownPanels, sceneLoads)) continue;
        out.push_back(p.answer);
        if (p.fate == Fate::Twice) out.push_back(p.answer);
        p.fate = Fate::Never;  // answered: removed below
    }
    std::erase_if(pending_, [](const Pending& p) { return p.fate == Fate::Never; });
    return out;
}

}  // namespace monkey
