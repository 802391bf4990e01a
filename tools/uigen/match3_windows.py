#!/usr/bin/env python3
"""Writes the egg match's window templates (data/ui/Win_Match3*.json) in the shared theme's style."""
import json
import os
import sys

BROWN, CREAM, WHITE, INK = "#7A4A24", "#FFF4D6", "#FFFFFF", "#3A2616"


def rt(anchor=(0.5, 0.5), size=(100, 100), pos=(0, 0), amax=None, pivot=None):
    c = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(amax or anchor),
         "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot:
        c["pivot"] = list(pivot)
    return c


def stretch(inset=0):
    return rt((0, 0), (-2 * inset, -2 * inset), (0, 0), (1, 1))


def node(name, rect, comps=(), children=()):
    return {"name": name, "layer": "UI", "components": [rect] + list(comps), "children": list(children)}


def img(sprite, color=None, sliced=False, raycast=False, filled=None):
    c = {"type": "Image", "sprite": sprite if "/" in sprite else "Atlas/UI/" + sprite}
    if sliced:
        c["imageType"] = "Sliced"
    if filled:
        c["imageType"] = "Filled"
        c["fillMethod"] = filled
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    return c


def m3(sprite):
    return "Atlas/Match3/" + sprite


def txt(text, size, color=BROWN, align="MiddleCenter", key=True):
    comps = [{"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}]
    if key:
        comps.append({"type": "LangProxy"})
    return comps


def label(name, text, size, rect, color=BROWN, key=True, align="MiddleCenter"):
    return node(name, rect, txt(text, size, color, align, key))


def button(name, style, rect, children=()):
    return node(name, rect, [img("btn_" + style, sliced=True, raycast=True), {"type": "Button"}], children)


def window(cls, root, info):
    return {"name": "Win_" + cls, "layer": "UI",
            "components": [stretch(), {"type": cls}, dict({"type": "WindowInfo"}, **info)],
            "children": [root]}


def close_button(name="btnClose", pos=(-20, -20)):
    return node(name, rt((1, 1), (84, 84), pos), [img("btn_close", raycast=True), {"type": "Button"}])


def pill(name, icon, text_name="Text", size=(210, 60), pos=(0, 0), anchor=(0.5, 1), icon_name="imgIcon"):
    return node(name, rt(anchor, size, pos), [img("panel_inner", sliced=True, color="#FFF4D6F0")], [
        node(icon_name, rt((0, 0.5), (62, 62), (26, 0)), [img(icon)]),
        label(text_name, "0", 30, rt((0, 0.5), (size[0] - 70, 50), (40 + (size[0] - 70) / 2, 0)), key=False),
    ])


def booster(name, icon, x):
    return node(name, rt((0.5, 0.5), (108, 108), (x, 10)), [img("btn_yellow", sliced=True, raycast=True), {"type": "Button"}], [
        node("Indicator", rt((0.5, 0.5), (118, 118), (0, 0)), [img("soft_circle", color="#FFF4A080")]),
        node("Icon", rt((0.5, 0.5), (78, 78), (0, 4)), [img(m3(icon))]),
        node("counter", rt((1, 0), (50, 50), (-6, 6)), [img(m3("dot"), color="#6CC24A")], [
            label("Text", "0", 26, rt((0.5, 0.5), (50, 44), (0, 0)), WHITE, key=False)]),
        node("plus", rt((1, 0), (50, 50), (-6, 6)), [img(m3("dot"), color="#FF9838")], [
            label("Text", "+", 34, rt((0.5, 0.5), (50, 50), (0, 2)), WHITE, key=False)]),
        node("Lock", stretch(), [img("white", color="#3A261699")], [
            node("icon", rt((0.5, 0.5), (56, 56), (0, 0)), [img("lock")])]),
    ])


def game_window():
    top = node("TopPanel", rt((0, 1), (0, 360), (0, -180), (1, 1)), [], [
        node("ribbon", rt((0.5, 1), (280, 70), (0, -52)), [img("btn_yellow", sliced=True)]),
        label("txtLv", "Level 1", 36, rt((0.5, 1), (260, 60), (0, -48)), key=False),
        pill("Coin", "coin_02", pos=(-245, -52)),
        pill("Diamond", "diamond_11", pos=(245, -52)),
        node("panel", rt((0.5, 1), (720, 220), (0, -205)), [img("panel", sliced=True)]),
        node("Moves", rt((0.5, 1), (160, 170), (-262, -196)), [img("panel_inner", sliced=True)], [
            node("bg", rt((0.5, 1), (150, 40), (0, -26)), [], [label("Text", "MOVES", 24, stretch())]),
            label("txtNum", "0", 60, rt((0.5, 0.5), (150, 90), (0, -16)), INK, key=False),
        ]),
        node("Targets", rt((0.5, 1), (340, 170), (-10, -196)), [img("panel_inner", sliced=True)], [
            label("description", "", 20, rt((0, 1), (-20, 32), (0, -18), amax=(1, 1)), key=False)] + [
            node("T%d" % i, rt((0.5, 0.5), (80, 130), (-123 + 82 * i, -10)), [], [
                node("icon", rt((0.5, 1), (72, 72), (0, -40)), [img(m3("item_0"))]),
                label("txt", "0", 30, rt((0.5, 0), (90, 50), (0, 26)), INK, key=False),
                node("check", rt((0.5, 0), (48, 48), (0, 26)), [img("check")]),
                node("uncheck", rt((0.5, 0), (48, 48), (0, 26)), [img("uncheck")]),
            ]) for i in range(4)]),
        node("Life", rt((0.5, 1), (160, 170), (262, -196)), [img("panel_inner", sliced=True)], [
            label("caption", "Chances", 22, rt((0.5, 1), (150, 36), (0, -24))),
            node("icon", rt((0.5, 0.5), (64, 64), (-28, -18)), [img(m3("item_1"))]),
            label("Text", "0", 46, rt((0.5, 0.5), (70, 70), (38, -18)), INK, key=False),
        ]),
        node("Score", rt((0.5, 1), (640, 26), (0, -330)), [img("progress_bg", sliced=True)], [
            node("fill", stretch(2), [img("progress_fill", filled="Horizontal")]),
            node("star1", rt((0, 0.5), (46, 46), (213, 0)), [img("star")]),
            node("star2", rt((0, 0.5), (46, 46), (426, 0)), [img("star")]),
            node("star3", rt((0, 0.5), (46, 46), (630, 0)), [img("star")]),
        ]),
        node("Time", rt((1, 1), (96, 96), (-60, -400)), [img("soft_circle", color="#EE5A4F", filled="Radial360")], [
            label("Text", "3", 44, stretch(), WHITE, key=False)]),
    ])
    board = node("Board", rt((0.5, 0.5), (730, 730), (0, -70)), [img("panel", sliced=True, color="#C99A62")], [
        node("View", stretch(14), [])])
    boosts = node("Boosts", rt((0.5, 0.5), (600, 120), (0, 0)), [], [
        booster("ExtraMoves", "boost_moves", -171), booster("ExtraTime", "boost_time", -171),
        booster("Bomb", "boost_bomb", -57), booster("ExplodeArea", "boost_area", 57),
        booster("FreeMove", "boost_free", 171)])
    bottom = node("BottomPanel", rt((0, 0), (0, 190), (0, 95), (1, 0)), [], [
        node("BottomPanel", stretch(), [img("panel", sliced=True, color="#FFF4D6E0")], [
            button("BtnExit", "red", rt((0, 0.5), (100, 100), (70, 10)), [
                node("icon", rt((0.5, 0.5), (64, 64), (0, 3)), [img("arrow_left")])]),
            boosts,
            button("BtnInfo", "blue", rt((1, 0.5), (100, 100), (-70, 10)), [
                label("Text", "?", 56, stretch(), WHITE, key=False)]),
        ])])
    mask = node("mask", stretch(), [img("white", color="#0000008C", raycast=False)], [
        node("Highlight", rt((0.5, 0.5), (702, 702), (0, -70)), []),
        node("Finger", rt((0.5, 0.5), (120, 120), (0, 0), pivot=(0.42, 0.95)), [img(m3("finger"))])])
    sky = node("sky", stretch(), [img("white", color="#9AD8F5")])
    meadow = node("meadow", rt((0, 0), (0, 760), (0, 380), (1, 0)), [img("white", color="#8CC764")])
    hills = []
    root = node("Root", stretch(), [], [sky, meadow] + hills + [board, top, bottom, mask])
    return window("Match3GameWindow", root, {"windowType": "Normal", "openAnimType": "None", "closeAnimType": "None",
                                             "mask": False})


def stars_row():
    return node("Stars", rt((0.5, 1), (420, 140), (0, -60)), [], [
        node("S%d" % i, rt((0.5, 0.5), (120 if i == 1 else 100,) * 2, (-140 + 140 * i, 20 if i == 1 else 0)),
             [img("star", color="#5A463280")], [node("Star1Anim", stretch(), [img("star")])]) for i in range(3)])


def complete_window():
    win = node("BG", stretch(), [img("panel", sliced=True)], [
        node("ribbon", rt((0.5, 1), (460, 96), (0, 6)), [img("btn_green", sliced=True)], [
            label("title", "Level Complete!", 40, stretch(), WHITE)]),
        close_button("btnExit"),
        node("iconBg", rt((0.5, 1), (560, 360), (0, -260)), [], [
            stars_row(),
            node("bg", rt((0.5, 0), (420, 96), (0, 110)), [img("panel_inner", sliced=True)], [
                label("caption", "Gold won", 24, rt((0.5, 1), (400, 40), (0, 24))),
                node("txtCash", rt((0.5, 0.5), (300, 70), (24, 0)), txt("0", 48, INK, key=False), [
                    node("Image", rt((0, 0.5), (70, 70), (-30, 0)), [img("coin_02")])]),
            ]),
        ]),
        node("btn", rt((0.5, 0), (560, 220), (0, 150)), [], [
            button("btnAD", "yellow", rt((0.5, 1), (380, 96), (0, -50)), [
                node("badge", rt((0, 0.5), (72, 56), (60, 2)), [img("ad_badge")]),
                label("Text", "Gold x5", 34, rt((0.5, 0.5), (240, 70), (36, 2)), BROWN)]),
            button("btnOK", "green", rt((0.5, 0), (380, 96), (0, 52)), [
                label("Text", "Next Level", 34, rt((0.5, 0.5), (300, 50), (0, 12)), WHITE),
                label("txtRemain", "Chances", 20, rt((0.5, 0.5), (160, 36), (-16, -24)), WHITE),
                label("txtNum", "0", 22, rt((0.5, 0.5), (50, 36), (74, -24)), WHITE, key=False),
                node("unactive", stretch(), [img("btn_green", sliced=True, color="#8A8A8AE0")], [
                    label("Text", "Next Level", 34, rt((0.5, 0.5), (300, 50), (0, 12)), "#E0E0E0")]),
            ]),
        ]),
    ])
    lose = node("BG_Lose", stretch(), [img("panel", sliced=True)], [
        node("ribbon", rt((0.5, 1), (460, 96), (0, 6)), [img("btn_red", sliced=True)], [
            label("title", "FAIL", 40, stretch(), WHITE)]),
        close_button("btnExit"),
        node("egg", rt((0.5, 0.5), (220, 220), (0, 80)), [img(m3("timebomb"))]),
        label("desc", "Keep playing from where you stopped?", 28, rt((0.5, 0.5), (520, 90), (0, -90))),
        button("btnRetry", "green", rt((0.5, 0), (400, 100), (0, 100)), [
            node("badge", rt((0, 0.5), (72, 56), (60, 2)), [img("ad_badge")]),
            label("txtNext", "Move +5", 36, rt((0.5, 0.5), (260, 70), (36, 2)), WHITE, key=False)]),
    ])
    root = node("Root", rt((0.5, 0.5), (620, 780), (0, 0)), [], [win, lose])
    return window("Match3GameCompleteWindow", root, {"windowType": "Modal", "openAnimType": "Scale",
                                                     "closeAnimType": "None", "mask": True})


RULES = [("item_0", "Swap two neighbouring eggs to line up three or more of one colour."),
         ("stripe_h", "Four in a row make a striped egg that clears its whole line."),
         ("package", "An L or T shape makes a gift egg that blasts the eggs around it."),
         ("multicolor", "Five in a row make a rainbow egg that clears one colour."),
         ("marmalade", "A square of four makes a ladybird that flies off to a target."),
         ("timebomb", "Clear a bomb before its count reaches zero.")]


def rule_row(i, sprite, text):
    icons = [node("icon", rt((0, 0.5), (84, 84), (56, 0)), [img(m3("item_3" if sprite in ("stripe_h", "package") else sprite))])]
    if sprite in ("stripe_h", "package"):
        icons.append(node("over", rt((0, 0.5), (84, 84), (56, 0)), [img(m3(sprite))]))
    return node("row%d" % i, rt((0.5, 1), (560, 96), (0, -150 - 100 * i)), [img("panel_inner", sliced=True)],
                icons + [label("Text", text, 24, rt((0, 0.5), (440, 90), (330, 0)), align="MiddleLeft")])


def info_window():
    bg = node("BG", stretch(), [img("panel", sliced=True)], [
        node("ribbon", rt((0.5, 1), (420, 96), (0, 6)), [img("btn_blue", sliced=True)], [
            label("title", "How to play", 40, stretch(), WHITE)]),
        close_button(),
    ] + [rule_row(i, s, t) for i, (s, t) in enumerate(RULES)])
    root = node("Root", rt((0.5, 0.5), (640, 760), (0, 0)), [], [bg])
    return window("Match3GameInfoWindow", root, {"windowType": "Modal", "openAnimType": "Scale",
                                                 "closeAnimType": "None", "mask": True})


def item_window():
    bg = node("BG", stretch(), [img("panel", sliced=True)], [
        node("ribbon", rt((0.5, 1), (420, 96), (0, 6)), [img("btn_yellow", sliced=True)], [
            label("title", "Boosters", 40, stretch())]),
        close_button(),
        node("glow", rt((0.5, 1), (260, 260), (0, -200)), [img("soft_circle", color="#FFC83A90")]),
        node("icon", rt((0.5, 1), (170, 170), (0, -200)), [img(m3("boost_bomb"))]),
        label("txtNum", "x3", 44, rt((0.5, 1), (160, 60), (110, -280)), INK, key=False),
        label("txtDesc", "Destroy one item", 30, rt((0.5, 1), (520, 80), (0, -380))),
        node("btn", rt((0.5, 0), (560, 130), (0, 100)), [], [
            button("btnGet", "green", rt((0.5, 0.5), (250, 100), (-134, 0)), [
                node("icon", rt((0.5, 0.5), (58, 58), (-44, 4)), [img("diamond_11")]),
                label("txtCount", "20", 38, rt((0.5, 0.5), (110, 60), (30, 4)), WHITE, key=False),
                node("unactive", stretch(), [img("btn_green", sliced=True, color="#8A8A8AE0")])]),
            button("btnAD", "yellow", rt((0.5, 0.5), (250, 100), (134, 0)), [
                node("badge", rt((0.5, 0.5), (72, 56), (-50, 4)), [img("ad_badge")]),
                label("Text", "Free", 36, rt((0.5, 0.5), (120, 60), (36, 4)))]),
        ]),
    ])
    root = node("Root", rt((0.5, 0.5), (600, 620), (0, 0)), [], [bg])
    return window("Match3GameItemWindow", root, {"windowType": "Modal", "openAnimType": "Scale",
                                                 "closeAnimType": "None", "mask": True})


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "ui")
    for tree in (game_window(), complete_window(), info_window(), item_window()):
        with open(os.path.join(out, tree["name"] + ".json"), "w") as f:
            json.dump(tree, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
