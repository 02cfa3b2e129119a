/*
 * Forwards the bool, int and string conversions to the engine, ending the recursion of the
 * readJson templates.
 */
#include "game/host/HostJson.h"

#include "engine/core/JsonValues.h"

namespace game {

bool readJson(const Json& v, bool& out) { return engine::readJsonValue(v, out); }
bool readJson(const Json& v, int& out) { return engine::readJsonValue(v, out); }
bool readJson(const Json& v, std::string& out) { return engine::readJsonValue(v, out); }

}  // namespace game
