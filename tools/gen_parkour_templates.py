#!/usr/bin/env python3
"""Writes the runner's scene templates under data/Prefab/ParkourGame/.

Run from the repository root: python3 tools/gen_parkour_templates.py
"""
import json
import os

from gen_scene_templates import sun

ROOT = os.path.join(os.path.dirname(__file__), "..", "data", "Prefab")
PIECE = 20.0          # a track piece's length along z
ROAD, KERB, GRASS = "#e9d3a6", "#ffffff", "#8fd16a"
RED, BLUE, WOOD, GOLD = "#e0574f", "#5aa9e6", "#b07a45", "#ffd23f"
SKINS = (2, 3, 4, 18, 11, 10)


def node(name, children=(), components=(), position=None, rotation=None, scale=None, **extra):
    n = {"name": name}
    if position: n["position"] = position
    if rotation: n["rotation"] = rotation
    if scale: n["scale"] = scale
    n.update(extra)
    if components: n["components"] = list(components)
    if children: n["children"] = list(children)
    return n


def mesh(model, color):
    return {"type": "MeshRenderer", "model": model, "color": color}


def shape(name, model, color, position, scale, rotation=None):
    return node(name, components=[mesh(model, color)], position=position, scale=scale, rotation=rotation)


def box(size, trigger=False, center=None):
    c = {"type": "BoxCollider", "size": size}
    if trigger: c["isTrigger"] = True
    if center: c["center"] = center
    return c


def burst(name, preset):
    return node(name, components=[{"type": "ParticleBurst", "preset": preset, "playOnEnable": False}])


def write(path, tree):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def road():
    stripes = [shape("stripe%d" % i, "Box", KERB, [0, 0.01, 2 + 4 * i], [0.15, 0.02, 1.6]) for i in range(5)]
    return node("road", [shape("surface", "Box", ROAD, [0, -0.1, PIECE / 2], [8.4, 0.2, PIECE]),
                         shape("kerb_l", "Box", RED, [-4.35, 0.05, PIECE / 2], [0.3, 0.3, PIECE]),
                         shape("kerb_r", "Box", RED, [4.35, 0.05, PIECE / 2], [0.3, 0.3, PIECE]),
                         shape("grass_l", "Box", GRASS, [-10, -0.2, PIECE / 2], [11.4, 0.2, PIECE]),
                         shape("grass_r", "Box", GRASS, [10, -0.2, PIECE / 2], [11.4, 0.2, PIECE])] + stripes)


def standing(i, x, z):
    return node("%d" % (i + 1), components=[box([0.8, 1.0, 0.8], center=[0, 0.5, 0])], position=[x, 0, z],
                tag="AnimalPoint")


def fence(i, x, z, width):
    parts = [shape("rail", "Box", WOOD, [0, 0.6, 0], [width, 0.18, 0.2]),
             shape("post_l", "Box", WOOD, [-width / 2 + 0.1, 0.35, 0], [0.2, 0.7, 0.25]),
             shape("post_r", "Box", WOOD, [width / 2 - 0.1, 0.35, 0], [0.2, 0.7, 0.25]),
             shape("sign", "Box", RED, [0, 0.6, -0.12], [min(1.0, width / 2), 0.3, 0.05])]
    return node("obstacle%d" % i, parts, components=[box([width, 1.0, 0.4], center=[0, 0.5, 0])], position=[x, 0, z],
                tag="Obstacle")


def piece(name, animals, obstacles):
    return node(name, [road(),
                       node("Animals", [standing(i, x, z) for i, (x, z) in enumerate(animals)]),
                       node("Trip", [fence(i, x, z, w) for i, (x, z, w) in enumerate(obstacles)])])


# Standing chickens and fences of each piece: (x, z) and (x, z, width).
LEVELS = {
    "PGLevel_1": ([(-1.5, 9), (1.5, 15)], []),
    "PGLevel_2_1": ([(-2.5, 5), (2, 12)], [(0, 17, 2)]),
    "PGLevel_2_2": ([(0, 6), (-3, 14), (3, 14)], [(-2, 10, 2.5)]),
    "PGLevel_2_3": ([(2.5, 4), (-1, 11)], [(2.5, 15, 3)]),
    "PGLevel_2_4": ([(-3, 6), (1, 8), (-1, 16)], [(3, 12, 2)]),
    "PGLevel_3_1": ([(0, 4), (-3, 12)], [(-2.5, 8, 3), (2.5, 16, 3)]),
    "PGLevel_3_2": ([(3, 5), (-3, 5)], [(0, 10, 2), (-3, 17, 2)]),
    "PGLevel_3_3": ([(-2, 3), (2, 13)], [(1.5, 7, 3), (-2, 17, 2.5)]),
    "PGLevel_3_4": ([(0, 8), (3, 15)], [(-3, 4, 2), (0, 12, 2)]),
    "PGLevel_3_5": ([(-3, 9), (3, 9)], [(0, 5, 3), (0, 16, 1.5)]),
    "PGLevel_3_6": ([(1, 3), (-2, 14)], [(3, 8, 2), (-3, 10, 2)]),
    "PGLevel_3_7": ([(2, 6), (-2, 6), (0, 16)], [(0, 11, 4)]),
    "PGLevel_3_8": ([(-1, 5), (3, 12)], [(2, 8, 2), (-2.5, 15, 3)]),
}


