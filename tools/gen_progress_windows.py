#!/usr/bin/env python3
"""Writes the progression windows' templates (research, cards, goals, missions, floor cards)
under data/ui/ from compact descriptions in the theme's colours and generated sprites.

Run from the repository root: python3 tools/gen_progress_windows.py
"""
import json
import os

UI = os.path.join(os.path.dirname(__file__), "..", "data", "ui")
BROWN, BROWN_LIGHT, WHITE, CREAM = "#7A4A24", "#A9713F", "#FFFFFF", "#FFF4D6"
GREEN_DARK, INK = "#3C8C2A", "#3A2616"
DIM = [0.23, 0.15, 0.09, 0.55]
S = "Atlas/UI/"


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot: r["pivot"] = list(pivot)
    return r


def stretch(inset=(0, 0, 0, 0)):
    """Fills the parent, inset by (left, right, top, bottom)."""
    l, r, t, b = inset
    return rect((-(l + r), -(t + b)), ((l - r) / 2, (b - t) / 2), (0, 0), (1, 1))


def node(name, r, comps=(), children=(), active=True):
    n = {"name": name, "layer": "UI", "components": [r] + list(comps), "children": list(children)}
    if not active: n["active"] = False
    return n


def image(sprite, sliced=False, color=None, ray=False, **extra):
    c = {"type": "Image", "sprite": S + sprite, "raycastTarget": ray}
    if sliced: c["imageType"] = "Sliced"
    if color: c["color"] = color
    c.update(extra)
    return c


def text(value, size=28, color=BROWN, align="MiddleCenter", lang=False, **extra):
    c = [{"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False,
          **extra}]
    if lang: c.append({"type": "LangProxy"})
    return c


def label(name, value, size, pos=(0, 0), box=(300, 50), color=BROWN, align="MiddleCenter", lang=False,
          anchor=(0.5, 0.5), **extra):
    return node(name, rect(box, pos, anchor), text(value, size, color, align, lang, **extra))


def button(name, style, size, pos=(0, 0), children=(), anchor=(0.5, 0.5)):
    return node(name, rect(size, pos, anchor), [image("btn_" + style, True, ray=True), {"type": "Button"}], children)


def close_button(pos=(-10, -10)):
    return node("btnClose", rect((80, 80), pos, (1, 1), pivot=(1, 1)), [image("btn_close", ray=True), {"type": "Button"}])


def overlay(name="unactive", button_too=False, radius_sprite="white", color=None):
    comps = [image(radius_sprite, radius_sprite != "white", color or [0.45, 0.42, 0.38, 0.6], ray=button_too)]
    if button_too: comps.append({"type": "Button"})
    return node(name, stretch(), comps, active=False)


def cost_button(name, style, size, pos, icon, value="0", with_lock=False, text_color=WHITE):
    """A button with a currency icon and its price side by side, centred."""
    kids = [node("layout", stretch(), [{"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": "MiddleCenter",
                                        "childControlWidth": False, "childControlHeight": False}],
                 [node("Cost", rect((size[0] - 30, size[1])), [{"type": "HorizontalLayoutGroup", "spacing": 8,
                                                               "childAlignment": "MiddleCenter",
                                                               "childControlWidth": False,
                                                               "childControlHeight": False}],
                       [node("icon", rect((52, 52)), [image(icon)]),
                        node("txtCount", rect((size[0] - 100, 56)), text(value, 34, text_color, "MiddleLeft"))])])]
    if with_lock: kids.append(overlay("btnLock", True, "btn_yellow", [0.55, 0.55, 0.55, 0.75]))
    return button(name, style, size, pos, kids)


def progress(name, size, pos, fill_name="fill", label_name="Text", anchor=(0.5, 0.5)):
    return node(name, rect(size, pos, anchor), [image("white", color=BROWN)], [
        node(fill_name, stretch((3, 3, 3, 3)), [image("white", color="#6CC24A", imageType="Filled",
                                                      fillMethod="Horizontal", fillAmount=0.5)]),
        node(label_name, stretch(), text("0/0", 22, WHITE))])


