#!/usr/bin/env python3
"""Writes egg shot's scene and window templates: the fight scene with its stages, the
projectile and aim dot, the ladder map with its markers, the effects, and the windows.

Run from the repository root: python3 tools/gen_eggshot_templates.py
"""
import json
import os

from gen_scene_templates import mesh, node, sun

HERE = os.path.dirname(__file__)
PREFAB = os.path.join(HERE, "..", "data", "Prefab")
UI = os.path.join(HERE, "..", "data", "ui")
STAGES = 5            # stage templates 01..05; 05 carries the boss place
SECTIONS = 5          # map sections of twenty levels each
PER_SECTION = 20
FIGHT_Z = -400        # side scenes sit far from the factory
MAP_Z = -520
STAGE_COLORS = ["#c98b4a", "#8fb0c9", "#b58fc9", "#c9b28f", "#c95a4a"]


def write(root, path, tree):
    full = os.path.join(root, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def box(name, pos, size, color, **extra):
    return node(name, components=[mesh("Box", color)], position=pos, scale=size, **extra)


def tiles(name, x0, x1, z0, z1, step, color, alt):
    """Ground of small tiles: the 3D pass clips very large triangles near the camera."""
    out, i = [], 0
    z = z0
    while z < z1:
        x = x0
        while x < x1:
            out.append(box("t%d" % i, [x + step / 2, -0.25, z + step / 2], [step, 0.5, step],
                           color if (int(x // step) + int(z // step)) % 2 == 0 else alt))
            x += step
            i += 1
        z += step
    return node(name, out)


# ---------------------------------------------------------------- fight scene

def place(name, x, z, y=0.6):
    return node(name, position=[x, y, z], tag="AnimalPoint", layer="Ray",
                components=[{"type": "SphereCollider", "radius": 1, "center": [0, 0.6, 0]}])


def stage(prefix, sid, enemy):
    color = STAGE_COLORS[sid - 1]
    # The deck in five boards of two shades, each shorter than a ground tile: the 3D pass paints far
    # to near by each triangle's farthest corner, so one long deck would lose its near end to the tile
    # under it.
    shade = "#%02x%02x%02x" % tuple(int(int(color[k:k + 2], 16) * 0.85) for k in (1, 3, 5))
    boards = [box("deck%d" % k, [-3 + 1.5 * k, 0.3, 0.4], [1.48, 0.6, 3.4], color if k % 2 == 0 else shade) for k in range(5)]
    rims = [box("rim%d" % k, [-3 + 1.5 * k, 0.65, -1.2], [1.5, 0.1, 0.2], "#6b4a2a") for k in range(5)]
    model = node("model", boards + rims + [
        box("legL", [-3.2, -0.2, 0.4], [0.5, 0.6, 3], "#6b4a2a"),
        box("legR", [3.2, -0.2, 0.4], [0.5, 0.6, 3], "#6b4a2a"),
    ])
    xs = [-2.4, -1.2, 0, 1.2, 2.4]
    places = [place("Point_%d" % i, x, 0 if i % 2 == 0 else 0.5) for i, x in enumerate(xs)]
    if enemy:
        places += [place("Point_5", -1.8, 1.4, 0.9), place("Point_6", 1.8, 1.4, 0.9)]
        if sid == STAGES:
            places.append(node("Point_Boss", position=[0, 0.9, 1.6], tag="AnimalPoint", layer="Ray",
                               components=[{"type": "SphereCollider", "radius": 1.5, "center": [0, 1, 0]}]))
    # The deck's loose crates, knocked off by the hits.
    pieces = [node("piece%d" % i, components=[mesh("Crate", "#ffffff")], position=[-3 + i * 1.2, 0.05, 0.4 + (i % 2) * 0.6],
                   scale=[2.0, 1.0, 1.6], tag="Break") for i in range(6)]
    return node("%s%02d" % (prefix, sid), [node("Root", [model, node("Chicken", places), node("Break", pieces)])])


def line(name):
    # Local x along the world's z axis.
    return node(name, rotation=[0, -90, 0])


def environment(index, grass, alt):
    trees = [node("tree%d" % i, [
        node("trunk", components=[mesh("Cylinder", "#7a5230")], position=[0, 1, 0], scale=[0.5, 2, 0.5]),
        node("crown", components=[mesh("Sphere", "#4f9a43" if index == 1 else "#c98a3a")], position=[0, 2.6, 0],
             scale=[2, 2, 2])], position=[x, 0, z]) for i, (x, z) in enumerate(
        [(-9, -6), (-10, 6), (-8, 16), (-11, 26), (9, 34), (-7, 36), (10, -8)])]
    return node("EnvEggShot%d" % index, [tiles("ground", -20, 20, -20, 50, 10, grass, alt)] + trees,
                active=index == 1)


def fight():
    camera = node("Camera", [sun()], position=[14, 7.5, -8.1], rotation=[22, -60, 0],
                  components=[{"type": "Camera", "fov": 45, "depth": 5, "backgroundColor": "#9fd4f0"}])
    env = node("EnvEggShot", [environment(1, "#8cc96a", "#82bf60"), environment(2, "#d9c58a", "#cfbb80"), camera])
    player = node("Player", [node("firePoint", [line("targetLine"), line("curLine")], position=[0, 1.5, 0])])
    enemy = node("Enemy", [node("firePoint", position=[0, 1.5, 0])], position=[0, 0, 24], rotation=[0, 180, 0])
    return node("EggShotFight", [env, player, enemy], position=[0, 0, FIGHT_Z])


# ---------------------------------------------------------------- map

def marker(sid):
    color = STAGE_COLORS[sid - 1]
    return node("Point_%02d" % sid, [
        node("model", [node("base", components=[mesh("Cylinder", color)], position=[0, 0.2, 0],
                            scale=[1.8, 0.4, 1.8]),
                       node("egg", components=[mesh("Egg", "#fff6e0")], position=[0, 0.9, 0], scale=[1.2, 1.2, 1.2])]),
        node("Chicken"),
        flag(color),
        node("uiBattle", [node("Canvas", [
            node("Battle", [node("btnBattle", [
                node("ring", components=[mesh("Cylinder", "#ffd23a")], position=[0, 0.05, 0], scale=[3, 0.1, 3]),
                node("sword", components=[mesh("Cone", "#ff7a2a")], position=[0, 3.2, 0], rotation=[180, 0, 0],
                     scale=[0.7, 0.9, 0.7])],
                layer="Ray", components=[{"type": "BoxCollider", "size": [3, 4, 3], "center": [0, 2, 0]}])]),
            node("Level"),
            node("Boss", [node("crown", components=[mesh("Cone", "#c0392b")], position=[0, 0.1, -1.6],
                               scale=[0.8, 0.5, 0.8])])])]),
    ])


def flag(color):
    """A beaten level: the stage's plinth, as under an unbeaten level's egg, with a pennant on a pole;
    the cloth leans back a little so the map's camera, looking down, sees it full."""
    cloth = node("cloth", [box("banner", [0.75, 0, 0], [1.5, 0.9, 0.1], "#e84a4a"),
                           box("hem", [0.75, -0.42, -0.02], [1.5, 0.1, 0.1], "#b83232"),
                           node("star", components=[mesh("Sphere", "#ffd23a")], position=[0.75, 0.02, -0.07],
                                scale=[0.46, 0.46, 0.08])],
                 position=[0.1, 2.95, 0], rotation=[35, 0, 0])
    return node("flag", [
        node("base", components=[mesh("Cylinder", color)], position=[0, 0.2, 0], scale=[1.8, 0.4, 1.8]),
        node("top", components=[mesh("Cylinder", "#fff6e0")], position=[0, 0.62, 0], scale=[1.4, 0.03, 1.4]),
        node("pole", components=[mesh("Cylinder", "#8d5a2b")], position=[0, 2.05, 0], scale=[0.16, 1.45, 0.16]),
        node("knob", components=[mesh("Sphere", "#ffd23a")], position=[0, 3.55, 0], scale=[0.3, 0.3, 0.3]),
        cloth])


def point_xz(i):
    return [-4, 0, 4, 0][i % 4], 7 + 7 * i


def map_scenery(index):
    """Trees across the road from the side markers and bushes between them, in the factory's style."""
    crown = "#5dbb4f" if index % 2 else "#6cc35a"
    kids = []
    for i in range(PER_SECTION):
        x, z = point_xz(i)
        if x != 0:
            size = 1.5 + (i % 3) * 0.25
            kids.append(node("tree%d" % i, [
                node("trunk", components=[mesh("Cylinder", "#8d5a2b")], position=[0, 0.6, 0], scale=[0.4, 0.6, 0.4]),
                node("crown", components=[mesh("Sphere", crown)], position=[0, 1.2 + size / 2, 0], scale=[size] * 3)],
                position=[-x * 1.15, 0, z + 1.0]))
        side = 1 if i % 2 else -1
        kids.append(node("bush%d" % i, components=[mesh("Sphere", "#6cc35a")], position=[side * 5.3, 0.25, z + 3.5],
                         scale=[1.3, 0.7, 1.1]))
    return node("scenery", kids)


def section(index):
    import math
    points = [node("P%d" % (i + 1), position=[point_xz(i)[0], 0, point_xz(i)[1]]) for i in range(PER_SECTION)]
    ground = tiles("ground", -20, 20, -20, 7 * PER_SECTION + 30, 10, "#9bd47a" if index % 2 else "#a6cf6e", "#92ca70")
    road, prev = [], (0, 0)
    for i in range(PER_SECTION):
        x, z = point_xz(i)
        dx, dz = x - prev[0], z - prev[1]
        road.append(box("road%d" % i, [(x + prev[0]) / 2, 0.02, (z + prev[1]) / 2],
                        [1.6, 0.06, math.hypot(dx, dz)], "#e8d3a0",
                        rotation=[0, math.degrees(math.atan2(dx, dz)), 0]))
        prev = (x, z)
    return node("MapWorld%d" % index, [ground, node("road", road), map_scenery(index), node("Point", points),
                                       node("StartPoint", position=[0, 0, 0])], active=index == 1)


def map_scene():
    camera = node("Camera", [sun()], position=[0, 22, -12], rotation=[55, 0, 0],
                  components=[{"type": "Camera", "fov": 45, "depth": 5, "backgroundColor": "#9fd4f0"}])
    return node("Map", [section(i) for i in range(1, SECTIONS + 1)] + [camera], position=[0, 0, MAP_Z])


def effect(name, color, size):
    return node(name, [node("puff%d" % i, components=[mesh("Sphere", color)], position=p, scale=[size] * 3)
                       for i, p in enumerate([[0, 0, 0], [0.3, 0.2, 0], [-0.3, 0.15, 0.1], [0, 0.3, -0.2]])])


def prefabs():
    for sid in range(1, STAGES + 1):
        write(PREFAB, "EggShot/stage_%02d" % sid, stage("stage_", sid, False))
        write(PREFAB, "EggShot/enemy_%02d" % sid, stage("enemy_", sid, True))
        write(PREFAB, "EggShot/Point_%02d" % sid, marker(sid))
    write(PREFAB, "EggShot/EggShotFight", fight())
    write(PREFAB, "EggShot/Map", map_scene())
    write(PREFAB, "EggShot/EggShot", node("EggShot", [node("Trail"), node("model")]))
    write(PREFAB, "EggShot/TrajectoryDot", node("TrajectoryDot", [
        node("circle", components=[mesh("Sphere", "#ffffff")], scale=[0.22, 0.22, 0.22])]))
    write(PREFAB, "Particle/fx_eggHit", effect("fx_eggHit", "#fff3b0", 0.09))
    write(PREFAB, "Particle/fx_eggHitBoss", effect("fx_eggHitBoss", "#ffb347", 0.18))
    # Built along its local z: the marker turns it by -90 about x to lie flat.
    write(PREFAB, "Particle/fx_SelectBoss", node("fx_SelectBoss", [
        node("ring", components=[mesh("Cylinder", "#ff4a4a")], rotation=[90, 0, 0], scale=[3.8, 0.04, 3.8])]))


# ---------------------------------------------------------------- windows

def rect(amin, amax, size, pos):
    return {"type": "RectTransform", "anchorMin": amin, "anchorMax": amax, "sizeDelta": size, "anchoredPosition": pos}


def ui(name, children=(), comps=(), active=True):
    n = {"name": name, "layer": "UI", "components": list(comps)}
    if not active: n["active"] = False
    if children: n["children"] = list(children)
    return n


def center(size, pos):
    return rect([0.5, 0.5], [0.5, 0.5], size, pos)


def top(size, pos):
    return rect([0.5, 1], [0.5, 1], size, pos)


def fill():
    return rect([0, 0], [1, 1], [0, 0], [0, 0])


def image(sprite, sliced=True, **extra):
    c = {"type": "Image", "sprite": "Atlas/UI/" + sprite}
    if sliced: c["imageType"] = "Sliced"
    c.update(extra)
    return c


def text(value, size, color="#7A4A24", lang=False, align="MiddleCenter"):
    out = [{"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
            "raycastTarget": False}]
    if lang: out.append({"type": "LangProxy"})
    return out


def window(name, root, modal=True):
    info = {"type": "WindowInfo", "windowType": "Modal" if modal else "Normal",
            "openAnimType": "Scale" if modal else "None", "closeAnimType": "None", "mask": modal}
    return ui("Win_" + name, [root], [fill(), {"type": name}, info])


def button(name, sprite, size, pos, label=None, lang=True, children=()):
    kids = list(children)
    if label: kids.append(ui("Text", comps=[fill()] + text(label, 38, "#FFFFFF", lang)))
    return ui(name, kids, [top(size, pos) if pos[1] < 0 else center(size, pos), image(sprite), {"type": "Button"}])


def hp_bar(name, label, color, pos):
    bar = ui("bgPower", [
        ui("imgFill", comps=[rect([0, 0], [1, 1], [-12, -12], [0, 0]),
                             image("progress_fill", False, imageType="Filled", fillMethod="Horizontal", color=color,
                                   raycastTarget=False)]),
        ui("txtPower", comps=[fill()] + text("100.0%", 28, "#FFFFFF")),
    ], [center([300, 44], [0, -22]), image("progress_bg")])
    return ui(name, [ui("name", comps=[center([300, 46], [0, 26])] + text(label, 28, "#7A4A24", True)), bar],
              [center([320, 100], pos)])


def game_window():
    anim = ui("Anim", [hp_bar("Player", "You", "#5ecb4b", [-180, 0]), hp_bar("Enemy", "Enemy", "#e85a4a", [180, 0])],
              [top([750, 120], [0, -110]), image("panel_inner")])
    guide = ui("Guide_Chicken", [
        ui("hand", comps=[center([90, 90], [0, 40]), image("arrow_left", False, raycastTarget=False)]),
        ui("tip", comps=[center([600, 60], [0, -40])] + text("Drag to aim, release to throw", 34, "#FFFFFF", True)),
    ], [rect([0.5, 0], [0.5, 0], [640, 180], [0, 300])], active=False)
    # A dark disc under the countdown keeps it readable over grass and sky.
    disc = ui("disc", comps=[center([100, 100], [0, 0]), image("soft_circle", False, color="#3a2a1acc",
                                                             raycastTarget=False)])
    timer = ui("Time", [disc, ui("Text", comps=[fill()] + text("5", 52, "#FFFFFF"))],
               [rect([0.5, 0], [0.5, 0], [120, 120], [0, 520]),
                image("soft_circle", False, imageType="Filled", fillMethod="Radial360", color="#ff9a3a",
                      raycastTarget=False)], active=False)
    root = ui("Root", [anim, guide, timer], [fill()])
    win = window("FarmEggShotGameWindow", root, modal=False)
    win["children"] = [ui("Anim", anim["children"], anim["components"]), guide, timer]
    return win


def level_window():
    def side(name, label, icon, x):
        return ui(name, [
            ui("icon", comps=[center([120, 120], [0, 40]), image(icon, False, raycastTarget=False)]),
            ui("name", comps=[center([240, 44], [0, -40])] + text(label, 30, "#A9713F", True)),
            ui("bgPower", [ui("txtPower", comps=[fill()] + text("0", 34, "#FFFFFF"))],
               [center([220, 56], [0, -92]), image("btn_blue")]),
        ], [center([260, 260], [x, 0])])
    battle = ui("Battle", [
        button("btnBattle", "btn_yellow", [250, 104], [-135, 0], children=[
            ui("icon", comps=[center([56, 56], [-70, 0]), image("diamond_11", False, raycastTarget=False)]),
            ui("txtCount", comps=[center([100, 60], [10, 0])] + text("2", 38, "#7A4A24", align="MiddleLeft")),
            ui("Unactive", comps=[fill(), image("white", color="#00000066", raycastTarget=False)], active=False)]),
        button("btnBattleAD", "btn_blue", [250, 104], [135, 0], children=[
            ui("layout", [ui("icon", comps=[center([72, 56], [-60, 0]), image("ad_badge", False,
                                                                            raycastTarget=False)]),
                          ui("Text", comps=[center([140, 60], [30, 0])] + text("Battle", 34, "#FFFFFF", True))],
               [fill()])]),
    ], [top([600, 120], [0, -640])])
    bg = ui("bg", [
        ui("title", comps=[top([560, 80], [0, -64])] + text("Battle", 46, lang=True)),
        ui("txtLevel", comps=[top([560, 60], [0, -130])] + text("Level {0}", 34, "#A9713F", True)),
        ui("Anim", [side("Player", "Your team", "animal_chicken", -150), side("Enemy", "Enemy", "animal_chicken", 150),
                    ui("vs", comps=[center([100, 80], [0, 0])] + text("VS", 56, "#E85A4A"))],
           [top([600, 300], [0, -320])]),
        ui("rewardBg", [ui("icon", comps=[center([80, 80], [-150, 0]), image("coin_02", False, raycastTarget=False)])],
           [top([440, 110], [0, -530]), image("panel_inner")]),
        ui("txtCount", comps=[top([300, 100], [40, -530])] + text("0", 48)),
        battle,
        ui("btnClose", comps=[top([84, 84], [270, -20]), image("btn_close", False), {"type": "Button"}]),
    ], [fill(), image("panel")])
    return window("FarmEggShotLevelWindow", ui("Root", [bg], [center([640, 780], [0, 0])]))


def game_over_window():
    win_page = ui("BG", [
        ui("title", comps=[top([560, 80], [0, -70])] + text("Victory!", 52, "#E8A23A", True)),
        ui("stars", [ui("s%d" % i, comps=[center([110, 110], [(i - 1) * 130, 0]), image("star", False,
                                                                                     raycastTarget=False)])
                     for i in range(3)], [top([500, 140], [0, -190])]),
        ui("iconBg", [ui("icon", comps=[center([96, 96], [-150, 0]), image("coin_02", False, raycastTarget=False)]),
                      ui("txtCash", comps=[center([300, 100], [40, 0])] + text("0", 52))],
           [top([480, 130], [0, -350]), image("panel_inner")]),
        button("btnAD", "btn_blue", [260, 104], [-140, -520], children=[
            ui("layout", [ui("icon", comps=[center([72, 56], [-50, 0]), image("ad_badge", False,
                                                                            raycastTarget=False)]),
                          ui("Text", comps=[center([100, 60], [40, 0])] + text("x10", 40, "#FFFFFF"))], [fill()])]),
        button("btnOK", "btn_green", [260, 104], [140, -520], "Collect"),
    ], [fill(), image("panel")])
    lose_page = ui("BG_Lose", [
        ui("title", comps=[top([560, 80], [0, -70])] + text("Defeat", 52, "#8A5A3A", True)),
        ui("desc", comps=[top([540, 200], [0, -250])] + text("Your team was knocked off! Train stronger chickens and try again.", 32, "#A9713F", True)),
        button("btnClose", "btn_green", [300, 104], [0, -520], "OK"),
    ], [fill(), image("panel")], active=False)
    return window("FarmEggShotGameOverWindow", ui("Root", [win_page, lose_page], [center([640, 660], [0, 0])]))


def tip_window():
    bg = ui("BG", [
        ui("title", comps=[top([560, 80], [0, -70])] + text("Egg Shot", 52, "#E8A23A", True)),
        ui("pic", [ui("a", comps=[center([150, 150], [-110, 0]), image("animal_chicken", False, raycastTarget=False)]),
                   ui("b", comps=[center([110, 110], [0, 0]), image("product_egg", False, raycastTarget=False)]),
                   ui("c", comps=[center([150, 150], [110, 0]), image("animal_chicken", False,
                                                                      raycastTarget=False)])],
           [top([500, 180], [0, -220])]),
        ui("desc", comps=[top([540, 160], [0, -400])] + text(
            "Lead your chickens up the ladder: aim, throw eggs and knock the other team off!", 32, "#A9713F", True)),
        button("btnOK", "btn_green", [300, 104], [0, -560], "OK"),
        ui("btnClose", comps=[top([84, 84], [270, -20]), image("btn_close", False), {"type": "Button"}]),
    ], [fill(), image("panel")])
    return window("FarmEggShotTipWindow", ui("Root", [bg], [center([640, 700], [0, 0])]))


def windows():
    write(UI, "Win_FarmEggShotTipWindow", tip_window())
    write(UI, "Win_FarmEggShotGameWindow", game_window())
    write(UI, "Win_FarmEggShotLevelWindow", level_window())
    write(UI, "Win_FarmEggShotGameOverWindow", game_over_window())


if __name__ == "__main__":
    prefabs()
    windows()
