#!/usr/bin/env python3
"""Writes the template menu scenes: SplashScreen, MainMenu, PlayerSelection
and LevelSelection under assets/scenes/, and lists them in build.json.

Layouts are at 1920 x 1080 in the atlas's style; every text carries both
languages. Run from anywhere: python3 tools/menus/make_menu_scenes.py
"""
import json
import pathlib

S = "UI/Sprites/"
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
BROWN = "#7A4A1E"

# The level scene's vehicles, in its order (tools/levels/make_gameplay.py).
CARS = [
    # name (zh, en), speed, handling, acceleration, locked, price
    (("红色卡车", "Red Runner"), 55, 70, 50, False, 0),
    (("蓝色跑车", "Blue Racer"), 85, 80, 75, True, 1500),
    (("绿色肌肉车", "Green Muscle"), 75, 55, 85, True, 3000),
    (("橙色卡车", "Orange Truck"), 60, 45, 60, True, 5000),
    (("重型卡车", "Heavy Hauler"), 50, 35, 45, True, 8000),
]
LEVELS = 10


def rect(anchor, pos, size, pivot=None):
    return {"anchorMin": anchor, "anchorMax": anchor, "pivot": pivot or anchor, "anchoredPosition": pos, "size": size}


def centre(pos, size):
    return rect([0.5, 0.5], pos, size)


def image(name, r, sprite, slice_=None, active=True, children=None, raycast=False):
    img = {"type": "Image", "sprite": S + sprite, "raycastTarget": raycast}
    if slice_:
        img["slice"] = slice_
    o = {"name": name, "rect": r, "components": [img]}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def text(name, r, zh, en, size, color="#FFFFFF", align="MiddleCenter"):
    return {"name": name, "rect": r,
            "components": [{"type": "Text", "text": zh, "size": size, "color": color, "alignment": align,
                            "raycastTarget": False},
                           {"type": "LanguageTextComponent", "ChineseText": zh, "EnglishText": en}]}


def number(name, r, value, size, color="#FFFFFF", align="MiddleCenter"):
    return {"name": name, "rect": r,
            "components": [{"type": "Text", "text": value, "size": size, "color": color, "alignment": align,
                            "raycastTarget": False}]}


def button(name, r, sprite, operation=None, label=None, icon=None, argument=None, target=None, size=52,
           children=()):
    """A plate button bound to a menu operation; label is (zh, en)."""
    kids = []
    if icon:
        at = [70, 2] if label else [0, 2]
        anchor = [0, 0.5] if label else [0.5, 0.5]
        kids.append(image("Icon", rect(anchor, at, [84, 84], [0.5, 0.5]), icon.removeprefix(S)))
    if label:
        offset = [130, 12] if icon else [24, 12]
        kids.append(text("Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": offset,
                                   "offsetMax": [-24, -12]}, label[0], label[1], size))
    kids.extend(children)
    comps = [{"type": "Image", "sprite": S + sprite, "slice": [48, 48, 48, 48], "raycastTarget": True},
             {"type": "Button"}]
    if operation:
        mb = {"type": "MenuButton", "operation": operation}
        if argument is not None:
            mb["argument"] = argument
        if target:
            mb["target"] = target
        comps.append(mb)
    return {"name": name, "rect": r, "components": comps, "children": kids}


def close(target):
    return button("closeBtn", rect([1, 1], [-10, -10], [110, 110], [0.5, 0.5]), "btn_close", "Hide",
                  target=target)


def window(name, size, title, children, active=False, dim=True, anchor=None):
    """A plate with a title ribbon; over the dim veil when modal."""
    w, h = size
    plate = image("Window", anchor or centre([0, -10], size), "panel", [48, 48, 48, 48], raycast=True, children=[
        image("Title", centre([0, h / 2 - 6], [min(w - 120, 640), 120]), "ribbon", [96, 0, 96, 0], children=[
            text("Text", centre([0, 14], [min(w - 260, 460), 80]), title[0], title[1], 56)]),
        *children])
    o = {"name": name, "rect": FULL, "components": [], "children": [plate]}
    if dim:
        o["components"].append({"type": "Image", "sprite": S + "dim", "raycastTarget": True})
    else:
        o["rect"] = plate["rect"]
        plate["rect"] = FULL
    if not active:
        o["active"] = False
    return o


