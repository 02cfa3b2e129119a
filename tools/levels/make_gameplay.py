#!/usr/bin/env python3
"""Writes assets/scenes/Gameplay.json: the level scene with its ten levels.

The levels are laid out here as primitive meshes with their colliders, so a
level's geometry, objectives, countdown and reward bands read in one place.
Run from the repository root: python3 tools/levels/make_gameplay.py
"""
import json
import math
import pathlib

ROAD = "#5B5F66"
KERB = "#D9D4C7"
GRASS = "#8CCB5E"
WATER = "#2F86C8"
ROCK = "#9C8F7C"
CONE = "#F07A1C"

# The car shop's display models, in its order: same mesh and colour.
VEHICLES = [
    ("Sedan", "#D8342C", {"mass": 1100, "topSpeed": 100, "engineForce": 6000}),
    ("Sports", "#2F6FD6", {"mass": 1000, "topSpeed": 130, "engineForce": 7000, "tyreGrip": 1.9}),
    ("Muscle", "#3CA83C", {"mass": 1400, "topSpeed": 120, "engineForce": 8500}),
    ("Truck", "#F08A1C", {"mass": 2000, "topSpeed": 90, "engineForce": 10000, "suspensionStiffness": 40}),
    ("HeavyTruck", "#26262B", {"mass": 2600, "topSpeed": 80, "engineForce": 12000, "suspensionStiffness": 45}),
]


def mesh(kind, color, shadows=True):
    return {"type": "MeshRenderer", "mesh": kind, "color": color, "castShadows": shadows}


def box(name, pos, size, color, rot=(0, 0, 0), solid=True):
    comps = [mesh("Box", color)]
    if solid:
        comps.append({"type": "BoxCollider"})
    return {"name": name, "transform": {"position": list(pos), "rotation": list(rot), "scale": list(size)},
            "components": comps}


def road(name, pos, size, rot=(0, 0, 0)):
    """A strip of tarmac laid on the ground (drawn only)."""
    x, _, z = pos
    return {"name": name, "transform": {"position": [x, 0.02, z], "rotation": list(rot), "scale": [size[0], 1, size[1]]},
            "components": [mesh("Plane", ROAD, False)]}


WEDGE = [[-0.5, -0.5, -0.5], [0.5, -0.5, -0.5], [-0.5, -0.5, 0.5], [0.5, -0.5, 0.5], [-0.5, 0.5, 0.5], [0.5, 0.5, 0.5]]


def ramp(name, pos, width, height, length, yaw=0, color=ROAD):
    """Rises by height over length toward +z (turned by yaw)."""
    x, y, z = pos
    return {"name": name, "transform": {"position": [x, y + height / 2, z], "rotation": [0, yaw, 0],
                                        "scale": [width, height, length]},
            "components": [mesh("Ramp", color), {"type": "MeshCollider", "vertices": WEDGE}]}


def water(name, pos, size):
    """A pond or river: drawn flat, a failure zone up to 1.2 m over it."""
    x, _, z = pos
    return {"name": name, "transform": {"position": [x, 0.03, z]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0.6, 0], "size": [size[0], 1.2, size[1]]},
                           {"type": "VX_Fail"}],
            "children": [{"name": "Surface", "transform": {"scale": [size[0], 1, size[1]]},
                          "components": [mesh("Plane", WATER, False)]}]}


def drop(name, pos, size):
    """Beyond a cliff edge: a failure zone below the road's level."""
    x, y, z = pos
    return {"name": name, "transform": {"position": [x, y, z]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": list(size)}, {"type": "VX_Fail"}]}


def finish(name, pos, size=6):
    """A finish point: a trigger with a ring on the ground and a flag pole."""
    x, y, z = pos
    return {"name": name, "active": False, "transform": {"position": [x, y, z]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1.5, 0], "size": [size, 3, size]},
                           {"type": "VX_Finish"}],
            "children": [
                {"name": "Ring", "transform": {"position": [0, 0.05, 0], "scale": [size, 0.1, size]},
                 "components": [mesh("Cylinder", "#FFD23F", False)]},
                {"name": "Pole", "transform": {"position": [size / 2 - 0.3, 2.5, 0], "scale": [0.2, 5, 0.2]},
                 "components": [mesh("Cylinder", "#FFFFFF")]},
                {"name": "Flag", "transform": {"position": [size / 2 - 1.0, 4.5, 0], "scale": [1.4, 0.9, 0.1]},
                 "components": [mesh("Box", "#E8412C")]}]}


