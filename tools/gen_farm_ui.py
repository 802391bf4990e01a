#!/usr/bin/env python3
"""Writes the farm's interface templates: the windows data/ui/Win_Farm*.json and the scene
panels and list rows under data/ui/Prefab/, in the theme's sprites and colours, plus the
farm's small scene templates (the decoration buy marker and the build smoke).

Run from the repository root: python3 tools/gen_farm_ui.py
"""
import json
import os

UI = os.path.join(os.path.dirname(__file__), "..", "data", "ui")
PREFAB = os.path.join(os.path.dirname(__file__), "..", "data", "Prefab")
BROWN, BROWN_LIGHT, WHITE, CREAM = "#7A4A24", "#A9713F", "#FFFFFF", "#FFF4D6"
GREEN, RED, GRAY = "#3C8C2A", "#EE5A4F", "#00000066"
CENTER = [0.5, 0.5]


def rect(size, pos=(0, 0), amin=CENTER, amax=None, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
         "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot: r["pivot"] = list(pivot)
    return r


def fill_parent():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


def ui(name, r, comps=(), children=(), active=True):
    n = {"name": name, "layer": "UI", "components": [r] + list(comps), "children": list(children)}
    if not active: n["active"] = False
    return n


def image(sprite, sliced=False, color=None, filled=False, raycast=False):
    c = {"type": "Image", "sprite": "Atlas/UI/" + sprite, "raycastTarget": raycast}
    if sliced: c["imageType"] = "Sliced"
    if filled: c.update({"imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 1})
    if color: c["color"] = color
    return c


def text(value, size, color=BROWN, lang=True, align="MiddleCenter", rich=False, key=None):
    comps = [{"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
              "raycastTarget": False, "richText": rich, "horizontalOverflow": "Wrap",
              "verticalOverflow": "Overflow"}]
    if lang:
        comps.append({"type": "LangProxy", "key": key} if key else {"type": "LangProxy"})
    return comps


def label(name, value, size, pos, box, color=BROWN, lang=True, align="MiddleCenter", amin=CENTER, rich=False):
    return ui(name, rect(box, pos, amin), text(value, size, color, lang, align, rich))


def icon(name, sprite, size, pos=(0, 0), amin=CENTER, active=True):
    return ui(name, rect((size, size), pos, amin), [image(sprite)], active=active)


def button(name, style, size, pos, children=(), amin=CENTER, active=True):
    return ui(name, rect(size, pos, amin), [image("btn_" + style, sliced=True, raycast=True), {"type": "Button"}],
              children, active)


def close_button(pos=(-16, -16)):
    return ui("btnClose", rect((84, 84), pos, (1, 1)), [image("btn_close", raycast=True), {"type": "Button"}])


def price(name_text, size=(0, 0), font=32, color=WHITE, gem=44, x=0):
    """A diamond and an amount, side by side, centred in a button."""
    return [icon("iconDiamond", "diamond_11", gem, (x - 40, 0)),
            label(name_text, "0", font, (x + 30, 0), (90, 50), color, lang=False, align="MiddleLeft")]


def panel(name, size, pos=(0, 0), children=(), amin=CENTER):
    return ui(name, rect(size, pos, amin), [image("panel", sliced=True, raycast=True)], children)


def inner(name, size, pos=(0, 0), children=(), amin=CENTER):
    return ui(name, rect(size, pos, amin), [image("panel_inner", sliced=True)], children)


def window(name, root, modal=True, anim="Scale"):
    info = {"type": "WindowInfo", "windowType": "Modal" if modal else "Normal", "openAnimType": anim if modal else "None",
            "closeAnimType": "None", "mask": modal}
    return {"name": "Win_" + name, "layer": "UI", "components": [fill_parent(), {"type": name}, info],
            "children": [root]}


def write(folder, name, tree):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".json"), "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def title(value, y=-62):
    return label("title", value, 44, (0, y), (520, 70), amin=(0.5, 1))


# ---- windows ---------------------------------------------------------------------------------

def farm_window():
    badge = ui("tip", rect((46, 46), (50, 50)), [image("soft_circle", color=RED)],
               [label("Text", "1", 26, (0, 0), (46, 46), WHITE, lang=False)], active=False)
    farmer = ui("btnFarmer", rect((150, 150), (100, 330), (0, 0)), [image("panel", sliced=True, raycast=True),
                                                                     {"type": "Button"}],
                [icon("icon", "farmer_01", 100, (0, 14)), label("txt", "Farmers", 26, (0, -52), (150, 36)), badge])
    task = ui("btnTip", rect((150, 150), (-100, 330), (1, 0)), [image("panel", sliced=True, raycast=True),
                                                                 {"type": "Button"}],
              [icon("icon", "icon_task", 96, (0, 16)), label("txt", "Task", 26, (0, -52), (150, 36)),
               icon("mark", "soft_circle", 40, (50, 50))], active=False)
    side = ui("layout", rect((150, 340), (-100, 580), (1, 0)), [], [
        ui("BtnFarmGoldenEgg", rect((140, 140), (0, 90)), [image("panel", sliced=True, raycast=True), {"type": "Button"}],
           [icon("icon", "coin_02", 84, (0, 14)), label("txt", "Gold Eggs", 24, (0, -48), (140, 34)),
            icon("Click", "arrow_up", 50, (0, -70), active=False), icon("tip", "soft_circle", 36, (52, 52), active=False)],
           active=False),
        ui("BtnFarmEggShoot", rect((140, 140), (0, -80)), [image("panel", sliced=True, raycast=True), {"type": "Button"}],
           [icon("icon", "product_egg", 84, (0, 14)), label("txt", "Egg Shot", 24, (0, -48), (140, 34)),
            icon("Click", "arrow_up", 50, (0, -70), active=False),
            ui("tip", rect((36, 36), (52, 52)), [image("soft_circle", color=RED)], active=False)],
           active=False)])
    root = ui("Root", fill_parent(), [], [farmer, task, side, farm_book(), animal_show()])
    return window("FarmWindow", root, modal=False)


BOOK_TABS = ("Chicken", "Cow", "Sheep")
BOOK_COLUMNS, BOOK_ROWS = 4, 2
BOOK_SCALE = {"Chicken": 1.45, "Cow": 1.0, "Sheep": 1.15, "Duck": 1.4}  # the models' sizes differ


def book_tab(animal, x):
    return ui("btn" + animal, rect((190, 92), (x, 0)), [image("btn_yellow", sliced=True)], [
        ui("unactive", fill_parent(), [image("btn_blue", sliced=True, raycast=True), {"type": "Button"}]),
        icon("iconAnimal", "icon" + animal, 72, (0, 4)),
        icon("lock", "lock", 54, (0, 4), active=False)])


def book_cell(k):
    col, row = k % BOOK_COLUMNS, k // BOOK_COLUMNS
    views = [ui("UIObject3D_" + a, rect((124, 124), (0, 8)), [{
        "type": "TavoUIObject3D", "path": a, "model": a + "_1", "rotation": [12, 210, 0], "offset": [0, -0.5, 0],
        "scale": [BOOK_SCALE[a]] * 3, "fov": 35, "distance": -3.2}], active=False) for a in BOOK_TABS]
    return ui("item%d" % k, rect((128, 176), ((col - (BOOK_COLUMNS - 1) / 2) * 137, (0.5 - row) * 190)), [], [
        ui("bg", fill_parent(), [image("panel_inner", sliced=True, raycast=True), {"type": "Button"}]),
        *views, icon("lock", "lock", 64, (0, 8))])


def farm_book():
    """The collection book: closed, only its button shows above the bottom edge; opening
    slides the panel up by 730."""
    badge = ui("tip", rect((46, 46), (52, 52)), [image("soft_circle", color=RED)],
               [label("Text", "1", 26, (0, 0), (46, 46), WHITE, lang=False)], active=False)
    book_button = ui("iconBg", rect((150, 150), (0, 92), (0.5, 1)), [image("panel", sliced=True, raycast=True),
                                                                     {"type": "Button"}],
                     [icon("icon", "animal_chicken", 96, (0, 14)), label("txt", "Collection", 24, (0, -52), (150, 36)),
                      badge])
    tabs = ui("btnAnimals", rect((600, 96), (0, -140), (0.5, 1)), [],
              [book_tab(a, (k - 1) * 200) for k, a in enumerate(BOOK_TABS)])
    page = ui("animalsBg", rect((680, 430), (0, -420), (0.5, 1)), [image("panel_inner", sliced=True), {"type": "RectMask2D"}], [
        ui("animals", rect((560, 400)), [], [book_cell(k) for k in range(BOOK_COLUMNS * BOOK_ROWS)]),
        ui("btnPrevious", rect((60, 96), (-306, 0)), [image("arrow_left", raycast=True), {"type": "Button"}]),
        ui("btnNext", rect((60, 96), (306, 0)), [image("arrow_right", raycast=True), {"type": "Button"}])])
    book = ui("bookBg", rect((720, 740), (0, 0), (0.5, 0), pivot=(0.5, 1)), [image("panel", sliced=True, raycast=True)], [
        book_button, title("Collection", -52), tabs, page, close_button((-30, -30))])
    return ui("FarmBook", fill_parent(), [], [book])


def animal_show():
    """The preview of one recorded variant over a dimmed farm, turned by dragging."""
    animals = [ui("UIObject3D_" + a, rect((460, 460)), [{
        "type": "TavoUIObject3D", "path": a, "model": a + "_1", "rotation": [10, 200, 0], "offset": [0, -0.5, 0],
        "scale": [BOOK_SCALE[a]] * 3, "fov": 35, "distance": -3.6, "renderConstantly": True, "limitFrameRate": True,
        "frameRateLimit": 30}], active=False) for a in BOOK_TABS + ("Duck",)]
    products = [ui("UIObject3D_" + a, rect((150, 150)), [{
        "type": "TavoUIObject3D", "path": "Product", "model": product + "_1", "rotation": [20, 30, 0],
        "offset": [0, -0.1, 0], "fov": 30, "distance": -1.1}], active=False)
        for a, product in zip(BOOK_TABS + ("Duck",), ("Egg", "Milk", "Wool", "DuckEgg"))]
    frame = ui("frame", rect((660, 900)), [image("panel", sliced=True, raycast=True)], [
        title("Collection", -56),
        ui("stage", rect((540, 520), (0, -400), (0.5, 1)), [image("panel_inner", sliced=True)]),
        ui("productBg", rect((190, 190), (0, 205), (0.5, 0)), [image("soft_circle", color="#FFE27A")])])
    bg = ui("BG", fill_parent(), [image("white", color="#00000099", raycast=True)], [
        frame,
        ui("Animals", rect((460, 460), (0, 60)), [], animals),
        ui("Products", rect((150, 150), (0, -245)), [], products),
        ui("etCtrl", rect((540, 520), (0, 60)), [image("white", color="#FFFFFF00", raycast=True), {"type": "EventTrigger"}]),
        ui("btnPrevious", rect((64, 104), (-290, 60)), [image("arrow_left", raycast=True), {"type": "Button"}]),
        ui("btnNext", rect((64, 104), (290, 60)), [image("arrow_right", raycast=True), {"type": "Button"}]),
        close_button((-60, -232))], active=False)
    return ui("animalShow", fill_parent(), [], [bg])


def farm_upgrade_window():
    hire = button("btnHire", "green", (320, 104), (0, 86), price("txtCount", font=36), amin=(0.5, 0))
    bg = panel("BG", (0, 0), children=[
        title("Farm Building"), close_button(),
        ui("iconBg", rect((180, 180), (0, -200), (0.5, 1)), [image("panel_inner", sliced=True)]),
        icon("icon", "iconBuiliding01", 150, (0, -200), (0.5, 1)),
        ui("lvBg", rect((130, 44), (0, -300), (0.5, 1)), [image("btn_blue", sliced=True)]),
        label("txtLv", "LV 0", 26, (0, -298), (130, 40), WHITE, lang=False, amin=(0.5, 1)),
        label("txtDesc", "", 28, (0, -370), (540, 80), BROWN_LIGHT, amin=(0.5, 1)),
        inner("skillBg", (540, 150), (0, -490), amin=(0.5, 1)),
        label("txtSkillDesc", "", 30, (0, -490), (500, 140), GREEN, lang=False, amin=(0.5, 1)),
        hire])
    bg["components"][0] = fill_parent()
    root = ui("Root", rect((640, 760)), [], [bg])
    return window("FarmUpgradeWindow", root)


def row_common(name, size, extra_btn_children=()):
    btn = button("btnUpgrade", "green", (200, 92), (-112, 0), [
        *price("txtCount", font=32), *extra_btn_children,
        ui("unactive", rect((0, 0), (0, 0), (0, 0), (1, 1)), [image("btn_green", sliced=True, color=GRAY)],
           active=False)], amin=(1, 0.5))
    return btn


def animal_up_row():
    bg = inner("BG", (0, 0), children=[
        ui("iconBg", rect((130, 130), (84, 0), (0, 0.5)), [image("panel", sliced=True)]),
        icon("icon", "farmAnimal_01", 110, (84, 0), (0, 0.5)),
        label("txtName", "Income", 32, (280, 40), (210, 44), amin=(0, 0.5), align="MiddleLeft"),
        label("txtDesc", "", 26, (280, 0), (210, 40), BROWN_LIGHT, amin=(0, 0.5), align="MiddleLeft"),
        label("txtLv", "LV 1", 26, (280, -40), (210, 36), GREEN, lang=False, amin=(0, 0.5), align="MiddleLeft"),
        ui("over", rect((170, 70), (-112, 0), (1, 0.5)), [image("btn_blue", sliced=True)],
           [label("Text", "Max", 32, (0, 2), (170, 60), WHITE)], active=False),
        ui("Btns", rect((0, 0), (0, 0), (0, 0), (1, 1)), [], [row_common("btnUpgrade", (200, 92))])])
    bg["components"][0] = fill_parent()
    return ui("farmUpgrade", rect((600, 170)), [], [bg])


def farm_animal_up_window():
    layout = ui("layout", rect((600, 380), (0, -40)), [{"type": "VerticalLayoutGroup", "spacing": 24,
                                                         "childControlWidth": False, "childControlHeight": False,
                                                         "childForceExpandWidth": False,
                                                         "childForceExpandHeight": False}],
                [dict(animal_up_row(), active=False)])
    bg = panel("BG", (0, 0), children=[title("Upgrade Pen"), close_button(), ui("Panel", fill_parent(), [], [layout])])
    bg["components"][0] = fill_parent()
    return window("FarmAnimalUpWindow", ui("Root", rect((660, 560)), [], [bg]))


def farmer_row():
    bg = inner("BG", (0, 0), children=[
        ui("iconBg", rect((140, 140), (88, 0), (0, 0.5)), [image("panel", sliced=True)]),
        icon("icon", "farmer_01", 120, (88, 0), (0, 0.5)),
        label("txtName", "Farmer_{0}", 32, (300, 54), (230, 44), amin=(0, 0.5), align="MiddleLeft"),
        label("txtDesc", "Speed:{0}", 26, (300, 0), (230, 64), BROWN_LIGHT, amin=(0, 0.5), align="MiddleLeft",
              rich=True),
        label("txtLv", "-", 26, (300, -58), (230, 36), GREEN, lang=False, amin=(0, 0.5), align="MiddleLeft"),
        ui("over", rect((170, 70), (-112, 0), (1, 0.5)), [image("btn_blue", sliced=True)],
           [label("Text", "Max", 32, (0, 2), (170, 60), WHITE)], active=False),
        ui("Btns", fill_parent(), [], [button("btnUpgrade", "green", (200, 110), (-112, 0), [
            label("txtUpgrade", "Upgrade", 28, (0, 26), (190, 36), WHITE),
            icon("iconDiamond", "diamond_11", 40, (-40, -18)),
            label("txtCount", "0", 30, (38, -18), (90, 40), WHITE, lang=False, align="MiddleLeft"),
            ui("unactive", fill_parent(), [image("btn_green", sliced=True, color=GRAY)], active=False)],
            amin=(1, 0.5))])])
    bg["components"][0] = fill_parent()
    return ui("farmerUpgrade", rect((620, 196)), [], [bg])


def farmer_upgrade_window():
    layout = ui("layout", rect((620, 640), (0, 0)), [{"type": "VerticalLayoutGroup", "spacing": 20,
                                                       "childControlWidth": False, "childControlHeight": False,
                                                       "childForceExpandWidth": False,
                                                       "childForceExpandHeight": False}],
                [dict(farmer_row(), active=False)])
    managers = ui("managerBG", rect((620, 640), (0, -30)), [], [ui("managers", fill_parent(), [], [layout])])
    bg = panel("BG", (0, 0), children=[title("Farmers"), close_button(), managers])
    bg["components"][0] = fill_parent()
    return window("FarmerUpgradeWindow", ui("Root", rect((680, 840)), [], [bg]))


def farm_task_window():
    task = inner("Task", (540, 150), (0, -380), [
        label("txtTask", "Collect", 32, (-150, 0), (200, 60)),
        ui("txtCount", rect((200, 60), (90, 0)), text("x30", 40, BROWN, lang=False),
           [icon("iconProduct", "farmProduct_01", 96, (-80, 0))])], amin=(0.5, 1))
    bg = panel("BG", (0, 0), children=[
        title("Farm Task"), close_button(),
        icon("npc", "farmer_01", 120, (0, -170), (0.5, 1)),
        label("txtDesc", "Can you help me collect some eggs?", 30, (0, -262), (540, 60), BROWN_LIGHT, amin=(0.5, 1)),
        task,
        label("txtRewardTitle", "Reward", 30, (-100, -505), (200, 60), BROWN_LIGHT, amin=(0.5, 1)),
        icon("iconDiamond", "diamond_11", 56, (30, -505), (0.5, 1)),
        label("txtReward", "x2", 36, (110, -505), (120, 60), BROWN, lang=False, align="MiddleLeft", amin=(0.5, 1)),
        button("btnStart", "green", (300, 104), (0, 70), [label("Text", "Start", 38, (0, 4), (280, 80), WHITE)],
               amin=(0.5, 0))])
    bg["components"][0] = fill_parent()
    return window("FarmTaskWindow", ui("Root", rect((640, 740)), [], [bg]))


def farm_reward_window():
    bg = panel("BG", (0, 0), children=[
        title("Task Complete"), close_button(),
        label("desc", "Thank you for your help!", 30, (0, -140), (540, 50), BROWN_LIGHT, amin=(0.5, 1)),
        inner("missionsBg", (400, 170), (0, -280), [icon("icon", "diamond_11", 110, (-60, 0)),
                                                     label("txtCount", "2", 52, (60, 0), (140, 80), BROWN, lang=False)],
              amin=(0.5, 1)),
        button("btnDiamond", "green", (250, 100), (-140, 80), [label("Text", "Collect", 34, (0, 4), (230, 80), WHITE)],
               amin=(0.5, 0)),
        button("btnAD", "yellow", (250, 100), (140, 80), [icon("icon", "ad_badge", 52, (-70, 2)),
                                                           label("Text", "x5", 38, (30, 4), (140, 80), BROWN, lang=False)],
               amin=(0.5, 0))])
    bg["components"][0] = fill_parent()
    return window("FarmRewardWindow", ui("Root", rect((640, 600)), [], [bg]))


# ---- scene panels -----------------------------------------------------------------------------

def pen_ui():
    bar = ui("getMoneyUI", rect((220, 60), (0, 40)), [], [ui("Canvas", fill_parent(), [], [
        ui("bg", rect((220, 44)), [image("progress_bg", sliced=True, raycast=True), {"type": "Button"}], [
            ui("fill", rect((212, 36)), [image("progress_fill", filled=True)]),
            icon("iconCash", "coin_02", 48, (-112, 0)),
            label("TextCash", "0", 26, (8, 0), (180, 40), WHITE, lang=False),
            ui("FX_getCoin2", rect((10, 10)), [], [ui("getcash", rect((10, 10)), [])])])])], active=False)
    build = ui("buidingUI", rect((240, 110), (0, 0)), [], [ui("fillBg", rect((220, 40), (0, 28)),
                                                             [image("progress_bg", sliced=True)], [
        ui("fill", rect((212, 32)), [image("progress_fill", filled=True)]),
        label("Text", "00:05:00", 24, (0, 0), (200, 36), WHITE, lang=False),
        button("btnUpgrade", "yellow", (170, 64), (0, -56), [icon("icon", "ad_badge", 44, (-50, 2)),
                                                             label("Text", "Skip", 28, (20, 2), (100, 50), BROWN)])])],
               active=False)
    btns = ui("Btns", rect((240, 90)), [], [
        button("btnUpgrade", "green", (210, 78), (0, 0), [
            ui("iconBg", rect((60, 60), (-72, 2)), [image("soft_circle", color="#FFFFFF55")],
               [icon("iconBuild", "icon_hammer", 48), icon("iconUpgrade", "arrow_up", 46, active=False)]),
            label("Text", "UNLOCK", 28, (26, 4), (140, 60), WHITE)]),
        button("btnUpgradeAD", "yellow", (210, 78), (0, 0), [icon("icon", "ad_badge", 50, (-70, 2)),
                                                             label("Text", "UNLOCK", 28, (26, 4), (140, 60), BROWN)],
               active=False)])
    unlock = ui("unlockUI_farmBuild_animal", rect((240, 120)), [], [ui("Canvas", fill_parent(), [], [btns, build])])
    return ui("panel", rect((240, 160)), [], [bar, unlock])


def build_ui():
    return ui("panel", rect((200, 80)), [], [ui("Canvas", fill_parent(), [], [
        button("btnUpgrade", "blue", (190, 72), (0, 0), [
            ui("iconBg", rect((56, 56), (-64, 2)), [image("soft_circle", color="#FFFFFF55")],
               [icon("iconBuild", "icon_hammer", 44), icon("iconUpgrade", "arrow_up", 42, active=False)]),
            icon("iconDiamond", "diamond_11", 34, (-14, 2)),
            label("Text", "0", 28, (42, 4), (90, 50), WHITE, lang=False, align="MiddleLeft")])])])


def lock_ui():
    return ui("panel", rect((200, 80)), [], [ui("Canvas", fill_parent(), [], [
        button("btnUpgrade", "green", (180, 70), (0, 0), [
            icon("iconDiamond", "diamond_11", 36, (-44, 2)),
            label("Text", "0", 28, (22, 4), (110, 50), WHITE, lang=False),
            icon("Click", "arrow_up", 60, (30, -66), active=False)]),
        button("btnUpgradeAD", "yellow", (180, 70), (0, 0), [icon("icon", "ad_badge", 46, (-52, 2)),
                                                             label("Text", "Free", 28, (24, 4), (110, 50), BROWN)],
               active=False)])])


def collect_ui():
    return ui("panel", rect((260, 110)), [], [ui("Canvas", fill_parent(), [], [
        button("btnCollect", "yellow", (250, 104), (0, 0), [
            icon("iconCash", "coin_02", 44, (-84, 20)),
            label("txtCash", "0", 28, (10, 20), (150, 40), BROWN, lang=False),
            icon("iconDiamond", "diamond_11", 40, (-84, -20)),
            label("txtDiamond", "0", 28, (10, -20), (150, 40), BROWN, lang=False)])])])


def work_bar():
    return ui("panel", rect((100, 22)), [], [ui("bg", rect((100, 22)), [image("progress_bg", sliced=True)], [
        ui("fill", rect((94, 16)), [image("progress_fill", filled=True)])])])


def main():
    for name, tree in (("FarmWindow", farm_window()), ("FarmUpgradeWindow", farm_upgrade_window()),
                       ("FarmAnimalUpWindow", farm_animal_up_window()), ("FarmerUpgradeWindow", farmer_upgrade_window()),
                       ("FarmTaskWindow", farm_task_window()), ("FarmRewardWindow", farm_reward_window())):
        write(UI, "Win_" + name, tree)
    prefab = os.path.join(UI, "Prefab")
    for name, tree in (("FarmPenUI", pen_ui()), ("FarmBuildUI", build_ui()), ("FarmLockUI", lock_ui()),
                       ("FarmCollectUI", collect_ui()), ("FarmWorkBar", work_bar()),
                       ("FarmAnimalUpRow", animal_up_row()), ("FarmerRow", farmer_row())):
        write(prefab, name, tree)
    pin = {"name": "FarmLock", "children": [
        {"name": "pinned", "children": [
            {"name": "pin", "position": [0, 0.5, 0], "rotation": [180, 0, 0], "scale": [0.5, 1.0, 0.5],
             "components": [{"type": "MeshRenderer", "model": "Cone", "color": "#e8574d"}]},
            {"name": "ball", "position": [0, 1.15, 0], "scale": [0.5, 0.5, 0.5],
             "components": [{"type": "MeshRenderer", "model": "Sphere", "color": "#e8574d"}]}]},
        {"name": "unlockUI_farmBuild", "position": [0, 1.9, 0]}]}
    write(os.path.join(PREFAB, "Farm"), "FarmLock", pin)
    write(os.path.join(PREFAB, "Particle"), "fx_SmokeBuildUnlock", {
        "name": "fx_SmokeBuildUnlock", "components": [{"type": "ParticleBurst", "preset": "fx_SmokeBox",
                                                       "playOnEnable": True}]})


if __name__ == "__main__":
    main()
