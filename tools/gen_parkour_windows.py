#!/usr/bin/env python3
"""Writes the runner's window templates under data/ui/.

Run from the repository root: python3 tools/gen_parkour_windows.py
"""
from ui_templates import (BROWN, CENTER, FILL, RIGHT, TOP_BAR, WHITE, button, label, node, pic, rect, window,
                          write)


def hud_window():
    up = node("up", rect((0, 120), (0, -80), TOP_BAR), [], [button("btnClose", "close", (80, 80), (-60, 0), RIGHT)])
    tap = pic("txtTap", "panel_inner", (520, 110), (0, -330), sliced=True, children=[
        pic("hand", "arrow_up", (64, 64), (-200, 0)),
        label("Text", "Tap to start", 40, (30, 0), (380, 80), lang=True)])
    root = node("Root", rect((0, 0), anchor=FILL), [], [up, tap])
    return window("ParkourGameWindow", "Normal", [root], mask=False, anim="None")


def complete_window():
    win = pic("BG", "panel", (600, 640), sliced=True, children=[
        label("title", "Well done!", 48, (0, 250), (520, 80), lang=True),
        pic("chicken", "animal_chicken", (190, 190), (0, 90)),
        pic("iconBg", "panel_inner", (420, 100), (0, -60), sliced=True, children=[
            pic("icon", "coin_02", (72, 72), (-150, 0)),
            label("txtCash", "0", 46, (30, 0), (300, 80))]),
        button("btnAD", "blue", (330, 104), (0, -180), children=[
            node("layout", rect((300, 80)), [{"type": "HorizontalLayoutGroup", "spacing": 12,
                                              "childAlignment": "MiddleCenter"}], [
                pic("icon", "ad_badge", (64, 50)),
                label("txtMul", "x10", 44, box=(120, 70), color=WHITE)])]),
        button("btnOK", "green", (250, 84), (0, -282), children=[
            label("Text", "Collect", 36, box=(250, 84), color=WHITE, lang=True)])])
    lose = pic("BG_Lose", "panel", (600, 600), sliced=True, active=False, children=[
        label("title", "Oh no!", 48, (0, 230), (520, 80), lang=True),
        pic("chicken", "animal_chicken", (170, 170), (0, 90), color="#FFFFFFAA"),
        label("desc", "Every chicken was knocked off", 30, (0, -20), (520, 60), lang=True),
        button("btnRetry", "blue", (330, 104), (0, -120), children=[
            pic("iconAD", "ad_badge", (64, 50), (-110, 0)),
            label("Text", "Retry", 40, (30, 0), (220, 80), WHITE, lang=True)]),
        button("btnExit", "red", (250, 84), (0, -230), children=[
            label("Text", "Exit", 36, box=(250, 84), color=WHITE, lang=True)])])
    root = node("Root", rect((0, 0), anchor=FILL), [], [win, lose])
    return window("ParkourGameCompleteWindow", "Modal", [root])


if __name__ == "__main__":
    write("ParkourGameWindow", hud_window())
    write("ParkourGameCompleteWindow", complete_window())
