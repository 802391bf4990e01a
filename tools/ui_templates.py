"""Builders of window templates in the game's look (shared by the tools/gen_*_windows.py scripts)."""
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
