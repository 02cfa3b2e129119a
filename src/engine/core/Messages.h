#pragma once
#include <deque>
#include <string>

namespace engine {

// Messages to objects by name (the host and the browser page talk to the game
// this way). Queued from anywhere, dispatched at the start of the next frame
// in arrival order to the handlers of the first live object of that name,
// the objects that survive scene loads first (GameObject::findMessageTarget).
class MessageQueue {
public:
    // Larger payloads are dropped with an error as they arrive: no host has
    // a reason to send more, and a hostile one would cost memory and time.
    static constexpr std::size_t kMaxPayloadBytes = std::size_t{1} << 20;

    struct Message {
        std::string object;
        std::string method;
        std::string payload;
    };

    void send(std::string object, std::string method, std::string payload);
    void dispatch();
    std::size_t pending() const { return queue_.size(); }
    void clear() { queue_.clear(); }

private:
    void deliver(const Message& m);
    std::deque<Message> queue_;
};

}  // namespace engine
