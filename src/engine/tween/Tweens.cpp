/*
 * Builds the node for each kind of tween, registers it with the current system and wraps it in a
 * handle. Registration comes before the caller can chain any settings, which works because a node
 * takes no step in the frame it was added. The calls by identifier go straight to the system.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/tween/SequenceNode.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTweens.h"

namespace engine {
namespace {

// A new root node, registered with the system.
template <class Node, class... Args>
std::shared_ptr<Node> make(Args&&... args) {
    auto node = std::make_shared<Node>(std::forward<Args>(args)...);
    // Registers each node as a root, even one meant for a sequence; once marked nested it is no
    // longer stepped by the system and leaves the list at the next sweep.
    TweenSystem::current().add(node);
    return node;
}

// X gives 1, Y gives 2 and Z gives 4, so the order of the Axis values matters here.
unsigned bitOf(Axis axis) { return 1u << static_cast<unsigned>(axis); }

}  // namespace

Tween Tweens::scale(Transform& t, Vec3 to, float seconds) {
    return Tween(make<VectorTween>(t, TransformChannel::LocalScale, to, seconds));
}

Tween Tweens::scale(Transform& t, float to, float seconds) { return scale(t, Vec3{to, to, to}, seconds); }

Tween Tweens::localMove(Transform& t, Vec3 to, float seconds) {
    return Tween(make<VectorTween>(t, TransformChannel::LocalPosition, to, seconds));
}

Tween Tweens::localMove(Transform& t, Axis axis, float to, float seconds) {
    // The target value fills all three components, so the mask alone tells which axis is meant.
    return Tween(
        make<VectorTween>(t, TransformChannel::LocalPosition, Vec3{to, to, to}, seconds, bitOf(axis)));
}

Tween Tweens::move(Transform& t, Vec3 to, float seconds) {
    return Tween(make<VectorTween>(t, TransformChannel::Position, to, seconds));
}

Tween Tweens::move(Transform& t, Axis axis, float to, float seconds) {
    return Tween(make<VectorTween>(t, TransformChannel::Position, Vec3{to, to, to}, seconds, bitOf(axis)));
}

Tween Tweens::rotate(Transform& t, Vec3 degrees, float seconds) {
    return Tween(make<RotationTween>(t, degrees, seconds, RotationTween::Mode::To));
}

Tween Tweens::rotateBy(Transform& t, Vec3 degrees, float seconds) {
    return Tween(make<RotationTween>(t, degrees, seconds, RotationTween::Mode::By));
}

Tween Tweens::punchScale(Transform& t, Vec3 amount, float seconds, int vibrato, float elasticity) {
    return Tween(make<PunchTween>(t, TransformChannel::LocalScale, amount, seconds, vibrato, elasticity));
}

Tween Tweens::to(Function<float()> get, Function<void(float)> set, float to, float seconds) {
    return Tween(make<FloatTween>(std::move(get), std::move(set), to, seconds));
}

Tween Tweens::counter(int from, int to, float seconds, Function<void(int)> set) {
    return Tween(make<CounterTween>(from, to, seconds, std::move(set)));
}

Sequence Tweens::sequence() { return Sequence(make<SequenceNode>()); }

void Tweens::pause(std::string_view id) { TweenSystem::current().pause(id); }

void Tweens::play(std::string_view id) { TweenSystem::current().play(id); }

// With complete set, a matching node that has not finished is first taken to its end, with its
// callbacks; an endless one has no end to render and just fires onComplete.
void Tweens::kill(std::string_view id, bool complete) { TweenSystem::current().kill(id, complete); }

}  // namespace engine