def building(name, x, z, w, d, h, color):
    return box(name, (x, h / 2, z), (w, h, d), color)


def street(prefix, z0, z1, x=0, width=10, color_seed=0):
    """A straight street along z with houses on both sides."""
    palette = ["#E6B8A2", "#A7C7E7", "#F2E394", "#C9B6E4", "#B5D99C", "#F4A6A6"]
    out = [road(prefix + "Road", (x, 0, (z0 + z1) / 2), (width, z1 - z0))]
    z = z0 + 6
    i = 0
    while z < z1 - 6:
        h = 6 + (i * 7 + color_seed) % 9
        for side in (-1, 1):
            out.append(building(f"{prefix}House{i}{'L' if side < 0 else 'R'}", x + side * (width / 2 + 7), z, 9, 9, h,
                                palette[(i + color_seed + (side > 0)) % len(palette)]))
        z += 14
        i += 1
    return out


def level(k, spawn, objectives, children, minutes=0, seconds=0, bands=None, atmosphere=None, yaw=0):
    root = f"Level{k}"
    kids = [{"name": "Spawn", "transform": {"position": [spawn[0], 1.0, spawn[1]], "rotation": [0, yaw, 0]}}]
    kids += children
    names = []
    for i, (pos, text) in enumerate(objectives):
        kids.append(finish(f"Finish{i}", pos))
        names.append((f"@{root}/Finish{i}", text))
    comps = []
    if atmosphere:
        comps.append(dict({"type": "LevelAtmosphere"}, **atmosphere))
    obj = {"name": root, "active": False, "components": comps, "children": kids}
    data = {"LevelObject": "@" + root,
            "playerCar": [{"Item": None, "SpawnPoint": f"@{root}/Spawn"}],
            "Objectives": [{"FinishPoint": p, "Instruction": t} for p, t in names],
            "isTimeBased": minutes * 60 + seconds > 0, "Minutes": minutes, "Seconds": seconds,
            "GiveReward": bands is not None, "RewardLevels": bands or []}
    return obj, data


def bands(coins_low, coins_high):
    return [{"MinTime": 0, "MaxTime": 49, "RewardInfo": [{"RewardType": "Coins", "RewardAmount": coins_low}]},
            {"MinTime": 50, "MaxTime": 100, "RewardInfo": [{"RewardType": "Coins", "RewardAmount": coins_high},
                                                           {"RewardType": "Other", "RewardAmount": 1}]}]


