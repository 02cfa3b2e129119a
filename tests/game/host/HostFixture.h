#pragma once
#include <string>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HostBinding.h"
#include "engine/platform/ScriptedHost.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/KOperateFunction.h"

namespace host_test {

// A fresh engine with a scripted host, the operation receiver's prefab (three
// default pictures of 10, 20 and 30 pixels width) and, unless a test says
// otherwise, the receiver on its object.
class HostTest : public testing_support::EngineTest {
protected:
    void SetUp() override;

    // The receiver object from a prefab with these component fields.
    game::ClientIdeMessage& createReceiver(const std::string& fieldsJson = "");
    // A host message, handled at the start of the next frame (run here).
    void send(const std::string& method, const std::string& payload);
    game::KOperateFunction* operation() const;
    // The host's calls so far as "METHOD ARGUMENT" lines.
    std::vector<std::string> hostCalls() const;

    engine::ScriptedHost* host = nullptr;
    game::ClientIdeMessage* receiver = nullptr;
    bool withReceiver = true;
};

}  // namespace host_test
