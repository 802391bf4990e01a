#!/usr/bin/env python3
"""Writes the season pass window (data/ui/Win_SeasonWindow.json) and its reward row
(data/ui/Prefab/SeasonRewardRow.json): header with level and exp bar, three page tabs, the
reward track, the challenge lists, the leaderboard and the premium video tip.

Run from the repository root: python3 tools/gen_season_window.py
"""
import json
import os

from ui_templates import BROWN, BROWN_LIGHT, WHITE, image, node, text, window

UI = os.path.join(os.path.dirname(__file__), "..", "data", "ui")
PURPLE, PURPLE_DARK, GREEN = "#9C6AD6", "#6B3FA8", "#6CC24A"
PAGE_W = 686


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot: r["pivot"] = list(pivot)
    return r


def top(size, y, x=0):
    """Hangs from the parent's top edge, y pixels down."""
    return rect(size, (x, -y), (0.5, 1), pivot=(0.5, 1))


def stretch(inset=(0, 0, 0, 0)):
    """Fills the parent, inset by (left, right, top, bottom)."""
    l, r, t, b = inset
    return rect((-(l + r), -(t + b)), ((l - r) / 2, (b - t) / 2), (0, 0), (1, 1))


def label(name, value, size, r, color=BROWN, align="MiddleCenter", lang=False, active=True):
    return node(name, r, text(value, size, color, align, lang), active=active)


def pic(name, sprite, r, color=None, children=(), active=True, sliced=False):
    return node(name, r, [image(sprite, sliced, color)], children, active)


def button(name, sprite, r, children=(), color=None, active=True):
    return node(name, r, [image(sprite, sprite.startswith("btn_") or sprite.startswith("panel"), color, True),
                          {"type": "Button"}], children, active)


def red_dot(active=False):
    return pic("Tip", "btn_red", rect((40, 40), (-10, -8), (1, 1)), children=[
        label("Text", "!", 26, rect((40, 40)), WHITE)], active=active, sliced=True)


def section_title(name, value, y):
    return pic(name, "btn_blue", top((PAGE_W - 40, 52), y), sliced=True, children=[
        label("Text", value, 28, stretch(), WHITE, lang=True)])


def time_text(y=6):
    return pic("timeBg", "panel_inner", top((420, 40), y), sliced=True, children=[
        node("icon", rect((34, 34), (22, 0), (0, 0.5)), [image("clock")])])


# ---- header and tabs ----