def window(cls, root, anim="Scale", kind="Modal", mask=True):
    return {"name": "Win_" + cls, "layer": "UI",
            "components": [stretch(), {"type": cls},
                           {"type": "WindowInfo", "windowType": kind, "openAnimType": anim, "closeAnimType": "None",
                            "mask": mask}],
            "children": [root]}


def panel(name, r, children, inner=False):
    return node(name, r, [image("panel_inner" if inner else "panel", True, ray=not inner)], children)


def title_bar(value, width):
    return node("titleBg", rect((width - 160, 84), (0, -20), (0.5, 1), pivot=(0.5, 1)),
                [image("btn_yellow", True)], [node("title", stretch(), text(value, 40, BROWN, lang=True))])


def write(name, tree):
    with open(os.path.join(UI, name + ".json"), "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


# ---- research tree ----

def research_tree():
    tabs = []
    for i, animal in enumerate(["chicken", "cow", "sheep", "duck"]):
        tabs.append(button("tab%d" % (i + 1), "yellow", (150, 96), (-240 + 160 * i, 0), [
            node("icon", rect((72, 72)), [image("animal_" + animal)]),
            node("lock", rect((60, 60)), [image("lock")], active=False),
            overlay("unactive", True, "btn_yellow", [0.45, 0.4, 0.35, 0.55])]))
    line = node("Line", rect((10, 100), pivot=(0.5, 1)), [image("white", color=BROWN_LIGHT)], active=False)
    step = node("Step", rect((640, 200), (0, -100), (0.5, 1)),
                [{"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": "MiddleCenter",
                  "childControlWidth": False, "childControlHeight": False}],
                [node("Research", rect((130, 160)), active=False)], active=False)
    content = node("Content", rect((0, 1000), (0, 0), (0, 1), (1, 1), pivot=(0.5, 1)), [], [
        node("List", stretch(), [], [node("Lines", stretch(), [], [line]), step])])
    scroll = panel("Scroll", stretch((24, 24, 300, 24)), [
        node("Viewport", stretch((6, 6, 6, 6)), [{"type": "Mask"}, image("white", color=[1, 1, 1, 0.01], ray=True)],
             [content])], inner=True)
    scroll["components"] += [{"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                              "horizontal": False, "movementType": "Clamped"}]
    coin = node("coinBg", rect((330, 70), (0, -128), (0.5, 1), pivot=(0.5, 1)), [image("panel_inner", True)], [
        node("icon", rect((64, 64), (-130, 0)), [image("research_coin")]),
        label("txtResearchCoin", "0", 34, (0, 0), (190, 60)),
        button("btnAddResearchCoin", "green", (64, 60), (130, 0), [label("Text", "+", 40, box=(64, 60), color=WHITE)])])
    catcher = node("btnCloseUpgradePanel", stretch(), [image("white", color=[0, 0, 0, 0.01], ray=True),
                                                        {"type": "Button"}], active=False)
    ad_block = node("AD", rect((480, 110), (0, 70), (0.5, 0)), [], [
        cost_button("btnUpgrade", "yellow", (220, 96), (-120, 0), "research_coin", with_lock=True, text_color=BROWN),
        button("btnUpgradeAD", "blue", (220, 96), (120, 0), [
            node("icon", rect((64, 50), (-56, 0)), [image("ad_badge")]),
            label("Text", "Free", 34, (30, 0), (120, 60), WHITE, lang=True)])], active=False)
    up = cost_button("btnUpgrade", "green", (300, 96), (0, 70), "research_coin", with_lock=True)
    up["components"][0]["anchorMin"] = up["components"][0]["anchorMax"] = [0.5, 0]
    upgrade_panel = node("bgResearchUpgrade", rect((540, 420), pivot=(0.5, 0)), [image("panel", True, ray=True)], [
        node("bgLv", rect((120, 50), (20, -20), (0, 1), pivot=(0, 1)), [image("btn_blue", True)],
             [label("Text", "0/0", 28, box=(120, 50), color=WHITE)]),
        # Centred in the width right of the level badge, on one line.
        label("title", "Research", 30, (65, -46), (370, 50), anchor=(0.5, 1)),
        label("txtDesc", "", 28, (0, -150), (480, 130), BROWN_LIGHT, anchor=(0.5, 1)),
        label("txtMax", "Max", 40, (0, 110), (300, 60), GREEN_DARK, anchor=(0.5, 0), lang=True),
        up, ad_block], active=False)
    bg = panel("BG", stretch(), [
        title_bar("CHICKEN", 710), close_button(),
        coin,
        node("Tabs", rect((660, 100), (0, -210), (0.5, 1), pivot=(0.5, 1)), [], tabs),
        scroll, catcher, node("Common", stretch(), [], [upgrade_panel])])
    write("Win_UpgradeTreeWindow", window("UpgradeTreeWindow", node("Root", stretch((20, 20, 150, 20)), [], [bg])))
    cell = node("UpgradeTreeCell", rect((130, 160)), [image("panel", True, ray=True), {"type": "Button"}], [
        node("icon", rect((92, 92), (0, 18)), [image("researchPrice")]),
        node("bgLv", rect((110, 40), (0, -52)), [image("btn_blue", True)], [
            label("txtLv", "0/10", 24, box=(110, 40), color=WHITE),
            node("over", rect((44, 44)), [image("check")], active=False)]),
        node("bgCoin", rect((124, 44), (0, 70)), [image("btn_yellow", True)], [
            node("icon", rect((34, 34), (-40, 2)), [image("research_coin")]),
            label("txtCost", "0", 24, (14, 2), (80, 40))]),
        node("unactive", stretch(), [image("panel", True, [0.3, 0.28, 0.25, 0.65])],
             [node("lock", rect((60, 60)), [image("lock")])], active=False)])
    write("Prefab/UpgradeTreeCell", cell)
    line["active"] = True
    write("Prefab/UpgradeTreeLine", dict(line, name="UpgradeTreeLine"))
    row = dict(step, name="UpgradeTreeStep", active=True)
    write("Prefab/UpgradeTreeStep", row)


# ---- achievements ----

def achievements():
    scroll = panel("Scroll", stretch((24, 24, 130, 24)), [
        node("Viewport", stretch((6, 6, 6, 6)), [{"type": "Mask"}, image("white", color=[1, 1, 1, 0.01], ray=True)], [
            node("achievements", rect((0, 1000), (0, 0), (0, 1), (1, 1), pivot=(0.5, 1)),
                 [{"type": "VerticalLayoutGroup", "spacing": 12, "padding": [0, 0, 10, 10],
                   "childAlignment": "UpperCenter", "childControlWidth": False, "childControlHeight": False}],
                 [node("achievement", rect((620, 190)), active=False)])])], inner=True)
    scroll["components"] += [{"type": "ScrollRect", "content": "Viewport/achievements", "viewport": "Viewport",
                              "horizontal": False, "movementType": "Clamped"}]
    bg = panel("BG", stretch(), [title_bar("Achievements", 710), close_button(),
                                 node("achievementBg", stretch(), [], [scroll])])
    complete = node("Complete", stretch((-20, -20, -150, -20)), [image("white", color=[0, 0, 0, 0.7], ray=True)], [
        node("FX", rect((600, 600), (0, 120)), [], [
            node("fx_AchievementTrail", rect((520, 520)), [image("soft_circle", color=[1, 0.85, 0.3, 0.8])]),
            node("fx_AchievementExplosion", rect((600, 600)), [image("soft_circle", color=[1, 0.95, 0.6, 0.9])],
                 active=False)]),
        node("FX_Grade01", rect((420, 420), (0, 120)), [image("star", color=[1, 1, 1, 0.35])], active=False),
        node("iconGold", rect((200, 200), (0, 120)), [image("coin_02")]),
        label("txtTip", "", 40, (0, -60), (640, 120), WHITE),
        button("btnOK", "green", (300, 100), (0, -220), [label("Text", "OK", 40, box=(300, 100), color=WHITE,
                                                              lang=True)])], active=False)
    write("Win_AchievementWindow", window("AchievementWindow", node("Root", stretch((20, 20, 150, 20)), [], [bg, complete])))
    row = node("AchievementRow", rect((620, 190)), [], [
        node("BG", stretch(), [image("panel", True)], [
            node("Top", rect((0, 50), (0, -8), (0, 1), (1, 1), pivot=(0.5, 1)), [image("panel_inner", True)], [
                node("txtReward", stretch((20, 20, 0, 0)), text("", 26, BROWN, "MiddleLeft"))]),
            # Two lines fit between the reward bar and the progress bar.
            node("txtDesc", rect((410, 72), (24, 1), (0, 0.5), pivot=(0, 0.5)), text("", 24, BROWN, "MiddleLeft")),
            progress("fillBg", (400, 34), (24, -52), anchor=(0, 0.5)),
            node("imgComplete", rect((100, 100), (-90, -20), (1, 0.5)), [image("check")], active=False),
            button("btnGet", "green", (150, 80), (-100, -20), [
                label("Text", "Claim", 30, box=(150, 80), color=WHITE, lang=True),
                overlay("unActive", False, "btn_green", [0.55, 0.55, 0.55, 0.85])], anchor=(1, 0.5))])])
    row["children"][0]["children"][2]["components"][0]["pivot"] = [0, 0.5]
    write("Prefab/AchievementRow", row)


# ---- missions ----

def missions():
    slots = []
    for i in range(3):
        slots.append(node("slot%d" % i, rect((620, 200), (0, -120 - 220 * i), (0.5, 1), pivot=(0.5, 1)),
                          [image("panel_inner", True)], [
            node("icon", rect((110, 110), (80, 10), (0, 0.5)), [image("star")]),
            node("txtDesc", rect((290, 90), (150, 30), (0, 0.5), pivot=(0, 0.5)), text("", 26, BROWN, "MiddleLeft")),
            progress("fillBg", (290, 34), (150, -45), anchor=(0, 0.5)),
            node("btnGet", rect((140, 90), (-85, 0), (1, 0.5)), [image("btn_green", True, ray=True), {"type": "Button"}], [
                node("icon", rect((46, 46), (-34, 0)), [image("diamond_11")]),
                label("txtReward", "0", 32, (26, 0), (70, 60), WHITE),
                overlay("unActive", False, "btn_green", [0.55, 0.55, 0.55, 0.85])])]))
    for s in slots:
        s["children"][2]["components"][0]["pivot"] = [0, 0.5]
    bg = panel("BG", rect((680, 820)), [title_bar("Missions", 680), close_button()] + slots)
    write("Win_MissionWindow", window("MissionWindow", node("Root", rect((680, 820), (0, -40)), [], [bg])))


# ---- manager cards ----

def skill_lines(name, count, width, size=24):
    return node(name, rect((width, 40 * count + 10)), [{"type": "VerticalLayoutGroup", "spacing": 2,
                                                       "childAlignment": "UpperLeft", "childControlWidth": False,
                                                       "childControlHeight": False}],
                [node("skill%d" % k, rect((width, 40)), text("", size, BROWN, "MiddleCenter")) for k in range(count)])


def manager_cards():
    scroll = panel("CEOBG", stretch((24, 24, 130, 200)), [
        node("Viewport", stretch((6, 6, 6, 6)), [{"type": "Mask"}, image("white", color=[1, 1, 1, 0.01], ray=True)], [
            node("CEOS", rect((0, 1000), (0, 0), (0, 1), (1, 1), pivot=(0.5, 1)),
                 [{"type": "VerticalLayoutGroup", "spacing": 12, "padding": [0, 0, 10, 10],
                   "childAlignment": "UpperCenter", "childControlWidth": False, "childControlHeight": False}],
                 [node("CEO", rect((620, 200)), active=False)])])], inner=True)
    scroll["components"] += [{"type": "ScrollRect", "content": "Viewport/CEOS", "viewport": "Viewport",
                              "horizontal": False, "movementType": "Clamped"}]
    hire = node("hire", rect((620, 160), (0, 24), (0.5, 0), pivot=(0.5, 0)), [image("panel_inner", True)], [
        label("txtHire", "Hire a random manager", 30, (-130, 0), (330, 100), BROWN, lang=True),
        node("btnHire", rect((230, 100), (165, 0)), [image("btn_green", True, ray=True), {"type": "Button"}], [
            node("icon", rect((50, 50), (-55, 0)), [image("diamond_11")]),
            label("txtCount", "10", 36, (25, 0), (110, 60), WHITE)])])
    bg = panel("BG", stretch(), [title_bar("Managers", 710), scroll, hire])
    mask = node("mask", stretch(), [image("white", color=[0, 0, 0, 0.01], ray=True)], active=False)
    write("Win_ManagerWindow", window("ManagerWindow", node("Root", stretch((20, 20, 150, 20)), [], [bg, mask])))
    row = node("ManagerCardRow", rect((620, 200)), [], [
        node("BG", stretch(), [image("panel", True)], [
            node("frame", rect((150, 150), (95, 0), (0, 0.5)), [image("charIconBg01")]),
            node("icon", rect((124, 124), (95, 0), (0, 0.5)), [image("manager_01")]),
            node("Lv", rect((110, 36), (95, -70), (0, 0.5)), [image("btn_blue", True)],
                 [label("Text", "LV 1", 22, box=(110, 36), color=WHITE)]),
            label("txtName", "", 30, (190, 60), (260, 44), BROWN, "MiddleLeft", anchor=(0, 0.5)),
            node("txtSkill", rect((260, 80), (190, 0), (0, 0.5), pivot=(0, 0.5)), text("", 22, BROWN_LIGHT, "MiddleLeft")),
            label("txtMax", "Max", 40, (-90, 0), (150, 60), GREEN_DARK, lang=True, anchor=(1, 0.5)),
            button("btnUpgrade", "green", (150, 80), (-90, 20), [
                node("icon", rect((40, 40), (-36, 0)), [image("diamond_11")]),
                label("txtCount", "2", 30, (20, 0), (70, 50), WHITE),
                overlay("unactive", False, "btn_green", [0.55, 0.55, 0.55, 0.85])], anchor=(1, 0.5)),
            progress("fillbg", (150, 30), (-90, -50), anchor=(1, 0.5))]),
        node("unactive", stretch(), [image("panel", True, [0.3, 0.28, 0.25, 0.6])],
             [node("lock", rect((70, 70), (-90, 0), (1, 0.5)), [image("lock")])], active=False)])
    row["children"][0]["children"][4]["components"][0]["pivot"] = [0, 0.5]
    row["children"][0]["children"][3]["components"][0]["pivot"] = [0, 0.5]
    write("Prefab/ManagerCardRow", row)

    info_bg = panel("BG", rect((600, 640)), [
        close_button(),
        label("title", "", 44, (0, -70), (500, 60), anchor=(0.5, 1)),
        node("iconChar", rect((260, 260), (0, 100)), [image("charIconBg01")], [
            node("iconChar", rect((220, 220)), [image("manager_01")])]),
        label("newTag", "New manager!", 30, (0, -80), (400, 44), GREEN_DARK, lang=True),
        node("skills", rect((520, 160), (0, -190)), [{"type": "VerticalLayoutGroup", "spacing": 4,
                                                     "childAlignment": "UpperCenter", "childControlWidth": False,
                                                     "childControlHeight": False}],
             [node("skill%d" % k, rect((520, 40)), text("", 28, BROWN)) for k in range(3)])])
    write("Win_ManagerInfoWindow", window("ManagerInfoWindow", node("Root", rect((600, 640)), [], [info_bg])))

    up_bg = panel("BG", rect((620, 760), (0, -60)), [
        close_button(),
        label("Name", "", 40, (0, -120), (500, 56), anchor=(0.5, 1)),
        node("level", rect((130, 44), (0, -172), (0.5, 1)), [image("btn_blue", True)],
             [label("Text", "LV 1", 26, box=(130, 44), color=WHITE)]),
        node("BG", rect((540, 200), (0, 20)), [image("panel_inner", True)], [skill_lines("skillList", 3, 500, 26)]),
        progress("fillbg", (420, 36), (0, -130)),
        label("txtMax", "Max", 48, (0, -240), (300, 70), GREEN_DARK, lang=True),
        node("btnUpgrade", rect((300, 100), (0, -250)), [image("btn_green", True, ray=True), {"type": "Button"}], [
            node("icon", rect((50, 50), (-60, 0)), [image("diamond_11")]),
            label("txtCount", "2", 36, (20, 0), (110, 60), WHITE),
            overlay("unactive", False, "btn_green", [0.55, 0.55, 0.55, 0.85])]),
        node("AD", rect((520, 110), (0, -250)), [], [
            node("btnUpgrade", rect((230, 100), (-125, 0)), [image("btn_yellow", True, ray=True), {"type": "Button"}], [
                node("icon", rect((50, 50), (-50, 0)), [image("diamond_11")]),
                label("txtCount", "2", 36, (25, 0), (100, 60), BROWN),
                node("unactive", stretch(), [image("btn_yellow", True, [0.55, 0.55, 0.55, 0.75])])]),
            node("btnUpgradeAD", rect((230, 100), (125, 0)), [image("btn_blue", True, ray=True), {"type": "Button"}], [
                node("icon", rect((64, 50), (-58, 0)), [image("ad_badge")]),
                label("Text", "Free", 34, (30, 0), (120, 60), WHITE, lang=True)])], active=False),
        node("bgDiamond", rect((240, 80), (0, -130)), [image("panel_inner", True)], [
            node("txtDiamond", rect((150, 60), (25, 0)), text("+0", 36, BROWN), [
                node("Image", rect((56, 56), (-100, 0)), [image("coinResearch@2x")])])], active=False),
        node("btnBuy", rect((300, 100), (0, -250)), [image("btn_yellow", True, ray=True), {"type": "Button"}], [
            node("icon", rect((50, 50), (-60, 0)), [image("diamond_11")]),
            label("txtCount", "200", 36, (20, 0), (110, 60), BROWN),
            overlay("unactive", False, "btn_yellow", [0.55, 0.55, 0.55, 0.75])], active=False)])
    icon = node("iconBg", rect((220, 220), (0, 340)), [image("charIconBg01")], [
        node("icon", rect((190, 190)), [image("manager_01")])])
    write("Win_ManagerUpgradeWindow", window("ManagerUpgradeWindow", node("Root", rect((620, 900)), [], [up_bg, icon])))


# ---- floor cards ----

def floor_card(name, size, pos):
    w, h = size
    pill = max(44, h * 0.16)
    animals = [node("UIObject3D_" + a, rect((w * 0.92, w * 0.92), (0, h * 0.04)), [{
        "type": "TavoUIObject3D", "rotation": [12, 200, 0], "offset": [0, -0.45, 0], "scale": [1.35, 1.35, 1.35], "fov": 35, "distance": -3.4}],
        active=False) for a in ("Chicken", "Cow", "Sheep", "Duck")]
    return node(name, rect(size, pos), [], [
        node("card", stretch(), [image("white", color=[1, 1, 1, 0.01], ray=True), {"type": "Button"}], [
            node("imgLight", stretch((-14, -14, -14, -14)), [image("soft_circle", color=[1, 0.9, 0.3, 0.9])],
                 active=False),
            node("Animals", stretch(), [image("card_face", True)], animals, active=False),
            node("txtTitle", stretch(), [image("card_back", True)])]),
        node("txtProfit", rect((w * 0.8, pill), (0, -h / 2 + 10)), [image("btn_green", True)],
             [node("Text", stretch(), text("+20%", int(min(max(26, w / 6), pill * 0.6)), WHITE))], active=False)])


def floor_cards():
    stage1 = node("cardStage01", stretch(), [], [
        title_bar("Choose a line card", 680),
        label("txtTip", "Tap a card to turn it over", 28, (0, -130), (600, 44), BROWN_LIGHT, lang=True,
              anchor=(0.5, 1)),
        node("cards", rect((620, 700), (0, -40)), [],
             [floor_card("card%d" % i, (250, 320), (-145 + 290 * (i % 2), 175 - 350 * (i // 2))) for i in range(4)])])
    stage2 = node("cardStage02", stretch(), [
    ], [
        title_bar("Your line card", 680),
        floor_card("card", (300, 400), (0, 160)),
        node("cards", rect((600, 230), (0, -190)), [],
             [floor_card("card%d" % i, (160, 210), (-190 + 190 * i, 0)) for i in range(3)]),
        node("BtnLayout", rect((620, 110), (0, 80), (0.5, 0)), [], [
            button("btnClaim", "green", (270, 100), (-145, 0), [label("Text", "Claim", 36, box=(270, 100), color=WHITE,
                                                                       lang=True)]),
            button("btnAds", "blue", (270, 100), (145, 0), [
                node("icon", rect((64, 50), (-88, 0)), [image("ad_badge")]),
                label("Text", "Pick again", 30, (30, 0), (190, 60), WHITE, lang=True)])])], active=False)
    bg = panel("BG", stretch(), [])
    root = node("Root", rect((680, 1060), (0, -40)), [], [bg, stage1, stage2])
    write("Win_FloorCardWindow", window("FloorCardWindow", root))


def diamond_button(name, style, size, pos, cover_name):
    return button(name, style, size, pos, [
        node("layout", stretch(), [{"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "MiddleCenter",
                                    "childControlWidth": False, "childControlHeight": False}], [
            node("Diamond", rect((size[0] - 40, size[1])), [{"type": "HorizontalLayoutGroup", "spacing": 8,
                                                             "childAlignment": "MiddleCenter",
                                                             "childControlWidth": False, "childControlHeight": False}],
                 [node("icon", rect((50, 50)), [image("diamond_11")]),
                  node("txtCount", rect((size[0] - 110, 60)), text("10", 36, WHITE, "MiddleLeft"))])]),
        overlay(cover_name, True, "btn_" + style, [0.55, 0.55, 0.55, 0.8])])


def chest():
    bg = panel("BG", rect((620, 760)), [
        close_button(),
        title_bar("COMMON CHEST", 620),
        node("chestBg", rect((520, 380), (0, 40)), [image("panel_inner", True)], [
            node("glow", rect((360, 360), (0, 30)), [image("soft_circle", color=[1, 0.9, 0.4, 0.6])]),
            node("iconChest", rect((260, 260), (0, 30)), [image("chest_01")]),
            label("txtDesc", "4-5 CEO cards", 32, (0, -150), (480, 60))]),
        diamond_button("btnDiamond", "green", (300, 100), (0, -270), "btnCollectUnactive"),
        node("AD", rect((560, 110), (0, -270)), [], [
            diamond_button("btnDiamond", "yellow", (250, 100), (-140, 0), "btnCollectUnactive"),
            button("btnUpgradeAD", "blue", (250, 100), (140, 0), [
                node("icon", rect((64, 50), (-68, 0)), [image("ad_badge")]),
                label("Text", "Free", 34, (30, 0), (130, 60), WHITE, lang=True)])], active=False)])
    reward_row = node("reward", rect((150, 200)), [], [
        node("bg", rect((140, 140), (0, 26)), [], [
            node("iconBg", stretch(), [image("charIconBg01")]),
            node("icon", stretch((10, 10, 10, 10)), [image("manager_01")])]),
        node("txtReward", rect((140, 50), (0, -70)), text("+5", 34, WHITE), [
            node("imgIcon", rect((40, 40), (-52, 0)), [image("star")])])], active=False)
    rewards = node("rewards", stretch((-20, -20, -150, -20)), [image("white", color=[0, 0, 0, 0.75], ray=True),
                                                              {"type": "Button"}], [
        label("title", "Cards won", 44, (0, 260), (600, 70), WHITE, lang=True),
        node("List", rect((680, 220), (0, 40)), [{"type": "HorizontalLayoutGroup", "spacing": 16,
                                                   "childAlignment": "MiddleCenter", "childControlWidth": False,
                                                   "childControlHeight": False}], [reward_row]),
        label("txtTap", "Tap to continue", 30, (0, -200), (600, 50), WHITE, lang=True)], active=False)
    write("Win_ChestWindow", window("ChestWindow", node("Root", stretch(), [], [bg, rewards])))
    write("Prefab/ChestReward", dict(reward_row, name="ChestReward", active=True))


if __name__ == "__main__":
    research_tree()
    achievements()
    missions()
    manager_cards()
    floor_cards()
    chest()
