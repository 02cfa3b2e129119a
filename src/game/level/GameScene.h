#pragma once
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "game/input/TouchButton.h"

namespace game {

// What the driving buttons and keys ask of the vehicle.
struct VehicleInputs {
    float throttle = 0;  // 0 or 1
    float brake = 0;     // 0 or 1
    float steering = 0;  // -1, 0 or 1
    float clutch = 0;
    float handbrake = 0;
    float boost = 0;
    int gear = 0;
};

// The level scene's driving input: five multi-touch buttons (several fingers
// at once, bound by the scene's TouchButtonManager) and the keys W, A, S, D
// and C. The handbrake (button or C) holds the chosen vehicle by its drag.
// The vehicle follows `inputs` every frame, handed to the vehicle package's
// controls that hold the buttons (which then read no keys of their own), and
// those controls: a button's press and release also go through the Down/Up
// entry points, which press and release the package's control on it.
class GameScene final : public engine::Component {
public:
    engine::Ref<TouchButton> handBrakebtn, gasBtn, brakeBtn, leftBtn, rightBtn;
    VehicleInputs inputs;
    std::vector<engine::Ref<engine::Rigidbody>> playerList;  // indexed like the level's vehicles
    engine::Ref<engine::Rigidbody> player;

    static void fields(engine::FieldSet<GameScene>& f);

    void GasDown();
    void GasUp();
    void BrakeDown();
    void BrakeUp();
    void HandbrakeDown();
    void HandbrakeUp();
    void RightDown();
    void RightUp();
    void LeftDown();
    void LeftUp();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    using Handler = void (*)(GameScene&);
    void subscribe(const engine::Ref<TouchButton>& button, Handler press, Handler release);
    void holdBrake(bool held);
    void pickPlayer();
    void reportPlayer() const;
};

}  // namespace game
