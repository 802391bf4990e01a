#!/usr/bin/env python3
"""Writes the factory scene's templates under data/Prefab/ from the registered models.

Run from the repository root: python3 tools/gen_scene_templates.py
"""
import colorsys
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "data", "Prefab")
ANIMALS = {"Chicken": ("Egg", "Egg", 32), "Cow": ("Milk", "MilkBottle", 30),
           "Sheep": ("Wool", "WoolBall", 20), "Duck": ("DuckEgg", "Egg", 30)}
FACTORIES = 8
MODELS = 3


def node(name, children=(), components=(), position=None, rotation=None, scale=None, **extra):
    n = {"name": name}
    if position: n["position"] = position
    if rotation: n["rotation"] = rotation
    if scale: n["scale"] = scale
    n.update(extra)
    if components: n["components"] = list(components)
    if children: n["children"] = list(children)
    return n


def mesh(model, color=None):
    c = {"type": "MeshRenderer", "model": model}
    if color: c["color"] = color
    return c


def sun(rotation=(50, -30, 0)):
    """The scene's light, a child of its camera: from above and to the left of the view."""
    return node("Directional Light", components=[{"type": "DirectionalLight"}], rotation=list(rotation))


def tint(i, count, sat=0.35, val=1.0):
    if i <= 1: return "#ffffff"
    r, g, b = colorsys.hsv_to_rgb((i - 1) / count, sat, val)
    return "#%02x%02x%02x" % (int(r * 255), int(g * 255), int(b * 255))


def write(path, tree):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


# Each floor's room: wall, trim, window and floor colours, by animal.
ROOM = {"Chicken": ("#f7dcae", "#b97f4a", "#e0b47a"), "Cow": ("#dcefcf", "#7f9d5a", "#c9b48a"),
        "Sheep": ("#eadff2", "#9a7fb5", "#e6cf8c"), "Duck": ("#d3ecf5", "#5f93b0", "#bfdca8")}


def box(name, position, scale, color, rotation=None):
    return node(name, components=[mesh("Box", color)], position=position, scale=scale, rotation=rotation)


def props(animal):
    """A few things by animal along the back wall, clear of the line and the animal."""
    if animal == "Chicken":
        nests = []
        for k, x in enumerate((-0.2, 0.7, 1.6)):
            straw = [box("straw%d" % s, [0.12 * (s - 1), 0.11, 0.05 * (1 - s)], [0.34, 0.03, 0.05], "#f0cf62",
                         [0, 35 * (s - 1), 0]) for s in range(3)]
            egg = node("egg", components=[mesh("Egg", "#fff6e8")], position=[0.05, 0.08, 0], scale=[0.7, 0.7, 0.7])
            nests.append(node("nest%d" % k, [node("bowl", components=[mesh("Cylinder", "#a8733c")],
                                                  scale=[0.42, 0.09, 0.34])] + straw + [egg],
                              position=[x, 0.05, 0.78]))
        return nests
    if animal == "Cow":
        stalls = [box("post%d" % k, [-1.95 + 1.2 * k, 0.32, 0.78], [0.08, 0.64, 0.08], "#8d5a2b") for k in range(4)]
        rails = [box("rail%d" % k, [-1.35 + 1.2 * k, 0.5, 0.78], [1.2, 0.06, 0.05], "#a86f3b") for k in range(3)]
        trough = node("trough", [box("box", [0, 0.1, 0], [1.0, 0.2, 0.3], "#7a4a24"),
                                 box("hay", [0, 0.21, 0], [0.9, 0.04, 0.24], "#e8c95a")], position=[0.65, 0, 0.62])
        return stalls + rails + [trough]
    if animal == "Sheep":
        bales = []
        for k, (x, y) in enumerate(((0.9, 0.18), (1.45, 0.18), (1.18, 0.52), (-0.3, 0.18))):
            bales.append(node("bale%d" % k, [box("hay", [0, 0, 0], [0.52, 0.34, 0.34], "#e2c25a"),
                                             box("band", [0, 0, 0], [0.54, 0.36, 0.06], "#b08a2e")],
                              position=[x, y, 0.78]))
        return bales
    pond = node("pond", [node("water", components=[mesh("Cylinder", "#5fb6e0")], scale=[1.1, 0.03, 0.42]),
                         box("reed0", [-0.45, 0.18, 0.1], [0.04, 0.36, 0.04], "#5f8f3a"),
                         box("reed1", [0.5, 0.15, 0.12], [0.04, 0.3, 0.04], "#5f8f3a")], position=[0.7, 0.02, 0.72])
    return [pond]


def room(animal):
    wall, trim, surface = ROOM[animal]
    return node("room", [
        box("floorSurface", [0.05, 0.006, 0.05], [3.9, 0.012, 2.0], surface),
        box("backWall", [0, 0.5, 1.04], [4.0, 1.0, 0.12], wall),
        box("backTrim", [0, 1.02, 1.04], [4.06, 0.08, 0.18], trim),
        box("skirting", [0, 0.05, 0.97], [4.0, 0.1, 0.03], trim),
        box("window0", [-1.05, 0.6, 0.975], [0.6, 0.36, 0.02], "#a9dcf5"),
        box("window1", [0.35, 0.6, 0.975], [0.6, 0.36, 0.02], "#a9dcf5"),
        box("sideWall", [-2.0, 0.4, 0.0], [0.12, 0.8, 2.1], wall),
        box("sideTrim", [-2.0, 0.82, 0.0], [0.18, 0.06, 2.1], trim),
        node("props", props(animal))])


