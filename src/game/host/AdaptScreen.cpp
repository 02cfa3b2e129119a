/*
 * Asks the host for its channel data at start and, once the answer arrives, stores the safe size
 * and insets formTransForm by it.
 */
#include "game/host/AdaptScreen.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/SafeAreaInset.h"

namespace game {

void AdaptScreen::fields(engine::FieldSet<AdaptScreen>& f) {
    f.field("formTransForm", &AdaptScreen::formTransForm).field("IsPortrait", &AdaptScreen::IsPortrait);
}

void AdaptScreen::start() {
    // The answer can outlive this component, so the lambda holds a Ref and checks it; a captured
    // this could dangle.
    engine::Ref<AdaptScreen> self = this;
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelAnswer{[self](const ChannelObj& channel) {
                                 if (!self) return;
                                 (self->IsPortrait ? self->hight : self->width) = channel.safeSize;
                                 // Without a rectangle the size is still stored.
                                 if (self->formTransForm)
                                     applySafeAreaInset(*self->formTransForm, self->IsPortrait, channel.safeSize);
                             }});
}

ENGINE_REGISTER_COMPONENT(AdaptScreen);

}  // namespace game