def coin_bar(field):
    return image("CoinBar", rect([0, 1], [40, -30], [380, 100], [0, 1]), "topbar_pill", [40, 40, 40, 40], children=[
        image("Icon", rect([0, 0.5], [12, 0], [92, 92], [0, 0.5]), "icon_coin"),
        number(field, {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [110, 4], "offsetMax": [-30, -4]},
               "0", 52)])


def title_ribbon(zh, en):
    return image("Heading", rect([0.5, 1], [0, -24], [760, 136], [0.5, 1]), "ribbon", [96, 0, 96, 0], children=[
        text("Text", centre([0, 14], [560, 88]), zh, en, 64)])


def back_button():
    return button("BackBtn", rect([1, 1], [-40, -26], [150, 120], [1, 1]), "btn_blue", "BackBtn",
                  icon=S + "icon_home")


def offer_card(operation, zh, en, hint):
    """The unlock-all offer: a card at the right, a video button with the play mark."""
    card = window("UnlockPopUpPanel", [520, 330], (zh, en), [
        text("Hint", centre([0, 15], [440, 90]), hint[0], hint[1], 36, BROWN),
        button(operation, centre([0, -95], [400, 112]), "btn_purple", operation, ("看视频", "Watch"),
               icon=S + "icon_video", size=46),
        close("@UnlockPopUpPanel")],
        dim=False, anchor=rect([1, 0], [-50, 40], [520, 330], [1, 0]))
    return card


def loading_screen(with_bar):
    kids = [text("Label", centre([0, 60], [900, 100]), "加载中…", "Loading…", 72)]
    if with_bar:
        kids.append({"name": "FillBar", "rect": centre([0, -80], [1100, 56]),
                     "components": [{"type": "Image", "sprite": S + "bar_track", "slice": [16, 15, 16, 15],
                                     "raycastTarget": False},
                                    {"type": "Slider", "fillRect": "@FillBar/fillImg", "interactable": False}],
                     "children": [image("fillImg", {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]},
                                        "bar_fill", [16, 15, 16, 15])]})
    return {"name": "LoadingScreen", "active": False, "rect": FULL,
            "components": [{"type": "Image", "sprite": S + "bg_menu", "raycastTarget": True}], "children": kids}


def canvas(name, children):
    return {"name": name, "rect": {},
            "components": [{"type": "Canvas", "sortingOrder": 1},
                           {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}],
            "children": [image("Background", FULL, "bg_menu"), *children]}


def camera():
    return {"name": "Main Camera", "tag": "MainCamera",
            "components": [{"type": "Camera", "fieldOfView": 40, "backgroundColor": "#7CC8F4"}]}


def services():
    """The objects a first scene makes and later scenes keep (each later copy removes itself), so that
    every menu scene can be the first to run."""
    return [{"name": "EventSystem", "components": [{"type": "KeWebGLTouchInputOverride"}]},
            {"name": "ClientIdeMessage", "components": [{"type": "ClientIdeMessage"}]},
            {"name": "LanguageManager", "components": [{"type": "LanguageManager"}]},
            {"name": "BKMusic", "components": [{"type": "BKMusic", "BtnClips": ["Sounds/Button"]}]}]


def splash():
    logo = image("Logo", centre([0, 60], [900, 300]), "logo_plate", [60, 60, 60, 60], children=[
        text("Title", centre([0, 0], [780, 180]), "卡车大冒险", "Truck Go!", 120)])
    return {"objects": [*services(), camera(),
                        {"name": "SplashScreen", "components": [{"type": "VX_SplashScreen", "NextScene": "MainMenu",
                                                                  "WaitTime": 2}]},
                        canvas("SplashCanvas", [logo, image("Truck", centre([0, -250], [420, 210]), "truck_3")])]}


