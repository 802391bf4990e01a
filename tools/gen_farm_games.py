#!/usr/bin/env python3
"""Writes the farm games' scene templates under data/Prefab/Farm/ (the yard of the egg game,
its tap egg, the milking stall, the shearing stage), the shearing sheep
data/Prefab/SheepModel/Sheep01.json and the game window data/ui/Win_FarmMiniGameWindow.json.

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


SHEEP_MODEL = os.path.join(os.path.dirname(__file__), "..", "data", "Prefab", "SheepModel")


def camera(view=None, background="#9fd8f5", near=0.5):
    view = view or CAMERA
    return node("Camera", [ft.sun(ft.FARM_SUN)],
                [{"type": "Camera", "fov": view["fov"], "near": near, "far": 60, "backgroundColor": background}],
                position=view["position"], rotation=[view["pitch"], 0, 0])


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
    """Posts and rails; a rail spans one gap between posts, since the 3D pass paints far to near by
    each triangle's farthest corner and lets the ground tiles paint over a long rail's near end."""
    posts, rails = [], []
    def line(name, a, b):
        n = max(1, int(round(math.dist(a, b) / 1.5)))
        yaw = 0 if abs(b[1] - a[1]) < 1e-6 else 90
        gap = math.dist(a, b) / n
        for j in range(n + 1):
            t = j / n
            posts.append(part("%s_post%d" % (name, j), "Box", ft.WOOD_DARK,
                              (a[0] + (b[0] - a[0]) * t, 0.45, a[1] + (b[1] - a[1]) * t), [0.18, 0.9, 0.18]))
            if j == n: continue
            t = (j + 0.5) / n
            for h in (0.35, 0.7):
                rails.append(part("%s_rail%.0f_%d" % (name, h * 10, j), "Box", ft.FENCE,
                                  (a[0] + (b[0] - a[0]) * t, h, a[1] + (b[1] - a[1]) * t), [gap, 0.1, 0.08],
                                  rotation=[0, yaw, 0]))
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
    # Bushes and flowers outside the fence, in front of the carton.
    straw += [part("bush%d" % k, "Sphere", "#6cc35a", (x, 0.3, z), [s, s * 0.6, s])
              for k, (x, z, s) in enumerate([(-2.7, -5.7, 1.1), (2.8, -6.0, 1.2), (-3.3, -3.6, 0.9), (3.4, -4.0, 0.8)])]
    straw += [part("flower%d" % k, "Sphere", c, (x, 0.2, z), [0.3, 0.25, 0.3])
              for k, (x, z, c) in enumerate([(-1.6, -5.6, "#ff6fa8"), (-1.2, -6.0, "#ffd84a"), (0.9, -5.9, "#b77cff"),
                                             (1.4, -5.5, "#ff8a4a"), (-0.2, -6.2, "#ffffff"), (2.2, -4.7, "#ff6fa8")])]
    coop = node("coop", ft.house_shape(ft.WALL_CREAM, ft.ROOF_RED, 3.0, 2.0, 2.0, ft.window("window", 0.9, 1.3, -1.02)),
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


# ---- the milk game ----------------------------------------------------------------------------

COW_CAMERA = {"position": (0.1, 2.7, -4.4), "pitch": 22.0, "fov": 50}
BARN_RED, BARN_DARK, STRAW, STRAW_DARK = "#c4513f", "#9c3b2e", "#e9cf7a", "#d8b95e"
SKIN, SKIN_DARK, PINK = "#f3c7a1", "#e0a97f", "#f2a7b5"
BUCKET = (0.12, 0.0, 0.78)


def barn_wall(z, x0=-6, x1=6, height=6):
    planks = []
    for i in range(int((x1 - x0) / 1.5)):
        x = x0 + (i + 0.5) * 1.5
        planks.append(part("plank%d" % i, "Box", BARN_RED if i % 2 == 0 else BARN_DARK, (x, height / 2, z),
                           [1.5, height, 0.2]))
    beams = [part("beam%d" % k, "Box", ft.WOOD_DARK, (0, y, z - 0.12), [x1 - x0, 0.18, 0.06]) for k, y in
             enumerate((0.9, 2.6))]
    return node("wall", planks + beams)


def udder():
    squeeze = {"name": "squeeze", "pivot": [0, 0.5, 0], "scale": [0.8, 1.3, 0.8]}
    teats = [part("teat%d" % k, "Cylinder", "#e98fa0", (x * 0.32, -0.55, z * 0.32), [0.14, 0.28, 0.14])
             for k, (x, z) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    return node("Cow001", teats, [{"type": "SkinnedMeshRenderer", "model": "Sphere", "color": PINK, "blendShapes": [squeeze]}],
                position=(0.2, 0.4, -0.05), scale=[0.24, 0.17, 0.24])


def cow():
    anim = {"type": "Animator", "default": "idle",
            "clips": [{"name": "idle", "motion": "bob", "length": 2.0, "loop": True, "amount": 0.01}]}
    body = node("cow02", [udder()], [{"type": "MeshRenderer", "model": "Cow", "color": "#ffffff"}, anim], scale=[2.6, 2.6, 2.6])
    return node("cow", [body], position=(0.25, 0, 1.3), rotation=[0, 90, 0])


def bucket():
    staves, hoops = [], []
    radius, count = 0.36, 14
    for k in range(count):
        a = 2 * math.pi * k / count
        x, z = radius * math.sin(a), radius * math.cos(a)
        staves.append(part("stave%d" % k, "Box", ft.WOOD if k % 2 == 0 else "#b97a42", (x, 0.3, z),
                           [0.17, 0.6, 0.05], rotation=[0, math.degrees(a), 0]))
        for h in (0.14, 0.5):
            hoops.append(part("hoop%d_%d" % (k, h * 100), "Box", "#8a8f96", (x * 1.06, h, z * 1.06),
                              [0.17, 0.06, 0.02], rotation=[0, math.degrees(a), 0]))
    bottom = part("bottom", "Cylinder", ft.WOOD_DARK, (0, 0.03, 0), [0.7, 0.03, 0.7])
    fill = {"name": "fill", "pivot": [0, -1, 0], "scale": [1, 25, 1]}
    milk = node("milk", [], [{"type": "SkinnedMeshRenderer", "model": "Cylinder", "color": "#fbfaf3", "blendShapes": [fill]}],
                position=(0, 0.08, 0), scale=[0.58, 0.01, 0.58])
    return node("bucket", [node("model", staves + hoops + [bottom]), milk,
                           node("MilkMin", position=(0, 0.09, 0)), node("MilkMax", position=(0, 0.57, 0))],
                position=BUCKET)


def hand():
    fingers = [part("finger%d" % k, "Capsule", SKIN, (-0.09 + 0.06 * k, -0.2, 0.0), [0.055, 0.09, 0.055])
               for k in range(4)]
    thumb = part("thumb", "Capsule", SKIN, (0.16, -0.04, -0.02), [0.06, 0.07, 0.06], rotation=[0, 0, 50])
    palm = part("palm", "Box", SKIN, (0, 0, 0), [0.28, 0.22, 0.1])
    cuff = part("cuff", "Cylinder", "#4a7fc1", (0, 0.2, 0), [0.22, 0.09, 0.16])
    anim = {"type": "Animator", "clips": [{"name": "milkCow", "motion": "open", "length": 1.0, "amount": 28,
                                           "axis": [1, 0, 0], "hold": True}]}
    return node("Hand", [node("vr_cartoon_hand", [palm, thumb, cuff] + fingers, [anim])],
                position=(-0.24, 1.02, 0.7))


def game_cow():
    floor = ground(-6, 6, -6, 6, STRAW, STRAW_DARK)
    hay = [part("hay%d" % k, "Box", STRAW_DARK, (x, 0.35, z), [1.2, 0.7, 0.8]) for k, (x, z) in
           enumerate([(-2.6, 3.0), (2.8, 3.2), (-3.0, 1.6)])]
    stream = {"name": "flow", "pivot": [0, 1, 0], "scale": [1, 36, 1]}
    milk_line = node("milkLine", [], [{"type": "SkinnedMeshRenderer", "model": "Cylinder", "color": "#ffffff",
                                       "blendShapes": [stream]}],
                     position=(BUCKET[0], 0.84, BUCKET[2]), scale=[0.05, 0.01, 0.05])
    fx_milk = node("fx_milk", [], [{"type": "ParticleBurst", "preset": "fx_milk", "playOnEnable": False}],
                   position=(BUCKET[0], 0.1, BUCKET[2]))
    return node("Game_Cow", [
        camera(COW_CAMERA, "#f6e2b0", 0.3), floor, barn_wall(4.0), node("decor", hay), cow(), bucket(), milk_line,
        hand(), fx_milk, node("fx_Confetti", [], [{"type": "ParticleBurst", "preset": "fx_Confetti",
                                                     "playOnEnable": False}], position=(0.1, 1.8, -1.2))],
        [{"type": "MiniGameCowCtrl"}])


# ---- the shearing game ----------------------------------------------------------------------

SHEEP_CAMERA = {"position": (0.0, 2.4, -5.4), "pitch": 11.0, "fov": 50}
SHEEP_POINT = (0.0, 0.04, 0.6)
BARBER_REST = (0.0, 1.14, -0.35)  # its cutting point 0.25 above
# The wool pieces, relative to the stand: x along the body, y up, z towards the camera negative.
WOOL_PIECES = ([(x, y, -0.42) for y in (0.95, 1.25, 1.55) for x in (-0.6, -0.3, 0.0, 0.3, 0.6)] +
               [(x, 1.75, -0.1) for x in (-0.45, -0.15, 0.15, 0.45)])


def sheep_model():
    # The body faces -z inside a sheep turned by 90 degrees, so it walks in towards -x, head first.
    wool = []
    for k, (x, y, z) in enumerate(WOOL_PIECES):
        wool.append(part("wool_%02d" % k, "Sphere", "#f4eedf" if k % 3 else "#ebe3cf", (z, y, -x), [0.46, 0.42, 0.46]))
    body = part("body", "SheepShorn", "#ffffff", (0, 0, 0), [2.2, 2.2, 2.2])
    anim = {"type": "Animator", "default": "idle",
            "clips": [{"name": "idle", "motion": "bob", "length": 1.6, "loop": True, "amount": 0.015},
                      {"name": "Walk", "motion": "bob", "length": 0.5, "amount": 0.06}],
            "bools": {"IsIdle": "idle"}}
    return node("Sheep01", [node("sheepBo_1", [body] + wool, [anim], rotation=[0, 180, 0])])


def barber():
    body = part("grip", "Box", "#3f7fd0", (0, -0.1, 0), [0.24, 0.5, 0.16])
    head = part("head", "Box", "#c9ced6", (0, 0.2, 0), [0.3, 0.12, 0.18])
    teeth = [part("tooth%d" % k, "Box", "#8f959e", (-0.12 + 0.06 * k, 0.28, 0), [0.035, 0.06, 0.12]) for k in range(5)]
    cord = part("cord", "Cylinder", "#2d2d2d", (0, -0.45, 0.02), [0.06, 0.12, 0.06])
    anim = {"type": "Animator", "clips": [{"name": "buzz", "motion": "squash", "length": 0.12, "loop": True,
                                           "amount": 0.04}], "bools": {"InWorking": "buzz"}}
    return node("Barber", [node("model", [body, head, cord] + teeth), node("Center", position=(0, 0.25, 0))], [anim],
                position=BARBER_REST)


def game_sheep():
    floor = ground(-6, 6, -6, 6, "#d7b27a", "#c9a36b")
    # A flat mat: cut tufts land on the floor's height.
    stage = part("stage", "Cylinder", ft.WOOD, (0, 0.02, 0.6), [3.0, 0.02, 2.2])
    stage_rim = part("stageRim", "Cylinder", ft.WOOD_DARK, (0, 0.01, 0.6), [3.2, 0.01, 2.4])
    bales = [part("bale%d" % k, "Box", STRAW, (x, 0.35, z), [1.1, 0.7, 0.8]) for k, (x, z) in
             enumerate([(-3.2, 2.6), (3.0, 2.9), (3.4, 1.8)])]
    return node("Game_Sheep", [
        camera(SHEEP_CAMERA, "#f6e2b0", 0.3), floor, barn_wall(4.0), node("decor", [stage_rim, stage] + bales),
        node("SheepPoint", position=SHEEP_POINT), barber(),
        node("fx_wool", [], [{"type": "ParticleBurst", "preset": "fx_wool", "playOnEnable": True}], position=(0, 1.2, 0)),
        node("fx_Confetti", [], [{"type": "ParticleBurst", "preset": "fx_Confetti", "playOnEnable": False}],
             position=(0, 2.6, 0.5))],
        [{"type": "MiniGameSheepCtrl"}])


# ---- the window -----------------------------------------------------------------------------

def hint(value, y=-80):
    return fu.ui("Guide", fu.rect((640, 90), (0, y)), [fu.image("panel_inner", sliced=True)], [
        fu.icon("finger", "soft_circle", 64, (-270, 0)),
        fu.label("txtGuide", value, 30, (30, 0), (540, 80), fu.BROWN)])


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
        fu.ui("imgSlide", fu.rect((560, 90), (0, -470)), [fu.image("panel_inner", sliced=True)],
              [fu.label("txtGuide", "Drag down to milk the cow", 34, (0, 0), (520, 80), fu.BROWN)])])
    sheep = overlay("Game_Sheep", "farmProduct_03", [
        hint("Drag the clipper over the wool", -470),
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
    fu.write(PREFAB, "Game_Cow", game_cow())
    fu.write(PREFAB, "Game_Sheep", game_sheep())
    os.makedirs(SHEEP_MODEL, exist_ok=True)
    fu.write(SHEEP_MODEL, "Sheep01", sheep_model())
    fu.write(fu.UI, "Win_FarmMiniGameWindow", mini_game_window())


if __name__ == "__main__":
    main()
