#!/usr/bin/env python3
"""Writes the shop's window templates under data/ui/ (shop, offer popups, skin placement, wait).

Run from the repository root: python3 tools/gen_shop_templates.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "data", "ui")
BROWN, LIGHT, WHITE, CREAM = "#7A4A24", "#A9713F", "#FFFFFF", "#FFF4D6"


def rect(size=(0, 0), pos=(0, 0), amin=(0.5, 0.5), amax=None, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
         "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch(inset=(0, 0, 0, 0)):
    left, right, top, bottom = inset
    r = rect((-(left + right), -(top + bottom)), ((left - right) / 2, (bottom - top) / 2), (0, 0), (1, 1))
    return r


def node(name, r, comps=(), children=(), active=True):
    n = {"name": name, "layer": "UI", "components": [r] + list(comps), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(sprite, sliced=False, color=None, ray=False):
    c = {"type": "Image", "sprite": "Atlas/UI/" + sprite}
    if sliced:
        c["imageType"] = "Sliced"
    if color:
        c["color"] = color
    if not ray:
        c["raycastTarget"] = False
    return c


def text(value, size=28, color=BROWN, align="MiddleCenter", lang=False):
    c = [{"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}]
    if lang:
        c.append({"type": "LangProxy"})
    return c


def label(name, value, r, size=28, color=BROWN, align="MiddleCenter", lang=False):
    return node(name, r, text(value, size, color, align, lang))


def button(name, r, style="green", children=()):
    return node(name, r, [image("btn_" + style, True, ray=True), {"type": "Button"}], children)


def price_button(name, r, icon="diamond_11", price="20", style="green"):
    """A buy button: currency icon and price, and the video badge the code shows instead."""
    w = r["sizeDelta"][0]
    kids = []
    if icon:
        kids.append(node("icon", rect((46, 46), (-w / 2 + 40, 2)), [image(icon)]))
    kids.append(label("txtCount", price, rect((w - 70, 60), (18 if icon else 0, 2)), 32, WHITE))
    kids.append(node("imgAD", rect((66, 52), (0, 2)), [image("ad_badge")], active=False))
    return button(name, r, style, kids)


def window(name, info, children):
    return {"name": "Win_" + name, "layer": "UI",
            "components": [stretch(), {"type": name}, dict({"type": "WindowInfo"}, **info)],
            "children": children}


def write(name, tree):
    with open(os.path.join(ROOT, "Win_" + name + ".json"), "w") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")


def column(spacing=12, padding=(0, 0, 0, 0)):
    return {"type": "VerticalLayoutGroup", "spacing": spacing, "padding": list(padding),
            "childControlWidth": True, "childForceExpandWidth": True, "childAlignment": "UpperCenter"}


def group_title(value, time=False):
    kids = [label("Text", value, rect((420, 64), (0, 2)), 36, WHITE, lang=True)]
    if time:
        kids.append(node("bgTime", rect((220, 56), (-120, 0), (1, 0.5)), [image("panel_inner", True)], [
            label("txtTime", "valid time:", rect((210, 56)), 20, BROWN)]))
    return node("title", rect((0, 76), pivot=(0.5, 1)), [image("btn_blue", True)], kids)


def item_cell(icon, mul=True, price_icon="diamond_11"):
    bg = node("BG", stretch(), [image("panel_inner", True)], [
        label("txtCount", "0", rect((208, 48), (0, -34), (0.5, 1)), 26, BROWN),
        node("bg", rect((150, 130), (0, 20)), [image("soft_circle", color="#FFFFFFCC")], [
            node("icon (1)", rect((104, 104), (0, 6)), [image(icon)]),
            node("mulBg", rect((140, 40), (0, -56)), [image("btn_yellow", True)], active=mul),
            label("txtMul", "", rect((136, 40), (0, -56)), 22, BROWN),
        ]),
        price_button("btnBuy", rect((190, 76), (0, 50), (0.5, 0)), icon=price_icon),
    ])
    return node("item", rect((218, 300)), [], [bg])


def item_group(name, title, icon, mul=True, price_icon="diamond_11"):
    plane = node("plane", rect((0, 300), pivot=(0.5, 1)), [{
        "type": "GridLayoutGroup", "cellSize": [218, 300], "spacing": [14, 14], "padding": [10, 10, 4, 10],
        "constraint": "FixedColumnCount", "constraintCount": 3}], [item_cell(icon, mul, price_icon)])
    return node(name, rect((0, 400), pivot=(0.5, 1)), [column(10)], [group_title(title), plane])


def reward_cells(count, width=84, icon=52, size=26):
    """Offer reward cells: the text on the cell, its sprite on "Image" just left of the cell."""
    return [node("cell%d" % i, rect((width, 44)), text("+0", size, BROWN, "MiddleLeft"), [
        node("Image", rect((icon, icon), (-width / 2 - icon / 2 - 4, 0)), [image("diamond_11")])]) for i in range(count)]


def noads_offer(name, desc, rewards=False, timer=False):
    inner = [label("txtDesc", desc, rect((300, 60), (-20, -40 if rewards else 0), (0.5, 1) if rewards else (0.5, 0.5)),
                   26, BROWN, lang=True)]
    if rewards:
        inner.append(label("txtAnd", "and get", rect((300, 30), (-20, -80), (0.5, 1)), 22, LIGHT, lang=True))
        inner.append(node("List", rect((420, 50), (-4, 34), (0.5, 0)),
                          [{"type": "HorizontalLayoutGroup", "spacing": 46, "childAlignment": "MiddleCenter"}],
                          reward_cells(4, 54, 40, 22)))
    kids = [node("icon", rect((100, 100), (-270, 0)), [image("ads06")]),
            node("Bg", stretch(), [], inner),
            price_button("btnBuy", rect((160, 76), (-94, 0), (1, 0.5)), icon=None, price="$4.99")]
    if timer:
        kids.append(label("txtTime", "", rect((300, 70), (-20, 0)), 24, BROWN))
    return node(name, rect((0, 190 if rewards else 150)), [], [node("BG", stretch(), [image("panel_inner", True)], kids)])


def package_body(reward_count=4, icon=None):
    bg_kids = [node("list", rect((600, 60), (30, 26)), [{"type": "HorizontalLayoutGroup", "spacing": 66,
                                                       "childAlignment": "MiddleCenter"}], reward_cells(reward_count))]
    if icon:
        bg_kids.append(node("Bg", rect((96, 96), (-280, 26)), [], [node("icon", rect((96, 96)), [image(icon)])]))
    return node("panel", rect((0, 200), pivot=(0.5, 1)), [], [node("BG", stretch(), [image("panel_inner", True)], [
        node("bg", stretch(), [], bg_kids),
        price_button("btnBuy", rect((220, 76), (0, 54), (0.5, 0)), icon=None, price="$3.99")])])


def animal_cell(i, animal):
    return node("AmazingChicken%d" % i, rect((0, 220)), [], [node("BG", stretch(), [image("panel_inner", True)], [
        node("bg", rect((180, 180), (-240, 0)), [image("soft_circle", color="#FFFFFFCC")], [
            node("AnimalParent", stretch(), [], [
                node("UIObject3D_" + a, rect((150, 150)), [image("animal_" + a.lower())], active=(a == animal))
                for a in ("Chicken", "Cow", "Sheep")])]),
        label("txtDesc", "", rect((380, 90), (90, 40)), 28, BROWN),
        price_button("btnBuy", rect((200, 76), (90, -56)), icon=None, price="$0.99"),
        node("Replace", rect((200, 76), (90, -56)), [], [
            button("btnReplace", rect((200, 76)), "blue", [
                label("Text", "Move", rect((130, 60), (16, 2)), 30, WHITE, lang=True),
                node("Image", rect((56, 44), (-70, 2)), [image("ad_badge")])])], active=False)])])


def shop():
    groups = [
        node("NoAds", rect((0, 600), pivot=(0.5, 1)), [column(10)], [
            group_title("No Ads"),
            node("plane", rect((0, 400), pivot=(0.5, 1)), [column(10, (10, 10, 0, 6))], [
                noads_offer("noads", "Remove all banner and video ads"),
                noads_offer("noadsplus", "Remove all ads forever", rewards=True),
                noads_offer("limitnotads", "No ads for 7 days", timer=True)])]),
        item_group("TimeWarp", "Time Warp", "clock"),
        item_group("Boost", "Boost", "energy"),
        item_group("ResearchCoin", "Research Coins", "coinResearch@2x", mul=False),
        item_group("IAP", "Diamonds", "diamond_13", mul=False, price_icon=None),
        node("SpecialOffer", rect((0, 300), pivot=(0.5, 1)), [column(10)], [
            group_title("Special Offer", time=True), package_body()]),
        node("MilestoneOffer", rect((0, 300), pivot=(0.5, 1)), [column(10)], [
            group_title("Milestone Offer"),
            node("view", rect((0, 290), pivot=(0.5, 1)), [column(6)], [
                node("title", rect((0, 64), pivot=(0.5, 1)), [], [
                    node("bgTime", rect((300, 56)), [image("panel_inner", True)], [
                        label("txtTime", "valid time:", rect((290, 56)), 22, BROWN)])]),
                package_body(3, icon="coin_02")])]),
        node("AmazingAnimal", rect((0, 900), pivot=(0.5, 1)), [column(10)], [group_title("Amazing Animals")] +
             [animal_cell(i, a) for i, a in enumerate(("Chicken", "Chicken", "Chicken", "Cow", "Sheep"), 1)]),
    ]
    scroll = node("Scroll", stretch((12, 12, 16, 16)), [
        {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": "groups", "horizontal": False, "vertical": True, "movementType": "Elastic"},
        image("white", color="#00000000", ray=True)], [
        node("groups", rect((0, 3000), (0, 0), (0, 1), (1, 1), (0.5, 1)), [column(22, (10, 10, 6, 30))], groups)])
    root = node("Root", stretch((0, 0, 136, 0)), [image("panel", True, ray=True)], [scroll])
    write("ShopWindow", window("ShopWindow", {"windowType": "Normal", "openAnimType": "None", "closeAnimType": "None",
                                              "mask": False}, [root]))


def popup_frame(size, title_path, children):
    return node("BG", rect(size), [image("panel", True, ray=True)], [
        node("imgTitle", rect((440, 84), (0, 0), (0.5, 1)), [image("btn_yellow", True)], [
            label(title_path, "", rect((420, 76), (0, 2)), 38, BROWN)]),
        button("btnClose", rect((80, 80), (-14, -14), (1, 1)), "close")] + children)


def shop_iap():
    reward = node("view", rect((180, 64)), [], [
        node("icon", rect((60, 60), (-56, 0)), [image("chest_01")]),
        label("Text", "+1", rect((110, 56), (30, 0)), 32, BROWN, "MiddleLeft")])
    panel = node("panel", stretch(), [], [
        node("bgDiamond", rect((300, 96), (0, 80)), [image("panel_inner", True)], [
            node("icon", rect((80, 80), (-90, 0)), [image("diamond_11")]),
            label("Text", "+0", rect((180, 80), (40, 0)), 44, BROWN, "MiddleLeft")]),
        node("BG", rect((560, 90), (0, -40)), [], [node("List", stretch(), [
            {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "MiddleCenter"}], [reward])]),
        price_button("btnBuy", rect((280, 96), (0, -170)), icon=None, price="$3.99")])
    bg = popup_frame((640, 700), "txtTitle", [
        label("txtDesc", "", rect((560, 80), (0, -120), (0.5, 1)), 30, LIGHT),
        node("BG", rect((600, 470), (0, -40)), [], [panel, label("txtTime", "", rect((400, 80), (0, -100), (0.5, 1)), 24, BROWN)])])
    write("ShopIAPWindow", window("ShopIAPWindow", {"windowType": "Modal", "openAnimType": "Scale",
                                                    "closeAnimType": "None", "mask": True},
                                  [node("Root", rect((640, 700)), [], [bg])]))


def shop_iap_animal():
    bg = popup_frame((620, 760), "txtTitle", [
        node("halo", rect((320, 320), (0, 90)), [image("soft_circle", color="#FFE9A8")]),
        node("animal", rect((260, 260), (0, 90)), [image("animal_chicken")]),
        label("txtDesc", "", rect((540, 80), (0, -110)), 32, BROWN),
        price_button("btnBuy", rect((280, 96), (0, -240)), icon=None, price="$0.99")])
    bg["children"][0]["children"][0]["components"][1]["text"] = "Amazing Animals"
    bg["children"][0]["children"][0]["components"].append({"type": "LangProxy"})
    write("ShopIAPAnimalWindow", window("ShopIAPAnimalWindow", {"windowType": "Modal", "openAnimType": "Scale",
                                                                "closeAnimType": "None", "mask": True},
                                        [node("animalShow", rect((620, 760)), [], [bg])]))


def skin_tip():
    tip = node("Tip", rect((700, 190), (0, 40), (0.5, 0), pivot=(0.5, 0)), [image("panel", True, ray=True)], [
        label("Text", "Tap a floor to place your animal", rect((640, 70), (0, -50), (0.5, 1)), 32, BROWN, lang=True),
        button("btnCancel", rect((240, 80), (0, 52), (0.5, 0)), "red", [
            label("Text", "Cancel", rect((220, 70), (0, 2)), 32, WHITE, lang=True)])])
    replace = node("Replace", stretch(), [image("white", color="#00000066", ray=True)], [
        node("BG", rect((600, 360)), [image("panel", True, ray=True)], [
            label("Text", "Place the animal on this floor?", rect((540, 120), (0, 60)), 34, BROWN, lang=True),
            button("btnOK", rect((230, 90), (130, -100)), "green", [
                label("Text", "OK", rect((200, 70), (0, 2)), 36, WHITE, lang=True)]),
            button("btnClose", rect((230, 90), (-130, -100)), "red", [
                label("Text", "Back", rect((200, 70), (0, 2)), 36, WHITE, lang=True)])])], active=False)
    write("SkinTipWindow", window("SkinTipWindow", {"windowType": "Normal", "openAnimType": "None",
                                                    "closeAnimType": "None", "mask": False}, [tip, replace]))


def wait():
    bg = node("BG", rect((560, 360)), [image("panel", True, ray=True)], [
        label("txtDesc", "Waiting...", rect((500, 160), (0, 50)), 32, BROWN),
        button("btnClose", rect((240, 90), (0, -100)), "green", [label("Text", "Close", rect((220, 70), (0, 2)), 34, WHITE)])])
    write("IAPWaitWindow", window("IAPWaitWindow", {"windowType": "System", "openAnimType": "Scale",
                                                    "closeAnimType": "None", "mask": True}, [bg]))


def log_viewer():
    """The platform front's log viewer: a recycling list of the log lines and a close button."""
    prefab = os.path.join(ROOT, "Prefab")
    cell = node("LogCell", rect((690, 64)), [image("panel_inner", True)], [
        label("Text", "", stretch((12, 12, 4, 4)), 18, BROWN, "MiddleLeft")])
    root = node("Root", stretch((20, 20, 140, 60)), [image("panel", True, ray=True)], [
        label("title", "Log", rect((400, 70), (0, -46), (0.5, 1)), 36, BROWN),
        button("btnClose", rect((80, 80), (-12, -12), (1, 1)), "close"),
        node("Scroll", stretch((10, 10, 96, 16)), [
            {"type": "RectMask2D"},
            {"type": "ScrollRect", "content": "content", "horizontal": False, "vertical": True},
            image("white", color="#00000000", ray=True)], [node("content", rect((0, 0), (0, 0), (0, 1), (1, 1), (0, 1)))])])
    for name, tree in (("Log", {"name": "Log", "layer": "UI", "components": [stretch()], "children": [root]}),
                       ("LogCell", cell)):
        with open(os.path.join(prefab, name + ".json"), "w") as f:
            json.dump(tree, f, indent=1, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    log_viewer()
    shop()
    shop_iap()
    shop_iap_animal()
    skin_tip()
    wait()
