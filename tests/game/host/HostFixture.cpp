/*
 * Builds the world the host tests share: a scripted host, in-memory pictures and prefabs, and the
 * receiver object that host messages are addressed to. SetUp registers the assets before it
 * creates the receiver. A test then sends a message, which takes a frame to be handled, and reads
 * the game's answers from the calls the scripted host recorded.
 */
#include "HostFixture.h"

#include "TestPictures.h"
#include "engine/assets/Prefab.h"

namespace host_test {

void HostTest::SetUp() {
    EngineTest::SetUp();
    host = &engine::HostBinding::current().install<engine::ScriptedHost>();
    auto& assets = engine::AssetStore::current();
    // Widths of 10, 20 and 30 let a test tell by width alone which default picture it was given.
    for (int i = 1; i <= 3; ++i) assets.addMemoryAsset("Test/picture" + std::to_string(i), "png", pngBytes(10 * i, 5));
    assets.addMemoryAsset("Prefabs/KOperate", "json", R"({"name": "KOperate", "components": [
        {"type": "KOperateFunction", "customizeImgArr": ["Test/picture1", "Test/picture2", "Test/picture3"]}]})");
    assets.addMemoryAsset("Prefabs/DPrivacyPolicy", "json", R"({"name": "DPrivacyPolicy"})");
    if (withReceiver) createReceiver();
}

game::ClientIdeMessage& HostTest::createReceiver(const std::string& fieldsJson) {
    // The frame count in the path keeps prefabs made in different frames apart.
    const std::string path = "Test/receiver" + std::to_string(engine().time().frameCount);
    engine::AssetStore::current().addMemoryAsset(path, "json",
                                     std::string(R"({"name": ")") + game::ClientIdeMessage::kObjectName +
                                         R"(", "components": [{"type": "ClientIdeMessage")" +
                                         (fieldsJson.empty() ? "" : ", " + fieldsJson) + "}]}");
    engine::GameObject* object = engine::instantiate(path);
    auto* created = object->getComponent<game::ClientIdeMessage>();
    // The first receiver stays the fixture's own, the one operation() searches; later ones are
    // only returned.
    if (!receiver) receiver = created;
    return *created;
}

void HostTest::send(const std::string& method, const std::string& payload) {
    engine::HostBinding::receive(game::ClientIdeMessage::kObjectName, method, payload);
    frames(1);
}

game::KOperateFunction* HostTest::operation() const {
    return receiver ? receiver->gameObject().getComponentInChildren<game::KOperateFunction>(true) : nullptr;
}

std::vector<std::string> HostTest::hostCalls() const {
    std::vector<std::string> lines;
    for (auto& call : host->calls()) lines.push_back(call.method + " " + call.argument);
    return lines;
}

}  // namespace host_test