def floor(animal):
    levels = [node("level%d" % s, [node("eggLineUpgrade", [node("Dummy001", [
        node("eggLine 1", components=[mesh("Conveyor", tint(s, 5, 0.25))],
             position=[0.45, 0, 0.2], rotation=[0, 90, 0], scale=[1, 1, 2.7])])])], active=(s == 1))
              for s in range(1, 6)]
    # The line's build clip: each event puffs smoke over the next item along the line.
    items = node("items", [node("item%d" % k, position=[-0.9 + 0.8 * (k - 1), 0.2, 0.2]) for k in range(1, 5)])
    clip = "milkLineBirth" if animal in ("Cow", "Sheep") else "eggLineBirth"
    length = 1.2 if clip == "milkLineBirth" else 1.0
    build = {"name": clip, "motion": "none", "length": length, "hold": True,
             "events": [[round(length * k / 5, 2), k] for k in range(1, 5)]}
    road = node("road", levels + [items, node("productLineUI", position=[0.85, 0.2, -0.84])],
                components=[{"type": "Animator", "clips": [build], "default": clip}])
    return node("Floor_" + animal, [
        node("ground", components=[mesh("Floor"), {"type": "BoxCollider", "size": [4, 0.2, 2.2],
                                                   "center": [0, -0.1, 0]}], tag="Floor"),
        room(animal),
        road,
        node("coinCount", position=[-1.3, 1.4, 0.3], active=False),
        node("AnimalPoint", position=[-1.35, 0.0, 0.55], rotation=[0, 90, 0]),
        node("StartPoint", position=[-0.85, 0.2, 0.2]),
        node("TargetPoint", position=[1.75, 0.2, 0.2]),
        node("Grade", [node("Square", active=False)], position=[-1.7, 1.2, 0.3]),
        node("ReplaceClick", position=[-1.35, 0.1, 0.25], active=False),
        node("FxProductSpeed", active=False),
        node("FxConveyorSpeed", active=False),
    ])


# Wool tufts over the shorn sheep's back, cut one by one as the floor makes wool.
WOOL = [[x, y, z] for (x, y, z) in ((-0.2, 0.78, -0.22), (0.2, 0.78, -0.22), (-0.2, 0.8, 0.12), (0.2, 0.8, 0.12),
                                    (0, 0.92, -0.05), (0, 0.62, -0.4))]


def sheep(i, count):
    color = tint(i, count)
    wool = [node("wool%d" % (k + 1), components=[mesh("WoolTuft", color)], position=pos) for k, pos in enumerate(WOOL)]
    body = node("sheep", wool, components=[mesh("SheepShorn"), {
        "type": "Animator", "clips": [{"name": "Birth", "motion": "squash", "length": 0.3},
                                      {"name": "Jump", "motion": "hop", "length": 0.4},
                                      {"name": "Walk", "motion": "bob", "length": 0.35, "loop": True}]}])
    shearer = node("charSheep", [node("CharactersReduceFace", [
        node("body", components=[mesh("Box", "#3d7fd9")], position=[0, 0.35, 0], scale=[0.22, 0.5, 0.18]),
        node("head", components=[mesh("Sphere", "#f2c9a0")], position=[0, 0.72, 0], scale=[0.22, 0.22, 0.22])],
        components=[{"type": "Animator", "clips": [{"name": "cut", "motion": "bob", "length": 0.5, "loop": True,
                                                    "amount": 0.05}], "bools": {"Cutting": "cut"}}])],
                   position=[0.65, 0, -0.1], active=False)
    return node("Sheep_%d" % i, [node("model", [node("rig", [body]), shearer], scale=[0.9, 0.9, 0.9])])


# A floor animal's clips: laying (a squash), a hop when it changes or steps up, pecking while young.
ANIMAL_CLIPS = {"type": "Animator", "clips": [{"name": "Birth", "motion": "squash", "length": 0.3},
                                              {"name": "Jump", "motion": "hop", "length": 0.4},
                                              {"name": "Eating", "motion": "bob", "length": 0.6, "loop": True,
                                               "amount": 0.04}],
                "bools": {"Eating": "Eating"}}


def animal(kind, i, count):
    if kind == "Sheep": return sheep(i, count)
    return node("%s_%d" % (kind, i), [node("model", [node("body", components=[mesh(kind, tint(i, count)),
                                                                              ANIMAL_CLIPS])],
                                           scale=[0.9, 0.9, 0.9])])