def levels():
    out = []
    # 1: a first delivery down the high street, then on to the depot at its end.
    out.append(level(1, (0, 0), [((0, 0, 60), "Drive down the high street to the shop"),
                                 ((0, 0, 130), "Deliver to the depot at the end of the street")],
                     street("High", -10, 125) + [road("DepotYard", (0, 0, 135), (30, 20)),
                                                 building("Depot", 0, 152, 24, 10, 8, "#C46A3A")]))
    # 2: a timed run down a long straight.
    out.append(level(2, (0, 0), [((0, 0, 180), "Beat the clock to the end of the road")],
                     [road("Straight", (0, 0, 90), (12, 200))] +
                     [box(f"Cone{i}", (s * 7, 0.5, 20 + i * 16), (0.8, 1, 0.8), CONE) for i in range(10) for s in (-1, 1)],
                     seconds=30, bands=bands(50, 120)))
    # 3: parking in a bay between two parked trucks.
    out.append(level(3, (0, 0), [((12, 0, 40), "Park in the marked bay")],
                     [road("CarPark", (6, 0, 30), (30, 40)),
                      box("WallBack", (12, 1, 46), (8, 2, 0.6), KERB), box("BayLeft", (7.5, 1, 40), (0.6, 2, 8), KERB),
                      box("BayRight", (16.5, 1, 40), (0.6, 2, 8), KERB),
                      box("ParkedA", (3, 1.2, 40), (2.2, 2.4, 5.2), "#7A4FB5"), box("ParkedB", (21, 1.2, 40), (2.2, 2.4, 5.2), "#3F9E9A")],
                     bands=bands(40, 80)))
    # 4: over the river by the bridge; the water fails the level.
    out.append(level(4, (0, 0), [((0, 0, 120), "Cross the bridge to the far bank")],
                     [road("Approach", (0, 0, 20), (8, 40)),
                      ramp("BridgeUp", (0, 0, 40), 7, 2, 14), box("Deck", (0, 1.5, 67), (7, 1, 40), "#8A6A4A"),
                      box("RailL", (-3.8, 2.6, 67), (0.3, 1.2, 40), "#5A3A1E"), box("RailR", (3.8, 2.6, 67), (0.3, 1.2, 40), "#5A3A1E"),
                      ramp("BridgeDown", (0, 0, 94), 7, 2, 14, yaw=180), road("FarRoad", (0, 0, 115), (8, 30)),
                      water("RiverL", (-43, 0, 67), (80, 40)), water("RiverR", (43, 0, 67), (80, 40))],
                     minutes=1, bands=bands(60, 150)))
    # 5: the hill road with ramps up to a ridge with cliff edges.
    out.append(level(5, (0, 0), [((0, 4, 70), "Climb the ramp to the ridge"),
                                 ((0, 0, 150), "Jump down and reach the valley")],
                     [ramp("HillUp", (0, 0, 25), 10, 4, 30, color=ROCK), box("Ridge", (0, 2, 75), (10, 4, 70), ROCK),
                      ramp("HillDown", (0, 0, 125), 10, 4, 30, yaw=180, color=ROCK),
                      drop("CliffL", (-9, 1, 75), (6, 2, 70)), drop("CliffR", (9, 1, 75), (6, 2, 70)),
                      road("Valley", (0, 0, 160), (12, 40))],
                     minutes=1, seconds=30, bands=bands(80, 180)))
    # 6: a night run through fog.
    out.append(level(6, (0, 0), [((-20, 0, 90), "Find the farm in the fog"),
                                 ((20, 0, 170), "Bring the load to the barn")],
                     [road("LaneA", (-10, 0, 45), (10, 100), rot=(0, -12, 0)), road("LaneB", (0, 0, 130), (10, 90), rot=(0, 25, 0)),
                      building("Farm", -34, 92, 12, 10, 7, "#B5503C"), building("Barn", 34, 172, 14, 12, 9, "#8E3B2E")] +
                     [box(f"Tree{i}", (((i * 37) % 60) - 30, 3, 20 + i * 11), (1.2, 6, 1.2), "#3F6E35") for i in range(14)],
                     minutes=2, bands=bands(80, 200),
                     atmosphere={"skyColor": "#101A33", "fog": True, "fogColor": "#1A2440", "fogStart": 10, "fogEnd": 70,
                                 "lightIntensity": 0.35, "ambientColor": "#2A3558"}))
    # 7: three deliveries against the clock.
    out.append(level(7, (0, 0), [((0, 0, 60), "First drop: the bakery"), ((40, 0, 60), "Second drop: the cafe"),
                                 ((40, 0, 0), "Last drop: back to the warehouse")],
                     street("Market", -10, 70, color_seed=2) + [road("Cross", (20, 0, 60), (50, 10)),
                                                                road("Back", (40, 0, 30), (10, 70))],
                     minutes=1, seconds=20, bands=bands(100, 220)))
    # 8: a slalom through cones to the harbour; the sea is on the right.
    out.append(level(8, (0, 0), [((0, 0, 140), "Weave through the cones to the harbour")],
                     [road("Quay", (0, 0, 70), (14, 160)), water("Harbour", (40, 0, 70), (60, 170))] +
                     [box(f"Slalom{i}", ((-3 if i % 2 else 3), 0.5, 20 + i * 12), (0.8, 1, 0.8), CONE) for i in range(9)],
                     seconds=45, bands=bands(70, 160)))
    # 9: the mountain pass: a narrow ridge between two drops.
    out.append(level(9, (0, 0), [((0, 3, 60), "Keep to the narrow pass"), ((0, 3, 120), "Over the second crest"),
                                 ((0, 0, 170), "Down to the mountain village")],
                     [ramp("PassUp", (0, 0, 12), 8, 3, 16, color=ROCK), box("Pass", (0, 1.5, 70), (8, 3, 100), ROCK),
                      drop("DropL", (-8, 1, 70), (8, 2, 100)), drop("DropR", (8, 1, 70), (8, 2, 100)),
                      ramp("PassDown", (0, 0, 128), 8, 3, 16, yaw=180, color=ROCK)] + street("Village", 140, 200, color_seed=4),
                     minutes=2, bands=bands(120, 260)))
    # 10: the grand tour: town, bridge and back before the sun goes.
    out.append(level(10, (0, 0), [((0, 0, 60), "Pick up the parcel in town"), ((0, 1.5, 120), "Cross the old bridge"),
                                  ((30, 0, 170), "Deliver to the lighthouse"), ((0, 0, 0), "Home to the depot")],
                     street("Tour", -10, 80, color_seed=1) +
                     [ramp("TourUp", (0, 0, 92), 7, 2, 14), box("TourDeck", (0, 1.5, 120), (7, 1, 42), "#8A6A4A"),
                      ramp("TourDown", (0, 0, 148), 7, 2, 14, yaw=180),
                      water("TourRiverL", (-43, 0, 120), (80, 42)), water("TourRiverR", (43, 0, 120), (80, 42)),
                      building("Lighthouse", 42, 172, 5, 5, 16, "#F2F2F2"), road("Coast", (15, 0, 168), (40, 10))],
                     minutes=3, seconds=45, bands=bands(150, 300),
                     atmosphere={"skyColor": "#F3B27A", "lightIntensity": 0.8, "ambientColor": "#7A5A58"}))
    return out


