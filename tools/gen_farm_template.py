#!/usr/bin/env python3
"""Writes the farm scene's template data/Prefab/Farm/Farm_1.json.

Run from the repository root: python3 tools/gen_farm_template.py

The farm is laid out in a screen-aligned frame: "FarmBuild" is turned 45 degrees about the
vertical axis, so inside it x runs to the right of the picture and z away from the camera.
The worker control ("FarmAI") and the sale point sit at the template root and take world
positions computed from the same frame.
"""
import json
import math
import os

from gen_scene_templates import sun

ROOT = os.path.join(os.path.dirname(__file__), "..", "data", "Prefab", "Farm")
YAW = -45.0
# The camera's home in world space (inside the pan bounds x 10..45, z -60..-25) and its pitch.
CAMERA_WORLD = (27.5, 27.0, -42.5)
PITCH = 50.0

GRASS, GRASS_DARK, DIRT = "#93cf55", "#79b944", "#d9bd86"
ROAD, ROAD_STONE = "#e6cf9a", "#cdb079"
WOOD, WOOD_DARK, FENCE = "#c98b4f", "#8f5b32", "#b98550"
ROOF_RED, ROOF_BLUE, ROOF_GREEN = "#d9534f", "#4f8fd9", "#4fb06a"
WALL, WALL_CREAM = "#f3e3c3", "#fff3dc"


def node(name, children=(), components=(), position=None, rotation=None, scale=None, **extra):
    n = {"name": name}
    if position is not None: n["position"] = [round(v, 3) for v in position]
    if rotation is not None: n["rotation"] = rotation
    if scale is not None: n["scale"] = scale
    n.update(extra)
    if components: n["components"] = list(components)
    if children: n["children"] = list(children)
    return n


def mesh(model, color):
    return {"type": "MeshRenderer", "model": model, "color": color}


def part(name, model, color, position, scale, rotation=None, children=(), **extra):
    return node(name, children, [mesh(model, color)], position=position, scale=scale, rotation=rotation, **extra)


def rot(local):
    """The turned frame to world: FarmBuild's rotation applied to a local point."""
    a = math.radians(YAW)
    x, y, z = local
    return (x * math.cos(a) + z * math.sin(a), y, -x * math.sin(a) + z * math.cos(a))


def unrot(world):
    a = math.radians(YAW)
    x, y, z = world
    return (x * math.cos(a) - z * math.sin(a), y, x * math.sin(a) + z * math.cos(a))


CAM_LOCAL = unrot(CAMERA_WORLD)
# The farm's light, turned from its camera: from over the viewer's left shoulder, so the fronts
# and left sides of what stands on the farm are lit and the right sides are in shade.
FARM_SUN = (15, -35, 0)
REACH = CAMERA_WORLD[1] / math.tan(math.radians(PITCH))
# The ground point the camera looks at from home: the farm is laid out around it.
CENTRE = (CAM_LOCAL[0], 0.0, CAM_LOCAL[2] + REACH)


def at(a, b, y=0.0):
    """A point of the layout: a to the right of the picture's centre, b away from the camera."""
    return (CENTRE[0] + a, y, CENTRE[2] + b)


def world_at(a, b, y=0.0):
    return rot(at(a, b, y))


# ---- scenery ----------------------------------------------------------------------------

def tree(name, a, b, s=1.0):
    """The factory's tree: a trunk under a round crown."""
    return node(name, [part("trunk", "Cylinder", "#8d5a2b", (0, 0.6 * s, 0), [0.35 * s, 0.6 * s, 0.35 * s]),
                       part("crown", "Sphere", "#5dbb4f", (0, 1.75 * s, 0), [1.8 * s, 1.6 * s, 1.8 * s])],
                position=at(a, b))


def bush(name, a, b, s=1.0):
    return part(name, "Sphere", "#6fb23f", at(a, b, 0.3 * s), [1.1 * s, 0.7 * s, 1.0 * s])