def main_menu():
    c = "@MenuCanvas/"
    decorations = [image(f"LiveMainMenuObjects{i}", centre([-60, -20], [620, 310]), f"truck_{k}")
                   for i, k in enumerate((0, 3, 4))]
    side = [("ShowStore", "icon_shop", ("商店", "Store"), "btn_blue"),
            ("ShowSetting", "icon_settings", ("设置", "Settings"), "btn_blue"),
            ("ShowReward", "icon_gift", ("奖励", "Rewards"), "btn_green"),
            ("MoreGamesBtn", "icon_more", ("更多游戏", "More games"), "btn_blue"),
            ("Exit", "icon_exit", ("退出", "Exit"), "btn_red")]
    side_buttons = [button(op, rect([0, 0.5], [40, 250 - 150 * i], [420, 124], [0, 0.5]), sprite, op, label,
                           icon=S + icon, size=46)
                    for i, (op, icon, label, sprite) in enumerate(side)]
    logo = image("Logo", rect([0.5, 1], [-60, -40], [760, 240], [0.5, 1]), "logo_plate", [60, 60, 60, 60],
                 children=[text("Title", centre([0, 0], [640, 150]), "卡车大冒险", "Truck Go!", 100)])
    play = button("PlayBtn", rect([0.5, 0], [-60, 70], [520, 170], [0.5, 0]), "btn_orange", "PlayBtn",
                  ("开始游戏", "Play"), icon=S + "icon_play", size=64)
    store = window("storePanel", [1000, 620], ("商店", "Store"), [
        text("Hint", centre([0, 110], [860, 100]), "看一段视频，领取金币", "Watch a short video for coins", 42, BROWN),
        *[button(f"CoinsPurchase{n}", centre([x, -60], [380, 150]), "btn_purple", "CoinsPurchase", None,
                 icon=S + "icon_video", argument=n, children=[
                     image("Coin", rect([0, 0.5], [130, 2], [70, 70], [0, 0.5]), "icon_coin"),
                     number("Amount", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [200, 10],
                                       "offsetMax": [-20, -10]}, f"+{n}", 52)])
          for x, n in ((-210, 500), (210, 1000))],
        button("CloseStore", rect([1, 1], [-10, -10], [110, 110], [0.5, 0.5]), "btn_close", "CloseStore")])
    setting = window("settingPanel", [1100, 720], ("设置", "Settings"), [
        text("SoundLabel", centre([-300, 190], [360, 80]), "声音", "Sound", 46, BROWN, "MiddleLeft"),
        button("soundOn", centre([110, 190], [260, 110]), "btn_green", "soundOn", ("开", "On"),
               icon=S + "icon_sound_on", size=44),
        button("soundOff", centre([390, 190], [260, 110]), "btn_grey", "soundOff", ("关", "Off"),
               icon=S + "icon_sound_off", size=44),
        text("ControlLabel", centre([-300, 50], [360, 80]), "操控", "Controls", 46, BROWN, "MiddleLeft"),
        button("selectControl1", centre([110, 50], [260, 110]), "btn_blue", "selectControl", ("方向盘", "Wheel"),
               icon=S + "icon_wheel", argument=1, size=44),
        button("selectControl2", centre([390, 50], [260, 110]), "btn_blue", "selectControl", ("箭头", "Arrows"),
               icon=S + "icon_arrow_right", argument=2, size=44),
        button("ResetSaveData", centre([0, -150], [560, 124]), "btn_red", "ResetSaveData",
               ("重置进度", "Reset progress"), icon=S + "icon_restart", size=46),
        button("CloseSetting", rect([1, 1], [-10, -10], [110, 110], [0.5, 0.5]), "btn_close", "CloseSetting")])
    reward = window("rewardPanel", [1000, 600], ("奖励", "Rewards"), [
        image("Gift", centre([0, 90], [200, 200]), "icon_gift"),
        button("CoinsPurchase2000", centre([0, -150], [480, 140]), "btn_purple", "CoinsPurchase", None,
               icon=S + "icon_video", argument=2000, children=[
                   image("Coin", rect([0, 0.5], [130, 2], [70, 70], [0, 0.5]), "icon_coin"),
                   number("Amount", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [200, 10],
                                     "offsetMax": [-20, -10]}, "+2000", 52)]),
        button("CloseReward", rect([1, 1], [-10, -10], [110, 110], [0.5, 0.5]), "btn_close", "CloseReward")])
    exit_dialog = window("ExitDialogue", [900, 520], ("退出", "Exit"), [
        text("Hint", centre([0, 40], [780, 120]), "要离开游戏吗？", "Leave the game?", 48, BROWN),
        button("ExitYes", centre([0, -150], [360, 124]), "btn_red", "Exit", ("退出", "Exit"), size=48),
        close("@ExitDialogue")])
    offer = offer_card("UnlockEverything", "全部解锁", "Unlock all",
                       ("解锁所有关卡和车辆", "Every level and truck, yours"))
    menu = {"name": "MainMenu", "components": [{
        "type": "VX_MainMenu", "NextScene": "PlayerSelection", "UnlockPopUpPanel": c + "UnlockPopUpPanel",
        "storePanel": c + "storePanel", "settingPanel": c + "settingPanel", "rewardPanel": c + "rewardPanel",
        "ExitDialogue": c + "ExitDialogue", "coinsText": c + "coinsText", "isLiveMainMenu": True,
        "LiveMainMenuObjects": [c + d["name"] for d in decorations]}]}
    return {"objects": [*services(), camera(), menu,
                        canvas("MenuCanvas", [*decorations, logo, coin_bar("coinsText"), *side_buttons, play, offer,
                                              store, setting, reward, exit_dialog])]}


