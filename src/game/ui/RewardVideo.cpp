/*
 * Ties a rewarded video to its grant: the host's answer either runs the grant under a ledger cause
 * or alerts the player.
 */
#include "game/ui/RewardVideo.h"

#include <string>

#include "game/host/AdShow.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/progress/GrantLedger.h"

namespace game {

void requestRewardVideo(std::string_view parameter, engine::Function<void()> granted, AlertText failed) {
    // The answer may come after the caller's strings are gone, so both texts are copied out of
    // their views and the cause is worked out now.
    ClientIdeSystem::Control(ClientIde::Video, parameter, true,
                             FlagAnswer{[granted = std::move(granted), cause = GrantLedger::videoCause(parameter),
                                         chinese = std::string(failed.chinese),
                                         english = std::string(failed.english)](bool watched) {
                                 if (!watched) {
                                     AdShow::AdAlert(chinese, english);
                                     return;
                                 }
                                 // Named so that it lives until granted returns; a temporary would
                                 // end first.
                                 GrantLedger::Cause paidBy(cause);
                                 granted();
                             }});
}

}  // namespace game
