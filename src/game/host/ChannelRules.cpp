/*
 * Groups the three oppo channels under one test and labels the support address by the current
 * language.
 */
#include "game/host/ChannelRules.h"

#include "game/localization/LanguageManager.h"

namespace game {

bool isOppoFamily(Channel channel) {
    return channel == Channel::oppo || channel == Channel::oppo_rpk || channel == Channel::oppo_o_rpk;
}

std::string customerServiceLine(const std::string& mail) {
    // Every language but Chinese gets the English label.
    return (LanguageManager::mLanguage() == Language::Chinese ? "客服邮箱:" : "Email:") + mail;
}

}  // namespace game