def player_selection():
    c = "@CarsCanvas/"
    shows = [image(f"Players{i}", centre([-420, 20], [720, 360]), f"truck_{i}") for i in range(len(CARS))]
    stats = [("Speed", "速度", "Speed"), ("Handling", "操控", "Handling"), ("Acceleration", "加速", "Acceleration")]
    card = image("Stats", centre([430, 130], [640, 460]), "panel", [48, 48, 48, 48], children=[
        number("InfoText", centre([0, 160], [580, 90]), "", 60, BROWN),
        *[x for i, (field, zh, en) in enumerate(stats) for x in (
            text(f"{field}Label", rect([0, 0.5], [40, 50 - 110 * i], [250, 70], [0, 0.5]), zh, en, 40, BROWN,
                 "MiddleLeft"),
            image(f"{field}Track", rect([0, 0.5], [290, 50 - 110 * i], [310, 44], [0, 0.5]), "bar_track",
                  [16, 15, 16, 15], children=[
                      image(f"{field}_Bar", FULL, "bar_fill", [16, 15, 16, 15])]))]])
    buy = button("buyButton", rect([0.5, 0], [0, 60], [520, 170], [0.5, 0]), "btn_green", "BuyCar",
                 ("购买", "Buy"), size=60, children=[
                     image("Coin", rect([1, 0.5], [-190, 2], [70, 70], [0.5, 0.5]), "icon_coin"),
                     number("Price", {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5],
                                      "anchoredPosition": [-20, 0], "sizeDelta": [130, -20]}, "0", 50,
                            align="MiddleLeft")])
    # The buy button's label makes way for the price on its right.
    buy["children"][0]["rect"]["offsetMax"] = [-230, -12]
    play = button("PlayBtn", rect([0.5, 0], [0, 60], [520, 170], [0.5, 0]), "btn_orange", "PlayLevel",
                  ("出发", "Go"), icon=S + "icon_play", size=64)
    arrows = [button("PrevBtn", centre([-840, 20], [140, 140]), "btn_blue", "Previous", icon=S + "icon_arrow_left"),
              button("NextBtn", centre([0, 20], [140, 140]), "btn_blue", "Next", icon=S + "icon_arrow_right")]
    offer = offer_card("UnlockPlayers", "全部车辆", "All trucks", ("看视频解锁所有车辆", "Unlock every truck"))
    comp = {"type": "VX_PlayerSelection", "PreviousScene": "MainMenu", "NextScene": "LevelSelection",
            "UnlockPopUpPanel": c + "UnlockPopUpPanel", "coinsText": c + "coinsText",
            "Selection_UI": {"LoadingScreen": c + "LoadingScreen", "FillBar": c + "FillBar",
                             "Speed_Bar": c + "Speed_Bar", "Handling_Bar": c + "Handling_Bar",
                             "Acceleration_Bar": c + "Acceleration_Bar", "InfoText": c + "InfoText",
                             "Price": c + "Price", "buyButton": c + "buyButton", "PlayBtn": c + "PlayBtn",
                             "NextBtn": c + "NextBtn", "PrevBtn": c + "PrevBtn"},
            "Players": [{"Name": en, "Info": zh, "PlayerObject": c + f"Players{i}", "Speed": sp, "Handling": ha,
                         "Acceleration": ac, "Locked": locked, "CoinsRequired": price}
                        for i, ((zh, en), sp, ha, ac, locked, price) in enumerate(CARS)]}
    return {"objects": [*services(), camera(), {"name": "PlayerSelection", "components": [comp]},
                        canvas("CarsCanvas", [title_ribbon("选择车辆", "Choose a truck"), coin_bar("coinsText"),
                                              back_button(), *shows, *arrows, card, buy, play, offer,
                                              loading_screen(True)])]}


