/*
 * Turns a finger position into stick input and places the knob to match. dragTo measures the
 * offset from the base's centre, drops a locked axis, lets the virtual HandleInput apply the dead
 * zone and length limit, then draws the knob from what is left in input. Snapping is applied only
 * when a value is read and leaves input unchanged.
 */
#include "packages/joystick/Stick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Rect.h"

namespace joystick {

using engine::Vec2;

namespace {

float sign(float value) { return value > 0 ? 1.0f : -1.0f; }

// Degrees between v and straight up.
float angleFromUp(Vec2 v) {
    const float length = v.length();
    if (length == 0) return 0;
    // Rounding can push the ratio just past 1, where acos would give NaN.
    return std::acos(std::clamp(v.y / length, -1.0f, 1.0f)) * engine::kRadToDeg;
}

}  // namespace

void Stick::startStick(engine::RectTransform& own) {
    // Passing each field through its own setter makes a negative loaded value positive.
    HandleRange(handleRange);
    DeadZone(deadZone);
    baseRect = &own;
    canvas = own.gameObject().getComponentInParent<engine::Canvas>();
    if (!canvas) engine::Log::error("The Joystick is not placed inside a canvas");
    if (engine::RectTransform* base = background.get()) base->setPivot({0.5f, 0.5f});
    if (engine::RectTransform* knob = handle.get()) {
        knob->setAnchorMin({0.5f, 0.5f});
        knob->setAnchorMax({0.5f, 0.5f});
        knob->setPivot({0.5f, 0.5f});
        knob->setAnchoredPosition({0, 0});
    }
}

Vec2 Stick::radius() const {
    const engine::RectTransform* base = background.get();
    return base ? base->sizeDelta() / 2 : Vec2{};
}

void Stick::dragTo(Vec2 screen) {
    const engine::RectTransform* base = background.get();
    if (!base) return;
    const Vec2 centre = base->screenCenter();
    const Vec2 r = radius();
    const float scale = canvas ? canvas->scaleFactor() : 1;
    // A base of no size has no direction to give.
    if (r.x * scale == 0 || r.y * scale == 0) return;
    // Radii are scaled to screen pixels and y is flipped to point up. With a radius of 100 and
    // scale 2, a finger 100 right of and 50 above the centre gives {0.5, 0.25}.
    input = {(screen.x - centre.x) / (r.x * scale), (centre.y - screen.y) / (r.y * scale)};
    // Must come before the length is taken, so movement along a locked axis cannot pass the dead
    // zone.
    FormatInput();
    const float magnitude = input.length();
    HandleInput(magnitude, magnitude > 0 ? input / magnitude : Vec2{}, r);
    // Reads input after HandleInput, so a raw {3, 4} puts the knob at {0.6, 0.8} of its range.
    if (engine::RectTransform* knob = handle.get()) knob->setAnchoredPosition(engine::mul(input, r) * handleRange);
}

void Stick::releaseStick() {
    input = {};
    if (engine::RectTransform* knob = handle.get()) knob->setAnchoredPosition({0, 0});
}

void Stick::HandleInput(float magnitude, Vec2 normalised, Vec2) {
    if (magnitude > deadZone) {
        if (magnitude > 1) input = normalised;
    } else {
        input = {};
    }
}

void Stick::FormatInput() {
    if (axisOptions == AxisOptions::Horizontal) input = {input.x, 0};
    if (axisOptions == AxisOptions::Vertical) input = {0, input.y};
}

float Stick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return 0;
    if (axisOptions != AxisOptions::Both) return sign(value);
    const float angle = angleFromUp(input);
    // Near vertical, x snaps to 0: input {0.3, 0.9} is about 18 degrees from up, so x reads 0 and
    // y reads 1.
    if (snapAxis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0 : sign(value);
    return angle > 67.5f && angle < 112.5f ? 0 : sign(value);
}

Vec2 Stick::ScreenPointToAnchoredPosition(Vec2 screen) const {
    const engine::RectTransform* area = baseRect.get();
    const engine::RectTransform* base = background.get();
    if (!area || !base) return {};
    const auto local = area->screenPointToLocalPoint(screen);
    if (!local) return {};
    const Vec2 size = area->size();
    // Adding pivot times size measures the point from the area's corner; subtracting anchorMax
    // times size then measures it from the anchor.
    return *local - engine::mul(base->anchorMax(), size) + engine::mul(area->pivot(), size);
}

}  // namespace joystick
