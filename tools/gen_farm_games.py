#!/usr/bin/env python3
"""Writes the farm games' scene templates under data/Prefab/Farm/ (the yard of the egg game,
its tap egg) and the game window data/ui/Win_FarmMiniGameWindow.json.

Run from the repository root: python3 tools/gen_farm_games.py

Each game's root sits 100 units above the farm root. Its camera looks down the +z axis at
the play area; the ground is laid from small tiles, since the 3D pass clips large triangles
near the camera badly.
"""
import math
import os

import gen_farm_template as ft
import gen_farm_ui as fu

node, part = ft.node, ft.part
PREFAB = os.path.join(os.path.dirname(__file__), "..", "data", "Prefab", "Farm")
CAMERA = {"position": (0.0, 13.0, -9.5), "pitch": 54.0, "fov": 50}
TILE = 3.0


def camera():
    return node("Camera", [node("Directional Light")],
                [{"type": "Camera", "fov": CAMERA["fov"], "near": 0.5, "far": 60, "backgroundColor": "#9fd8f5"}],
                position=CAMERA["position"], rotation=[CAMERA["pitch"], 0, 0])


def ground(x0, x1, z0, z1, color_a=ft.GRASS, color_b=ft.GRASS):
    tiles = []
    nx, nz = int(round((x1 - x0) / TILE)), int(round((z1 - z0) / TILE))
    for i in range(nx):
        for k in range(nz):
            x, z = x0 + (i + 0.5) * TILE, z0 + (k + 0.5) * TILE
            tiles.append(part("tile%d_%d" % (i, k), "Box", color_a if (i + k) % 2 == 0 else color_b,
                              (x, -0.01, z), [TILE, 0.02, TILE]))
    return node("ground", tiles)


def fence(x0, x1, z0, z1):
    posts, rails = [], []
    def line(name, a, b):
        n = max(1, int(round(math.dist(a, b) / 1.5)))
        for j in range(n + 1):
            t = j / n
            posts.append(part("%s_post%d" % (name, j), "Box", ft.WOOD_DARK,
                              (a[0] + (b[0] - a[0]) * t, 0.45, a[1] + (b[1] - a[1]) * t), [0.18, 0.9, 0.18]))
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        length = math.dist(a, b)
        yaw = 0 if abs(b[1] - a[1]) < 1e-6 else 90
        for h in (0.35, 0.7):
            rails.append(part("%s_rail%.0f" % (name, h * 10), "Box", ft.FENCE, (mid[0], h, mid[1]),
                              [length, 0.1, 0.08], rotation=[0, yaw, 0]))
    line("back", (x0, z1), (x1, z1))
    line("left", (x0, z0), (x0, z1))
    line("right", (x1, z0), (x1, z1))
    return node("fence", posts + rails)


def confetti():
    return node("fx_Confetti", [], [{"type": "ParticleBurst", "preset": "fx_Confetti", "playOnEnable": False}],
                position=(0, 3.5, 1.0))


# ---- the egg game ---------------------------------------------------------------------------

CHICKENS = [(-1.6, 3.2), (1.4, 2.4), (-0.4, 5.0), (1.8, 5.6)]
WALK_POINTS = [(-2.2, 1.2), (0.0, 1.6), (2.2, 1.0), (-2.4, 3.6), (0.4, 3.4), (2.4, 3.8),
               (-1.4, 6.0), (0.8, 6.6), (2.6, 6.2), (-2.6, 5.2)]
CARTON = (0.0, -2.6)
CARTON_COLS, CARTON_ROWS = 6, 5


def carton():
    slots = []
    for r in range(CARTON_ROWS):
        for c in range(CARTON_COLS):
            slots.append(node("p%d" % (r * CARTON_COLS + c),
                              position=((c - (CARTON_COLS - 1) / 2) * 0.55, 0.32, (r - (CARTON_ROWS - 1) / 2) * 0.5)))
    cups = [part("cup%d" % k, "Cylinder", "#b88a52", (s["position"][0], 0.21, s["position"][2]), [0.34, 0.02, 0.34])
            for k, s in enumerate(slots)]
    body = part("box", "Box", "#e8c48a", (0, 0.05, 0), [3.5, 0.3, 2.7])
    rim = [part("rimBack", "Box", "#c99a5e", (0, 0.3, 1.4), [3.6, 0.35, 0.15]),
           part("rimFront", "Box", "#c99a5e", (0, 0.3, -1.4), [3.6, 0.35, 0.15])]
    anim = {"type": "Animator", "clips": [{"name": "Collect", "motion": "squash", "length": 0.2}]}
    return node("carton", [node("model", [body] + rim + cups), node("EggPoint", slots)], [anim],
                position=(CARTON[0], 0, CARTON[1]))