def fence_run(name, start, end, posts=True):
    """A fence from one layout point to another: rails and posts."""
    (a0, b0), (a1, b1) = start, end
    length = math.hypot(a1 - a0, b1 - b0)
    yaw = math.degrees(math.atan2(a1 - a0, b1 - b0))
    mid = ((a0 + a1) / 2, (b0 + b1) / 2)
    kids = [part("rail1", "Box", FENCE, (0, 0.35, 0), [0.08, 0.08, length]),
            part("rail2", "Box", FENCE, (0, 0.6, 0), [0.08, 0.08, length])]
    if posts:
        count = max(2, int(length / 1.1) + 1)
        for k in range(count):
            z = -length / 2 + length * k / (count - 1)
            kids.append(part("post%d" % k, "Box", WOOD_DARK, (0, 0.4, z), [0.14, 0.8, 0.14]))
    return node(name, kids, position=at(*mid), rotation=[0, yaw, 0])


def pen_fence(name, a, b, w, d, gate_side):
    """Three closed sides and a gate gap toward the road (gate_side: -1 left, +1 right)."""
    l, r, n, f = a - w / 2, a + w / 2, b - d / 2, b + d / 2
    runs = [fence_run("front", (l, n), (r, n)), fence_run("back", (l, f), (r, f))]
    open_x = r if gate_side > 0 else l
    closed_x = l if gate_side > 0 else r
    runs.append(fence_run("side", (closed_x, n), (closed_x, f)))
    runs.append(fence_run("gate1", (open_x, n), (open_x, b - 0.9)))
    runs.append(fence_run("gate2", (open_x, b + 0.9), (open_x, f)))
    floor = part("floor", "Box", DIRT, at(a, b, 0.02), [w - 0.1, 0.04, d - 0.1])
    straw = [part("straw%d" % k, "Sphere", c, at(a + x, b + z, 0.02), [sw, 0.22, sd], rotation=[0, yaw, 0])
             for k, (x, z, sw, sd, yaw, c) in enumerate(((-1.9, -1.3, 1.1, 0.8, 12, "#ecd27a"), (1.9, -1.4, 0.9, 0.7, -18, "#e2c464")))]
    return node(name, [floor] + straw + runs)


# ---- roofs and sheds -----------------------------------------------------------------------

def gable(w, d, wall_h, rise, wall, roof, trim, over=0.3):
    """A pitched roof over walls w wide (x) and d deep (z), as the factory's roof is made: two
    slabs meeting at a ridge running away from the camera, a ridge beam, and a wall-coloured gable
    end toward the camera (a thin turned box flattened by its parent, its lower half inside the
    walls); the farm's camera never sees the back."""
    half = w / 2
    slope = math.hypot(half, rise)
    angle = math.degrees(math.atan2(rise, half))
    ends = [node("gable", [part("gable", "Box", wall, (0, 0, 0), [0.7071, 0.7071, 1], rotation=[0, 0, 45])],
                 position=(0, wall_h, -d / 2 + 0.04), scale=[w - 0.02, 2 * rise - 0.1, 0.06])]
    slabs = [part("roof" + side, "Box", roof, (sx * half / 2, wall_h + rise / 2 + 0.05, 0),
                  [slope + over, 0.1, d + 2 * over], rotation=[0, 0, -sx * angle]) for side, sx in (("Left", -1), ("Right", 1))]
    ridge = part("ridge", "Box", trim, (0, wall_h + rise + 0.08, 0), [0.18, 0.12, d + 2 * over + 0.06])
    return ends + slabs + [ridge]


def walls(w, d, h, color, t=0.12, low=0.32):
    """Four thin walls, those at the sides and back a little lower: the 3D pass paints far to
    near by each triangle's farthest corner, so a wide or high top under a roof would paint over
    the roof."""
    b = h - low
    return [part("wallFront", "Box", color, (0, h / 2, -d / 2 + t / 2), [w, h, t]),
            part("wallBack", "Box", color, (0, b / 2, d / 2 - t / 2), [w, b, t]),
            part("wallLeft", "Box", color, (-w / 2 + t / 2, b / 2, 0), [t, b, d - 2 * t]),
            part("wallRight", "Box", color, (w / 2 - t / 2, b / 2, 0), [t, b, d - 2 * t])]


def window(name, x, y, z, w=0.5, h=0.45, frame="#ffffff"):
    """A window on a front wall (z the wall's face): a white frame round blue glass."""
    return [part(name + "Frame", "Box", frame, (x, y, z), [w + 0.1, h + 0.1, 0.04]),
            part(name, "Box", "#8fd0ff", (x, y, z - 0.01), [w, h, 0.04])]


