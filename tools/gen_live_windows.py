#!/usr/bin/env python3
"""Writes the rainbow egg's reveal, the two lucky wheels and the gold item window under data/ui/, and the egg's flying
effect under data/Prefab/Particle/, in the game's look.

Run from the repository root: python3 tools/gen_live_windows.py
"""
import json
import math
import os

from gen_popup_windows import (BROWN, CREAM, WHITE, ad_button, button, close_button, fill, glow, image, label,
                               node, ribbon, rt, text, window, write)

PREFAB = os.path.join(os.path.dirname(__file__), "..", "data", "Prefab", "Particle")
DARK = "#6B4226"
ANIMALS = ("Chicken", "Cow", "Sheep", "Duck")


def views(size, rotation, scale, distance):
    return [node("UIObject3D_" + a, [rt(size), {
        "type": "TavoUIObject3D", "path": a, "model": a + "_1", "rotation": rotation, "offset": [0, -0.45, 0],
        "scale": scale, "fov": 35, "distance": distance, "renderConstantly": True, "limitFrameRate": True,
        "frameRateLimit": 30, "dragRotate": True}], active=(a == "Chicken")) for a in ANIMALS]


def wheel(sprite, slices, slice_children):
    """A wheel of slice views, each the wheel's size and turned about its centre."""
    return node("spinBg", [rt((560, 560), (0, 70)), {"type": "Image", "sprite": "Atlas/UI/" + sprite,
                                                     "raycastTarget": False}],
                [node("slice%d" % i, [rt((560, 560))], slice_children(i), ) for i in range(slices)])


def pointer(y):
    return image("pointer", "spin_pointer", (84, 112), (0, y))


def spin_window():
    slice_children = lambda i: [image("Image", "coin_02", (72, 72), (0, 200)),
                                node("Text", [rt((150, 44), (0, 142)), {"type": "Text", "text": "0", "fontSize": 30,
                                                                        "color": BROWN, "alignment": "MiddleCenter",
                                                                        "raycastTarget": False}])]
    layout = node("layout", [rt((600, 200), (0, -370))], [
        ad_button("btnHire", "green", (340, 110), (0, -30), "Spin", amin=(0.5, 0.5)),
        node("txtRewardCount", [rt((420, 44), (0, -100)), {"type": "Text", "text": "number of ads {0}",
                                                           "fontSize": 28, "color": BROWN,
                                                           "alignment": "MiddleCenter", "raycastTarget": False}]),
    ])
    bg = [ribbon("Lucky Spin"),
          image("shine", "spin_shine", (760, 760), (0, 70), color="#FFE27AE0", active=False),
          glow("halo", (640, 640), (0, 70), "#FFF3B080"),
          wheel("spin_wheel_8", 8, slice_children),
          pointer(70 + 292),
          text("desc", "Spin the lucky wheel for prizes!", (560, 50), (0, -258), font=28),
          layout, close_button()]
    write("SpinWindow", window("SpinWindow", (680, 1040), bg, root_pos=(0, 17)))


def surge_window():
    slice_children = lambda i: [node("Text", [rt((160, 72), (0, 178)), {
        "type": "Text", "text": "x1", "fontSize": 48, "color": BROWN, "alignment": "MiddleCenter",
        "raycastTarget": False}])]
    layout = node("layout", [rt((600, 260), (0, -380))], [
        node("txtReward", [rt((300, 70), (-40, 70)), {"type": "Text", "text": "0", "fontSize": 44, "color": BROWN,
                                                     "alignment": "MiddleCenter", "raycastTarget": False}],
             [image("Image", "coin_02", (64, 64), (-150, 0))]),
        node("txtMul", [rt((160, 90), (200, 70)), {"type": "Text", "text": "x1", "fontSize": 60, "color": "#E0413A",
                                                "alignment": "MiddleCenter", "raycastTarget": False}]),
        ad_button("btnSpin", "yellow", (340, 110), (0, -40), "Spin", amin=(0.5, 0.5)),
    ])
    bg = [ribbon("Super Spin"),
          image("shine", "spin_shine", (760, 760), (0, 70), color="#FFE27AE0", active=False),
          glow("halo", (640, 640), (0, 70), "#FFD0F080"),
          wheel("spin_wheel_6", 6, slice_children),
          pointer(70 + 292),
          text("desc", "Multiply your prize!", (560, 50), (0, -255), font=30),
          layout, close_button()]
    write("SpinSurgeWindow", window("SpinSurgeWindow", (680, 1040), bg, root_pos=(0, 17)))