def header():
    return pic("Top", "panel_inner", top((PAGE_W, 126), 112), sliced=True, children=[
        pic("medal", "coinRank", rect((92, 92), (62, 0), (0, 0.5))),
        label("txtCurLv", "LEVEL 0", 30, rect((180, 44), (200, 28), (0, 0.5)), PURPLE_DARK),
        label("txtNextLv", "LEVEL 1", 30, rect((180, 44), (-100, 28), (1, 0.5)), BROWN_LIGHT),
        pic("arrow", "arrow_right", rect((40, 40), (0, 28))),
        node("expBg", rect((470, 40), (48, -26)), [image("white", color=BROWN)], [
            node("fill", stretch((4, 4, 4, 4)), [image("white", color=PURPLE) | {
                "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.4}]),
            label("txtExp", "0/5", 24, stretch(), WHITE)]),
    ])


def tabs():
    def tab(name, value, x):
        return button(name, "panel", rect((214, 84), (x, 0)), [
            label("Text", value, 32, stretch((0, 0, 0, 6)), BROWN, lang=True), red_dot()], color="#E0EBF1")
    return node("Titles", top((PAGE_W, 84), 248), children=[
        tab("btnReward", "Rewards", -226), tab("btnChallenge", "Challenges", 0), tab("btnContest", "Ranking", 226)])


# ---- reward page ----

def offer(name, title, x, lv_text=False):
    kids = [label("txtTitle", title, 28, top((300, 40), 10), PURPLE_DARK, lang=True),
            button("btnBuy", "btn_green", rect((210, 74), (0, 52), (0.5, 0)), [
                label("txtPrice", "$4.99", 32, stretch(), WHITE),
                pic("imgAD", "ad_badge", rect((72, 56)), active=False)])]
    if lv_text:
        kids.insert(1, label("txtLv", "Season Lv +15", 28, top((300, 50), 44), BROWN))
    else:
        kids.insert(1, pic("icon", "star", top((56, 56), 46)))
    return pic(name, "panel_inner", rect((326, 196), (x, 0)), sliced=True, children=kids)


def reward_page():
    scroll = node("Scroll", stretch((0, 0, 112, 220)), [image("panel_inner", True, ray=True)], [
        node("Viewport", stretch((6, 6, 6, 6)), [{"type": "Mask"}, image("white", color=[1, 1, 1, 0.01], ray=True)], [
            node("Content", rect((0, 1000), (0, 0), (0, 1), (1, 1), pivot=(0.5, 1)),
                 [{"type": "VerticalLayoutGroup", "spacing": 10, "padding": [0, 0, 10, 10],
                   "childAlignment": "UpperCenter", "childControlWidth": False, "childControlHeight": False}],
                 [node("row", rect((660, 150)), active=False)])])])
    scroll["components"].append({"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                                 "horizontal": False, "movementType": "Clamped"})
    head = node("Head", top((PAGE_W, 56), 54), children=[
        pic("free", "btn_blue", rect((250, 50), (-160, 0)), sliced=True, children=[
            label("Text", "Free", 28, stretch(), WHITE, lang=True)]),
        pic("premium", "btn_yellow", rect((250, 50), (190, 0)), sliced=True, children=[
            label("Text", "Premium", 28, stretch(), BROWN, lang=True)]),
        pic("imgPremium", "check", rect((54, 54), (330, 4)), active=False)])
    offers = node("Offers", rect((PAGE_W, 200), (0, 106), (0.5, 0)), children=[
        offer("Premium", "Premium", -172), offer("PremiumPro", "Premium", 172, lv_text=True)])
    bg = node("BG", stretch(), children=[
        time_text(), label("timeEnd", "Time left to end: 9d 23h", 24, top((380, 40), 6, 18), BROWN, "MiddleCenter"),
        head, scroll, offers])
    return node("RewardPanel", stretch(), children=[bg])


def reward_side(name, x, sprite, bg):
    return pic(name, bg, rect((230, 132), (x, 0)), sliced=True, children=[
        pic("icon", sprite, rect((80, 80), (-50, 14))),
        label("txtCount", "+0", 28, rect((110, 40), (-50, -46)), BROWN),
        pic("imgSpecial", "star", rect((40, 40), (-100, 50)), active=False),
        button("btnClaim", "btn_green", rect((104, 64), (56, 0)), [
            label("Text", "Claim", 26, stretch(), WHITE, lang=True)]),
        pic("imgGet", "check", rect((70, 70), (56, 0)), active=False)])


def reward_row():
    return node("SeasonRewardRow", rect((660, 150)), children=[
        pic("BG", "panel", stretch(), sliced=True),
        pic("imgLock", "white", stretch((120, 4, 6, 6)), color=[0.35, 0.3, 0.3, 0.35], active=False),
        pic("lvBg", "coinRank", rect((104, 104), (62, 0), (0, 0.5)), children=[
            label("txtLv", "1", 34, rect((80, 50), (0, -8)), BROWN),
            pic("imgLock", "lock", rect((44, 44), (34, -34)), active=False)]),
        reward_side("Free", -44, "coin_time1", "panel_inner"),
        reward_side("Premium", 206, "diamond_11", "btn_yellow"),
        pic("curLine", "white", rect((8, 150), (112, 0), (0, 0.5)), color=PURPLE, active=False)])


# ---- challenge and ranking pages ----

def challenge_row(i, y):
    return pic("row%d" % i, "panel", top((PAGE_W - 30, 98), y), sliced=True, children=[
        label("txtDesc", "", 26, rect((430, 40), (24, 20), (0, 0.5), pivot=(0, 0.5)), BROWN, "MiddleLeft", lang=True),
        node("fillBg", rect((430, 34), (24, -22), (0, 0.5), pivot=(0, 0.5)), [image("white", color=BROWN)], [
            node("fill", stretch((3, 3, 3, 3)), [image("white", color=GREEN) | {
                "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.3}]),
            label("Text", "0/0", 22, stretch(), WHITE)]),
        button("btnGet", "btn_green", rect((150, 74), (-96, 0), (1, 0.5)), [
            pic("icon", "coinRank", rect((44, 44), (-38, 2))),
            label("txtReward", "+3", 30, rect((80, 50), (24, 2)), WHITE),
            pic("unActive", "btn_green", stretch(), color=[0.55, 0.55, 0.55, 0.85], sliced=True, active=False)]),
        pic("imgComplete", "check", rect((74, 74), (-96, 0), (1, 0.5)), active=False)])


def challenge_list(name, title, y, count):
    rows = [challenge_row(i, 60 + i * 106) for i in range(count)]
    return node(name, top((PAGE_W, 60 + count * 106), y), children=[
        section_title("title", title, 0), node("list", stretch(), children=rows)])


def challenge_page():
    bg = node("BG", stretch(), children=[
        time_text(), label("timeEnd", "Time left to end: 9d 23h", 24, top((380, 40), 6, 18), BROWN),
        challenge_list("Daily", "Daily Challenges", 54, 4),
        challenge_list("Season", "Season Challenges", 54 + 60 + 4 * 106 + 6, 2)])
    return node("ChallengePanel", stretch(), children=[bg], active=False)


def rank_row(i):
    return pic("rank%d" % i, "panel", top((PAGE_W - 30, 92), 60 + i * 100), sliced=True, children=[
        pic("bgPlayer", "btn_yellow", stretch((4, 4, 4, 4)), sliced=True, active=False),
        pic("medal", "panel_inner", rect((120, 64), (76, 0), (0, 0.5)), sliced=True),
        label("txtRank", "0", 30, rect((120, 64), (76, 0), (0, 0.5)), PURPLE_DARK),
        label("txtName", "", 30, rect((260, 50), (156, 0), (0, 0.5), pivot=(0, 0.5)), BROWN, "MiddleLeft"),
        node("points", rect((150, 60), (-90, 0), (1, 0.5)), children=[
            pic("icon", "coinRank", rect((46, 46), (-46, 0))),
            label("txtPoints", "0", 30, rect((90, 50), (22, 0)), BROWN)]),
        label("txtChange", "0", 24, rect((60, 40), (-200, 0), (1, 0.5)), BROWN, active=False) | {"children": [
            pic("imgUp", "arrow_up", rect((32, 32), (-34, 0)), active=False),
            pic("imgDown", "arrow_down", rect((32, 32), (-34, 0)), active=False)]}])


def contest_page():
    rank = node("Rank", top((PAGE_W, 60 + 5 * 100), 54), children=[
        section_title("title", "Ranking", 0), node("list", stretch(), children=[rank_row(i) for i in range(5)])])
    bg = node("BG", stretch(), children=[
        time_text(), label("timeEnd", "Time left to end: 9d 23h", 24, top((380, 40), 6, 18), BROWN),
        rank, challenge_list("Weekly", "Weekly Challenge", 54 + 560 + 14, 1)])
    return node("ContestPanel", stretch(), children=[bg], active=False)


# ---- premium tip ----

def premium_tip():
    box = pic("BG", "panel", rect((540, 560), (0, 40)), sliced=True, children=[
        pic("titleBg", "btn_yellow", top((400, 80), -30), sliced=True, children=[
            label("Text", "Premium Reward", 36, stretch(), BROWN, lang=True)]),
        button("btnClose", "btn_close", rect((80, 80), (-14, -14), (1, 1)) | {"pivot": [1, 1]}),
        pic("glow", "soft_circle", rect((280, 280), (0, 70)), color=[1, 0.9, 0.5, 0.8]),
        pic("icon", "diamond_11", rect((120, 120), (0, 70))),
        label("txtCount", "+0", 40, rect((240, 56), (0, -40)), BROWN),
        label("txtDesc", "Watch a video to take this reward!", 26, rect((460, 60), (0, -104)), BROWN_LIGHT, lang=True),
        button("btnAD", "btn_green", rect((260, 90), (0, 64), (0.5, 0)), [
            pic("imgAD", "ad_badge", rect((72, 56), (-70, 0))),
            label("Text", "Claim", 34, rect((150, 80), (34, 0)), WHITE, lang=True)])])
    return node("PermiumRewardTip", stretch(), [image("white", color=[0, 0, 0, 0.6], ray=True)], [box], active=False)


def season_window():
    root = node("Root", stretch((18, 18, 128, 30)), [image("panel", True, ray=True)], [
        pic("titleBg", "btn_yellow", top((440, 84), -28), sliced=True, children=[
            label("title", "Season Pass", 40, stretch(), BROWN, lang=True)]),
        button("btnClose", "btn_close", rect((80, 80), (-8, -8), (1, 1)) | {"pivot": [1, 1]}),
        pic("timeRibbon", "white", top((PAGE_W, 2), 104), color=[0.48, 0.29, 0.14, 0.25]),
        header(), tabs(),
        node("Pages", stretch((14, 14, 344, 14)), children=[reward_page(), challenge_page(), contest_page()])])
    return window("SeasonWindow", "Modal", [root, premium_tip()])


def write(name, tree):
    with open(os.path.join(UI, name + ".json"), "w") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write("Win_SeasonWindow", season_window())
    write("Prefab/SeasonRewardRow", reward_row())