def shed(name, ab, w, d, h, wall, roof, kids=()):
    """A small shelter behind a pen's back fence, its dark doorway toward the pen."""
    parts = walls(w, d, h, wall) + [part("doorway", "Box", "#5a3a22", (0, h * 0.35, -d / 2 - 0.01), [w * 0.4, h * 0.7, 0.04])]
    return node(name, parts + gable(w, d, h, 0.45, wall, roof, "#ffffff", 0.18) + list(kids), position=at(*ab))


# ---- road ---------------------------------------------------------------------------------

ROAD_PARTS = 9
ROAD_START, ROAD_STEP = -8.0, 3.0


def road():
    parts = []
    for k in range(ROAD_PARTS):
        b = ROAD_START + ROAD_STEP * k
        tiles = [part("Point%d" % t, "Box", ROAD if (t + k) % 2 == 0 else ROAD_STONE,
                      (0, 0.06, -1.0 + 1.0 * t), [1.8, 0.12, 0.95]) for t in range(3)]
        edges = [part("edgeL", "Box", "#bda06c", (-1.0, 0.05, 0), [0.14, 0.1, 2.9]),
                 part("edgeR", "Box", "#bda06c", (1.0, 0.05, 0), [0.14, 0.1, 2.9])]
        parts.append(node("farmRoad_%d" % (k + 1), tiles + edges + [node("Center", position=(0, 0.6, 0))],
                          position=at(0, b)))
    return node("road", parts)


# ---- pens and animals -------------------------------------------------------------------

PENS = {  # layout centre, width, depth, side of the gate, animal scale and spacing
    "chicken": ((-4.2, -2.0), 5.6, 4.2, +1, 1.3, 1.0),
    "cow": ((4.2, 4.5), 6.0, 4.6, -1, 1.45, 1.15),
    "sheep": ((-4.2, 11.5), 5.6, 4.4, +1, 1.35, 1.1),
}
CHICKEN_IDS = [1, 3, 4, 5, 6, 10, 12, 14, 16, 20]
COW_IDS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]
SHEEP_IDS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]
WOOL = [(-0.2, 0.78, -0.22), (0.2, 0.78, -0.22), (-0.2, 0.8, 0.12), (0.2, 0.8, 0.12), (0, 0.92, -0.05)]


def tint(i, count, sat=0.35):
    import colorsys
    if i <= 1: return "#ffffff"
    r, g, b = colorsys.hsv_to_rgb((i - 1) / count, sat, 1.0)
    return "#%02x%02x%02x" % (int(r * 255), int(g * 255), int(b * 255))


def pen_slots(kind):
    (a, b), w, d, gate, s, step = PENS[kind]
    slots = []
    for k in range(10):
        row, col = divmod(k, 5)
        x = a - 2 * step + col * step + (0.25 * step if row else 0)
        z = b + (0.65 if row == 0 else -0.75) * (d / 4.2)
        slots.append((x, z))
    return slots, s


def chicken_model(i, a, b, s):
    body = node("model", [node("body", components=[mesh("Chicken", tint(i, 32))])],
                components=[{"type": "Animator", "clips": [{"name": "Birth", "motion": "squash", "length": 0.4},
                                                           {"name": "Idle", "motion": "bob", "length": 1.2,
                                                            "loop": True, "amount": 0.03}],
                             "default": "Idle"}], scale=[s] * 3)
    return node("chicken%d" % i, [body], position=at(a, b), rotation=[0, 200, 0])


def cow_model(i, a, b, s):
    body = node("model", [node("body", components=[mesh("Cow", tint(i, 30))])],
                components=[{"type": "Animator", "clips": [{"name": "Idle", "motion": "bob", "length": 1.8,
                                                            "loop": True, "amount": 0.02}], "default": "Idle"}],
                scale=[s] * 3)
    return node("Cow%d" % i, [body], position=at(a, b), rotation=[0, 170, 0])


