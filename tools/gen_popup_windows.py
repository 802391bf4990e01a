#!/usr/bin/env python3
"""Writes the window templates of the main screen's pop-ups under data/ui/ in the game's look.

Run from the repository root: python3 tools/gen_popup_windows.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "data", "ui")
BROWN, BROWN_LIGHT, WHITE, CREAM = "#7A4A24", "#A9713F", "#FFFFFF", "#FFF4D6"


def rt(size=(0, 0), pos=(0, 0), amin=(0.5, 0.5), amax=None, pivot=None):
    c = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
         "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot: c["pivot"] = list(pivot)
    return c


def fill():
    return rt(amin=(0, 0), amax=(1, 1))


def node(name, comps, children=(), active=True):
    n = {"name": name, "layer": "UI", "components": list(comps), "children": list(children)}
    if not active: n["active"] = False
    return n


def image(name, sprite, size, pos=(0, 0), amin=(0.5, 0.5), sliced=False, color=None, children=(), active=True,
          raycast=False):
    c = {"type": "Image", "sprite": "Atlas/UI/" + sprite, "raycastTarget": raycast}
    if sliced: c["imageType"] = "Sliced"
    if color: c["color"] = color
    return node(name, [rt(size, pos, amin), c], children, active)


def text(name, value, size, pos=(0, 0), amin=(0.5, 0.5), font=28, color=BROWN, align="MiddleCenter", lang=True,
         active=True):
    comps = [rt(size, pos, amin), {"type": "Text", "text": value, "fontSize": font, "color": color,
                                   "alignment": align, "raycastTarget": False}]
    if lang: comps.append({"type": "LangProxy"})
    return node(name, comps, active=active)


def button(name, style, size, pos, amin=(0.5, 0.5), children=(), active=True):
    return node(name, [rt(size, pos, amin), {"type": "Image", "sprite": "Atlas/UI/btn_" + style, "imageType": "Sliced"},
                       {"type": "Button"}], children, active)


def label(value, font=36, color=WHITE, lang=True, name="Text"):
    return node(name, [fill(), {"type": "Text", "text": value, "fontSize": font, "color": color,
                                "alignment": "MiddleCenter", "raycastTarget": False}] +
                ([{"type": "LangProxy"}] if lang else []))


def ad_button(name, style, size, pos, caption, caption_name="Text", lang=True, icon="ad_badge", icon_size=(72, 56),
              amin=(0.5, 1)):
    """A button with an icon then a caption, centred together; placed from the panel's top by default."""
    return button(name, style, size, pos, amin, children=[node("layout", [fill(), {
        "type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": "MiddleCenter"}], [
        image("icon", icon, icon_size),
        node(caption_name, [rt((size[0] - icon_size[0] - 50, 70)), {
            "type": "Text", "text": caption, "fontSize": 36, "color": WHITE, "alignment": "MiddleCenter",
            "raycastTarget": False}] + ([{"type": "LangProxy"}] if lang else []))])])


def close_button(name="btnClose", pos=(-26, -26)):
    return node(name, [rt((84, 84), pos, (1, 1)), {"type": "Image", "sprite": "Atlas/UI/btn_close"},
                       {"type": "Button"}])


def glow(name="glow", size=(300, 300), pos=(0, 0), color="#FFE27ACC"):
    return image(name, "soft_circle", size, pos, color=color)


def window(cls, root_size, bg_children, mask=True, anim="Scale", extra=(), bg="panel", root_pos=(0, 0),
           root_name="Root", bg_name="BG", window_type="Modal"):
    bg_node = node(bg_name, [fill(), {"type": "Image", "sprite": "Atlas/UI/" + bg, "imageType": "Sliced"}],
                   bg_children)
    root = node(root_name, [rt(root_size, root_pos)], [bg_node])
    return {"name": "Win_" + cls, "layer": "UI",
            "components": [fill(), {"type": cls},
                           {"type": "WindowInfo", "windowType": window_type, "openAnimType": anim,
                            "closeAnimType": "None", "mask": mask}],
            "children": [root] + list(extra)}


def title(value, y=-62, width=520):
    return text("title", value, (width, 80), (0, y), (0.5, 1), font=44)


