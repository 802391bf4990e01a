#!/usr/bin/env python3
"""Writes the merge and cowboy events' window templates under data/ui/.

Run from the repository root: python3 tools/gen_event_windows.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "data", "ui")
BROWN, BROWN_LIGHT, WHITE, CREAM = "#7A4A24", "#A9713F", "#FFFFFF", "#FFF4D6"
CENTER, TOP, BOTTOM, FILL = ([0.5, 0.5], [0.5, 0.5]), ([0.5, 1], [0.5, 1]), ([0.5, 0], [0.5, 0]), ([0, 0], [1, 1])
TOP_BAR, BOTTOM_BAR = ([0, 1], [1, 1]), ([0, 0], [1, 0])
LEFT, RIGHT = ([0, 0.5], [0, 0.5]), ([1, 0.5], [1, 0.5])


def rect(size, pos=(0, 0), anchor=CENTER):
    return {"type": "RectTransform", "anchorMin": anchor[0], "anchorMax": anchor[1], "sizeDelta": list(size),
            "anchoredPosition": list(pos)}


def node(name, r, comps=(), children=(), active=True):
    n = {"name": name, "layer": "UI"}
    if not active: n["active"] = False
    n["components"] = [r] + list(comps)
    n["children"] = list(children)
    return n


def image(sprite, sliced=False, color=None, ray=False):
    c = {"type": "Image", "sprite": "Atlas/UI/" + sprite}
    if sliced: c["imageType"] = "Sliced"
    if color: c["color"] = color
    if not ray: c["raycastTarget"] = False
    return c


def text(value, size=32, color=BROWN, align="MiddleCenter", lang=False):
    c = [{"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}]
    if lang: c.append({"type": "LangProxy"})
    return c


def label(name, value, size, pos=(0, 0), box=(200, 50), color=BROWN, anchor=CENTER, lang=False, align="MiddleCenter",
          active=True):
    return node(name, rect(box, pos, anchor), text(value, size, color, align, lang), active=active)


def pic(name, sprite, size, pos=(0, 0), anchor=CENTER, color=None, children=(), active=True, sliced=False):
    return node(name, rect(size, pos, anchor), [image(sprite, sliced, color)], children, active)


def button(name, style, size, pos=(0, 0), anchor=CENTER, children=(), active=True):
    sprite = "btn_close" if style == "close" else "btn_" + style
    return node(name, rect(size, pos, anchor), [image(sprite, style != "close", None, True), {"type": "Button"}],
                children, active)


def window(name, kind, root, mask=True, anim="Scale"):
    return {"name": "Win_" + name, "layer": "UI",
            "components": [rect((0, 0), anchor=FILL), {"type": name},
                           {"type": "WindowInfo", "windowType": kind, "openAnimType": anim, "closeAnimType": "None",
                            "mask": mask, "showAd": False}],
            "children": root}


def write(name, tree):
    with open(os.path.join(ROOT, "Win_" + name + ".json"), "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def animals(size, pos=(0, 0)):
    """The animal picture of an event level: one child per animal type, the shown one tinted by level."""
    return node("Animals", rect((size, size), pos), [], [
        pic("UIObject3D_" + kind, "animal_" + kind.lower(), (size, size)) for kind in ("Chicken", "Cow", "Sheep")])


def level_badge(pos, size=56):
    return pic("bgLv", "btn_yellow", (size, size), pos, sliced=True, children=[
        label("Text", "1", 28, box=(size, size))])


def coin_counter(icon, pos, width=250):
    return pic("Coin", "panel_inner", (width, 64), pos, sliced=True, children=[
        pic("imgIcon", icon, (72, 72), (8, 0), LEFT),
        label("Text", "0", 32, (18, 0), (width - 90, 50))])


def time_counter(pos, width=210):
    return pic("Time", "panel_inner", (width, 64), pos, sliced=True, children=[
        pic("icon", "star", (44, 44), (30, 0), LEFT),
        label("Text", "00:00:00", 30, (20, 0), (width - 70, 50))])


def top_bar(icon):
    return node("up", rect((0, 120), (0, -80), TOP_BAR), [], [
        node("BG", rect((0, 0), anchor=FILL), [], [coin_counter(icon, (-170, 0)), time_counter((90, 0))]),
        button("btnClose", "close", (80, 80), (-60, 0), RIGHT)])


def time_progress():
    """The timer rows under the info button, one shown per running bonus, as on the main screen."""
    def row(name, icon):
        return pic(name, "progress_bg", (220, 58), color="#6B4A33", sliced=True, children=[
            pic("Icon", icon, (62, 62), (-84, 0)),
            label("Text", "00:00", 32, (28, 0), (150, 50), WHITE)], active=False)
    panel = node("TimeProgress", rect((220, 0), (12, -110), ([0, 1], [0, 1])), [
        {"type": "GridLayoutGroup", "cellSize": [220, 58], "spacing": [0, 8], "constraint": "FixedColumnCount",
         "constraintCount": 1}], [row("AutoCollect", "Bonus_5B"), row("Boost", "energy"),
                                  row("GoldMachine", "gold_machine")])
    panel["components"][0]["pivot"] = [0, 1]
    return panel


def merge_window():
    def buy(name, style, cost_icon, cost, pos):
        return button(name, style, (300, 200), pos, children=[
            animals(110, (0, 24)),
            pic("imgIcon", "white", (1, 1), color="#FFFFFF00"),
            level_badge((-112, 62)),
            node("layout", rect((260, 56), (0, -62)), [{"type": "HorizontalLayoutGroup", "spacing": 8,
                                                        "childAlignment": "MiddleCenter"}], [
                pic("Image", cost_icon, (48, 48) if cost_icon != "ads06" else (56, 44)),
                label("Text", cost, 34, box=(140, 50), color=WHITE)])])
    bottom = node("Bottom", rect((0, 250), (0, 115), BOTTOM_BAR), [image("panel", True)], [
        node("AnimalBtns", rect((700, 210), (0, 0)), [{"type": "HorizontalLayoutGroup", "spacing": 40,
                                                       "childAlignment": "MiddleCenter"}], [
            buy("normal", "green", "coinMerge@2x", "100", (-170, 0)),
            buy("ad", "blue", "ads06", "Free", (170, 0))])])
    top = node("Top", rect((0, 0), anchor=FILL), [], [
        node("LeftPanel", rect((120, 400), (80, -400), ([0, 1], [0, 1])), [], [
            button("BtnInfo", "yellow", (90, 90), (0, 150), children=[label("icon", "?", 52, box=(90, 90))]),
            time_progress()]),
        button("btnNewFloor", "green", (210, 90), (-125, -300), ([1, 1], [1, 1]), children=[
            pic("icon", "arrow_up", (50, 50), (-72, 0)),
            label("txtNewFloor", "New line", 28, (22, 0), (140, 60), WHITE, lang=True)], active=False)])
    fly = node("FlyReward", rect((120, 120)), [], [
        node("Button", rect((120, 120)), [image("soft_circle", color="#FFFFFF00", ray=True), {"type": "Button"}], [
            node("fly", rect((0, 0), anchor=FILL), [], [
                pic("Bonus_1", "check", (100, 100)), pic("Bonus_2", "star", (100, 100)),
                pic("Bonus_3", "coinMerge@2x", (100, 100))])])], active=False)
    root = node("Root", rect((0, 0), anchor=FILL), [], [top, top_bar("coinMerge@2x"), bottom, fly])
    return window("MergeGameWindow", "Normal", [root], mask=False, anim="None")


def complete_window():
    lst = node("List", rect((520, 420), (0, 0)), [], [
        animals(180, (0, 110)),
        level_badge((-110, 170), 64),
        pic("icDiamond", "diamond_11", (64, 64), (-130, -50)),
        label("txtDiamond", "0", 40, (10, -50), (200, 60), align="MiddleLeft"),
        pic("icCash", "coin_02", (64, 64), (-130, -120)),
        label("txtCash", "0", 40, (10, -120), (200, 60), align="MiddleLeft"),
        button("btnOK", "green", (300, 100), (0, -220), children=[
            label("Text", "Collect", 38, box=(280, 90), color=WHITE, lang=True)])])
    bg = node("BG", rect((0, 0), anchor=FILL), [image("panel", True)], [
        label("title", "Event over", 44, (0, -60), (560, 80), anchor=TOP, lang=True),
        label("txtDesc", "", 28, (0, -140), (560, 80), BROWN_LIGHT, TOP),
        node("iconBg", rect((560, 520), (0, -60)), [image("panel_inner", True)], [lst])])
    return window("MergeGameCompleteWindow", "Modal", [node("Root", rect((640, 820)), [], [bg])])


def new_window():
    merge = node("Merge", rect((600, 260), (0, 60)), [{"type": "Animator", "clips": [
        {"name": "merge", "motion": "none", "length": 0.8}], "default": "merge"}], [
        node("Animal_1", rect((200, 200), (-130, 0)), [], [animals(200)]),
        node("Animal_2", rect((200, 200), (130, 0)), [], [animals(200)]),
        label("plus", "+", 80, box=(80, 80))])
    new = node("New", rect((300, 300), (0, 60)), [], [animals(260)])
    bg = node("BG", rect((0, 0), anchor=FILL), [image("panel", True)], [
        pic("ribbon", "btn_yellow", (480, 96), (0, -20), TOP, sliced=True, children=[
            label("title", "New level!", 46, box=(460, 80), lang=True)]),
        pic("inner", "panel_inner", (540, 420), (0, 60), sliced=True),
        pic("Fx_merge", "soft_circle", (420, 420), (0, 60), color="#FFF2A0", active=False),
        merge, new,
        node("txtReward", rect((300, 80), (0, -200)), [], [
            pic("icon", "diamond_11", (70, 70), (-70, 0)),
            label("Text", "+1", 48, (40, 0), (160, 70), align="MiddleLeft")]),
        button("btnOK", "green", (300, 100), (0, -320), children=[
            label("Text", "OK", 40, box=(280, 90), color=WHITE, lang=True)])])
    root = node("Root", rect((620, 820)), [], [bg])
    return window("MergeGameNewWindow", "Modal", [root])


def info_window():
    row = lambda i: node("Row_%d" % i, rect((500, 120), (0, 0)), [image("panel_inner", True)], [
        animals(100, (-160, 0)),
        level_badge((-80, 30)),
        pic("icDiamond", "diamond_11", (56, 56), (70, 0)),
        label("txtDiamond", "0", 36, (170, 0), (140, 60), align="MiddleLeft")])
    content_rect = rect((500, 1328), (0, 0), ([0.5, 1], [0.5, 1]))
    content_rect["pivot"] = [0.5, 1]
    content = node("Content", content_rect, [
        {"type": "VerticalLayoutGroup", "spacing": 12, "childAlignment": "UpperCenter", "padding": [0, 0, 10, 10]}],
        [row(i) for i in range(1, 11)])
    panel = node("panel", rect((540, 660), (0, 0)), [{"type": "RectMask2D"}, {"type": "ScrollRect", "content": "Content",
                                                                                 "horizontal": False}], [content])
    bg = node("BG", rect((0, 0), anchor=FILL), [image("panel", True)], [
        label("title", "Levels", 44, (0, -60), (560, 80), anchor=TOP, lang=True),
        label("txtDesc", "", 28, (0, -140), (560, 80), BROWN_LIGHT, TOP),
        node("iconBg", rect((560, 680), (0, -60)), [image("panel_inner", True)], [panel]),
        button("btnClose", "close", (80, 80), (-20, -20), ([1, 1], [1, 1]))])
    return window("MergeGameInfoWindow", "Modal", [node("Root", rect((640, 960)), [], [bg])])


def guide_window():
    drag = node("Drag", rect((90, 90)), [], [
        node("ControlTrail", rect((0, 0), anchor=FILL), [], [node("InputProxy", rect((0, 0), anchor=FILL), [], [
            node("trail", rect((0, 0), anchor=FILL))])]),
        pic("hand", "arrow_up", (90, 90), color="#FFFFFFEE")], active=False)
    click = node("Click", rect((90, 90)), [], [pic("hand", "arrow_up", (90, 90), color="#FFFFFFEE")], active=False)
    return window("MergeGameGuideWindow", "Modal", [node("Root", rect((0, 0), anchor=FILL), [], [drag, click])],
                  mask=False, anim="None")


def cow_slot(name, active=True):
    return node(name, rect((150, 150)), [], [
        node("bg", rect((150, 150)), [image("panel_inner", True)], [
            pic("UIObject", "animal_cow", (112, 112), (0, 4)),
            pic("bgLv", "btn_yellow", (48, 48), (-48, 48), sliced=True, children=[label("Text", "1", 24, box=(48, 48))]),
            pic("Lock", "lock", (64, 64), (0, 22), color="#FFFFFFCC"),
            button("btnUnlock", "yellow", (132, 56), (0, -38), children=[
                pic("coin", "lassoCoin", (36, 36), (-40, 0)),
                label("txtCoinCow", "200", 26, (14, 0), (90, 44)),
                pic("imgUnable", "white", (132, 56), color="#00000055")])])], active=active)


def cowboy_window():
    grid = node("panel", rect((480, 480), (-115, 10)), [
        {"type": "GridLayoutGroup", "cellSize": [150, 150], "spacing": [10, 10], "constraint": "FixedColumnCount",
         "constraintCount": 3, "childAlignment": "MiddleCenter"}],
        [cow_slot("CowboyUIView", active=False)] + [cow_slot("CowboyUIView_%d" % i) for i in range(1, 10)])
    rope = button("btnRope", "blue", (200, 200), (250, 90), children=[
        pic("icon", "lassoCoin", (96, 96), (0, 30)),
        label("txtRope", "x5", 40, (0, -50), (180, 56), WHITE),
        label("txtRopeOut", "No lasso left", 24, (0, -50), (190, 56), WHITE, lang=True, active=False),
        button("btnAD", "green", (200, 84), (0, -150), children=[
            node("layout", rect((180, 50), (0, 10)), [{"type": "HorizontalLayoutGroup", "spacing": 8,
                                                       "childAlignment": "MiddleCenter"}], [
                pic("Image", "ads06", (54, 42)), label("txtCount", "+5", 32, box=(70, 46), color=WHITE)]),
            label("txtTime", "05:00", 22, (0, -24), (180, 30), WHITE)], active=False)])
    bin_zone = pic("bgDelete", "btn_red", (220, 220), (250, 90), sliced=True, children=[
        label("Text", "Sell", 40, box=(200, 80), color=WHITE, lang=True)], active=False)
    ad_cow = node("AdGet", rect((200, 170), (250, -170)), [], [
        button("btnAdGet", "green", (200, 170), children=[
            pic("UIObject", "animal_cow", (96, 96), (0, 22)),
            pic("ad", "ads06", (54, 42), (-50, -50)),
            label("Text", "Free", 30, (22, -50), (110, 44), WHITE, lang=True)])], active=False)
    panel = node("CowPanel", rect((0, 560), (0, 280), BOTTOM_BAR), [image("panel", True)], [
        grid, rope, ad_cow, bin_zone,
        pic("Fx_mergeCow", "soft_circle", (200, 200), color="#FFF2A0", active=False)])
    up = top_bar("lassoCoin")
    up["children"].append(button("BtnInfo", "yellow", (80, 80), (-150, 0), RIGHT, children=[
        label("icon", "?", 46, box=(80, 80))]))
    root = node("Root", rect((0, 0), anchor=FILL), [], [up, panel])
    return window("CowboyWindow", "Normal", [root], mask=False, anim="None")


def golden_window():
    panel = node("panel", rect((540, 420), (0, 40)), [image("panel_inner", True)], [
        pic("glow", "soft_circle", (300, 300), (0, 70), color="#FFE27A"),
        pic("UIObject", "animal_cow", (200, 200), (0, 70), color="#FFD54A"),
        label("txtDesc", "", 28, (0, -70), (500, 70), BROWN_LIGHT),
        pic("coin", "lassoCoin", (56, 56), (-50, -150)),
        label("txtCount", "0", 40, (50, -150), (120, 60), align="MiddleLeft")])
    bg = node("BG", rect((0, 0), anchor=FILL), [image("panel", True)], [
        label("title", "GOLDEN COW", 46, (0, -60), (560, 80), anchor=TOP),
        panel,
        button("btnAD", "blue", (250, 100), (-140, -310), children=[
            pic("ad", "ads06", (60, 46), (-60, 0)), label("txtMul", "x3", 40, (30, 0), (110, 80), WHITE)]),
        button("btnClose", "green", (250, 100), (140, -310), children=[
            label("Text", "Collect", 36, box=(230, 90), color=WHITE, lang=True)])])
    return window("CowboyGoldenWindow", "Modal", [node("Root", rect((640, 760)), [], [bg])])


def main():
    write("MergeGameWindow", merge_window())
    write("MergeGameCompleteWindow", complete_window())
    write("MergeGameNewWindow", new_window())
    write("MergeGameInfoWindow", info_window())
    write("MergeGameGuideWindow", guide_window())
    write("CowboyWindow", cowboy_window())
    write("CowboyGoldenWindow", golden_window())


if __name__ == "__main__":
    main()