def final():
    # Flags at the sides of the line; the banner stands behind the stage, clear of the show's camera.
    gate = [shape("flag_l", "Box", GOLD, [-4.4, 1.0, 2], [0.25, 2.0, 0.25]),
            shape("flag_r", "Box", GOLD, [4.4, 1.0, 2], [0.25, 2.0, 0.25]),
            shape("cloth_l", "Box", RED, [-4.0, 1.7, 2], [0.6, 0.5, 0.05]),
            shape("cloth_r", "Box", RED, [4.8, 1.7, 2], [0.6, 0.5, 0.05]),
            shape("line", "Box", KERB, [0, 0.02, 2], [8.4, 0.04, 0.5])]
    finish = node("Final", gate, components=[box([8.4, 2.0, 0.6], center=[0, 1.0, 2])], tag="PG_Final")
    # The row lands 1.2 above the ground, 5 ahead of its place: on the stage once the track has slid on.
    podium = [shape("stage", "Box", "#fff3d6", [0, 0.6, 9.5], [9, 1.2, 5]),
              shape("stage_rim", "Box", GOLD, [0, 1.22, 9.5], [9.2, 0.06, 5.2]),
              shape("post_l", "Box", GOLD, [-4.4, 2.4, 12.2], [0.4, 4.8, 0.4]),
              shape("post_r", "Box", GOLD, [4.4, 2.4, 12.2], [0.4, 4.8, 0.4]),
              shape("banner", "Box", RED, [0, 4.2, 12.2], [9.2, 1.0, 0.2])]
    fireworks = node("Fireworks", [burst("fw%d" % i, "fx_ProductUpgradeStar") for i in range(3)], position=[0, 4, 10])
    for i, fw in enumerate(fireworks["children"]):
        fw["position"] = [-3 + 3 * i, 0, 0]
    return node("PGLevel_Final", [road(), node("Animals"), node("Trip"), finish, fireworks] + podium)


def start_area():
    """The run's first piece carries the road behind the start, under the camera, and the start line."""
    squares = [shape("check%d" % i, "Box", KERB if i % 2 == 0 else RED, [-3.9 + 0.6 * i, 0.015, 0.6], [0.6, 0.03, 0.4])
               for i in range(14)]
    posts = [shape("post_%s" % side, "Box", BLUE, [x, 0.9, 0.6], [0.25, 1.8, 0.25]) for side, x in (("l", -4.4), ("r", 4.4))]
    return node("start", [node("road", road()["children"], position=[0, 0, -PIECE])] + squares + posts)


def point():
    return node("PlayerPoint", [node("shadow", [shape("disc", "Cylinder", "#6b5a3a", [0, 0, 0], [0.7, 0.02, 0.7])],
                                     position=[0, 0.02, 0])],
                components=[box([0.8, 1.0, 0.8], trigger=True, center=[0, 0.5, 0]),
                            {"type": "Rigidbody", "isKinematic": True, "useGravity": False}])


def scene():
    # Grass as the background: the ground is whatever the track pieces leave uncovered.
    camera = node("Camera", [sun()], components=[{"type": "Camera", "fov": 60, "backgroundColor": GRASS}],
                  position=[0, 7.5, -7.5], rotation=[32, 0, 0])
    player = node("Player", [node("point", active=False)], position=[0, 0, 0])
    return node("ParkourGame", [camera, player, node("Levels")])


def main():
    write("ParkourGame/ParkourGame", scene())
    write("ParkourGame/PlayerPoint", point())
    for name, (animals, obstacles) in LEVELS.items():
        level = piece(name, animals, obstacles)
        if name == "PGLevel_1": level["children"].append(start_area())
        write("ParkourGame/Level/" + name, level)
    write("ParkourGame/Level/PGLevel_Final", final())
    write("ParkourGame/Fx_mergeParkour", node("Fx_mergeParkour", components=[
        {"type": "ParticleBurst", "preset": "fx_ProductUpgradeStar", "playOnEnable": True}]))
    for skin in SKINS:
        name = "fx_feather_%02d" % skin
        write("ParkourGame/" + name, node(name, components=[
            {"type": "ParticleBurst", "preset": "FX_Change", "playOnEnable": True}]))


if __name__ == "__main__":
    main()