def plate(name, size, pos, children):
    return node(name, [rt(size, pos), {"type": "Image", "sprite": "Atlas/UI/panel_inner", "imageType": "Sliced",
                                       "color": DARK, "raycastTarget": False}], children)


def rare_text(name, size, pos, font, children=()):
    return node(name, [rt(size, pos), {"type": "Text", "text": "", "fontSize": font, "color": "#F8F8F8",
                                       "alignment": "MiddleCenter", "raycastTarget": False}], children)


def guide_step(name, say, pos, arrow_pos, turn):
    """turn: the arrow's angle from pointing up, anticlockwise."""
    bubble = node("bubble", [rt((520, 120), pos), {"type": "Image", "sprite": "Atlas/UI/panel", "imageType": "Sliced",
                                                   "raycastTarget": False}],
                  [text("Text", say, (470, 100), font=30)])
    arrow = image("arrow", "arrow_up", (90, 90), arrow_pos)
    if turn: arrow["rotation"] = [0, 0, turn]
    tap = text("tap", "Tap to continue", (500, 50), (0, -638), font=28, color=WHITE)
    return node(name, [fill()], [bubble, arrow, tap], active=False)


def random_egg_window():
    egg = node("RainbowEgg", [fill()], [
        image("rays", "spin_shine", (820, 820), (0, 120), color="#FFE9A8C0"),
        node("rainbowEgg_02", [rt((340, 340), (0, 120)), {"type": "Image", "sprite": "Atlas/UI/rainbowEgg",
                                                         "raycastTarget": False},
                               {"type": "Animator", "default": "rainbowEgg_02Break", "clips": [
                                   {"name": "rainbowEgg_02Break", "motion": "squash", "length": 1.4, "loop": False}]}]),
        image("FxGiftEgg", "spin_shine", (600, 600), (0, 120), color="#FFFFFFFF", active=False),
        text("tip", "Rainbow Egg", (600, 80), (0, -160), font=52, color=WHITE),
    ])
    # The offered animal stands in the "New" plate, level with the present one in "Now".
    big = node("Animals", [rt((230, 150), (160, -82))], [glow("glow", (200, 200), (0, 0), "#FFE27A99")] +
               views((200, 126), [12, 200, 0], [1.1, 1.1, 1.1], -3.4), active=False)
    title = node("txtTitle", [rt((420, 80), (0, -70), (0.5, 1)), {"type": "Text", "text": "Line", "fontSize": 44,
                                                                  "color": BROWN, "alignment": "MiddleCenter",
                                                                  "raycastTarget": False}, {"type": "LangProxy"}], [
        node("txtLineNo", [rt((90, 76), (90, 0)), {"type": "Text", "text": "1", "fontSize": 48, "color": "#E0413A",
                                                   "alignment": "MiddleCenter", "raycastTarget": False}]),
        image("imgGrade", "Grade_02@2x", (80, 80), (-150, 0)),
    ])
    grade = node("Grade", [rt((620, 300), (0, -260), (0.5, 1))], [
        plate("oldPlate", (260, 280), (-160, 0), [text("caption", "Now", (200, 40), (0, 112), font=26, color=CREAM)]),
        plate("newPlate", (260, 280), (160, 0), [text("caption", "New", (200, 40), (0, 112), font=26, color=CREAM)]),
        node("Animals", [rt((210, 170), (-160, 20))], views((210, 170), [12, 200, 0], [1.1, 1.1, 1.1], -3.4)),
        rare_text("txtOldGrade", (240, 46), (-160, -66), 30),
        rare_text("txtOldIncome", (240, 40), (-160, -100), 26),
        rare_text("txtOldProfit", (160, 34), (-160, -128), 22),
        image("arrow", "arrow_right", (70, 70), (0, 0)),
        rare_text("txtGrade", (240, 46), (160, -62), 30),
        rare_text("txtNewIncome", (240, 40), (160, -94), 26, [rare_text("txtProfit", (160, 34), (0, -26), 22)]),
    ])
    fx = [image("FX_Grade0%d" % (i + 1), "soft_circle", (560, 560), (0, 560), color=c, active=False)
          for i, c in enumerate(("#FF8C10B0", "#D12AFFB0", "#0BADFFB0"))]
    tip = text("txtTip", "A new animal for this line!", (600, 60), (0, -495), (0.5, 1), font=30)
    buttons = node("Btn", [rt((620, 120), (0, -640), (0.5, 1))], [
        button("btnNo", "red", (260, 104), (-150, 0), children=[label("Keep", 38)]),
        button("btnOK", "green", (300, 104), (140, 0), children=[
            image("Image", "ad_badge", (64, 50), (-100, 0)), node("Text", [rt((200, 70), (30, 0)), {
                "type": "Text", "text": "Replace", "fontSize": 38, "color": WHITE, "alignment": "MiddleCenter",
                "raycastTarget": False}, {"type": "LangProxy"}])]),
    ])
    offer = node("Animal", [rt((660, 760), (0, -230)), {"type": "Image", "sprite": "Atlas/UI/panel",
                                                        "imageType": "Sliced"}],
                 fx + [title, grade, tip, buttons], active=False)
    guide = node("Guide", [fill(), {"type": "Image", "sprite": "Atlas/UI/white", "color": "#000000A0"},
                           {"type": "Button"}], [
        guide_step("step0", "A new animal for this line!", (0, 250), (90, 140), 180),
        guide_step("step1", "Rarer animals earn more.", (0, -360), (10, -172), -90),  # from beside the rarity
        guide_step("step2", "Replace the animal, or keep the one you have.", (0, -330), (140, -420), 180),
    ], active=False)
    tree = window("RandomEggWindow", (750, 1334), [], anim="Alpha", bg="white")
    root = tree["children"][0]
    root["components"] = [fill()]
    root["children"] = [egg, offer, big, guide]  # the animal over its rarity glow
    write("RandomEggWindow", tree)