def ribbon(value, y=-4, width=460):
    """A title on a coloured band over the panel's top edge."""
    return node("ribbon", [rt((width, 96), (0, y), (0.5, 1)), {"type": "Image", "sprite": "Atlas/UI/btn_yellow",
                                                               "imageType": "Sliced", "raycastTarget": False}],
                [node("title", [rt((width - 40, 80), (0, 6)), {"type": "Text", "text": value, "fontSize": 42,
                                                              "color": BROWN, "alignment": "MiddleCenter",
                                                              "raycastTarget": False}, {"type": "LangProxy"}])])


def write(cls, tree):
    with open(os.path.join(ROOT, "Win_%s.json" % cls), "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def fly_reward():
    take = lambda name, caption, cname, lang: ad_button(name, "green", (360, 110), (0, -560), caption, cname, lang)
    bg = [
        ribbon("Free Cash"),
        glow(size=(340, 340), pos=(0, -230), color="#FFE27A99"),
        image("icon", "coin_34", (190, 190), (0, -230), (0.5, 1)),
        text("txtReward", "0", (480, 80), (0, -385), (0.5, 1), font=56, lang=False),
        text("txtDesc", "", (520, 120), (0, -400), (0.5, 1), font=30, lang=False),
        take("btnCollect", "Collect", "Text", True),
        take("btnBoost", "5m", "txtBoostTime", False),
        take("btnAutoCollect", "10m", "txtAutoCollectTime", False),
        close_button(),
    ]
    # The icon sits under the band, so the title band and the icon glow read as one header.
    bg[1]["components"][0]["anchorMin"] = bg[1]["components"][0]["anchorMax"] = [0.5, 1]
    write("FlyRewardWindow", window("FlyRewardWindow", (600, 680), bg))


def new_chicken():
    views = []
    for animal in ("Chicken", "Cow", "Sheep", "Duck"):
        views.append(node("UIObject3D_" + animal, [rt((420, 420)), {
            "type": "TavoUIObject3D", "path": animal, "model": animal + "_1", "rotation": [12, 200, 0],
            "offset": [0, -0.45, 0], "scale": [1.15, 1.15, 1.15], "fov": 35, "distance": -3.6,
            "renderConstantly": True, "limitFrameRate": True, "frameRateLimit": 30, "dragRotate": True}],
            active=(animal == "Chicken")))
    bg = [
        ribbon("New Animal!"),
        node("Show", [rt((440, 440), (0, -300), (0.5, 1))], [glow(size=(460, 460), color="#FFE27AAA")] + views),
        node("txtReward", [rt((240, 70), (0, -545), (0.5, 1)), {"type": "Text", "text": "+0", "fontSize": 40,
                                                                 "color": BROWN, "alignment": "MiddleCenter",
                                                                 "raycastTarget": False}],
             [image("icon", "diamond_11", (60, 60), (-100, 0))], active=False),
        text("txtLock", "", (520, 110), (0, -540), (0.5, 1), font=26, color=BROWN_LIGHT, lang=False, active=False),
        button("btnOK", "green", (300, 104), (0, -630), (0.5, 1), [label("OK", 40)]),
    ]
    write("NewChickenWindow", window("NewChickenWindow", (600, 710), bg))


def connection_tip():
    tip = node("Tip", [rt((660, 440)), {"type": "Image", "sprite": "Atlas/UI/panel", "imageType": "Sliced"}], [
        title("No Connection", -60),
        image("icon", "no_network", (120, 120), (0, -160), (0.5, 1)),
        text("desc", "Please check your network connection and try again.", (480, 110), (0, -290), (0.5, 1),
             font=28, color=BROWN_LIGHT),
        close_button("btnCloseTip"),
    ], active=False)
    banner = node("banner", [rt((620, 200), (0, 0)), {"type": "Image", "sprite": "Atlas/UI/panel", "imageType": "Sliced",
                                                       "raycastTarget": False}], [
        image("icon", "no_network", (110, 110), (-220, 0)),
        text("Text", "Network connection lost. Tap to retry.", (420, 140), (60, 0), font=30),
    ])
    tree = {"name": "Win_ConnectionTipWindow", "layer": "UI",
            "components": [fill(), {"type": "ConnectionTipWindow"},
                           {"type": "WindowInfo", "windowType": "System", "openAnimType": "Alpha",
                            "closeAnimType": "None", "mask": True}],
            "children": [node("btnTip", [fill(), {"type": "Image", "sprite": "Atlas/UI/white", "color": "#00000000"},
                                         {"type": "Button"}], [banner]), tip]}
    write("ConnectionTipWindow", tree)


def time_badge(y, name="txtTime"):
    """A clock and the time left on a small inset pill."""
    return [node("timeBg", [rt((200, 50), (0, y)), {"type": "Image", "sprite": "Atlas/UI/panel_inner",
                                                     "imageType": "Sliced", "raycastTarget": False}],
                 [image("clock", "clock", (40, 40), (-60, 0))]),
            node(name, [rt((130, 44), (20, y)), {"type": "Text", "text": "03:00", "fontSize": 30, "color": BROWN,
                                                 "alignment": "MiddleCenter", "raycastTarget": False}])]


def conveyor():
    inner = node("BG", [rt((520, 230), (0, -285), (0.5, 1)), {"type": "Image", "sprite": "Atlas/UI/panel_inner",
                                                            "imageType": "Sliced"}], [
        image("imgCurIcon", "conveyor_00", (170, 170), (-160, 0)),
        image("arrow", "arrow_right", (90, 90)),
        image("imgNextIcon", "conveyor_01", (170, 170), (160, 0)),
    ])
    replace = ad_button("btnReplace", "green", (340, 110), (0, -530), "Replace")
    replace["children"] += time_badge(82)
    bg = [ribbon("New Conveyor"),
          text("desc", "Give your factory a brand new conveyor look!", (540, 80), (0, -125), (0.5, 1), font=26,
               color=BROWN_LIGHT),
          inner, replace, close_button()]
    write("ConveyorWindow", window("ConveyorWindow", (600, 640), bg))


def gold_machine():
    bg = [ribbon("Gold Machine"),
          glow(size=(300, 300), pos=(0, 0)),
          image("icon", "gold_machine", (200, 200), (0, -225), (0.5, 1)),
          text("txtDesc", "", (520, 110), (0, -385), (0.5, 1), font=30, lang=False),
          ad_button("btnAD", "green", (340, 110), (0, -520), "Start"),
          close_button()]
    bg[1]["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -225]})
    ad = bg[4]
    ad["children"] += time_badge(-82)
    write("GoldMachineWindow", window("GoldMachineWindow", (600, 680), bg))


def world_tip():
    icon = node("icon", [rt((220, 220), (0, 200))], [glow("glow", (320, 320)), image("icon", "world_100", (200, 200))])
    bg = node("BG", [rt((600, 460), (0, -60)), {"type": "Image", "sprite": "Atlas/UI/panel", "imageType": "Sliced"}], [
        title("New Farm!", -140),
        text("txtTip", "", (520, 140), (0, -255), (0.5, 1), font=30, lang=False),
        button("btnOK", "green", (280, 100), (0, -385), (0.5, 1), [label("OK", 40)]),
    ])
    tree = window("WorldTipWindow", (600, 700), [])
    tree["children"][0]["children"] = [node("NewWorld", [fill()], [bg, icon])]
    write("WorldTipWindow", tree)


def cover(sprite, size):
    """A grey veil over a button that cannot be used now, in the button's own shape."""
    return node("unactive", [rt(size), {"type": "Image", "sprite": "Atlas/UI/" + sprite, "imageType": "Sliced",
                                        "color": "#7A7A7AD0", "raycastTarget": False}])


def new_world():
    unlock = button("btnUnlock", "yellow", (300, 110), (-160, -205), (0.5, 1), [
        image("icon", "coin_02", (60, 60), (-95, 0)),
        node("txtCount", [rt((190, 70), (25, 0)), {"type": "Text", "text": "0", "fontSize": 36, "color": BROWN,
                                                  "alignment": "MiddleCenter", "raycastTarget": False}]),
        cover("btn_yellow", (300, 110)),
    ])
    enter = button("btnEnter", "green", (300, 110), (160, -205), (0.5, 1), [label("Enter", 38), cover("btn_green", (300, 110))])
    top = node("TopBG", [rt((680, 300), (0, -140), (0.5, 1), pivot=(0.5, 1)),
                         {"type": "Image", "sprite": "Atlas/UI/panel", "imageType": "Sliced"}], [
        image("icon", "world_101", (96, 96), (-270, -75), (0.5, 1)),
        text("Text", "", (440, 110), (20, -75), (0.5, 1), font=36, lang=False), unlock, enter])
    tree = {"name": "Win_NewWorldWindow", "layer": "UI",
            "components": [fill(), {"type": "NewWorldWindow"},
                           {"type": "WindowInfo", "windowType": "Normal", "openAnimType": "Alpha",
                            "closeAnimType": "None", "mask": False}],
            "children": [node("Root", [fill()], [top])]}
    write("NewWorldWindow", tree)


def reset_floor():
    inner = node("BG", [rt((520, 250), (0, -270), (0.5, 1)), {"type": "Image", "sprite": "Atlas/UI/panel_inner",
                                                            "imageType": "Sliced"}], [
        image("imgIcon", "ranking1", (150, 150), (-150, 0)),
        text("txtNextStage", "", (300, 60), (80, 45), font=38, lang=False),
        text("txtProfit", "", (300, 60), (80, -35), font=34, color="#3C8C2A", lang=False),
    ])
    buttons = node("Buttons", [rt((520, 120), (0, -560), (0.5, 1))], [
        ad_button("btnAD", "green", (340, 110), (0, 0), "Prestige", amin=(0.5, 0.5))])
    bg = [ribbon("Prestige"),
          text("txtCurStage", "", (520, 60), (0, -110), (0.5, 1), font=32, color=BROWN_LIGHT, lang=False),
          inner,
          text("desc", "The line goes back to level 1 and earns more forever.", (520, 80), (0, -440), (0.5, 1),
               font=26, color=BROWN_LIGHT),
          buttons, close_button()]
    write("ResetFloorWindow", window("ResetFloorWindow", (600, 680), bg))


def rate():
    stars = node("stars", [rt((400, 90), (0, -200), (0.5, 1)), {"type": "HorizontalLayoutGroup", "spacing": 6,
                                                               "childAlignment": "MiddleCenter"}],
                 [image("star%d" % k, "star", (72, 72)) for k in range(5)])
    bg = [ribbon("Enjoying the game?"),
          text("desc", "Tap a star to rate us. Thank you for playing!", (500, 90), (0, -110), (0.5, 1), font=28,
               color=BROWN_LIGHT),
          stars,
          button("btnNo", "red", (220, 100), (-125, -340), (0.5, 1), [label("Later", 36)]),
          button("btnYes", "green", (220, 100), (125, -340), (0.5, 1), [label("Rate", 36)])]
    write("RateWindow", window("RateWindow", (580, 430), bg))


def setting():
    def row(name, icon, caption, y):
        return node(name, [rt((500, 96), (0, y), (0.5, 1)), {"type": "Image", "sprite": "Atlas/UI/panel_inner",
                                                            "imageType": "Sliced", "raycastTarget": False}], [
            node("iconBg", [rt((76, 76), (-200, 0)), {"type": "Image", "sprite": "Atlas/UI/btn_blue",
                                                       "imageType": "Sliced", "raycastTarget": False}],
                 [image("icon", icon, (60, 60))]),
            text("caption", caption, (240, 70), (-30, 0), font=32, align="MiddleLeft"),
            node("toggle", [rt((112, 56), (170, 0)), {"type": "Image", "sprite": "Atlas/UI/toggle_on"},
                            {"type": "Button"}])])
    language = node("language", [rt((500, 96), (0, -470), (0.5, 1)), {"type": "Image", "sprite": "Atlas/UI/panel_inner",
                                                                     "imageType": "Sliced", "raycastTarget": False}], [
        node("iconBg", [rt((76, 76), (-200, 0)), {"type": "Image", "sprite": "Atlas/UI/btn_blue",
                                                   "imageType": "Sliced", "raycastTarget": False}],
             [image("icon", "icon_language", (60, 60))]),
        text("caption", "Language", (200, 70), (-50, 0), font=32, align="MiddleLeft"),
        button("btnLanguage", "yellow", (170, 72), (150, 0), children=[
            node("txtLanguage", [fill(), {"type": "Text", "text": "English", "fontSize": 26, "color": BROWN,
                                          "alignment": "MiddleCenter", "raycastTarget": False}])])])
    bg = [ribbon("Settings"),
          row("music", "icon_music", "Music", -140), row("sound", "icon_sound", "Sound", -250),
          row("vibration", "icon_vibrate", "Vibration", -360), language, close_button()]
    write("SettingWindow", window("SettingWindow", (600, 570), bg))


def main():
    for make in (fly_reward, new_chicken, connection_tip, conveyor, gold_machine, world_tip, new_world, reset_floor,
                 rate, setting):
        make()


if __name__ == "__main__":
    main()
