// The monkey's moves: what a player, a device and a host can do to the game.
#include <algorithm>
#include <array>

#include "LiveWidgets.h"
#include "Process.h"
#include "Session.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/HostBinding.h"
#include "game/host/ClientIdeMessage.h"
#include "game/input/TouchButton.h"
#include "game/level/Scenes.h"

namespace monkey {

void Session::step() {
    // Set before the move is chosen, so that a crash anywhere in it names this seed and step.
    setDyingWords("monkey: died at seed " + std::to_string(seed_) + " step " + std::to_string(stepIndex_) +
                  " (replay: monkey --seed " + std::to_string(seed_) + ")");
    // Mostly taps and waiting, as a player does; in a level mostly driving.
    const int roll = random_.range(0, 100);
    const bool level = inLevel();
    // One roll is held against rising bounds. In the menus 0 to 54 taps and 55 to 87 waits; in a
    // level 0 to 19 taps, 20 to 49 holds keys, 50 to 69 holds fingers and 70 to 87 waits. From 88
    // up both share the rarer moves. A roll of 60 thus waits in a menu but puts fingers on the
    // buttons in a level.
    if (roll < (level ? 20 : 55)) tap();
    else if (level && roll < 50) holdKeys();
    else if (level && roll < 70) holdFingers();
    else if (roll < 88) {
        // About one wait in ten is a long one, which gives answers delayed by up to 30 s a chance
        // to come due.
        const double seconds = random_.range(0, 10) == 0 ? random_.range(5.0f, 40.0f) : random_.range(0.1f, 3.0f);
        note("wait " + std::to_string(seconds) + " s");
        runFor(seconds);
    } else if (roll < 92) jumpClock();
    else if (roll < 94) sendChannel();
    else if (roll < 95) answerUnasked();
    else if (roll < 98) changeScene();
    else restart();
    // Something happens on screen between moves.
    frames(random_.range(1, 30));
}

// A level is recognised by its touch buttons and not by the scene's name, so this holds only while
// at least one such object is found.
bool Session::inLevel() const { return !engine::GameObject::findObjectsOfType<game::TouchButton>().empty(); }

void Session::tap() {
    const std::vector<LiveWidget> widgets = tappableWidgets();
    if (widgets.empty()) {
        note("tap: nothing to tap");
        return;
    }
    // The upper bound of an integer range is excluded, so the index stays inside the list; an
    // empty list has no valid index and is handled above.
    const LiveWidget& w = widgets[random_.range(0, static_cast<int>(widgets.size()))];
    note("tap " + w.path);
    ++figures_.taps;
    auto& input = engine::InputSystem::current();
    input.queueMouseMove(w.centre);
    input.queueMouseButton(0, true);
    input.queueMouseButton(0, false);
    frames(2);
}

void Session::holdKeys() {
    // Gas or brake, maybe with a steer; now and then boost, camera or reset.
    static constexpr std::array kPedals = {engine::Key::W, engine::Key::S, engine::Key::UpArrow, engine::Key::Space};
    static constexpr std::array kOthers = {engine::Key::A, engine::Key::D, engine::Key::LeftShift, engine::Key::C,
                                           engine::Key::R, engine::Key::Escape};
    std::vector<engine::Key> held = {kPedals[random_.range(0, static_cast<int>(kPedals.size()))]};
    if (random_.range(0, 2) == 0) held.push_back(kOthers[random_.range(0, static_cast<int>(kOthers.size()))]);
    // 10 to 399 frames, or about 0.2 to 6.7 s at 60 frames a second.
    const int holdFrames = random_.range(10, 400);
    std::string what = "hold";
    for (engine::Key k : held) what += " " + std::string(engine::keyName(k));
    note(what + " for " + std::to_string(holdFrames) + " frames");
    ++figures_.keyHolds;
    auto& input = engine::InputSystem::current();
    for (engine::Key k : held) input.queueKey(k, true);
    frames(holdFrames);
    if (!engine_) return;
    // Each key pressed above needs its release, or it would stay down through the moves that
    // follow.
    for (engine::Key k : held) engine::InputSystem::current().queueKey(k, false);
    frames(1);
}

void Session::holdFingers() {
    std::vector<LiveWidget> buttons = drivingButtons();
    if (buttons.empty()) {
        note("fingers: no driving button");
        return;
    }
    // One or two fingers at once (gas and a steer), held, then lifted.
    const int fingers = std::min<int>(random_.range(1, 3), static_cast<int>(buttons.size()));
    const int holdFrames = random_.range(10, 400);
    std::string what = "fingers on";
    auto& input = engine::InputSystem::current();
    for (int id = 0; id < fingers; ++id) {
        // Each finger draws on its own, so two of them may land on the same button.
        const LiveWidget& b = buttons[random_.range(0, static_cast<int>(buttons.size()))];
        what += " " + b.path;
        input.queueTouch(engine::TouchAction::Down, id + 1, b.centre);
    }
    note(what + " for " + std::to_string(holdFrames) + " frames");
    ++figures_.fingerHolds;
    frames(holdFrames);
    // Each lift carries the id its touch was given, counted from 1.
    for (int id = 0; id < fingers; ++id)
        engine::InputSystem::current().queueTouch(engine::TouchAction::Up, id + 1, buttons.front().centre);
    frames(1);
}

void Session::sendChannel() {
    // Without payloads there is no index to draw, so the move passes without a note.
    if (channelPayloads_.empty()) return;
    const std::size_t which = random_.range(0, static_cast<int>(channelPayloads_.size()));
    note("host callChannel (example " + std::to_string(which) + ")");
    ++figures_.channelPayloads;
    engine::HostBinding::receive(game::ClientIdeMessage::kObjectName, "callChannel", channelPayloads_[which]);
    frame();
}

void Session::answerUnasked() {
    // A host that answers a shortcut question or a picture request twice.
    const bool question = random_.range(0, 2) == 0;
    const char* method = question ? "callBool" : "callImgArr";
    const std::string payload = question ? "true" : std::to_string(random_.range(1, 4)) + "_Kel_";
    note(std::string("host ") + method + " " + payload + " (unasked)");
    ++figures_.unaskedAnswers;
    // Goes straight to the game: answers_ and ledger_ aren't told, as no video request belongs to
    // it.
    engine::HostBinding::receive(game::ClientIdeMessage::kObjectName, method, payload);
    frame();
}

void Session::changeScene() {
    // Half of the loads go straight into a level, where the menus take many
    // taps and stamina to reach it.
    const auto& scenes = engine_->scenes().buildList();
    const std::string name = random_.range(0, 2) == 0 ? std::string(game::SceneName(game::Scenes::Gameplay))
                                                      : scenes[random_.range(0, static_cast<int>(scenes.size()))];
    note("load scene " + name);
    ++figures_.sceneChanges;
    // A load raises sceneLoads_ through the handler set in startGame(), which releases answers
    // waiting for a scene change.
    engine_->scenes().loadScene(name);
    frame();
}

// Each case has to end in frames, so that the game meets the new time and the checks run. The
// midnight case plays its own and returns; the other two share the frame() at the end.
void Session::jumpClock() {
    ++figures_.clockJumps;
    switch (random_.range(0, 3)) {
        case 0: {
            // 1 to 48 hours, so one jump passes up to two midnights.
            const int hours = random_.range(1, 49);
            note("clock forward " + std::to_string(hours) + " h");
            clock_->jump(hours * 3600.0);
            break;
        }
        case 1: {
            const int minutes = random_.range(1, 31);
            note("clock back " + std::to_string(minutes) + " min");
            clock_->jump(-minutes * 60.0);
            break;
        }
        default: {
            // A few seconds before the local midnight, then play across it.
            engine::DateTime t = clock_->now();
            t.hour = 23;
            t.minute = 59;
            // 30 to 59, which leaves between 30 and 1 s before midnight.
            t.second = random_.range(30, 60);
            note("clock to " + t.format() + ", across midnight");
            clock_->set(t);
            runFor(random_.range(1.0f, 60.0f));
            return;
        }
    }
    frame();
}

// The data folder, language, clock time and random sequence live on, so the new engine finds what
// the old one saved. Pending video answers are dropped, and the host's shortcut and channel
// answers are drawn again.
void Session::restart() {
    note("restart on the same data folder");
    ++figures_.restarts;
    stopGame();
    startGame();
}

}  // namespace monkey
