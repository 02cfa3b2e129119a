/*
 * Runs the cycle of a free spin: the timer reports that a claim is possible, the button appears, a
 * press starts a delayed spin, and its result is claimed and shown before the countdown takes
 * over. The timer and the spin are found on the same object in awake; their events are subscribed
 * in onEnable and dropped in onDisable. claiming_ blocks further presses until the spin reports
 * back, and ticking_ remembers across a deactivation that the countdown was running.
 */
#include "game/rewards/TimedReward.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "game/progress/GrantLedger.h"

namespace game {

using engine::Prefs;

void TimedReward::fields(engine::FieldSet<TimedReward>& f) {
    f.field("InitialSpinDelay", &TimedReward::InitialSpinDelay)
        .field("timer", &TimedReward::timer)
        .field("SpinButton", &TimedReward::SpinButton)
        .field("RewardPanel", &TimedReward::RewardPanel)
        .field("RewardPanelDescriptionText", &TimedReward::RewardPanelDescriptionText)
        .field("RewardPanelDescription", &TimedReward::RewardPanelDescription)
        .field("PanelImageIcon", &TimedReward::PanelImageIcon);
}

// Goes over format once, so a placeholder inside an inserted text stays as it is. With "50" and
// "Coins", "{0} {1}" becomes "50 Coins".
std::string formatReward(std::string_view format, const std::string& first, const std::string& second) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        if (rest.starts_with("{0}") || rest.starts_with("{1}")) {
            out += rest[1] == '0' ? first : second;
            // The loop's own step skips the third character of the placeholder.
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

void TimedReward::awake() {
    timedRewards = getComponent<timedrewards::TimedRewards>();
    spin = getComponent<BaseSpin>();
    if (RewardPanel) RewardPanel->setActive(false);
}

void TimedReward::onEnable() {
    if (!timedRewards) return;
    engine::Ref<TimedReward> self = this;
    canClaimId_ = timedRewards->onCanClaim.subscribe(*this, [self] {
        if (self) self->OnCanClaim();
    });
    initializeId_ = timedRewards->onInitialize.subscribe(*this, [self](bool error, std::string message) {
        if (self) self->OnInitialize(error, message);
    });
    if (spin)
        spinId_ = spin->OnSpinCompleted.subscribe(*this, [self](int index) {
            if (self) self->OnSpinCompleted(index);
        });
    // Deactivation ended the routines; the countdown goes on where it was.
    if (ticking_) startTicking();
    // A press whose delay was cut short by deactivation never reaches OnSpinCompleted; left set,
    // the flag would block the button for good.
    claiming_ = false;
}

void TimedReward::onDisable() {
    if (!timedRewards) return;
    timedRewards->onCanClaim.unsubscribe(canClaimId_);
    timedRewards->onInitialize.unsubscribe(initializeId_);
    if (spin) spin->OnSpinCompleted.unsubscribe(spinId_);
    if (tickRoutine_) stopRoutine(tickRoutine_);
    // Zero means no routine to stop. ticking_ keeps its value, which is how onEnable knows to
    // start the countdown again.
    tickRoutine_ = 0;
}

void TimedReward::OnInitialize(bool error, const std::string&) {
    if (error) {
        gameObject().setActive(false);
        return;
    }
    const std::int32_t first = Prefs::getInt(kFirstSpinKey, 0);
    // The key is 0 until the first offer, which sets it to 1; later initializations hide the
    // button and count down until the timer signals a claim.
    if (first == 0) {
        OnCanClaim();
        GrantLedger::Cause cause("TimedReward.OnInitialize");
        grantInt(kFirstSpinKey, 1);
        Prefs::save();
        isFirstTime = true;
    } else if (first == 1) {
        if (SpinButton) SpinButton->gameObject().setActive(false);
        startTicking();
    }
}

void TimedReward::OnCanClaim() {
    if (SpinButton) SpinButton->gameObject().setActive(true);
    if (timer) {
        timer->setText("Free Spin");
        // The signal can come again while the text is pulsing; two tweens would work on the same
        // scale.
        pulse_.kill();
        pulse_ = engine::Tweens::scale(timer->transform(), 1.2f, 0.25f).loops(10000, engine::LoopType::Yoyo);
    }
    if (!SpinButton) return;
    // Clearing first leaves a single listener however often the signal comes, so one press cannot
    // start two claims.
    SpinButton->onClick.clear();
    engine::Ref<TimedReward> self = this;
    SpinButton->onClick.subscribe(*this, [self] {
        // One press, one spin: presses while it runs change nothing.
        if (!self || self->claiming_) return;
        self->claiming_ = true;
        self->startRoutine(self->DoClaim());
    });
}

engine::Routine TimedReward::DoClaim() {
    co_await engine::WaitForSeconds{InitialSpinDelay};
    if (spin) spin->MakeASpin();
}

void TimedReward::OnSpinCompleted(int index) {
    claiming_ = false;
    pulse_.kill();
    // The pulse may be killed at any size between 1 and 1.2, so the text is put back to normal.
    if (timer) timer->transform().setLocalScale({1, 1, 1});
    // A claim the timer refuses (its wait still runs) pays and shows nothing;
    // the button waits for the timer's signal all the same.
    const bool claimed = timedRewards && timedRewards->ClaimReward(index);
    if (claimed) showReward(index);
    if (SpinButton) {
        SpinButton->onClick.clear();
        SpinButton->gameObject().setActive(false);
    }
    if (!ticking_) startTicking();
    // Listeners hear of it last, when the panel is filled, the button hidden and the countdown
    // running.
    if (claimed) SpinCompleted.emit();
}

void TimedReward::showReward(int index) {
    if (RewardPanel) RewardPanel->setActive(true);
    const timedrewards::Reward* reward = timedRewards->GetReward(index);
    if (!reward) return;
    if (PanelImageIcon) {
        PanelImageIcon->sprite = reward->picture;
        // The native size comes from the sprite, so the sprite has to be set first.
        PanelImageIcon->setNativeSize();
    }
    if (RewardPanelDescription)
        RewardPanelDescription->setText(
            formatReward(RewardPanelDescriptionText, std::to_string(reward->reward), reward->unit));
}

void TimedReward::startTicking() {
    ticking_ = true;
    // At most one routine may run: a second would advance the timer twice per frame.
    if (tickRoutine_) stopRoutine(tickRoutine_);
    tickRoutine_ = startRoutine(TickTime());
}

engine::Routine TimedReward::TickTime() {
    for (;;) {
        if (timedRewards) timedRewards->TickTime();
        UpdateTextInfo();
        co_await engine::NextFrame{};
    }
}

void TimedReward::UpdateTextInfo() {
    // At zero the text is left alone, so the countdown does not overwrite "Free Spin" while a
    // claim is open.
    if (timedRewards && timer && timedRewards->timeLeft() > 0) timer->setText(timedRewards->GetFormattedTime());
}

void TimedReward::ResetTime() {
    if (timedRewards) timedRewards->Reset();
}

ENGINE_REGISTER_COMPONENT(TimedReward);

}  // namespace game
