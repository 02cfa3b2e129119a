/*
 * Carries out a component's requests by passing them to the system that owns the work: enabling
 * goes to Lifecycle, timed calls and routines go to the current Engine's timers and routines.
 * Those last need a running engine. It also keeps the table of type names used in logs, falling
 * back to the class name read from the compiler's type name.
 */
#include "engine/core/Component.h"

#include <map>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
std::map<std::type_index, std::string>& typeNames() {
    // Built on the first call, so a type can be named during static initialization, whatever order
    // the source files are initialized in.
    static std::map<std::type_index, std::string> names;
    return names;
}
}  // namespace

Component::~Component() = default;

// Naming a type again replaces its earlier name.
void Component::nameType(std::type_index type, std::string name) { typeNames().insert_or_assign(type, std::move(name)); }

Transform& Component::transform() const { return gameObject().transform(); }

const std::string& Component::name() const { return gameObject().name(); }

namespace {

// The class's own name from its mangled type name ("N4game7BKMusicE" gives
// "BKMusic"): the last of its length-prefixed names. Anything else (a
// template, a class inside a function) stays as it is. Reading only this
// keeps the C++ demangler (tens of kilobytes) out of the web download.
std::string ownName(std::string_view mangled) {
    const bool nested = mangled.starts_with('N');
    std::size_t i = nested ? 1 : 0;
    std::string_view last;
    while (i < mangled.size() && mangled[i] >= '0' && mangled[i] <= '9') {
        std::size_t length = 0;
        for (; i < mangled.size() && mangled[i] >= '0' && mangled[i] <= '9'; ++i) length = length * 10 + (mangled[i] - '0');
        // A length reaching past the end means this is not a plain list of names, so the text is
        // returned whole.
        if (length > mangled.size() - i) return std::string(mangled);
        last = mangled.substr(i, length);
        i += length;
    }
    // A nested name must end in exactly one E after the last part. In "N4game7BKMusicE" the loop
    // stops at index 14, which equals end; a template stops earlier, at its I, and is returned
    // whole.
    const std::size_t end = nested ? mangled.size() - 1 : mangled.size();
    return !last.empty() && i == end && (!nested || mangled.back() == 'E') ? std::string(last) : std::string(mangled);
}

}  // namespace

std::string Component::typeNameOf(const std::type_info& type) {
    if (auto it = typeNames().find(std::type_index(type)); it != typeNames().end()) return it->second;
    return ownName(type.name());
}

void Component::setEnabled(bool enabled) { Lifecycle::setEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const {
    // destroying_ is tested apart from enabled_, so a component being torn down gets no more
    // updates even if it was never disabled.
    return enabled_ && gameObject().activeInHierarchy() && !destroying_;
}

void Component::invoke(std::string name, float delay, Function<void()> fn) {
    Engine& e = Engine::current();
    // The due time is absolute game time, so it follows timeScale and stands still while that is
    // 0. The period of -1 marks a call that does not repeat.
    e.timers().add(this, std::move(name), e.time().time + delay, -1, std::move(fn));
}

void Component::invokeRepeating(std::string name, float delay, float period, Function<void()> fn) {
    Engine& e = Engine::current();
    e.timers().add(this, std::move(name), e.time().time + delay, period, std::move(fn));
}

void Component::cancelInvoke() { Engine::current().timers().cancel(*this, std::nullopt); }
void Component::cancelInvoke(std::string_view name) { Engine::current().timers().cancel(*this, name); }
bool Component::isInvoking() const { return Engine::current().timers().has(*this, std::nullopt); }
bool Component::isInvoking(std::string_view name) const { return Engine::current().timers().has(*this, name); }

RoutineId Component::startRoutine(Routine routine) {
    return Engine::current().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) { Engine::current().routines().stop(id); }
void Component::stopAllRoutines() { Engine::current().routines().stopAll(*this); }

void Component::onMessage(std::string method, MessageHandler handler) {
    // A second handler under the same name is added after the first and does not replace it.
    messageHandlers_.emplace_back(std::move(method), std::move(handler));
}

}  // namespace engine
