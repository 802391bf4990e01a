#!/usr/bin/env python3
"""Writes the tip pop-ups' templates (gift, guide, news, the mystery manager offer) under data/ui/.

Run from the repository root: python3 tools/gen_tip_windows.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from gen_popup_windows import (BROWN, BROWN_LIGHT, WHITE, ad_button, button, close_button, fill, glow, image,  # noqa: E402
                               label, node, ribbon, rt, text, window, write)

PURPLE = "#5B28E7"


def ribbon_title(value):
    """The band title; the band's label is the base's "title"."""
    band = ribbon(value)
    band["children"][0]["components"] = [c for c in band["children"][0]["components"] if c["type"] != "LangProxy"]
    return band


def count_line(name, y, icon, font=44, icon_name="Image", amin=(0.5, 1)):
    """An amount with its currency icon at its left."""
    return node(name, [rt((300, 80), (30, y), amin), {"type": "Text", "text": "0", "fontSize": font, "color": BROWN,
                                                     "alignment": "MiddleCenter", "raycastTarget": False}],
                [image(icon_name, icon, (60, 60), (-140, 0))])


def gift():
    video = ad_button("btnAD", "green", (380, 120), (0, -560), "x10", caption_name="txtMul", lang=False)
    video["children"][0]["children"][1]["components"][0]["sizeDelta"] = [120, 70]
    video["children"].append(node("txtCount", [rt((300, 44), (20, -84)), {
        "type": "Text", "text": "0", "fontSize": 32, "color": BROWN, "alignment": "MiddleCenter",
        "raycastTarget": False}], [image("icon", "coin_02", (44, 44), (-120, 0))]))
    bg = [ribbon_title("RANDOM GIFT"),
          glow(size=(320, 320), pos=(0, -230), color="#FFE27A99"),
          image("imgRewardIcon", "coin_34", (180, 180), (0, -230), (0.5, 1)),
          image("icon", "chest_16", (84, 84), (-200, -150), (0.5, 1)),
          text("txtDesc", "", (500, 70), (0, -360), (0.5, 1), font=28, color=BROWN_LIGHT, lang=False),
          count_line("txtCount", -440, "coin_02"),
          video,
          button("btnOK", "yellow", (220, 80), (0, -720), (0.5, 1), [label("Collect", 32, BROWN)]),
          close_button()]
    bg[1]["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    write("TipGiftWindow", window("TipGiftWindow", (600, 800), bg))


def guide():
    bg = [ribbon("Tip"),
          glow(size=(300, 300), pos=(0, -230), color="#BEE3FF99"),
          image("icon", "tipUpgrade", (190, 190), (0, -230), (0.5, 1)),
          text("txtDesc", "", (520, 130), (0, -400), (0.5, 1), font=30, lang=False),
          button("btnOK", "green", (280, 100), (0, -530), (0.5, 1), [label("OK", 40, lang=False)]),
          close_button()]
    bg[1]["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    write("TipGuideWindow", window("TipGuideWindow", (600, 620), bg))


def news():
    paper = node("paper", [rt((520, 300), (0, -300), (0.5, 1)), {"type": "Image", "sprite": "Atlas/UI/panel_inner",
                                                              "imageType": "Sliced", "raycastTarget": False}],
                 [image("icon", "iconNews", (110, 110), (-185, 70))])
    bg = [ribbon("News"), paper,
          text("txtTitle", "", (340, 90), (70, -370), (0.5, 1), font=34, color=BROWN, lang=False),
          text("txtDesc", "", (470, 150), (0, -510), (0.5, 1), font=28, color=BROWN_LIGHT, lang=False),
          button("btnOK", "green", (280, 100), (0, -500), (0.5, 1), [label("OK", 40)]),
          close_button()]
    bg[2]["components"][0]["anchoredPosition"] = [70, -220]
    bg[3]["components"][0]["anchoredPosition"] = [0, -360]
    write("TipNewsWindow", window("TipNewsWindow", (600, 590), bg))


def challenge_row(index):
    body = node("BG", [fill()], [
        text("txtTitle", "", (300, 44), (-90, 28), font=28, align="MiddleLeft", lang=False),
        node("fillBg", [rt((300, 30), (-90, -22)), {"type": "Image", "sprite": "Atlas/UI/progress_bg",
                                                    "imageType": "Sliced", "raycastTarget": False}], [
            node("fill", [fill(), {"type": "Image", "sprite": "Atlas/UI/progress_fill", "imageType": "Filled",
                                   "fillMethod": "Horizontal", "fillAmount": 0, "raycastTarget": False}]),
            node("txtFill", [fill(), {"type": "Text", "text": "0 / 3", "fontSize": 22, "color": WHITE,
                                      "alignment": "MiddleCenter", "raycastTarget": False}])]),
        button("btnCollect", "green", (150, 80), (165, 0), children=[
            image("icon", "diamond_11", (40, 40), (-35, 0)),
            node("txtReward", [rt((70, 50), (25, 0)), {"type": "Text", "text": "+2", "fontSize": 30, "color": WHITE,
                                                       "alignment": "MiddleCenter", "raycastTarget": False}]),
            node("unActive", [fill(), {"type": "Image", "sprite": "Atlas/UI/btn_yellow", "imageType": "Sliced",
                                       "color": [0.55, 0.55, 0.55, 0.8], "raycastTarget": True}])])])
    done = text("txtComplete", "Completed", (480, 60), font=32, color="#3C8C2A", active=False)
    return node("order%d" % index, [rt((520, 110), (0, 60 - (index - 1) * 120)),
                                   {"type": "Image", "sprite": "Atlas/UI/panel_inner", "imageType": "Sliced"}],
                [body, done])


def manager_iap():
    challenge = node("Challenge", [rt((560, 330), (0, -285), (0.5, 1))], [
        text("txtChallenge", "", (540, 50), (0, 145), font=26, color=BROWN, lang=False),
        node("List", [rt((520, 230), (0, 0))], [challenge_row(1), challenge_row(2)]),
        node("timeBg", [rt((300, 50), (0, -150)), {"type": "Image", "sprite": "Atlas/UI/panel_inner",
                                                   "imageType": "Sliced", "raycastTarget": False}]),
        image("clock", "clock", (40, 40), (-120, -150)),
        text("txtTime", "", (260, 44), (20, -150), font=26, lang=False)])
    ceo = node("bgCeo", [rt((220, 220), (-140, 80)), {"type": "Image", "sprite": "Atlas/UI/charIconBg04"}], [
        image("iconCeo", "charIconSpin", (190, 190)),
        image("Special", "star", (70, 70), (80, 80), active=False)])
    bonus = node("bgDiamond", [rt((220, 90), (140, 80)), {"type": "Image", "sprite": "Atlas/UI/panel_inner",
                                                         "imageType": "Sliced"}], [
        node("txtDiamond", [rt((140, 60), (25, 0)), {"type": "Text", "text": "+100", "fontSize": 36, "color": BROWN,
                                                     "alignment": "MiddleCenter", "raycastTarget": False}],
             [image("Image", "diamond_11", (56, 56), (-95, 0))])])
    bonus_caption = text("txtBonus", "Bonus", (220, 40), (140, 150), font=26, color=BROWN_LIGHT)
    iap = button("btnIAP", "green", (220, 100), (-150, 0), children=[
        node("Text", [fill(), {"type": "Text", "text": "$1.99", "fontSize": 36, "color": WHITE,
                               "alignment": "MiddleCenter", "raycastTarget": False}], active=False),
        image("imgAD", "ad_badge", (72, 56))])
    diamond = button("btnDiamond", "blue", (220, 100), (150, 0), children=[
        image("icon", "diamond_11", (50, 50), (-55, 0)),
        node("Text", [rt((120, 60), (30, 0)), {"type": "Text", "text": "300", "fontSize": 36, "color": WHITE,
                                               "alignment": "MiddleCenter", "raycastTarget": False}])])
    manager = node("Manager", [rt((560, 380), (0, 230), (0.5, 0))], [
        ceo, bonus_caption, bonus,
        node("buttons", [rt((560, 110), (0, -110))], [iap, diamond]),
        text("txtOr", "or", (60, 50), (0, -110), font=30, color=BROWN_LIGHT)])
    bg = [ribbon("VIP CEO"), node("layout", [fill()], [challenge, manager]), close_button()]
    tree = window("ManagerIAPWindow", (620, 900), bg)
    # The panel's height follows the offer (900 with the orders, 600 without), so it is sized, not stretched.
    tree["children"][0]["children"][0]["components"][0] = rt((620, 900))
    write("ManagerIAPWindow", tree)


def main():
    for make in (gift, guide, news, manager_iap):
        make()


if __name__ == "__main__":
    main()
