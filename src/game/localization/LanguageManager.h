#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SceneSystem.h"
#include "game/localization/Language.h"

namespace game {

// Chooses the language once per run from the device's language and applies
// it to every tagged text and picture after each scene load.
class LanguageManager final : public engine::Component {
public:
    // The language of the run; English until a manager has taken charge.
    static Language mLanguage();
    static void setLanguage(Language language);
    // True once a manager has taken charge in this run.
    static bool isLoad();

    // Chinese for zh and every zh-* or zh_* tag (zh-CN, zh-TW, zh-HK,
    // zh-Hant, zh_CN.UTF-8, ...), English for everything else.
    static Language languageOf(std::string_view systemLanguage);
    // The device language the manager reads: the platform's, unless the
    // simulator was told another.
    static std::string systemLanguage();
    static void overrideSystemLanguage(std::string tag);

    // Applies mLanguage to every language image and text, also on inactive
    // objects and panels not shown yet.
    static void ChangLanguge();
    void loadedEve(engine::Scene& scene, engine::LoadSceneMode mode);

protected:
    void awake() override;
};

}  // namespace game
