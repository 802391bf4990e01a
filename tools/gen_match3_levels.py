#!/usr/bin/env python3
"""Writes the egg-match level assets data/Levels/Level_{n}.json and their target rows."""
import json
import os
import random

ROOT = os.path.join(os.path.dirname(__file__), "..", "data", "Levels")


def cell(col, row, block="EmptySquare", layers=None, enter=False):
    return {"blocks": layers or [], "block": block, "blockLayer": 1, "obstacle": "NONE", "obstacleLayer": 1,
            "position": [col, row], "direction": [0, -1], "enterSquare": enter,
            "teleportCoordinatesLinked": [-1, -1], "item": {"Color": 0, "ItemType": "NONE", "Texture": ""}}


def level(n, rng):
    rows = rng.choice([7, 8, 9])
    cols = rng.choice([7, 8, 9])
    squares = []
    solid = 0
    for r in range(rows):
        for c in range(cols):
            if r > 0 and rng.random() < 0.04 and 0 < c < cols - 1:
                squares.append(cell(c, r, block="NONE"))
            elif n % 3 == 0 and r >= rows - 2 and rng.random() < 0.5:
                squares.append(cell(c, r, layers=[{"squareType": "EmptySquare"}, {"squareType": "SolidBlock"}]))
                solid += 1
            else:
                squares.append(cell(c, r, enter=(r == 0)))
    timed = n % 5 == 0
    data = {"levelNum": n, "target": "SolidBlock" if solid else "CollectItems",
            "limitType": "TIME" if timed else "MOVES", "limit": 90 if timed else rng.randint(20, 35),
            "colorLimit": 4 if n < 40 else 5, "star1": 300, "star2": 800, "star3": 1500,
            "subTargetsContainers": [{"targetTemplate": "Item", "count": 1, "extraObject": "item_0"}],
            "fields": [{"subLevel": 1, "maxRows": rows, "maxCols": cols, "noRegenLevel": False,
                        "bombTimer": 15, "layers": 0, "levelSquares": squares}]}
    if solid:
        targets = [{"targetType": 4, "sprites": [{"icon": "SolidBlock", "uiSprite": True}], "count": 0}]
    else:
        color = rng.randint(0, 3)
        targets = [{"targetType": 0, "sprites": [{"icon": "item_%d" % color, "uiSprite": True}],
                    "count": rng.randint(12, 30)}]
    return data, {"targets": targets}


def main():
    rng = random.Random(7)
    os.makedirs(os.path.join(ROOT, "Targets"), exist_ok=True)
    for n in range(1, 101):
        data, targets = level(n, rng)
        with open(os.path.join(ROOT, "Level_%d.json" % n), "w") as f:
            json.dump(data, f, separators=(",", ":"))
        with open(os.path.join(ROOT, "Targets", "TargetLevel%d.json" % n), "w") as f:
            json.dump(targets, f, separators=(",", ":"))


if __name__ == "__main__":
    main()