def vehicle(name, color, tuning):
    controller = dict({"type": "VehicleController", "frontAxle": 1.6, "rearAxle": -1.5, "halfTrack": 1.0,
                       "wheelRadius": 0.45}, **{k: v for k, v in tuning.items() if k != "mass"})
    return {"name": name, "tag": "Player", "active": False,
            "components": [{"type": "BoxCollider", "center": [0, 0.45, 0], "size": [2, 1.1, 5]},
                           {"type": "Rigidbody", "mass": tuning["mass"], "drag": 0.05},
                           controller,
                           {"type": "NitroFenwick", "nitroTopSpeed": tuning["topSpeed"] + 30, "nitroGroup": f"@Vehicles/{name}/NitroFlames"}],
            "children": [{"name": "Body", "transform": {"position": [0, -0.8, 0]}, "components": [mesh("TruckBody", color)]}] +
                        [{"name": w, "components": [mesh("Wheel", "#FFFFFF", False)]} for w in ("WheelFL", "WheelFR", "WheelRL", "WheelRR")] +
                        [{"name": "NitroFlames", "active": False, "children": [
                            {"name": f"Flame{s}", "transform": {"position": [s * 0.5, 0, -2.7], "scale": [0.3, 0.3, 0.6]},
                             "components": [mesh("Box", "#4FC3FF", False)]} for s in (-1, 1)]}]}


def rect(anchor, pos, size, pivot=None):
    r = {"anchorMin": anchor, "anchorMax": anchor, "pivot": pivot or anchor, "anchoredPosition": pos, "size": size}
    return r


def text(name, r, value, size, color="#FFFFFF", align="MiddleCenter", active=True):
    return {"name": name, "active": active, "rect": r,
            "components": [{"type": "Text", "text": value, "size": size, "color": color, "alignment": align,
                            "raycastTarget": False}]}


# The buttons' pictures carry their colours: idle shows them as drawn, a held
# or disabled button darkens them. The touch button alone decides what a
# finger does; through GameScene it presses the vehicle's button by code.
TOUCH_BUTTON = {"type": "TouchButton", "normalColor": "#FFFFFF", "pressedColor": "#B0B0B0", "disabledColor": "#808080"}