def product(name, model, color="#ffffff", scale=1.0):
    return node(name, [node("model", components=[mesh(model, color)], scale=[scale] * 3)],
                components=[{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                            {"type": "BoxCollider", "size": [0.3, 0.3, 0.3], "center": [0, 0.1, 0]}],
                tag="Product")


def rainbow_egg():
    """The rainbow egg: a light egg ringed with the colours of the rainbow."""
    bands = []
    for k, color in enumerate(("#ff5a5a", "#ffa53a", "#ffe14a", "#5fd36a", "#4aa8ff", "#b56bff")):
        h = 0.04 + k * 0.044
        r = 0.11 * max(0.0, 1 - ((h - 0.15) / 0.15) ** 2) ** 0.5
        bands.append(node("band%d" % k, components=[mesh("Cylinder", color)], position=[0, h, 0],
                          scale=[round(2 * r * 1.06, 4), 0.02, round(2 * r * 1.06, 4)]))
    egg = node("model", [node("shell", components=[mesh("Egg", "#fff6fb")])] + bands)
    return node("RandomEgg", [egg],
                components=[{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                            {"type": "BoxCollider", "size": [0.3, 0.3, 0.3], "center": [0, 0.1, 0]}],
                tag="Product")


def special_item(index):
    """The special item: a gold-wrapped gift box (1) or a big gold coin (2), tappable on the belt."""
    if index == 1:
        parts = [node("box", components=[mesh("Box", "#ffc83a")], scale=[0.5, 0.42, 0.5], position=[0, 0.21, 0]),
                 node("lid", components=[mesh("Box", "#ffd966")], scale=[0.56, 0.1, 0.56], position=[0, 0.44, 0]),
                 node("ribbonX", components=[mesh("Box", "#e0413a")], scale=[0.1, 0.53, 0.58], position=[0, 0.24, 0]),
                 node("ribbonZ", components=[mesh("Box", "#e0413a")], scale=[0.58, 0.53, 0.1], position=[0, 0.24, 0]),
                 node("bowL", components=[mesh("Sphere", "#e0413a")], scale=[0.2, 0.12, 0.12], position=[-0.1, 0.52, 0]),
                 node("bowR", components=[mesh("Sphere", "#e0413a")], scale=[0.2, 0.12, 0.12], position=[0.1, 0.52, 0])]
    else:
        parts = [node("coin", components=[mesh("Cylinder", "#ffc83a")], scale=[0.6, 0.05, 0.6], position=[0, 0.33, 0],
                      rotation=[90, 0, 0]),
                 node("rim", components=[mesh("Cylinder", "#e6a21f")], scale=[0.66, 0.04, 0.66], position=[0, 0.33, 0],
                      rotation=[90, 0, 0]),
                 node("mark", components=[mesh("Box", "#fff1a8")], scale=[0.08, 0.3, 0.14], position=[0, 0.33, -0.03])]
    model = node("model", parts, components=[{"type": "Animator", "clips": [
        {"name": "Idle", "motion": "spin", "length": 2.0, "loop": True}], "default": "Idle"}])
    return node("RandomItem_%d" % index, [model],
                components=[{"type": "Rigidbody", "isKinematic": True},
                            {"type": "BoxCollider", "size": [0.7, 0.7, 0.7], "center": [0, 0.3, 0]}],
                tag="RandomItem", layer="Ray")


def scene_finger():
    """The first egg's pointer: a bobbing arrow over the egg, towards the camera."""
    arrow = node("arrow", [node("shaft", components=[mesh("Cylinder", "#ffffff")], scale=[0.16, 0.18, 0.16],
                                position=[0, 0.55, 0]),
                           node("head", components=[mesh("Cone", "#ffffff")], scale=[0.36, 0.34, 0.36],
                                position=[0, 0.2, 0], rotation=[180, 0, 0]),
                           node("tip", components=[mesh("Cone", "#ff8c10")], scale=[0.22, 0.2, 0.22],
                                position=[0, 0.13, 0], rotation=[180, 0, 0])],
                 components=[{"type": "Animator", "clips": [{"name": "Idle", "motion": "bob", "length": 0.8,
                                                            "loop": True}], "default": "Idle"}], position=[0, 0.35, 0])
    return node("SceneFinger", [arrow])


def building():
    """The factory's outside: brick walls down both sides and across the front, grass and trees around."""
    brick, trim = "#d9825b", "#b5553a"
    walls = [node("left", [box("wall", [0, 0, 0], [1, 1, 1], brick), box("top", [0, 0.55, 0], [1.3, 0.12, 1], trim)],
                  position=[-3.8, -0.55, 15.5], scale=[0.25, 1.1, 37]),
             node("right", [box("wall", [0, 0, 0], [1, 1, 1], brick), box("top", [0, 0.55, 0], [1.3, 0.12, 1], trim)],
                  position=[3.3, -0.55, 15.5], scale=[0.25, 1.1, 37]),
             node("front", [box("wall", [0, 0, 0], [1, 1, 1], brick), box("top", [0, 0.55, 0], [1, 0.12, 1.4], trim),
                            box("sign", [0, 0.05, -0.6], [0.34, 0.5, 0.2], "#ffc83a")],
                  position=[-0.3, -0.75, -3.25], scale=[7.35, 0.7, 0.25])]
    trees = []
    for k in range(8):
        for side, x in (("L", -5.2), ("R", 4.8)):
            trees.append(node("tree%s%d" % (side, k), [
                node("trunk", components=[mesh("Cylinder", "#8d5a2b")], position=[0, 0.3, 0], scale=[0.25, 0.6, 0.25]),
                node("crown", components=[mesh("Sphere", "#5dbb4f")], position=[0, 1.05, 0], scale=[1.2, 1.1, 1.2])],
                position=[x + (k % 2) * 0.6, -1.2, k * 4.8 - 2]))
    # The factory's meadow, and the road in front where the delivery car comes and goes.
    grass = node("grass", components=[mesh("Box", "#9ad47a")], position=[-0.3, -1.35, 16], scale=[22, 0.2, 70])
    road = [box("road", [-0.3, -1.22, -6.2], [22, 0.04, 3.2], "#6b7079"),
            box("kerb", [-0.3, -1.2, -4.5], [22, 0.06, 0.25], "#d9d4c7")]
    road += [box("dash%d" % k, [-9.3 + k * 3.0, -1.19, -6.2], [1.4, 0.02, 0.16], "#f5f1e6") for k in range(7)]
    return node("building", walls + trees + road + [grass, roof()])


# The roof leaves the lower belt's lane open, so the belt and what rides on it run out at the back.
ROOF_SPANS = ((-1.05, 6.3), (3.33, 0.66))  # (centre x, width) left and right of the lane


def roof_span(name, pos, size, color, rotation=None):
    return [box("%s%d" % (name, k), [x, pos[1], pos[2]], [w + size[0], size[1], size[2]], color, rotation)
            for k, (x, w) in enumerate(ROOF_SPANS)]


def roof():
    """The roof over the highest built floor, with the yard and the sky behind it. The factory view
    moves it to the top room's back wall and ends the side walls and the floor under it."""
    brick, trim, tiles, far, sky = "#d9825b", "#b5553a", "#c4513b", "#a94432", "#8fd0ef"
    shell = (roof_span("near", [0, 1.62, 1.05], [0.1, 0.14, 2.35], tiles, [-30, 0, 0]) +
             roof_span("far", [0, 1.62, 3.05], [0.1, 0.14, 2.35], far, [30, 0, 0]) +
             roof_span("ridge", [0, 2.22, 2.05], [0.2, 0.18, 0.26], trim) +
             roof_span("eave", [0, 1.02, 0.02], [0.15, 0.12, 0.22], trim) +
             roof_span("back", [0, -0.05, 4.05], [-0.4, 2.2, 0.25], brick))
    for k in range(4):
        shell += roof_span("row%d_" % k, [0, 1.41 + 0.271 * k, 0.52 + 0.47 * k], [0.1, 0.05, 0.12], far, [-30, 0, 0])
    shell += [box("gableL", [-3.8, 0.5, 2.05], [0.25, 1.1, 4.1], brick),
              box("gableR", [3.3, 0.5, 2.05], [0.25, 1.1, 4.1], brick),
              box("chimney", [1.2, 2.3, 2.7], [0.5, 1.0, 0.5], brick),
              box("chimneyCap", [1.2, 2.84, 2.7], [0.62, 0.1, 0.62], trim),
              box("sign", [-1.0, 1.55, 0.75], [1.8, 0.06, 0.7], "#ffc83a", [-30, 0, 0]),
              node("signEgg", components=[mesh("Egg", "#fff6e8")], position=[-1.0, 1.62, 0.72],
                   rotation=[-30, 0, 0], scale=[1.6, 0.5, 1.6])]
    # Behind the factory: a path, a fence, bushes and trees, then hills and clouds against the sky.
    yard = [box("path", [-0.25, -1.22, 7.5], [2.0, 0.04, 6.5], "#e6cf95")]
    yard += [box("fence%d" % k, [-8.5 + k * 1.5, -0.9, 9.5], [0.12, 0.6, 0.12], "#a8794a") for k in range(11)
             if abs(-8.5 + k * 1.5 + 0.25) > 1.2]
    yard += [box("rail%s" % side, [x, -0.75, 9.5], [6.8, 0.08, 0.06], "#a8794a") for side, x in (("L", -5.0), ("R", 4.5))]
    for k, (x, z, size) in enumerate(((-6.5, 6.5, 1.3), (5.5, 7.0, 1.5), (-3.0, 12.0, 1.1), (3.2, 12.5, 1.2))):
        yard.append(node("tree%d" % k, [
            node("trunk", components=[mesh("Cylinder", "#8d5a2b")], position=[0, 0.3, 0], scale=[0.25, 0.6, 0.25]),
            node("crown", components=[mesh("Sphere", "#5dbb4f")], position=[0, 1.05, 0], scale=[size, size, size])],
            position=[x, -1.2, z]))
    yard += [node("bush%d" % k, components=[mesh("Sphere", "#6cc35a")], position=[x, -1.0, z], scale=[0.9, 0.6, 0.9])
             for k, (x, z) in enumerate(((-2.2, 5.6), (1.6, 5.8), (-9.0, 9.0), (8.0, 9.2)))]
    backdrop = [box("sky", [-0.25, 6.0, 16.0], [48, 15, 0.2], sky)]
    backdrop += [node("hill%d" % k, components=[mesh("Sphere", color)], position=[x, -1.3, 15.6], scale=[w, h, 2.0])
                 for k, (x, w, h, color) in enumerate(((-12, 14, 5.0, "#7cc46a"), (0, 16, 3.6, "#8fd17a"),
                                                       (12, 14, 4.6, "#7cc46a")))]
    backdrop += [node("cloud%d" % k, components=[mesh("Sphere", "#ffffff")], position=[x, y, 15.7], scale=[w, w * 0.4, 0.6])
                 for k, (x, y, w) in enumerate(((-8, 4.5, 3.2), (-6.5, 4.9, 2.2), (5, 6.0, 3.6), (7, 6.3, 2.4)))]
    return node("roof", [node("shell", shell), node("yard", yard), node("backdrop", backdrop)])


def gold_machine():
    """The gold machine over the belt: a steel frame the belt runs through, a gold press on top with
    its hopper, a coin on its front panel, gauge lamps, a gear at each side and an exhaust pipe."""
    steel, dark, gold, deep = "#8a96a3", "#4b5560", "#ffc83a", "#d9962a"
    parts = [box("legL", [-0.72, 0.22, 0], [0.16, 0.84, 0.56], steel),
             box("legR", [0.72, 0.22, 0], [0.16, 0.84, 0.56], steel),
             box("footL", [-0.72, -0.18, 0], [0.26, 0.06, 0.66], dark),
             box("footR", [0.72, -0.18, 0], [0.26, 0.06, 0.66], dark),
             box("beam", [0, 0.66, 0], [1.66, 0.1, 0.6], dark),
             box("press", [0, 0.92, 0], [1.4, 0.42, 0.56], gold),
             box("band", [0, 0.74, 0], [1.44, 0.06, 0.6], deep),
             box("panel", [0, 0.93, -0.285], [0.78, 0.3, 0.02], "#3b2a12"),
             node("coin", components=[mesh("Cylinder", "#ffe27a")], position=[0, 0.93, -0.3],
                  rotation=[90, 0, 0], scale=[0.24, 0.015, 0.24]),
             box("coinMark", [0, 0.93, -0.318], [0.05, 0.13, 0.01], deep),
             node("hopper", components=[mesh("Cone", deep)], position=[-0.3, 1.36, 0.02], rotation=[180, 0, 0],
                  scale=[0.5, 0.42, 0.5]),
             box("hopperRim", [-0.3, 1.57, 0.02], [0.52, 0.05, 0.52], gold),
             node("pipe", components=[mesh("Cylinder", steel)], position=[0.45, 1.36, 0.1], scale=[0.14, 0.22, 0.14]),
             node("pipeTop", components=[mesh("Cylinder", dark)], position=[0.45, 1.6, 0.1], scale=[0.2, 0.03, 0.2])]
    for k, (x, color) in enumerate(((-0.56, "#5fd36a"), (-0.46, "#ff5a5a"))):
        parts.append(node("lamp%d" % k, components=[mesh("Sphere", color)], position=[x, 1.02, -0.29],
                          scale=[0.07, 0.07, 0.04]))
    for side, x in (("L", -0.71), ("R", 0.71)):
        parts.append(node("gear" + side, components=[mesh("Cylinder", steel)], position=[x, 0.93, 0],
                          rotation=[0, 0, 90], scale=[0.34, 0.02, 0.34]))
        parts.append(node("hub" + side, components=[mesh("Cylinder", dark)], position=[x * 1.04, 0.93, 0],
                          rotation=[0, 0, 90], scale=[0.12, 0.03, 0.12]))
    return parts


def factory(fid, model):
    belt_len = 34
    ground = lambda name: node(name, [
        node("productLine", [node("Cylinder050", [node("seg%d" % k, components=[mesh("Conveyor")],
                                                       position=[0, 0, k * 1.0 - belt_len / 2 + 0.5])
                                             for k in range(belt_len)],
                                  scale=[1.6, 1, 1])]),
        node("productLine2", position=[0, -0.2, 0])],
        components=[{"type": "BoxCollider", "size": [1.2, 0.3, belt_len], "center": [0, -0.05, 0]}],
        position=[2.55, -0.45, belt_len / 2 - 1.5])
    places = lambda n, dx: [node("p%d" % k, position=[(k % 3 - 1) * dx, 0.15, (k // 3 - 0.5) * dx])
                            for k in range(n)]
    boxes = [node("box%d" % k, components=[mesh("Crate")], position=[1.3 - k * 0.7, -0.45, -1.7],
                  scale=[1.1, 1.1, 1.1]) for k in range(6)]
    car_points = [node("bp%d" % k, position=[0, 0.72, -0.8 + k * 0.5], scale=[0.8, 0.8, 0.8]) for k in range(4)]
    shade = lambda v, sat=0.3: "#%02x%02x%02x" % tuple(int(c * 255) for c in colorsys.hsv_to_rgb(
        ((fid - 1) * 0.13 + model * 0.05) % 1, sat, v))
    hue, joint = shade(0.74, 0.22), shade(0.62, 0.24)
    return node("Factory_%d_%d" % (fid, model), [
        node("FactoryUI"),
        node("Floors"),
        node("base", [node("tile%d" % k, components=[mesh("Box", hue)], position=[0, 0, k * 2.0 - 2], scale=[1, 1, 2.02])
                      for k in range(18)] +
             [node("joint%d" % k, components=[mesh("Box", joint)], position=[0, 0.505, k * 2.0 - 3], scale=[1, 0.01, 0.06])
              for k in range(18)], position=[-0.3, -1.0, 0], scale=[6.5, 0.4, 1.0]),
        building(),
        ground("ground"),
        node("ground (1)", [node("productLine"), node("productLine2")], position=[2.55, -0.45, 40], active=False),
        node("collectUI", [node("Canvas", [node("TextEfficiency"), node("Text"), node("stage", [node("Text")])])],
             position=[-1.4, 0, -0.9]),
        node("Recycle", components=[{"type": "BoxCollider", "isTrigger": True, "size": [1.4, 1.6, 0.6]}],
             position=[2.55, 0.0, -1.2]),
        node("states", [node("EggBox", [node("carton", [node("EggPoint", places(6, 0.3))],
                                             components=[mesh("Crate", "#e8c48a"), {"type": "Animator"}],
                                             scale=[1.3, 0.6, 1.3])])], position=[2.55, -0.45, -1.8]),
        node("boxs", boxes),
        node("car", [node("boxPoints", car_points)], components=[mesh("Car")], position=[-2.6, -0.55, -2.2],
             rotation=[0, 0, 0]),
        node("zoo", [node("fence%d" % k, components=[mesh("Box", "#a8794a")], position=[-3.4, -0.6, k * 2.0],
                          scale=[0.15, 0.5, 1.8]) for k in range(16)], active=False),
        node("RandomItemPoint", position=[2.55, 0.6, 24]),
    ])


def main():
    for kind, (prod, model, count) in ANIMALS.items():
        write("Floor/Floor_" + kind, floor(kind))
        for i in range(1, count + 1):
            write("%s/%s_%d" % (kind, kind, i), animal(kind, i, count))
            write("Product/%s_%d" % (prod, i), product("%s_%d" % (prod, i), model, tint(i, count, 0.3)))
    # The chickens only a rainbow egg brings (after the first factory has progressed), brighter.
    for i in range(33, 43):
        write("Chicken/Chicken_%d" % i, node("Chicken_%d" % i, [node("model", [node("body", components=[mesh("Chicken", tint(i - 31, 11, 0.6)),
                                                                               ANIMAL_CLIPS])], scale=[0.9, 0.9, 0.9])]))
        write("Product/Egg_%d" % i, product("Egg_%d" % i, "Egg", tint(i - 31, 11, 0.5)))
    # The golden chickens of the golden-egg factory, revealed by name: one per floor of that factory.
    for k in range(1, 11):
        name = "ChickenGold_%02d" % k
        write("Chicken/" + name, node(name, [node("model", [node("body", components=[mesh("Chicken", "#ffd23a"),
                                                                                     ANIMAL_CLIPS])],
                                                  scale=[0.9, 0.9, 0.9])]))
    write("Product/RandomEgg", rainbow_egg())
    for k in (1, 2):
        write("Product/RandomItem_%d" % k, special_item(k))
    write("SceneFinger", scene_finger())
    write("Product/Gold", product("Gold", "Egg", "#ffcc22"))
    for fx in ("FX_Change", "FX_money", "fx_ProductUpgrade", "fx_ProductUpgradeStar", "fx_SmokeBox",
               "fx_goldenCoinMake"):
        write("Particle/" + fx, node(fx, components=[{"type": "ParticleBurst", "preset": fx, "playOnEnable": True}]))
    for fid in range(1, FACTORIES + 1):
        for m in range(1, MODELS + 1):
            write("Factory/Factory_%d_%d" % (fid, m), factory(fid, m))
    # A locked world's portal: an arch over the factory ground, in front of the camera's default view.
    for index, color in ((100, "#7fd3ff"), (101, "#ffb35c")):
        write("Portal/Portal_%d" % index, node("Portal_%d" % index, [
            node("left", components=[mesh("Box", "#6b4f3a")], position=[-1.6, 1.2, 4], scale=[0.5, 2.8, 0.5]),
            node("right", components=[mesh("Box", "#6b4f3a")], position=[1.6, 1.2, 4], scale=[0.5, 2.8, 0.5]),
            node("top", components=[mesh("Box", "#6b4f3a")], position=[0, 2.8, 4], scale=[3.7, 0.5, 0.5]),
            node("gate", components=[mesh("Box", color)], position=[0, 1.2, 4.05], scale=[2.7, 2.6, 0.1]),
            node("fx", components=[{"type": "ParticleBurst", "preset": "FX_Change", "playOnEnable": True}],
                 position=[0, 1.5, 3.8]),
            node("Camera", components=[{"type": "Camera", "fov": 40, "backgroundColor": "#2b2d52"}],
                 position=[0, 2.2, -4.5], rotation=[8, 0, 0])], position=[0, 0, -60]))
    # The gold machine: placed at a floor's position moved by (-0.3, 0.25, 1.25), so its arch and
    # trigger sit 2.85 to the right and 1.85 nearer, over the lower belt just below the floor's drop.
    write("Factory/MachineLine", node("MachineLine", [node("machineLine", gold_machine(), position=[2.85, -0.6, -1.85])],
        components=[{"type": "BoxCollider", "isTrigger": True, "size": [1.3, 1.2, 0.5],
                     "center": [2.85, -0.3, -1.85]}]))
    write("Box/carton", node("carton", [node("EggPoint", [node("p%d" % k) for k in range(6)])],
                             components=[mesh("Crate", "#e8c48a"),
                                         {"type": "Animator", "clips": [{"name": "Close", "motion": "squash", "length": 0.3}]}],
                             scale=[1.3, 0.6, 1.3]))


# ---- the merge event's scene: ten lines along the depth, a collector belt, the carton, the bin ----

def merge_floor():
    belt = [node("seg%d" % k, components=[mesh("Conveyor")], position=[-0.55 + 0.9 * k, 0.0, 0.2],
                 rotation=[0, 90, 0]) for k in range(3)]
    birth = {"name": "eggLineBirth", "motion": "none", "length": 1.0, "hold": True}
    return node("Floor_Merge", [
        node("ground", components=[mesh("Floor", "#e9d3a6")], scale=[1.0, 1.0, 0.9]),
        node("road", [node("belt", belt),
                      node("MergeLineUI", [node("Canvas", [node("Bg", [node("TextEfficiency")])])],
                           position=[0.45, 0.3, -0.95])],
             components=[{"type": "Animator", "clips": [birth], "default": "eggLineBirth"}]),
        node("ChickenPoint", position=[-1.35, 0.05, 0.25], rotation=[0, 90, 0]),
        node("coinCount", [node("Text")], position=[-1.3, 1.5, 0.3], active=False),
        node("StartPoint", position=[-0.85, 0.35, 0.2]),
        node("TargetPoint", position=[1.75, 0.35, 0.2]),
        node("Grade", [node("Text")], position=[-1.35, 1.35, 0.25]),
    ], components=[{"type": "BoxCollider", "isTrigger": True, "size": [4.2, 1.6, 2.0], "center": [0, 0.6, 0]}],
        tag="AnimalPoint", layer="Ray")


def merge_factory():
    belt_len = 34
    segs = [node("seg%d" % k, components=[mesh("Conveyor")], position=[0, 0, k * 1.0 + 2.5]) for k in range(belt_len)]
    grass = [node("tile%d" % k, components=[mesh("Box", "#9ccf6a" if k % 2 else "#93c663")],
                  position=[0, 0, k * 2.0 - 4], scale=[1, 1, 2.02]) for k in range(20)]
    fence = [node("post%d" % k, components=[mesh("Box", "#a8794a")], position=[side, -0.4, k * 2.0 - 2],
                  scale=[0.15, 0.7, 1.8]) for side in (-3.3, 3.9) for k in range(18)]
    return node("Factory_Merge", [
        node("Floors"),
        node("FactoryUI"),
        node("base", grass, position=[0.3, -1.0, 0], scale=[7.6, 0.4, 1.0]),
        node("fence", fence),
        node("belt", [node("line", segs, scale=[1.6, 1, 1])],
             components=[{"type": "BoxCollider", "size": [1.2, 0.3, belt_len + 1.0], "center": [0, -0.05,
                                                                                            belt_len / 2 + 2.0]}],
             position=[2.55, -0.45, 0]),
        node("Recycle", components=[{"type": "BoxCollider", "isTrigger": True, "size": [1.4, 1.6, 0.6]}],
             position=[2.55, 0.0, 1.85]),
        node("states", [node("EggBox", [node("carton", [node("EggPoint", [
            node("p%d" % k, position=[(k % 3 - 1) * 0.24, 0.3, (k // 3 - 0.5) * 0.3]) for k in range(6)])],
            components=[mesh("Crate", "#e8c48a"), {"type": "Animator", "clips": [
                {"name": "Collect", "motion": "squash", "length": 0.2}]}], scale=[1.3, 0.6, 1.3])])],
             position=[2.7, -0.55, 1.3]),
    ])


def merge_camera():
    bin_body = node("Delete", [
        node("body", components=[mesh("Cylinder", "#e0574f")], scale=[0.42, 0.2, 0.42]),
        node("band", components=[mesh("Cylinder", "#ffd54a")], position=[0, 0.02, 0], scale=[0.45, 0.035, 0.45]),
        node("lid", components=[mesh("Cylinder", "#a8322c")], position=[0, 0.21, 0], scale=[0.49, 0.035, 0.49]),
        node("knob", components=[mesh("Box", "#a8322c")], position=[0, 0.26, 0], scale=[0.14, 0.05, 0.07])],
        components=[{"type": "BoxCollider", "isTrigger": True, "size": [1.0, 1.0, 1.0]}],
        position=[-0.6, -1.2, 8.4], rotation=[-35, 0, 0], tag="Delete", layer="Ray", active=False)
    return node("MergeGameCamera", [
        bin_body,
        sun()],
        components=[{"type": "Camera", "fov": 35, "backgroundColor": "#8fd0ef"}],
        position=[0.35, 15.0, -6.5], rotation=[55, 0, 0], tag="MainCamera")


def write_merge():
    write("MergeGame/Floor/Floor_Merge", merge_floor())
    write("MergeGame/Factory/Factory_Merge", merge_factory())
    write("MergeGame/MergeGameCamera", merge_camera())
    for fx, preset in (("Fx_merge", "fx_ProductUpgradeStar"), ("Fx_mergeNew", "FX_Change")):
        write("Particle/" + fx, node(fx, components=[{"type": "ParticleBurst", "preset": preset,
                                                      "playOnEnable": True}]))


# ---- the cowboy event's scene: four lanes ahead of a cowboy with a lasso ----

def rope_loop(name, children=()):
    ring = [node("r%d" % k, components=[mesh("Box", "#c98a45")],
                 position=[0.55 * __import__("math").cos(k * 0.785), 0.1, 0.55 * __import__("math").sin(k * 0.785)],
                 rotation=[0, -k * 45, 0], scale=[0.1, 0.1, 0.45]) for k in range(8)]
    line = node("line", [node("cord", components=[mesh("Box", "#b5793c")], scale=[0.06, 0.06, 1.0])],
                position=[0, 0.1, 0])
    return node(name, ring + [line] + list(children), position=[0, 0.6, 1.6], active=False)


def cowboy_pose(name, arm_rot, active):
    return node(name, [
        node("legs", components=[mesh("Box", "#3a5a8c")], position=[0, 0.45, 0], scale=[0.5, 0.9, 0.3]),
        node("body", components=[mesh("Box", "#d9534f")], position=[0, 1.2, 0], scale=[0.6, 0.7, 0.35]),
        node("head", components=[mesh("Sphere", "#f2c9a0")], position=[0, 1.8, 0], scale=[0.42, 0.42, 0.42]),
        node("hat", components=[mesh("Cylinder", "#8b5a2b")], position=[0, 2.05, 0], scale=[0.8, 0.05, 0.8]),
        node("crown", components=[mesh("Cylinder", "#8b5a2b")], position=[0, 2.18, 0], scale=[0.4, 0.14, 0.4]),
        node("arm", [node("hand", components=[mesh("Box", "#f2c9a0")], position=[0, 0.55, 0], scale=[0.14, 0.45, 0.14])],
             position=[0.38, 1.45, 0], rotation=arm_rot)],
        components=[{"type": "Animator"}], position=[0.6, 0, 1.4], active=active)


def cowboy_factory():
    lanes = [node("Lane%d" % k, [
        node("dirt", components=[mesh("Box", "#c9a36b")], position=[0, -0.48, 0], scale=[18, 0.1, 2.1]),
        node("Root", [node("coinUp", [node("coin", components=[mesh("Cylinder", "#ffd54a")], rotation=[90, 0, 0],
                                           scale=[0.5, 0.06, 0.5])], position=[0, 2.4, 0], active=False)])],
        position=[0, 0, 4.5 + 3.0 * k]) for k in range(4)]
    fence = [node("rail%d" % k, components=[mesh("Box", "#a8794a")], position=[0, -0.1, z], scale=[18, 0.12, 0.12])
             for k, z in enumerate((2.9, 16.6))]
    grass = [node("tile%d" % k, components=[mesh("Box", "#9ccf6a" if k % 2 else "#93c663")],
                  position=[0, -0.8, k * 3.0 - 3], scale=[24, 0.4, 3.02]) for k in range(9)]
    return node("Factory_Cowboy", grass + fence + [
        node("Cows", lanes),
        cowboy_pose("hand_01", [0, 0, -20], True),
        cowboy_pose("hand_02", [-80, 0, 0], False),
        cowboy_pose("hand_03", [-30, 0, 30], False),
        rope_loop("Rope_02"),
        rope_loop("Rope_03", [
            node("fx_angry", components=[{"type": "ParticleBurst", "preset": "fx_SmokeBox", "playOnEnable": True}],
                 position=[0, 1.6, 0], active=False),
            node("fx_SmokeResist", components=[{"type": "ParticleBurst", "preset": "FX_Change", "playOnEnable": True}],
                 active=False)]),
    ])


def write_cowboy():
    write("Cowboy/Factory/Factory_Cowboy", cowboy_factory())
    write("Cowboy/CowboyCamera", node("CowboyCamera", [
        node("Main Camera", [sun((10, -30, 0))],
             components=[{"type": "Camera", "fov": 35, "backgroundColor": "#8fd0ef"}], tag="MainCamera")],
        position=[0, 30.0, -18.0], rotation=[56, 0, 0]))
    write("Cowboy/Cow_Golden", node("Cow_Golden", [node("model", [node("body", components=[mesh("Cow", "#ffd54a")])],
                                                        scale=[0.9, 0.9, 0.9])]))


if __name__ == "__main__":
    main()
    write_merge()
    write_cowboy()
