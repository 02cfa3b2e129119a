/*
 * Answers the game's calls from a table of rules: each call is recorded and shown to onCall first,
 * then refused or matched to a rule whose reply goes out through HostBinding::receive.
 */
#include "engine/platform/ScriptedHost.h"

namespace engine {

bool ScriptedHost::call(const std::string& method, const std::string& argument) {
    calls_.push_back({method, argument});
    if (onCall) onCall(calls_.back());
    if (refused_.contains(method)) return false;
    if (auto it = rules_.find(method); it != rules_.end())
        if (auto reply = it->second(argument))
            HostBinding::receive(std::move(reply->object), std::move(reply->method), std::move(reply->payload));
    // A method without a rule, or whose rule answers nothing, still counts as accepted.
    return true;
}

void ScriptedHost::setRule(const std::string& method, Rule rule) {
    if (rule) rules_[method] = std::move(rule);
    else rules_.erase(method);
}

}  // namespace engine
