/*
 * Stands between launch and game: without stored consent, start shows ppView and waits for onEnter
 * or onExit. Once consent is there, openGame tells the host, shows hdView and asks for the channel
 * data, while a timer leads on to the game scene. The channel answer adds the age rating and
 * author texts whenever it comes; the timer does not wait for it.
 */
#include "game/host/KPP.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/KPPDetails.h"

namespace game {

using engine::GameObject;

ENGINE_REGISTER_COMPONENT(KPP);

// Any stored text other than kAgreed counts as no consent.
bool PrivacyConsent::given() { return engine::Prefs::getString(kKey) == kAgreed; }

void PrivacyConsent::give() {
    engine::Prefs::setString(kKey, kAgreed);
    // Saved at once, so the consent does not depend on a later save.
    engine::Prefs::save();
}

namespace {

// Does nothing for an unset reference, so a view may leave out some of these objects.
void setActive(const engine::Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

// Shows object with text in its text widget (or one below it).
void showText(const engine::Ref<GameObject>& object, const std::string& text) {
    if (!object) return;
    // The text is set before the object is shown, so its former text does not flash up.
    if (auto* widget = object->getComponentInChildren<engine::Text>(true)) widget->setText(text);
    object->setActive(true);
}

}  // namespace

void KPP::fields(engine::FieldSet<KPP>& f) {
    f.field("ppView", &KPP::ppView)
        .field("hdView", &KPP::hdView)
        .field("AGE", &KPP::AGE)
        .field("SCI_author", &KPP::SCI_author)
        .field("SCI_number", &KPP::SCI_number)
        .field("AGEImgArr", &KPP::AGEImgArr);
}

void KPP::awake() {
    bindOperation(*this, "onEnter", [this] { onEnter(); });
    bindOperation(*this, "showPP", [this] { showPP(); });
    bindOperation(*this, "onExit", [this] { onExit(); });
    // The consent view's link to the policy text in the game's own view.
    bindOperation(*this, "show", [] {
        // Looked up at each call, since the view belongs to the receiver's object and the receiver
        // may not exist.
        KPPDetails* details = ClientIdeMessage::Instance
                                  ? ClientIdeMessage::Instance->gameObject().getComponentInChildren<KPPDetails>(true)
                                  : nullptr;
        if (details) details->show();
        else engine::Log::error("KPP: there is no privacy text view under the receiver");
    });
}

void KPP::start() {
    // Players who agreed earlier skip the consent view but still get the health advice through
    // openGame.
    if (PrivacyConsent::given()) {
        openGame();
        return;
    }
    setActive(hdView, false);
    setActive(ppView, true);
}

void KPP::onEnter() {
    PrivacyConsent::give();
    openGame();
}

// Leaves the policy to the host, whereas the "show" operation opens the game's own view.
void KPP::showPP() { ClientIdeSystem::Control(ClientIde::Yscl); }

void KPP::onExit() { ClientIdeSystem::Control(ClientIde::Quit); }

void KPP::openGame() {
    ClientIdeSystem::Control(ClientIde::EnterGame);
    showHealthAdvice();
}

void KPP::showHealthAdvice() {
    // Has to precede the request below: a host that answers at once would otherwise have its
    // rating and texts hidden again.
    for (auto* hidden : {&ppView, &AGE, &SCI_author, &SCI_number}) setActive(*hidden, false);
    setActive(hdView, true);
    engine::Ref<KPP> self = this;
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelAnswer{[self](const ChannelObj& channel) {
                                 // A rating that cannot be shown also holds back the author and
                                 // number texts.
                                 if (!self || !self->showRating(channel.AGE)) return;
                                 if (!channel.SCIauthor.empty()) showText(self->SCI_author, channel.SCIauthor);
                                 if (!channel.SCInumber.empty()) showText(self->SCI_number, channel.SCInumber);
                             }});
    invoke("JumpGameScene", kHealthAdviceSeconds, [this] { JumpGameScene(); });
}

// Values outside 1 to 4 mean no rating to show and count as success. AGE 2 uses AGEImgArr[1]; if
// that picture or the image widget is missing, the result is false.
bool KPP::showRating(int age) {
    if (age < 1 || age > 4) return true;
    const auto index = static_cast<std::size_t>(age - 1);
    auto* image = AGE ? AGE->getComponent<engine::Image>() : nullptr;
    if (index >= AGEImgArr.size() || !AGEImgArr[index] || !image) {
        engine::Log::error("KPP: there is no age-rating picture for AGE " + std::to_string(age));
        return false;
    }
    image->sprite = AGEImgArr[index];
    AGE->setActive(true);
    return true;
}

// Loads by index, so the game scene has to stay at index 1 in the scene list.
void KPP::JumpGameScene() { engine::SceneManager::loadScene(1); }

}  // namespace game
