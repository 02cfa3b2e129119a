/*
 * Shows or hides scene objects by the channel configuration or, in one case, by the shortcut
 * state. Each component sends its request from start together with a callback, and the switching
 * happens when that callback runs. AdShowView changes its own four targets, while the icon,
 * sidebar and turn components switch all active objects of their kind. An answer may come after
 * the asker is gone, so callbacks hold a Ref that they test, or capture no component.
 */
#include "game/host/ChannelSwitches.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/host/AdShow.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/ChannelRules.h"

namespace game {

using engine::GameObject;

namespace {

template <class T>
void setActive(const engine::Ref<T>& target, bool active) {
    // A target left unassigned in the scene is skipped, so a panel may carry just some of the
    // buttons.
    if (target) target->gameObject().setActive(active);
}

// Every active T of the loaded scenes shows or hides its object; a hidden
// one is not found again, so a later answer leaves it hidden.
template <class T>
void requestAndSwitchAll(bool (*shown)(const ChannelObj&)) {
    // Only the function pointer is captured, so the answer still works when the asking component
    // no longer exists. Each instance sends its own request: three icons lead to three requests,
    // and each answer covers all icons active at that moment.
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelAnswer{[shown](const ChannelObj& channel) {
                                 const bool show = shown(channel);
                                 for (T* t : GameObject::findObjectsOfType<T>(false)) t->gameObject().setActive(show);
                             }});
}

}  // namespace

void AdShowView::fields(engine::FieldSet<AdShowView>& f) {
    f.field("policyButton", &AdShowView::policyButton)
        .field("moreButton", &AdShowView::moreButton)
        .field("resButton", &AdShowView::resButton)
        .field("emailText", &AdShowView::emailText);
}

void AdShowView::start() {
    engine::Ref<AdShowView> self = this;
    auto bind = [this](const engine::Ref<engine::Button>& button, void (AdShowView::*operation)()) {
        if (!button) return;
        engine::Ref<AdShowView> view = this;
        // The member pointer selects the operation; the Ref is tested on each click before it is
        // used.
        button->onClick.subscribe(*this, [view, operation] {
            if (view) (view.get()->*operation)();
        });
    };
    bind(policyButton, &AdShowView::OnClickPolicyButton);
    bind(moreButton, &AdShowView::OnClickMoreButton);
    bind(resButton, &AdShowView::OnClickLogoutButton);
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelAnswer{[self](const ChannelObj& channel) {
                                 if (self) self->apply(channel);
                             }});
}

void AdShowView::apply(const ChannelObj& channel) {
    setActive(policyButton, channel.ysclBtn);
    setActive(moreButton, channel.moreGames);
    setActive(resButton, channel.showLogout);
    setActive(emailText, channel.showMail);
    // The text is set even when showMail is false, so the hidden line already holds the current
    // address.
    if (emailText) emailText->setText(customerServiceLine(channel.mail));
}

void AdShowView::OnClickPolicyButton() { AdShow::AdYscl(); }
void AdShowView::OnClickMoreButton() { AdShow::AdMore(); }
void AdShowView::OnClickLogoutButton() { AdShow::AdLogout(); }

void AdShowIcon::start() {
    requestAndSwitchAll<AdShowIcon>([](const ChannelObj& c) { return c.showAdIcon; });
}

void AdShowSideBar::start() {
    requestAndSwitchAll<AdShowSideBar>([](const ChannelObj& c) { return c.showSideCard; });
}

void AdShowTurn::start() {
    // Channel::Null is not in the oppo family, so a configuration without a channel name shows
    // these objects.
    requestAndSwitchAll<AdShowTurn>([](const ChannelObj& c) { return !isOppoFamily(c.initChannel); });
}

void AdShowDesktop::start() {
    // The callback switches the object and needs nothing from the component, so it keeps a Ref to
    // the object.
    engine::Ref<GameObject> object = &gameObject();
    ClientIdeSystem::Control(ClientIde::hasShortcut, FlagAnswer{[object](bool installed) {
                                 if (object) object->setActive(!installed);
                             }});
}

ENGINE_REGISTER_COMPONENT(AdShowView);
ENGINE_REGISTER_COMPONENT(AdShowIcon);
ENGINE_REGISTER_COMPONENT(AdShowSideBar);
ENGINE_REGISTER_COMPONENT(AdShowTurn);
ENGINE_REGISTER_COMPONENT(AdShowDesktop);

}  // namespace game