def sheep_model(i, a, b, s):
    color = tint(i, 20)
    wool = [part("wool%d" % (k + 1), "WoolTuft", color, p, [1, 1, 1]) for k, p in enumerate(WOOL)]
    rig = node("rig", [node("sheep", wool, [mesh("SheepShorn", "#ffffff"), {
        "type": "Animator", "clips": [{"name": "Idle", "motion": "bob", "length": 1.5, "loop": True, "amount": 0.02}],
        "default": "Idle"}])])
    return node("Sheep%d" % i, [node("model", [rig], scale=[s] * 3)], position=at(a, b), rotation=[0, 200, 0])


def pen(kind):
    slots, s = pen_slots(kind)
    make, ids = {"chicken": (chicken_model, CHICKEN_IDS), "cow": (cow_model, COW_IDS),
                 "sheep": (sheep_model, SHEEP_IDS)}[kind]
    return node(kind, [make(ids[k], x, z, s) for k, (x, z) in enumerate(slots)])


def trough(name, ab, length, fill):
    """A wooden trough on the ground along x, with its feed or water showing."""
    return node(name, [part("box", "Box", WOOD, (0, 0.17, 0), [length, 0.34, 0.5]),
                       part("rim", "Box", WOOD_DARK, (0, 0.35, 0), [length + 0.06, 0.04, 0.56]),
                       part("fill", "Box", fill, (0, 0.345, 0), [length - 0.14, 0.02, 0.36])], position=at(*ab))


def coop(ab):
    """The hens' house on stilts, with a ramp down to the pen."""
    legs = [part("leg%d" % k, "Box", WOOD_DARK, (x, 0.25, z), [0.1, 0.5, 0.1])
            for k, (x, z) in enumerate(((-0.7, -0.45), (0.7, -0.45), (-0.7, 0.45), (0.7, 0.45)))]
    house = node("house", walls(1.6, 1.1, 0.9, "#f3e3c3") + gable(1.6, 1.1, 0.9, 0.45, "#f3e3c3", ROOF_RED, "#ffffff", 0.18),
                 position=(0, 0.5, 0))
    body = [house, part("floor", "Box", WOOD, (0, 0.52, 0), [1.6, 0.04, 1.1]),
            part("doorway", "Box", "#5a3a22", (0.35, 0.85, -0.56), [0.36, 0.45, 0.04]),
            part("ramp", "Box", WOOD, (0.35, 0.3, -0.85), [0.34, 0.05, 0.8], rotation=[-38, 0, 0])]
    return node("coop", legs + body, position=at(*ab))


# Each pen's shelter behind its back fence and its feed and water troughs along that fence.
def pen_props(kind, a, b, w, d, gate):
    back = b + d / 2
    props = [trough("trough", (a - gate * 1.3, back - 0.4), 1.4, "#e8c95a"),
             trough("water", (a + gate * 0.6, back - 0.4), 1.0, "#5fb6e0")]
    if kind == "chicken":
        props.append(coop((a - 0.6, back + 0.85)))
    elif kind == "cow":
        props.append(shed("shed", (a + 0.8, back + 1.0), 2.4, 1.4, 1.3, "#e8574d", "#f5f0e6"))
    else:
        props.append(shed("shed", (a - 0.4, back + 0.9), 2.0, 1.2, 1.1, "#fff3dc", ROOF_BLUE))
    return props


def pen_fences():
    kids = []
    for kind, ((a, b), w, d, gate, s, step) in PENS.items():
        kids.append(pen_fence("pen_" + kind, a, b, w, d, gate))
        kids.append(node("props_" + kind, pen_props(kind, a, b, w, d, gate)))
    return node("pens", kids)


def pen_panels():
    kids = []
    for kind, member in (("chicken", "Chicken"), ("cow", "Cow"), ("sheep", "Sheep")):
        (a, b), w, d, gate, s, step = PENS[kind]
        kids.append(node(member, position=at(a, b - d / 2 - 0.9, 0.3)))
    return node("AnimalUI", kids)


# ---- buildings and decorations --------------------------------------------------------------

