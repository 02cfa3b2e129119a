/*
 * Swaps an image widget's picture when the language manager hands it a language.
 */
#include "game/localization/LanguageImageComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LanguageImageComponent);

void LanguageImageComponent::fields(engine::FieldSet<LanguageImageComponent>& f) {
    f.field("mImage", &LanguageImageComponent::mImage)
        .field("ChineseSprite", &LanguageImageComponent::ChineseSprite)
        .field("EnglishSprite", &LanguageImageComponent::EnglishSprite);
}

void LanguageImageComponent::ChangLanguage(Language language) {
    // The widget found here is kept for later calls; one set in the scene data takes precedence.
    if (!mImage) mImage = getComponent<engine::Image>();
    if (!mImage) {
        engine::Log::error("LanguageImageComponent on " + gameObject().path() + ": no Image widget");
        return;
    }
    // Any language other than Chinese gets the English picture.
    mImage->sprite = language == Language::Chinese ? ChineseSprite : EnglishSprite;
}

}  // namespace game
