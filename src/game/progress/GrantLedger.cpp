/*
 * Keeps a bounded list in memory of changes to stored values, each stamped with frame, time and
 * cause. Causes form a stack that Cause objects push and pop with their scope, and record joins
 * the stack into text at the moment of the change. The two grant functions wrap a store write so
 * that its old and new value reach that list.
 */
#include "game/progress/GrantLedger.h"

#include "engine/core/Engine.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/progress/ProcessInstance.h"

namespace game {

GrantLedger& GrantLedger::Instance() { return ProcessInstance<GrantLedger>::get(); }

void GrantLedger::record(std::string_view what, std::string before, std::string after) {
    if (before == after) return;
    // Makes room before the push, so the list never exceeds kCapacity. The counter still rises:
    // after 10001 changes, entries_ holds 10000 and recorded_ is 10001.
    if (entries_.size() == kCapacity) entries_.pop_front();
    ++recorded_;
    engine::Engine& engine = engine::Engine::current();
    entries_.push_back(Grant{engine.time().frameCount, engine.clock().now().format(), std::string(what),
                             std::move(before), std::move(after), currentCause()});
}

std::string GrantLedger::videoCause(std::string_view parameter) {
    return "video " + std::string(parameter) + " watched";
}

std::string GrantLedger::currentCause() const {
    if (causes_.empty()) return "unattributed";
    std::string text;
    // Walks from the newest cause to the oldest: pushing A and then B gives "B via A".
    for (auto it = causes_.rbegin(); it != causes_.rend(); ++it) {
        if (!text.empty()) text += " via ";
        text += *it;
    }
    return text;
}

GrantLedger::Cause::Cause(std::string text) { Instance().causes_.push_back(std::move(text)); }
// Removes the newest cause, whichever object pushed it, so Cause objects must end in reverse order
// of creation, as scoped locals do.
GrantLedger::Cause::~Cause() { Instance().causes_.pop_back(); }

namespace {

std::string storedText(std::string_view key, bool asInt) {
    using engine::Prefs;
    if (!Prefs::hasKey(key)) return "none";
    return asInt ? std::to_string(Prefs::getInt(key)) : Prefs::getString(key);
}

}  // namespace

void grantInt(std::string_view key, std::int32_t value) {
    // Read before the write, which would replace the old value.
    std::string before = storedText(key, true);
    engine::Prefs::setInt(key, value);
    GrantLedger::Instance().record(key, std::move(before), std::to_string(value));
}

void grantString(std::string_view key, std::string_view value) {
    std::string before = storedText(key, false);
    engine::Prefs::setString(key, value);
    GrantLedger::Instance().record(key, std::move(before), std::string(value));
}

}  // namespace game