def gold_item_window():
    """Root is the panel itself: the sell window's controls sit straight under it."""
    title = node("title", [rt((460, 96), (0, -4), (0.5, 1)), {"type": "Image", "sprite": "Atlas/UI/btn_yellow",
                                                              "imageType": "Sliced", "raycastTarget": False}],
                 [node("txtTitle", [rt((420, 80), (0, 6)), {"type": "Text", "text": "GOLDEN EGG", "fontSize": 42,
                                                           "color": BROWN, "alignment": "MiddleCenter",
                                                           "raycastTarget": False}])])
    root = node("Root", [rt((600, 660)), {"type": "Image", "sprite": "Atlas/UI/panel", "imageType": "Sliced"}], [
        title,
        glow("glow", (340, 340), (0, 90), "#FFE27AAA"),
        image("iconGold", "product_egg", (200, 200), (0, 90)),
        text("txtTip", "", (520, 110), (0, -90), font=28, lang=False),
        node("txtCount", [rt((300, 70), (30, -180)), {"type": "Text", "text": "0", "fontSize": 46, "color": BROWN,
                                                      "alignment": "MiddleCenter", "raycastTarget": False}],
             [image("coin", "coin_02", (64, 64), (-150, 0))]),
        button("btnOK", "green", (300, 104), (0, -270), children=[label("Sell", 40)]),
    ])
    tree = window("GoldItemWindow", (600, 660), [])
    tree["children"] = [root]
    write("GoldItemWindow", tree)


def fly_effect():
    tree = {"name": "fx_RandomEggFlytoChicken", "layer": "UI",
            "components": [rt((120, 120))],
            "children": [glow("glow", (180, 180), (0, 0), "#FFF3B0D0"),
                         image("egg", "rainbowEgg", (110, 110))]}
    with open(os.path.join(PREFAB, "fx_RandomEggFlytoChicken.json"), "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def main():
    spin_window()
    surge_window()
    random_egg_window()
    gold_item_window()
    fly_effect()


if __name__ == "__main__":
    main()