def chicken_slot(k, pos):
    collider = {"type": "CapsuleCollider", "radius": 0.45, "height": 1.2, "direction": 1, "center": [0, 0.55, 0]}
    return node("Chicken%d" % (k + 1), [], [collider], position=(pos[0], 0, pos[1]), rotation=[0, 180, 0])


def game_chicken():
    straw = [part("straw%d" % k, "Cylinder", "#f1d27a", (x, 0.02, z), [1.4, 0.04, 1.0])
             for k, (x, z) in enumerate([(-2.2, 6.8), (2.4, 7.0), (-2.8, 2.0)])]
    coop = node("coop", [part("walls", "Box", ft.WALL_CREAM, (0, 1.0, 0), [3.0, 2.0, 2.0]),
                         part("roof", "Cone", ft.ROOF_RED, (0, 2.6, 0), [3.6, 1.2, 2.6]),
                         part("door", "Box", ft.WOOD_DARK, (0, 0.6, -1.01), [0.9, 1.2, 0.05])],
                position=(0, 0, 9.5))
    root = node("Game_Chicken", [
        camera(), ground(-6, 6, -9, 15), fence(-3.6, 3.6, -1.2, 8.0), coop, node("decor", straw), carton(),
        node("Chickens", [chicken_slot(k, p) for k, p in enumerate(CHICKENS)]),
        node("ChickenPoint", [node("point%d" % k, position=(x, 0.1, z)) for k, (x, z) in enumerate(WALK_POINTS)]),
        node("MiniGameChickenNav", position=(0, 0.1, 0)),
        node("fx_game01Collect", [], [{"type": "ParticleBurst", "preset": "fx_game01Collect", "playOnEnable": False}],
             position=(CARTON[0], 0.8, CARTON[1])),
        confetti()], [{"type": "MiniGameChickenCtrl"}])
    return root


def mini_game_egg():
    shadow = node("shadowEgg", [part("disc", "Cylinder", "#6a9a3c", (0, 0.01, 0), [0.32, 0.01, 0.32])])
    return node("MiniGameEgg", [shadow], [{"type": "CapsuleCollider", "radius": 0.4, "height": 0.9, "direction": 1,
                                           "center": [0, 0.2, 0], "enabled": False}])


# ---- the window -----------------------------------------------------------------------------

def hint(value, y=-80):
    return fu.ui("Guide", fu.rect((560, 90), (0, y)), [fu.image("panel_inner", sliced=True)], [
        fu.icon("finger", "soft_circle", 64, (-230, 0)),
        fu.label("txtGuide", value, 34, (30, 0), (460, 80), fu.BROWN)])


def overlay(name, sprite, children):
    # The count badge at the top: the product icon and the overlay's label "Text" beside it.
    badge = fu.ui("badge", fu.rect((300, 110), (0, -210), (0.5, 1)), [fu.image("panel", sliced=True)],
                  [fu.icon("icon", sprite, 88, (-85, 0))])
    text = fu.label("Text", "0/30", 46, (45, -210), (170, 80), fu.BROWN, lang=False, amin=(0.5, 1))
    return fu.ui(name, fu.fill_parent(), [], [badge, text] + children)


def mini_game_window():
    chicken = overlay("Game_Chicken", "farmProduct_01", [
        hint("Swipe over the eggs to collect them"),
        fu.ui("ControlTrail", fu.rect((90, 90)), [fu.image("soft_circle", color="#FFFFFFB0")], active=False)])
    cow = overlay("Game_Cow", "farmProduct_02", [
        fu.ui("imgSlide", fu.rect((560, 90), (0, -80)), [fu.image("panel_inner", sliced=True)],
              [fu.label("txtGuide", "Drag down to milk the cow", 34, (0, 0), (520, 80), fu.BROWN)])])
    sheep = overlay("Game_Sheep", "farmProduct_03", [
        hint("Drag the clipper over the wool"),
        fu.ui("Sheep", fu.rect((420, 40), (0, -300), (0.5, 1)), [], [
            fu.ui("fillBg", fu.fill_parent(), [fu.image("progress_bg", sliced=True)], [
                fu.ui("fill", fu.fill_parent(), [fu.image("progress_fill", filled=True)])])])])
    root = fu.ui("Root", fu.fill_parent(), [], [chicken, cow, sheep, fu.close_button((-16, -200))])
    tree = fu.window("FarmMiniGameWindow", root, modal=False)
    # The window is the overlay itself: Game_* and btnClose are its direct children.
    tree["children"] = root["children"]
    return tree


def main():
    fu.write(PREFAB, "Game_Chicken", game_chicken())
    fu.write(PREFAB, "MiniGameEgg", mini_game_egg())
    fu.write(fu.UI, "Win_FarmMiniGameWindow", mini_game_window())


if __name__ == "__main__":
    main()