def house_shape(wall, roof, w, d, h, extra=()):
    """Walls on a stone footing, a door with its step, a pitched roof and corner trims."""
    front = -d / 2 - 0.01
    parts = [part("footing", "Box", "#b9b2a6", (0, 0.08, 0), [w + 0.1, 0.16, d + 0.1])] + walls(w, d, h, wall) + [
             part("door", "Box", WOOD_DARK, (0, 0.5, front), [0.55, 1.0, 0.05]),
             part("doorFrame", "Box", "#ffffff", (0, 0.52, front + 0.005), [0.67, 1.08, 0.04]),
             part("step", "Box", "#b9b2a6", (0, 0.05, front - 0.15), [0.8, 0.1, 0.3])]
    parts += [part("corner%d" % k, "Box", "#ffffff", (x * (w / 2), h / 2, -d / 2), [0.1, h, 0.1])
              for k, x in enumerate((-1, 1))]
    return parts + gable(w, d, h, min(1.1, w * 0.36), wall, roof, "#ffffff") + list(extra)


BUILDINGS = [  # name, layout point, walls, roof, size, extras
    ("building_01", (4.4, -5.8), "#e8574d", "#a94432", (2.6, 2.2, 1.8), "barn"),
    ("building_02", (4.2, 11.0), WALL_CREAM, ROOF_BLUE, (1.6, 1.6, 2.6), "mill"),
    ("building_03", (-3.6, 17.0), "#d9d9d9", ROOF_GREEN, (1.5, 1.5, 3.2), "silo"),
    ("building_04", (4.0, 17.5), WALL, "#9a6fd1", (2.4, 2.0, 1.7), "shop"),
    ("building_05", (0.4, 24.0), "#f7c86b", ROOF_RED, (3.0, 2.2, 1.9), "market"),
]


def silo(wall, roof, w, h):
    """A round tower with steel bands and a domed cap."""
    bands = [part("band%d" % k, "Cylinder", "#9aa3ad", (0, y, 0), [w * 1.04, 0.05, w * 1.04])
             for k, y in enumerate((0.6 * h, 1.2 * h, 1.8 * h))]
    return [part("tower", "Capsule", wall, (0, h, 0), [w, h, w])] + bands + [
        part("cap", "Sphere", roof, (0, 2 * h - 0.25 * w, 0), [w * 1.06, w * 0.9, w * 1.06]),
        part("hatch", "Box", "#5a3a22", (0, 0.5, -w / 2 - 0.01), [0.45, 0.9, 0.05])]


def mill_sails(w, d, h):
    """Four sails round a hub on the mill's front, turned a little off square."""
    hub = (0, h + 0.35, -d / 2 - 0.2)
    sails = [part("blade%d" % (k + 1), "Box", "#f5f0e6", (0, 0, 0), [0.32, 1.5, 0.04], rotation=[0, 0, 20 + 90 * k],
                  children=()) for k in range(4)]
    for k, sail in enumerate(sails):  # each sail stands out from the hub along its own arm
        a = math.radians(20 + 90 * k)
        sail["position"] = [round(-math.sin(a) * 0.8, 3), round(math.cos(a) * 0.8, 3), 0]
    arms = [part("arm%d" % k, "Box", WOOD_DARK, (0, 0, -0.01), [0.08, 3.2, 0.05], rotation=[0, 0, 20 + 90 * k])
            for k in range(2)]
    return [node("sails", sails + arms + [part("hub", "Cylinder", WOOD_DARK, (0, 0, -0.03), [0.28, 0.06, 0.28],
                                              rotation=[90, 0, 0])], position=hub)]


def building(name, ab, wall, roof, size, kind):
    w, d, h = size
    front = -d / 2 - 0.02
    if kind == "silo":
        shape = silo(wall, roof, w, h)
    elif kind == "mill":
        shape = house_shape(wall, roof, w, d, h + 0.8) + mill_sails(w, d, h + 0.8) + window("window", 0, h + 0.1, front)
    else:
        shape = house_shape(wall, roof, w, d, h)
        if kind == "barn":
            shape += [part("cross%d" % k, "Box", "#ffffff", (0, 0.5, front - 0.01), [0.05, 1.2, 0.03], rotation=[0, 0, r])
                      for k, r in enumerate((35, -35))]
            shape += window("loft", 0, h * 0.78, front, 0.5, 0.35)
        else:
            shape += window("windowL", -w * 0.3, h * 0.58, front) + window("windowR", w * 0.3, h * 0.58, front)
        if kind == "market":
            shape += [part("awning%d" % k, "Box", "#e8574d" if k % 2 == 0 else "#ffffff",
                           (-w * 0.45 + w * 0.9 * (k + 0.5) / 6, h * 0.45, front - 0.4), [w * 0.9 / 6, 0.06, 0.85],
                           rotation=[-18, 0, 0]) for k in range(6)]
    return node(name, shape, position=at(*ab), rotation=[0, 0, 0], active=False)


