#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
std::map<std::type_index, std::string>& typeNames() {
    static std::map<std::type_index, std::string> names;
    return names;
}
}  // namespace

Component::~Component() = default;

void Component::nameType(std::type_index type, std::string name) { typeNames().insert_or_assign(type, std::move(name)); }

Transform& Component::transform() const { return gameObject().transform(); }

const std::string& Component::name() const { return gameObject().name(); }

std::string Component::typeName() const {
    if (auto it = typeNames().find(std::type_index(typeid(*this))); it != typeNames().end()) return it->second;
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*this).name();
    std::free(demangled);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

void Component::setEnabled(bool enabled) { Lifecycle::setEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy() && !destroying_;
}

void Component::invoke(std::string name, float delay, std::function<void()> fn) {
    Engine& e = Engine::current();
    e.timers().add(this, std::move(name), e.time().time + delay, -1, std::move(fn));
}

void Component::invokeRepeating(std::string name, float delay, float period, std::function<void()> fn) {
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
    messageHandlers_.emplace_back(std::move(method), std::move(handler));
}

}  // namespace engine
