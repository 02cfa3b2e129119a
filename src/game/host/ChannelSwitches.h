#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

struct ChannelObj;

// Objects of a scene or panel that the channel configuration shows or hides.
// Each asks for the configuration once when it starts; until the host
// answers, everything stays as laid out.

// The privacy, more-games and logout buttons and the e-mail line.
class AdShowView final : public engine::Component {
public:
    engine::Ref<engine::Button> policyButton, moreButton, resButton;
    engine::Ref<engine::Text> emailText;

    static void fields(engine::FieldSet<AdShowView>& f);
    void OnClickPolicyButton();
    void OnClickMoreButton();
    void OnClickLogoutButton();

protected:
    void start() override;

private:
    void apply(const ChannelObj& channel);
};

// Ad icons: each answer shows or hides every active one by showAdIcon.
class AdShowIcon final : public engine::Component {
public:
    static void fields(engine::FieldSet<AdShowIcon>&) {}

protected:
    void start() override;
};

// The sidebar entrance: likewise by showSideCard.
class AdShowSideBar final : public engine::Component {
public:
    static void fields(engine::FieldSet<AdShowSideBar>&) {}

protected:
    void start() override;
};

// What the oppo channels must not show: each answer hides every active one
// there and shows it elsewhere.
class AdShowTurn final : public engine::Component {
public:
    static void fields(engine::FieldSet<AdShowTurn>&) {}

protected:
    void start() override;
};

// The "add to desktop" offer, shown while the shortcut is not installed.
class AdShowDesktop final : public engine::Component {
public:
    static void fields(engine::FieldSet<AdShowDesktop>&) {}

protected:
    void start() override;
};

}  // namespace game