def farm_house():
    shape = house_shape("#fff6e6", "#c0504d", 2.8, 2.2, 1.9, [
        part("chimney", "Box", "#9b5b46", (0.8, 2.9, 0.3), [0.3, 0.9, 0.3])] + window("window", -0.85, 1.15, -1.12) +
        window("window2", 0.85, 1.15, -1.12))
    return node("farm-house", shape + [node("Center", position=(0, 1.2, 0))], position=at(-4.2, 4.8), active=False)


def decorations():
    pumpkin = node("Item_01", [part("pumpkin1", "Sphere", "#f28c28", (0, 0.35, 0), [0.8, 0.65, 0.8]),
                               part("pumpkin2", "Sphere", "#f5a03c", (0.6, 0.25, 0.3), [0.55, 0.45, 0.55]),
                               part("stem", "Cylinder", "#5a8a2a", (0, 0.75, 0), [0.1, 0.1, 0.1]),
                               node("Center", position=(0.2, 0.6, 0))],
                   position=at(1.9, -1.2), active=False)
    hay = node("Item_02", [part("bale1", "Cylinder", "#f2d46b", (0, 0.45, 0), [0.9, 0.45, 0.9], rotation=[0, 0, 90]),
                           part("bale2", "Cylinder", "#e8c557", (0.0, 0.45, 0.95), [0.9, 0.45, 0.9],
                                rotation=[0, 0, 90]),
                           part("bale3", "Cylinder", "#f2d46b", (0.0, 1.2, 0.5), [0.9, 0.45, 0.9], rotation=[0, 0, 90]),
                           node("Center", position=(0, 0.8, 0.5))],
               position=at(1.8, 8.0), active=False)
    flowers = [part("stem%d" % k, "Cylinder", "#4f9b35", (x, 0.25, z), [0.06, 0.25, 0.06])
               for k, (x, z) in enumerate(((-0.5, 0), (0, 0.3), (0.5, -0.1), (0.2, -0.5), (-0.3, -0.5)))]
    flowers += [part("bloom%d" % k, "Sphere", c, (x, 0.55, z), [0.32, 0.3, 0.32])
                for k, ((x, z), c) in enumerate((((-0.5, 0), "#ff6fa8"), ((0, 0.3), "#ffd84a"), ((0.5, -0.1), "#b77cff"),
                                                 ((0.2, -0.5), "#ff8a4a"), ((-0.3, -0.5), "#ffffff")))]
    flower = node("Item_03", [part("bed", "Box", "#8f5b32", (0, 0.08, -0.1), [1.6, 0.16, 1.2])] + flowers +
                  [node("Center", position=(0, 0.6, 0))], position=at(-1.8, 15.0), active=False)
    return node("scene", [pumpkin, hay, flower])


# ---- sale point, piles, workers ------------------------------------------------------------

SALE = (2.6, -9.5)


