#!/usr/bin/env python3
"""Writes the golden-egg factory's scene templates under data/Prefab/.

Run from the repository root: python3 tools/gen_goldegg_templates.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "data", "Prefab")
FLOORS = 5
FLOOR_GAP = 2.2       # floors stand in a row along z, the first nearest the collector
FLOOR_Z0 = 1.6
BELT_X = 2.5          # the common belt runs along -z at the conveyors' far end
GOLD, DEEP_GOLD, CREAM = "#ffd23f", "#e0a21a", "#fff3d6"
STEEL, DARK, RED, GRASS = "#b7c3cf", "#5b6770", "#e0574f", "#8fd16a"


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


def write(path, tree):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def chicken():
    animator = {"type": "Animator", "default": "chicken_idle",
                "clips": [{"name": "chicken_idle", "motion": "bob", "length": 1.2, "loop": True},
                          {"name": "Birth", "motion": "squash", "length": 0.4}],
                "triggers": {"Birth": "Birth"}}
    body = node("body", components=[mesh("Chicken", GOLD), animator])
    return node("ChickenGold", [node("model", [body], scale=[0.9, 0.9, 0.9])], position=[-2.3, 0.75, 0],
                rotation=[0, 90, 0])


def floor(i):
    z = FLOOR_Z0 + FLOOR_GAP * (i - 1)
    return node("floor%d" % i, [
        node("Platform", [shape("top", "Cylinder", DEEP_GOLD, [0, 0, 0], [1.1, 0.12, 1.1]),
                          shape("rim", "Cylinder", CREAM, [0, 0.07, 0], [0.9, 0.04, 0.9])],
             position=[-2.3, 0.6, 0]),
        chicken(),
        shape("conveyor", "Conveyor", STEEL, [0, 0.72, 0], [1.0, 1.0, 3.2], rotation=[0, 90, 0]),
        shape("rail_l", "Box", DARK, [0, 0.62, -0.42], [3.6, 0.16, 0.08]),
        shape("rail_r", "Box", DARK, [0, 0.62, 0.42], [3.6, 0.16, 0.08]),
        shape("leg_a", "Box", DARK, [-1.5, 0.3, 0], [0.18, 0.6, 0.7]),
        shape("leg_b", "Box", DARK, [1.5, 0.3, 0], [0.18, 0.6, 0.7]),
        node("StartPoint", position=[-1.5, 1.0, 0]),
        node("TargetPoint", position=[1.6, 1.0, 0]),
        node("goldenEggUI", position=[-2.3, 0.6, -0.9]),
    ], position=[0, 0, z])


def machine():
    length = FLOOR_Z0 + FLOOR_GAP * (FLOORS - 1) + 1.6
    rolls = [node("roll%d" % i, [shape("drum", "Cylinder", DEEP_GOLD, [0, 0, 0], [0.35, 0.9, 0.35], rotation=[0, 0, 90])],
                  position=[BELT_X, 0.45, FLOOR_Z0 + FLOOR_GAP * i], active=False) for i in range(FLOORS)]
    belt_len = length + 2.4
    belt = node("belt", [shape("surface", "Box", DARK, [0, 0, 0], [1.0, 1.0, 1.0]),
                         shape("edge_l", "Box", GOLD, [-0.55, 0.12, 0], [0.1, 0.24, 1.0]),
                         shape("edge_r", "Box", GOLD, [0.55, 0.12, 0], [0.1, 0.24, 1.0])],
                components=[{"type": "BoxCollider", "size": [1.0, 1.0, 1.0]}],
                position=[BELT_X, -0.1, length / 2 - 1.2], scale=[1.1, 0.2, belt_len])
    back = shape("backWall", "Box", CREAM, [0, 1.6, length + 0.2], [7.4, 3.2, 0.3])
    roof = shape("roofTrim", "Box", RED, [0, 3.3, length + 0.2], [7.8, 0.3, 0.5])
    return node("Machine", [node("Floors", [floor(i) for i in range(1, FLOORS + 1)]),
                            node("machine03", [node("roll", rolls)]), belt, back, roof,
                            shape("base", "Box", "#d9b98a", [0, -0.3, length / 2 - 0.5], [7.2, 0.2, length + 2.2])])


def collector():
    animator = {"type": "Animator", "clips": [{"name": "Click", "motion": "squash", "length": 0.3}],
                "triggers": {"Click": "Click"}}
    bin_ = node("btn", [shape("tub", "Cylinder", RED, [0, 0, 0], [1.3, 0.7, 1.3]),
                        shape("band", "Cylinder", GOLD, [0, 0.38, 0], [1.36, 0.08, 1.36]),
                        shape("pile", "Sphere", GOLD, [0, 0.35, 0], [0.9, 0.35, 0.9]),
                        node("btn02", [node("collectUI", position=[-1.3, 0, 0])], position=[0, 1.4, -0.6])],
                components=[animator], position=[BELT_X, 0.0, -2.0])
    recycle = node("Recycle", components=[{"type": "BoxCollider", "isTrigger": True, "size": [1.2, 1.0, 0.5]}],
                   position=[BELT_X, 0.3, -1.5])
    return node("productLine", [bin_, recycle])


def factory():
    camera = node("Camera", components=[{"type": "Camera", "fov": 40, "backgroundColor": "#8fd0ef"}],
                  position=[0.3, 19.5, -8.6], rotation=[58, 0, 0])
    ground = shape("ground", "Box", GRASS, [0, -0.55, 4], [40, 0.3, 40])
    farm = node("farmGoldEgg", [camera, machine(), collector(), ground])
    return node("GoldEggFactory", [farm, node("unlockUI_farmGoldenChicken", position=[0, 3, 0])])


def main():
    write("GoldEggFactory/GoldEggFactory", factory())
    # The eggs are the factory's own product "Product/Egg_22".
    coin = node("coinGold", [shape("face", "Cylinder", GOLD, [0, 0, 0], [0.46, 0.07, 0.46], rotation=[90, 0, 0]),
                             shape("star", "Cylinder", DEEP_GOLD, [0, 0, -0.035], [0.28, 0.02, 0.28], rotation=[90, 0, 0])],
                components=[{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                            {"type": "SphereCollider", "radius": 0.17}], tag="Product")
    write("Product/coinGold", coin)
    for name, preset in (("fx_goldCoinCollect", "fx_goldenCoinMake"), ("Fx_money", "FX_money")):
        write("Particle/" + name, node(name, components=[{"type": "ParticleBurst", "preset": preset,
                                                          "playOnEnable": True}]))


if __name__ == "__main__":
    main()
