/*
 * Defines construction and destruction where GameObject is complete, as destroying roots_
 * requires.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
Scene::~Scene() = default;

}  // namespace engine