def stall_parts():
    """The sale point: a market stall, its counter planked, a striped awning on four posts, a sign
    over it and crates of eggs, milk and wool beside it."""
    parts = [part("counter", "Box", WOOD, (0, 0.45, 0.6), [2.4, 0.9, 0.7]),
             part("counterTop", "Box", WOOD_DARK, (0, 0.91, 0.6), [2.5, 0.06, 0.8])]
    parts += [part("plank%d" % k, "Box", "#b27a45", (0, 0.2 + 0.25 * k, 0.24), [2.42, 0.04, 0.02]) for k in range(3)]
    parts += [part("post%d" % k, "Box", WOOD_DARK, (x, 1.25, 1.15), [0.12, 2.5, 0.12]) for k, x in enumerate((-1.25, 1.25))]
    parts += [part("back", "Box", "#e8d2a6", (0, 1.3, 1.2), [2.4, 1.6, 0.06])]
    stripes = lambda k: "#e8574d" if k % 2 == 0 else "#ffffff"
    parts += [part("awning%d" % k, "Box", stripes(k), (-1.3 + 2.6 * (k + 0.5) / 7, 2.3, 0.95),
                   [2.6 / 7, 0.06, 0.9], rotation=[-28, 0, 0]) for k in range(7)]
    parts += [part("sign", "Box", "#ffc83a", (0, 2.75, 1.3), [1.3, 0.42, 0.08], rotation=[-10, 0, 0]),
              part("signCoin", "Cylinder", "#fff0a0", (0, 2.76, 1.25), [0.3, 0.02, 0.3], rotation=[80, 0, 0])]
    goods = (("Egg", "#fff4dc", 1.8), ("MilkBottle", "#ffffff", 1.5), ("WoolBall", "#ffffff", 1.6))
    for k, (x, (model, color, size)) in enumerate(zip((-1.75, 1.75, 1.75), goods)):
        z = 0.3 if k < 2 else 1.0
        parts.append(part("crate%d" % k, "Crate", "#e8c48a", (x, 0, z), [1.1, 0.9, 1.1], children=[
            part("goods", model, color, (0, 0.45, 0), [size / 1.1, size / 0.9, size / 1.1])]))
    return parts


