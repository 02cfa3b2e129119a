/*
 * Queues messages addressed by object name and hands them to matching component handlers. send()
 * only checks the size and stores; dispatch() takes the whole queue and deliver() finds the target
 * and runs its handlers under a guard. The name is looked up at delivery, so an earlier message in
 * the batch can still affect who receives a later one.
 */
#include "engine/core/Messages.h"

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

void MessageQueue::send(std::string object, std::string method, std::string payload) {
    // A payload of exactly 1,048,576 bytes still passes.
    if (payload.size() > kMaxPayloadBytes) {
        Log::error("SendMessage " + method + " to \"" + object + "\": a payload of " + std::to_string(payload.size()) +
                   " bytes is over the limit of " + std::to_string(kMaxPayloadBytes) + "; message dropped");
        return;
    }
    queue_.push_back({std::move(object), std::move(method), std::move(payload)});
}

void MessageQueue::dispatch() {
    // Only what arrived before this frame; answers sent by handlers wait a frame.
    std::deque<Message> batch;
    // After the swap, clear() called by a handler empties only the new queue; this batch is still
    // delivered in full.
    batch.swap(queue_);
    for (auto& m : batch) deliver(m);
}

void MessageQueue::deliver(const Message& m) {
    GameObject* target = GameObject::findMessageTarget(m.object);
    if (!target) {
        Log::error("SendMessage " + m.method + ": no active object named \"" + m.object + "\"; message dropped");
        return;
    }
    bool handled = false;
    // Copy the list: a handler may add or destroy components.
    std::vector<Component*> components;
    for (auto& c : target->components()) components.push_back(c.get());
    for (Component* c : components) {
        for (auto& [method, handler] : c->messageHandlers_) {
            if (method != m.method) continue;
            // Set before the call, so a handler that fails still counts as a receiver. The loops
            // go on, and other handlers of the same name get the message too.
            handled = true;
            MessageHandler h = handler;
            // One scope per call: the count of folded repeats is written when this handler ends.
            Log::FoldRepeats fold;
            runGuarded(c, "message " + m.method, [&] { h(m.payload); });
        }
    }
    if (!handled)
        Log::error("SendMessage " + m.method + ": object \"" + m.object + "\" has no receiver for it; message dropped");
}

}  // namespace engine