def drive_button(name, r, sprite, label, action):
    """A multi-touch button with a text label, or an icon when label is a sprite path."""
    if label.startswith("UI/"):
        face = {"name": "Icon", "rect": rect([0.5, 0.5], [0, 4], [110, 110]),
                "components": [{"type": "Image", "sprite": label, "raycastTarget": False}]}
    else:
        face = text("Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, label, 46)
    return {"name": name, "rect": r,
            "components": [{"type": "Image", "sprite": sprite, "slice": [48, 48, 48, 48], "raycastTarget": True},
                           TOUCH_BUTTON, {"type": "VehicleButton", "action": action, "followsPointers": False}],
            "children": [face]}


def canvas():
    full = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return {"name": "LevelCanvas", "rect": {},
            "components": [{"type": "Canvas", "sortingOrder": 5},
                           {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}],
            "children": [
                {"name": "Timer", "active": False, "rect": rect([0.5, 1], [0, -34], [300, 110], [0.5, 1]),
                 "components": [{"type": "Image", "sprite": "UI/Sprites/topbar_pill", "slice": [40, 40, 40, 40]}],
                 "children": [{"name": "Clock", "rect": rect([0, 0.5], [20, 0], [70, 70], [0, 0.5]),
                               "components": [{"type": "Image", "sprite": "UI/Sprites/icon_clock"}]},
                              text("Timer_txt", rect([0.5, 0.5], [30, 0], [200, 90]), "00:00", 60)]},
                text("InstructionText", rect([0.5, 1], [0, -160], [1300, 70], [0.5, 1]), "", 44, "#FFFFFF"),
                {"name": "StarBar", "rect": rect([0, 1], [40, -40], [420, 60], [0, 1]),
                 "components": [{"type": "Image", "sprite": "UI/Sprites/bar_track", "slice": [24, 24, 24, 24]}],
                 "children": [{"name": "starSlider", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [8, 8], "offsetMax": [-8, -8]},
                               "components": [{"type": "Image", "sprite": "UI/Sprites/bar_fill", "fillMethod": "Horizontal"}]},
                              {"name": "Star", "rect": rect([1, 0.5], [30, 0], [90, 90], [1, 0.5]),
                               "components": [{"type": "Image", "sprite": "UI/Sprites/icon_star"}]}]},
                text("CountDown", rect([0.5, 1], [0, -240], [800, 80], [0.5, 1]), "Hurry up!", 56, "#FFD23F", active=False),
                text("totalCoins", rect([0.5, 0.5], [0, 0], [200, 60]), "0", 40, active=False),
                {"name": "carController", "rect": full,
                 "components": [{"type": "VehicleControls", "touchButtons": "@LevelCanvas/carController/Arrows",
                                 "steeringWheel": "@LevelCanvas/carController/playerSteering"}],
                 "children": [
                    {"name": "Arrows", "rect": full, "children": [
                        drive_button("leftBtn", rect([0, 0], [60, 60], [190, 190]), "UI/Sprites/btn_blue", "UI/Sprites/icon_arrow_left", "Left"),
                        drive_button("rightBtn", rect([0, 0], [290, 60], [190, 190]), "UI/Sprites/btn_blue", "UI/Sprites/icon_arrow_right", "Right")]},
                    drive_button("brakeBtn", rect([1, 0], [-300, 60], [200, 200]), "UI/Sprites/btn_red", "BRAKE", "Brake"),
                    drive_button("gasBtn", rect([1, 0], [-60, 60], [200, 260]), "UI/Sprites/btn_green", "GAS", "Gas"),
                    drive_button("handBrakebtn", rect([1, 0], [-530, 60], [180, 150]), "UI/Sprites/btn_orange", "P", "Handbrake"),
                    {"name": "playerSteering", "active": False, "rect": rect([0, 0], [80, 60], [300, 300]),
                     "components": [{"type": "Image", "sprite": "UI/Sprites/steering_0", "raycastTarget": True},
                                    {"type": "SteeringWheel"}]},
                    {"name": "changeControls", "rect": rect([0, 0], [60, 390], [150, 110]),
                     "components": [{"type": "Image", "sprite": "UI/Sprites/btn_purple", "slice": [48, 48, 48, 48], "raycastTarget": True},
                                    {"type": "Button"}, {"type": "LevelScreenButton", "operation": "changeControls"}],
                     "children": [{"name": "Icon", "rect": rect([0.5, 0.5], [0, 0], [80, 80]),
                                   "components": [{"type": "Image", "sprite": "UI/Sprites/icon_truck", "raycastTarget": False}]}]}]},
                {"name": "Fader", "active": False, "rect": full,
                 "components": [{"type": "Image", "sprite": "UI/Sprites/white", "color": "#000000B0", "raycastTarget": False}]},
                {"name": "LoadingScreen", "active": False, "rect": full,
                 "components": [{"type": "Image", "sprite": "UI/Sprites/bg_menu", "raycastTarget": True}],
                 "children": [text("Label", rect([0.5, 0.5], [0, 0], [800, 100]), "Loading…", 64)]}]}


