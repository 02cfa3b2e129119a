/*
 * Shows a caption in the current language, with typed line-break marks turned into real ones.
 * Becoming active pulls the language from LanguageManager, while a scene load pushes it in through
 * ChangLanguage. Both paths pass the text through withLineBreaks.
 */
#include "game/localization/LanguageTextComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/localization/LanguageManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LanguageTextComponent);

LanguageTextComponent::LanguageTextComponent()
    : TextArr{"对", "不", "加载", "戏", "附件", "范围"}, TextArr2{"确定", "取消", "加载中",
                                                                  "开始", "配件", "开始射击"} {}

void LanguageTextComponent::fields(engine::FieldSet<LanguageTextComponent>& f) {
    f.field("mText", &LanguageTextComponent::mText)
        .field("ChineseText", &LanguageTextComponent::ChineseText)
        .field("EnglishText", &LanguageTextComponent::EnglishText);
}

void LanguageTextComponent::onEnable() {
    // Only an exact match is replaced, so "加载" becomes "加载中" but a longer caption containing it
    // stays. No replacement is itself listed in TextArr, so enabling again changes nothing more.
    for (std::size_t i = 0; i < TextArr.size(); ++i)
        if (ChineseText == TextArr[i]) ChineseText = TextArr2[i];
    ChangLanguage(LanguageManager::mLanguage());
}

void LanguageTextComponent::ChangLanguage(Language language) {
    if (!mText) mText = getComponent<engine::Text>();
    if (!mText) {
        engine::Log::error("LanguageTextComponent on " + gameObject().path() + ": no Text widget");
        return;
    }
    mText->setText(withLineBreaks(language == Language::Chinese ? ChineseText : EnglishText));
}

std::string LanguageTextComponent::withLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has no partner and is copied as it is; "A\nB*C" gives three
        // lines.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i] == '*' ? '\n' : text[i];
        }
    }
    return out;
}

}  // namespace game
