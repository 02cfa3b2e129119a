#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Function.h"
#include "engine/platform/HostBinding.h"

namespace engine {

// A host made of rules, for tests and the simulator. It records every call
// and may answer a method by a message back to the game, which arrives at
// the start of the next frame as a real host's answer would.
class ScriptedHost final : public HostBackend {
public:
    struct Call {
        std::string method, argument;
        bool operator==(const Call&) const = default;
    };
    struct Reply {
        std::string object, method, payload;
    };
    // The answer to one call of the method, or nothing.
    using Rule = Function<std::optional<Reply>(const std::string& argument)>;

    bool call(const std::string& method, const std::string& argument) override;

    // An empty rule removes the method's rule.
    void setRule(const std::string& method, Rule rule);
    // The host offers no such method: calling it is an error for the caller.
    void refuse(std::string method) { refused_.insert(std::move(method)); }

    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // Sees every call as it happens (the simulator prints them).
    Function<void(const Call&)> onCall;

private:
    std::vector<Call> calls_;
    std::map<std::string, Rule, std::less<>> rules_;
    std::set<std::string, std::less<>> refused_;
};

}  // namespace engine