def collect():
    a, b = SALE
    stall = stall_parts()
    cash = [part("coin%d" % k, "Cylinder", "#ffcf3a", (-0.8 + 0.32 * (k % 6), 0.95 + 0.08 * (k // 6), 0.55),
                 [0.3, 0.04, 0.3]) for k in range(12)]
    gems = [part("gem%d" % k, "Cone", "#58c3ff", (0.5 + 0.28 * (k % 4), 1.05 + 0.2 * (k // 4), 0.75),
                 [0.22, 0.26, 0.22]) for k in range(10)]
    return node("Collect", [node("stall", stall), node("Cash", cash), node("Diamond", gems),
                            node("collectUI", position=(0, 0.4, -1.4))], position=at(a, b))


def farmer(k, color):
    model = node("model", [
        part("legs", "Box", "#3d5a8a", (0, 0.3, 0), [0.32, 0.6, 0.22]),
        part("body", "Box", color, (0, 0.82, 0), [0.42, 0.5, 0.28]),
        part("head", "Sphere", "#f2c9a0", (0, 1.3, 0), [0.36, 0.38, 0.36]),
        part("hat", "Cylinder", "#e8c557", (0, 1.5, 0), [0.55, 0.03, 0.55]),
        part("hatTop", "Cylinder", "#e8c557", (0, 1.58, 0), [0.3, 0.08, 0.3])],
        components=[{"type": "Animator", "clips": [
            {"name": "walk", "motion": "bob", "length": 0.45, "loop": True, "amount": 0.06},
            {"name": "run", "motion": "bob", "length": 0.3, "loop": True, "amount": 0.08},
            {"name": "work", "motion": "squash", "length": 0.6, "loop": True},
            {"name": "idle", "motion": "bob", "length": 1.6, "loop": True, "amount": 0.015}],
            "bools": {"Run": "run", "Walk": "walk"}, "ints": [{"param": "WorkID", "value": v, "clip": "work"} for v in (1, 2, 3)],
            "default": "idle"}])
    carton = node("carton", [part("cargoEgg", "Egg", "#fff4dc", (0, 0.2, 0), [0.7, 0.7, 0.7]),
                             part("cargoMilk", "MilkBottle", "#ffffff", (0, 0.12, 0), [0.6, 0.6, 0.6]),
                             part("cargoWool", "WoolBall", "#ffffff", (0, 0.2, 0), [0.7, 0.7, 0.7])],
                  [mesh("Crate", "#e8c48a")], position=(0, 0.95, 0.35), scale=[0.55, 0.45, 0.45], active=False)
    scissors = part("Scissors_02", "Box", "#9aa3ad", (0.3, 0.8, 0.3), [0.08, 0.08, 0.4], active=False)
    bench = part("SM_Prop_Bench_01", "Box", WOOD, (0, 0.18, -0.3), [0.5, 0.36, 0.35], active=False)
    x, y, z = world_at(SALE[0] - 3 + k * 1.2, SALE[1] - 1.5)
    return node("farmer_%d" % (k + 1), [model, carton, scissors, bench, node("layEggUI", position=(0, 2.0, 0))],
                position=unrot((x, y, z)), scale=[1.3, 1.3, 1.3], active=False)


def farm_ai():
    points = [(1.8, -4.5), (-1.8, 1.5), (1.8, 2.0), (-1.6, 7.5), (1.7, 13.5), (-1.7, 20.0)]
    spawn = world_at(-1.5, -8.0)
    kids = [node("spawnPoint", position=spawn)]
    kids += [node("workPoint_%d" % (k + 1), position=world_at(a, b)) for k, (a, b) in enumerate(points)]
    return node("FarmAI", kids)


def ground():
    # Tiles, not one slab: big triangles reaching behind the camera clip badly.
    tiles = [part("grass%d_%d" % (i, j), "Box", GRASS, at(-36 + 16 * i, -38 + 16 * j, -0.25), [16.02, 0.5, 16.02])
             for i in range(6) for j in range(7)]
    patches = [part("patch%d" % k, "Box", GRASS_DARK, at(a, b, 0.005), [w, 0.02, d])
               for k, (a, b, w, d) in enumerate(((-5.5, -9, 3, 2), (6, 1, 2.5, 3), (-6.5, 6, 2, 4), (6.5, 21, 3, 3),
                                                 (-5.8, 22, 2.5, 2.5)))]
    trees = [tree("tree%d" % k, a, b, s) for k, (a, b, s) in enumerate(
        ((-7.5, -6.5, 1.1), (7.8, -2.0, 1.0), (-7.8, 3.0, 1.2), (7.9, 9.0, 1.1), (-7.6, 15.5, 1.0), (8.2, 14.5, 1.2),
         (-6.5, 26.0, 1.3), (6.5, 27.0, 1.1), (-2.5, 29.5, 1.4), (3.5, 31.0, 1.2), (-8.5, -12.5, 1.0), (8.5, -11.0, 1.2)))]
    bushes = [bush("bush%d" % k, a, b, s) for k, (a, b, s) in enumerate(
        ((-6.2, -9.8, 1.0), (6.6, -4.0, 0.8), (-1.6, -11.5, 0.7), (6.6, 7.4, 0.9), (-6.6, 9.0, 0.8), (1.7, 19.5, 0.9)))]
    return node("farmGround", [node("ground", tiles + patches + trees + bushes), road(), decorations(), pen_fences()])


def lock_template():
    pin = node("pinned", [part("pin", "Cone", "#e8574d", (0, 0.5, 0), [0.5, 1.0, 0.5], rotation=[180, 0, 0]),
                          part("ball", "Sphere", "#e8574d", (0, 1.15, 0), [0.5, 0.5, 0.5])])
    return node("Lock", [pin, node("unlockUI_farmBuild", position=(0, 1.8, 0))])


def main():
    camera = node("FarmCamera", [sun(FARM_SUN)],
                  [{"type": "Camera", "fov": 42, "near": 0.5, "far": 90, "backgroundColor": "#9fd8f5"}],
                  position=CAM_LOCAL, rotation=[PITCH, 0, 0])
    build_ui = node("BuildUI", [node("ui_%02d" % (k + 1), position=at(ab[0], ab[1], size[2] + 2.2))
                                for k, (name, ab, wall, roof, size, kind) in enumerate(BUILDINGS)])
    buildings = node("building", [building(*b) for b in BUILDINGS] + [farm_house()])
    scene = node("Scene", [camera, ground(), buildings, build_ui, pen("chicken"), pen("cow"), pen("sheep"),
                           pen_panels(), lock_template(), collect()])
    chars = node("char", [farmer(k, c) for k, c in enumerate(("#e8574d", "#4f8fd9", "#4fb06a"))])
    farm = node("Farm_1", [node("FarmBuild", [scene, chars], rotation=[0, YAW, 0]), farm_ai(),
                           node("SalePoint", position=world_at(SALE[0], SALE[1] - 1.0))])
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, "Farm_1.json"), "w") as f:
        json.dump(farm, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
