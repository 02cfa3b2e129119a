#pragma once
#include "engine/core/Component.h"

namespace game {

// The components of the templates the host's operations place (tagged "FD"
// or "FDY"): each shows its panel when it first starts; hiding the panel
// removes the template.
class FDScene final : public engine::Component {
protected:
    void start() override;
};

class ApologizeFDScene final : public engine::Component {
protected:
    void start() override;
};

class FDYScene final : public engine::Component {
protected:
    void start() override;
};

}  // namespace game
