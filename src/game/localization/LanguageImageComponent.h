#pragma once
#include <memory>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/localization/Language.h"

namespace game {

// An image widget that shows one picture in Chinese and another in English.
class LanguageImageComponent final : public engine::Component {
public:
    engine::Ref<engine::Image> mImage;  // unset: the image widget on this object
    std::shared_ptr<const engine::Sprite> ChineseSprite;
    std::shared_ptr<const engine::Sprite> EnglishSprite;

    static void fields(engine::FieldSet<LanguageImageComponent>& f);

    void ChangLanguage(Language language);
};

}  // namespace game