def scene():
    objs, data = zip(*levels())
    cars = [vehicle(n, c, t) for n, c, t in VEHICLES]
    controller = {
        "type": "VX_GameController",
        "PreviousScene": "MainMenu", "NextScene": "Gameplay",
        "Game_Elements": {"LevelComplete": None, "LevelFailed": None, "continueScreen": None, "doubleCoinsButton": None,
                          "GameExit": None, "PauseMenu": None, "LoadingScreen": "@LevelCanvas/LoadingScreen",
                          "Timer": "@LevelCanvas/Timer", "Timer_txt": "@LevelCanvas/Timer/Timer_txt",
                          "InstructionText": "@LevelCanvas/InstructionText"},
        "carController": "@LevelCanvas/carController",
        "SFX_Elements": {"BGMusicLoops": [], "CountDown": "@LevelCanvas/CountDown"},
        "PlayableLevels": 10,
        "Levels": list(data),
        "starSlider": "@LevelCanvas/StarBar/starSlider",
        "totalCoins": "@LevelCanvas/totalCoins",
        "playableCars": ["@Vehicles/" + c["name"] for c in cars],
        "carCamera": "@carCamera",
        "playableSteerings": ["UI/Sprites/steering_0", "UI/Sprites/steering_1", "UI/Sprites/steering_2"],
        "playerSteering": "@LevelCanvas/carController/playerSteering",
        "Fader": "@LevelCanvas/Fader",
    }
    # Pedals before arrows: where two rectangles overlap, the earlier button takes the finger.
    drive = {f: f"@LevelCanvas/carController/{f}" for f in ("gasBtn", "brakeBtn", "handBrakebtn")}
    drive.update({f: f"@LevelCanvas/carController/Arrows/{f}" for f in ("leftBtn", "rightBtn")})
    game_scene = {"type": "GameScene", **drive, "playerList": ["@Vehicles/" + c["name"] for c in cars]}
    buttons = {"type": "TouchButtonManager", "touchButtons": list(drive.values())}
    return {"objects": [
        {"name": "carCamera", "tag": "MainCamera", "transform": {"position": [0, 5, -10]},
         "components": [{"type": "Camera", "fieldOfView": 55, "backgroundColor": "#7CC8F4", "farClipPlane": 600},
                        {"type": "ChaseCamera", "distance": 10, "height": 4.5, "lookHeight": 1.2}]},
        {"name": "Light", "transform": {"rotation": [50, -30, 0]}, "components": [{"type": "Light"}]},
        {"name": "Ground", "transform": {"scale": [600, 1, 600], "position": [0, 0, 80]},
         "components": [mesh("Plane", GRASS, False), {"type": "BoxCollider", "center": [0, -0.5, 0]}]},
        {"name": "SFXController"},
        {"name": "GameController", "tag": "GameController", "components": [controller, game_scene, buttons]},
        {"name": "ObjectiveArrow", "components": [{"type": "ObjectiveArrow", "arrow": "@ObjectiveArrow/Arrow"}],
         "children": [{"name": "Arrow", "active": False, "children": [
             {"name": "Shaft", "transform": {"position": [0, 0, -0.4], "scale": [0.5, 0.3, 1.8]}, "components": [mesh("Box", "#FFD23F", False)]},
             {"name": "Head", "transform": {"position": [0, 0, 0.7], "rotation": [0, 45, 0], "scale": [1.4, 0.3, 1.4]},
              "components": [mesh("Box", "#FFD23F", False)]}]}]},
        {"name": "Vehicles", "children": cars},
        *objs,
        canvas(),
    ]}


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    out = root / "assets" / "scenes" / "Gameplay.json"
    out.write_text(json.dumps(scene(), indent=1, ensure_ascii=False) + "\n")
    build = root / "assets" / "scenes" / "build.json"
    names = json.loads(build.read_text())["scenes"]
    if "Gameplay" not in names:
        names.append("Gameplay")
        build.write_text(json.dumps({"scenes": names}) + "\n")


if __name__ == "__main__":
    main()