def level_selection():
    c = "@LevelsCanvas/"
    cols = 5
    buttons = [button(str(n), centre([-520 + 260 * ((n - 1) % cols), 150 - 260 * ((n - 1) // cols)], [220, 220]),
                      "btn_level", children=[number("Number", FULL, str(n), 88),
                                             image("Lock", rect([1, 0], [-10, 10], [90, 90], [0.5, 0.5]), "icon_lock",
                                                   active=False)])
               for n in range(1, LEVELS + 1)]
    panel = {"name": "LevelsPanel", "rect": centre([-290, -40], [1400, 600]), "components": [], "children": buttons}
    offer = offer_card("UnlockLevels", "全部关卡", "All levels", ("看视频解锁所有关卡", "Unlock every level"))
    comp = {"type": "VX_LevelSelection", "PreviousScene": "PlayerSelection", "NextScene": "Gameplay",
            "Locked": True, "PlayableLevels": LEVELS, "UnlockPopUpPanel": c + "UnlockPopUpPanel",
            "LoadingScreen": c + "LoadingScreen", "LevelsPanel": c + "LevelsPanel"}
    return {"objects": [*services(), camera(), {"name": "LevelSelection", "components": [comp]},
                        canvas("LevelsCanvas", [title_ribbon("选择关卡", "Choose a level"), coin_bar("coinsText"),
                                                back_button(), panel, offer, loading_screen(False)])]}


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    scenes = {"SplashScreen": splash(), "MainMenu": main_menu(), "PlayerSelection": player_selection(),
              "LevelSelection": level_selection()}
    for name, scene in scenes.items():
        (root / "assets" / "scenes" / f"{name}.json").write_text(json.dumps(scene, indent=1, ensure_ascii=False) + "\n")
    build = root / "assets" / "scenes" / "build.json"
    names = json.loads(build.read_text())["scenes"]
    names += [n for n in scenes if n not in names]
    build.write_text(json.dumps({"scenes": names}) + "\n")


if __name__ == "__main__":
    main()
