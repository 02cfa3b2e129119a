/*
 * Runs a cycle around one button: OnChengeShow shows it and stores the pause, a click runs
 * ShowReward, which hides it and requests a video, and the answer schedules the next OnChengeShow.
 * The callbacks hold a Ref and test it, because the component may be gone when they run.
 */
#include "game/host/KAutomaticPollingAd.h"

#include <charconv>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"

namespace game {

void KAutomaticPollingAd::fields(engine::FieldSet<KAutomaticPollingAd>& f) {
    f.field("button", &KAutomaticPollingAd::button).field("CycleTime", &KAutomaticPollingAd::CycleTime);
}

void KAutomaticPollingAd::start() {
    if (!button) return;
    button->setActive(false);
    if (auto* b = button->getComponent<engine::Button>()) {
        engine::Ref<KAutomaticPollingAd> self = this;
        b->onClick.subscribe(*this, [self] {
            if (self) self->ShowReward();
        });
    }
}

void KAutomaticPollingAd::OnChengeShow(bool show, const std::string& cycleTime) {
    // Visibility changes before the text is parsed, so with "5s" the button still follows show
    // while CycleTime keeps its old value.
    if (button) button->setActive(show);
    std::int32_t parsed = 0;
    const char* end = cycleTime.data() + cycleTime.size();
    auto [at, error] = std::from_chars(cycleTime.data(), end, parsed);
    if (error != std::errc() || at != end) {
        engine::Log::error("SetAutoVideoAd: 间隔时间不是整数: " + cycleTime);
        return;
    }
    CycleTime = parsed;
}

void KAutomaticPollingAd::ShowReward() {
    if (button) button->setActive(false);
    engine::Ref<KAutomaticPollingAd> self = this;
    ClientIdeSystem::Control(ClientIde::Video, "Get rewards directly", FlagAnswer{[self](bool) {
                                 if (!self) return;
                                 self->invoke("AutoVideoCycle", static_cast<float>(self->CycleTime), [self] {
                                     // CycleTime is read again when the timer fires, so a 0 set in
                                     // the meantime keeps the button hidden.
                                     if (self && self->CycleTime > 0)
                                         self->OnChengeShow(true, std::to_string(self->CycleTime));
                                 });
                             }});
}

ENGINE_REGISTER_COMPONENT(KAutomaticPollingAd);

}  // namespace game
