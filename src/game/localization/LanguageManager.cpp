/*
 * Picks the run's language from the device's language tag and pushes it to the widgets that show
 * text or pictures. The first manager to awake takes charge, survives scene changes and listens
 * for loaded scenes; each load leads through loadedEve to ChangLanguge. The decision lives in an
 * engine service rather than in the component, so the static functions work before a manager
 * exists.
 */
#include "game/localization/LanguageManager.h"

#include <cctype>
#include <optional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/localization/LanguageImageComponent.h"
#include "game/localization/LanguageTextComponent.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LanguageManager);

namespace {

// Per engine, so each run (and each test) starts undecided.
struct LanguageState final : engine::EngineService {
    Language language = Language::English;
    bool loaded = false;
    std::optional<std::string> systemOverride;
};

LanguageState& state() { return engine::Engine::current().service<LanguageState>(); }

}  // namespace

std::string_view identifierOf(Language language) { return language == Language::Chinese ? "Chinese" : "English"; }

Language LanguageManager::mLanguage() { return state().language; }
// Stores the choice only; widgets keep their old language until ChangLanguge runs or a text is
// enabled again.
void LanguageManager::setLanguage(Language language) { state().language = language; }
bool LanguageManager::isLoad() { return state().loaded; }

Language LanguageManager::languageOf(std::string_view tag) {
    // Cuts the tag at its first separator: "zh_CN.UTF-8" leaves "zh", and a tag without one stays
    // whole. "zho" fails the length test and gives English.
    const std::size_t end = tag.find_first_of("-_.@");
    const std::string_view primary = tag.substr(0, end);
    const bool zh = primary.size() == 2 && std::tolower(static_cast<unsigned char>(primary[0])) == 'z' &&
                    std::tolower(static_cast<unsigned char>(primary[1])) == 'h';
    return zh ? Language::Chinese : Language::English;
}

std::string LanguageManager::systemLanguage() {
    auto& s = state();
    return s.systemOverride ? *s.systemOverride : engine::platform::systemLanguage();
}

void LanguageManager::overrideSystemLanguage(std::string tag) { state().systemOverride = std::move(tag); }

void LanguageManager::awake() {
    auto& s = state();
    // A further manager ends here, before it can subscribe, so widgets are not updated twice per
    // load.
    if (s.loaded) {
        engine::destroy(&gameObject());
        return;
    }
    s.loaded = true;
    engine::dontDestroyOnLoad(gameObject());
    s.language = languageOf(systemLanguage());
    engine::Engine::current().scenes().sceneLoaded.subscribe(
        *this, [this](engine::Scene& scene, engine::LoadSceneMode mode) { loadedEve(scene, mode); });
}

void LanguageManager::loadedEve(engine::Scene&, engine::LoadSceneMode) { ChangLanguge(); }

void LanguageManager::ChangLanguge() {
    const Language language = mLanguage();
    // Images do not refresh themselves on activation as texts do, so hidden ones must be reached
    // here.
    for (auto* image : engine::GameObject::findObjectsOfType<LanguageImageComponent>(true))
        image->ChangLanguage(language);
    for (auto* text : engine::GameObject::findObjectsOfType<LanguageTextComponent>(true)) text->ChangLanguage(language);
    engine::Log::info(std::string(identifierOf(language)) + "=======================");
}

}  // namespace game
