#!/usr/bin/env python3
"""Writes the egg-match level assets data/Levels/Level_{n}.json and data/Levels/Targets/TargetLevel{n}.json
from the level descriptions in tools/match3_levels.txt.

  gen_match3_levels.py            write every level
  gen_match3_levels.py --check    report the levels whose committed files differ (exit 1), write nothing

A description is a block of lines:

  level 12                      number of the level (1..100, each once)
  moves 24 | time 90            the limit
  colors 4                      piece colours
  stars 900 1800 2800           scores for one, two and three stars
  collect item_2 18             a target row: collect pieces with this sprite (item_0..item_3, TimeBomb, SPIRAL, ...)
  solid | sugar                 a target row counted from the board: break every solid block / sugar layer
  ingredients                   a target row: bring every placed ingredient to the bottom
  score 2                       a target row: reach that star
  marmalade                     the board places two marmalade pieces when built
  bombtimer 12                  moves a time bomb counts down from (default 15)
  noregen                       the board is never reshuffled
  board                         a board: the next indented lines are its rows, one token a cell
  teleport 3,2 3,6              on the last board: pieces leaving cell (col,row) come out at (col,row)

A cell token is a run of these letters ('.' alone is a plain cell):
  #  hole          +  entry cell        v ^ < >  fall direction (down is the default)
  s  sugar layer   o  solid layer       w  wire cage     t  spreading block   j  jelly
  @  spiral        X  undestroyable     B  big block (2x2, this is its top-left cell)   b  covered by a big block
  I  ingredient    T  time bomb         M  marmalade     0..3  a placed piece of that colour
A board without any '+' gets an entry cell on every cell with a hole, a wall or the edge above it.
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "match3_levels.txt")
ROOT = os.path.join(HERE, "..", "data", "Levels")

# Indices into Levels/TargetEditorScriptable.
KIND_INDEX = {"CollectItems": 0, "Ingredients": 1, "SugarSquare": 2, "JellyBlock": 3, "SolidBlock": 4, "Stars": 5}
LAYERS = {"s": "SugarSquare", "o": "SolidBlock", "w": "WireBlock", "t": "ThrivingBlock", "j": "JellyBlock",
          "@": "SpiralBlock", "X": "UndestrBlock"}
DIRECTIONS = {"v": [0, -1], "^": [0, 1], "<": [-1, 0], ">": [1, 0]}
PIECES = {"I": "INGREDIENT", "T": "TimeBomb", "M": "MARMALADE"}
CELL_LETTERS = set("#+.Bb0123") | set(LAYERS) | set(DIRECTIONS) | set(PIECES)


class LevelError(Exception):
    pass


def layer(kind, **extra):
    out = {"squareType": kind, "anotherSquare": False, "originalPos": [0, 0], "rotate": False, "size": [1, 1]}
    out.update(extra)
    return out


def cell(token, col, row, level_num):
    """The cell record of one token."""
    if not token or any(ch not in CELL_LETTERS for ch in token):
        raise LevelError("bad cell %r at %d,%d" % (token, col, row))
    hole = "#" in token
    if "@" in token and "w" in token:
        raise LevelError("a spiral cannot sit in a wire cage at %d,%d" % (col, row))
    blocks = [] if hole else [layer("EmptySquare")]
    direction = [0, -1]
    item = {"Color": 0, "ItemType": "NONE", "Texture": ""}
    for ch in token:
        if ch in LAYERS:
            blocks.append(layer(LAYERS[ch]))
        elif ch == "B":
            blocks.append(layer("BigBlock", size=[2, 2]))
        elif ch in DIRECTIONS:
            direction = DIRECTIONS[ch]
        elif ch in PIECES:
            item = {"Color": (col + 2 * row) % 4, "ItemType": PIECES[ch], "Texture": PIECES[ch]}
        elif ch in "0123":
            item = {"Color": int(ch), "ItemType": "NONE", "Texture": "tutorial" if level_num == 1 else "placed"}
    return {"blocks": blocks, "block": "NONE" if hole else "EmptySquare", "blockLayer": 1, "obstacle": "NONE",
            "obstacleLayer": 1, "position": [col, row], "direction": direction, "enterSquare": "+" in token,
            "teleportCoordinatesLinked": [-1, -1], "item": item}


def board(rows, level_num, sub_level, bomb_timer, no_regen):
    grid = [line.split() for line in rows]
    cols = len(grid[0])
    if any(len(r) != cols for r in grid):
        raise LevelError("board %d: rows of different widths" % sub_level)
    squares = [cell(tok, c, r, level_num) for r, line in enumerate(grid) for c, tok in enumerate(line)]
    if not any("+" in tok for line in grid for tok in line):
        for r, line in enumerate(grid):
            for c, tok in enumerate(line):
                if "#" not in tok and (r == 0 or "#" in grid[r - 1][c] or "X" in grid[r - 1][c]):
                    squares[r * cols + c]["enterSquare"] = True
    for r, line in enumerate(grid):
        for c, tok in enumerate(line):
            if "B" in tok:
                for dc, dr in ((1, 0), (0, 1), (1, 1)):
                    if r + dr >= len(grid) or c + dc >= cols or grid[r + dr][c + dc] != "b":
                        raise LevelError("big block at %d,%d needs 'b' on its other three cells" % (c, r))
                    squares[(r + dr) * cols + c + dc]["blocks"].append(
                        layer("BigBlock", anotherSquare=True, originalPos=[c, r]))
    return {"subLevel": sub_level, "maxRows": len(grid), "maxCols": cols, "noRegenLevel": no_regen,
            "bombTimer": bomb_timer, "layers": 0, "levelSquares": squares}


def target_row(kind, sprite, count):
    return {"targetType": KIND_INDEX[kind], "sprites": [{"icon": sprite, "uiSprite": True}], "count": count}


def build(desc):
    """The level and target documents of one parsed description."""
    n = desc["level"]
    rows = desc["targets"]
    if not rows:
        raise LevelError("level %d has no target" % n)
    if not desc["boards"]:
        raise LevelError("level %d has no board" % n)
    fields = [board(b["rows"], n, i + 1, desc["bombtimer"], desc["noregen"]) for i, b in enumerate(desc["boards"])]
    for i, b in enumerate(desc["boards"]):
        f = fields[i]
        for (c0, r0), (c1, r1) in b["teleports"]:
            for c, r in ((c0, r0), (c1, r1)):
                if not (0 <= c < f["maxCols"] and 0 <= r < f["maxRows"]):
                    raise LevelError("level %d: teleport cell %d,%d is off the board" % (n, c, r))
            f["levelSquares"][r0 * f["maxCols"] + c0]["teleportCoordinatesLinked"] = [c1, r1]
    kind = rows[0][0]
    if kind == "CollectItems":
        sub = [{"targetTemplate": "Item", "count": rows[0][2], "extraObject": rows[0][1]}]
    else:
        sub = [{"targetTemplate": kind, "count": 1, "extraObject": rows[0][1]}]
    limit_type, limit = desc["limit"]
    data = {"levelNum": n, "target": kind, "limitType": limit_type, "limit": limit, "colorLimit": desc["colors"],
            "star1": desc["stars"][0], "star2": desc["stars"][1], "star3": desc["stars"][2],
            "enableMarmalade": desc["marmalade"], "subTargetsContainers": sub, "fields": fields}
    if desc["marmalade"] is False:
        del data["enableMarmalade"]
    ingredients = sum(tok.count("I") for b in desc["boards"] for line in b["rows"] for tok in line.split())
    targets = []
    for kind, sprite, count in rows:
        if kind == "Ingredients":
            count = ingredients
            if count == 0:
                raise LevelError("level %d: an ingredients target needs ingredients on a board" % n)
        targets.append(target_row(kind, sprite, count))
    return data, {"targets": targets}


def parse(text):
    """The descriptions of the file, in file order."""
    levels = []
    cur = None
    grid_target = None
    for num, raw in enumerate(text.splitlines(), 1):
        line = raw.split("//")[0].rstrip()
        if not line.strip():
            grid_target = None if not raw.startswith((" ", "\t")) else grid_target
            continue
        if raw.startswith((" ", "\t")) and grid_target is not None:
            grid_target["rows"].append(line.strip())
            continue
        grid_target = None
        words = line.split()
        key, args = words[0], words[1:]
        try:
            if key == "level":
                cur = {"level": int(args[0]), "limit": None, "colors": 4, "stars": None, "targets": [],
                       "marmalade": False, "bombtimer": 15, "noregen": False, "boards": []}
                levels.append(cur)
            elif cur is None:
                raise LevelError("a %r line before the first level" % key)
            elif key in ("moves", "time"):
                cur["limit"] = ("MOVES" if key == "moves" else "TIME", int(args[0]))
            elif key == "colors":
                cur["colors"] = int(args[0])
            elif key == "stars":
                cur["stars"] = [int(a) for a in args[:3]]
                if len(cur["stars"]) != 3 or cur["stars"] != sorted(cur["stars"]):
                    raise LevelError("stars needs three rising scores")
            elif key == "collect":
                cur["targets"].append(("CollectItems", args[0], int(args[1])))
            elif key == "solid":
                cur["targets"].append(("SolidBlock", "SolidBlock", 0))
            elif key == "sugar":
                cur["targets"].append(("SugarSquare", "SugarSquare", 0))
            elif key == "ingredients":
                cur["targets"].append(("Ingredients", "INGREDIENT", 0))
            elif key == "score":
                cur["targets"].append(("Stars", "star", int(args[0])))
            elif key == "marmalade":
                cur["marmalade"] = True
            elif key == "bombtimer":
                cur["bombtimer"] = int(args[0])
            elif key == "noregen":
                cur["noregen"] = True
            elif key == "board":
                grid_target = {"rows": [], "teleports": []}
                cur["boards"].append(grid_target)
            elif key == "teleport":
                if not cur["boards"]:
                    raise LevelError("teleport before any board")
                ends = [tuple(int(v) for v in re.fullmatch(r"(\d+),(\d+)", a).groups()) for a in args[:2]]
                cur["boards"][-1]["teleports"].append(tuple(ends))
            else:
                raise LevelError("unknown line %r" % key)
        except (IndexError, ValueError, AttributeError) as e:
            raise LevelError("line %d: %s (%s)" % (num, line.strip(), e))
        except LevelError as e:
            raise LevelError("line %d: %s" % (num, e))
    for d in levels:
        if d["limit"] is None or d["stars"] is None:
            raise LevelError("level %d needs a limit and stars" % d["level"])
    return levels


def documents():
    """File path -> text of every generated file."""
    with open(SOURCE) as f:
        levels = parse(f.read())
    numbers = [d["level"] for d in levels]
    if sorted(numbers) != list(range(1, len(numbers) + 1)):
        raise LevelError("levels must be numbered 1..%d, each once" % len(numbers))
    out = {}
    for d in levels:
        data, targets = build(d)
        n = d["level"]
        out[os.path.join(ROOT, "Level_%d.json" % n)] = json.dumps(data, separators=(",", ":")) + "\n"
        out[os.path.join(ROOT, "Targets", "TargetLevel%d.json" % n)] = json.dumps(targets, separators=(",", ":")) + "\n"
    return out


def main():
    try:
        docs = documents()
    except LevelError as e:
        print("gen_match3_levels: %s" % e, file=sys.stderr)
        return 2
    if "--check" in sys.argv[1:]:
        stale = []
        for path, text in sorted(docs.items()):
            try:
                with open(path) as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                stale.append(os.path.relpath(path, os.path.join(HERE, "..")))
        for path in stale:
            print("differs from its description: %s" % path)
        return 1 if stale else 0
    os.makedirs(os.path.join(ROOT, "Targets"), exist_ok=True)
    for path, text in docs.items():
        with open(path, "w") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
