#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/localization/Language.h"

namespace game {

// A text widget shown in Chinese or English. Each time its object becomes
// active it first mends a few terse Chinese captions, then shows the text of
// the current language.
class LanguageTextComponent final : public engine::Component {
public:
    engine::Ref<engine::Text> mText;  // unset: the text widget on this object
    std::string ChineseText;
    std::string EnglishText;
    // Whole Chinese texts replaced (TextArr[i] becomes TextArr2[i]).
    std::array<std::string, 6> TextArr;
    std::array<std::string, 6> TextArr2;

    LanguageTextComponent();
    static void fields(engine::FieldSet<LanguageTextComponent>& f);

    void ChangLanguage(Language language);
    // A typed backslash-n and every "*" become line breaks.
    static std::string withLineBreaks(std::string_view text);

protected:
    void onEnable() override;
};

}  // namespace game
