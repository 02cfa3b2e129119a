#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// A component whose named operations the buttons of an asset call
// (a panel's PageNext, a level button's GetClickLevelID with its number).
class OperationTarget {
public:
    virtual ~OperationTarget() = default;
    // False when it has no operation of that name; argument is the button's,
    // 0 when the asset gives none.
    virtual bool runOperation(std::string_view operation, std::int32_t argument) = 0;
};

// Binds the button on its object to an operation of a target named in the
// asset: the first OperationTarget on `target`, or without one on this
// object or the nearest ancestor that has one. The button is named after
// the operation (and its argument), so scripts reach it by path.
class OperationButton final : public engine::Component {
public:
    std::string operation;
    std::int32_t argument = 0;
    engine::Ref<engine::GameObject> target;

    static void fields(engine::FieldSet<OperationButton>& f);

protected:
    void start() override;

private:
    OperationTarget* findTarget() const;
};

}  // namespace game
