#pragma once
#include <concepts>
#include <deque>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Function.h"
#include "game/host/ChannelObj.h"
#include "game/host/Picture.h"

namespace game {

// A callback that waits for one kind of host answer. Each kind is its own
// type, so the overloads of ClientIdeSystem::Control never compete; wrap the
// callback explicitly: FlagAnswer{[](bool ok) { ... }}. Callbacks that touch
// objects capture weak handles (Ref), since the answer may come after the
// object is gone.
template <class T>
class Answer {
public:
    Answer() = default;
    template <class F>
    requires std::invocable<F&, T> &&(!std::same_as<std::remove_cvref_t<F>, Answer>)explicit Answer(F f)
        : fn_(std::move(f)) {}

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(T value) const {
        if (fn_) fn_(std::forward<T>(value));
    }

private:
    engine::Function<void(T)> fn_;
};

using FlagAnswer = Answer<bool>;
using TextAnswer = Answer<const std::string&>;
using PathsAnswer = Answer<const std::vector<std::string>&>;
using PictureAnswer = Answer<PicturePtr>;  // null: no picture
using ChannelAnswer = Answer<const ChannelObj&>;
using AdParamAnswer = Answer<const RpkADInfo&>;

// Callbacks leave their slot before they run, so one that asks the host
// again finds the slot free for its new request.
template <class A>
A takeAnswer(A& slot) {
    A answer = std::move(slot);
    slot = {};
    return answer;
}

template <class A>
A takeOldest(std::deque<A>& queue) {
    A answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

}  // namespace game
