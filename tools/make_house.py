#!/usr/bin/env python3
"""Writes assets/Scenes/Active_Level.json: the house of the level.

    python3 tools/make_house.py            # writes the scene
    python3 tools/make_house.py --check    # exits 1 when the checked-in scene differs

The house is data: STOREYS (floor and ceiling heights), ROOMS (rectangles on a storey with their
colours), WALLS (lines with door and window openings), STAIRS, FURNITURE and MARKERS. The helpers
below turn them into plain static boxes: a BoxCollider and a MeshRenderer of the same size, floors on
the Floor layer (22) with their footstep tag, everything else on the Default layer, so that the
pursuers' navigation mesh can be baked from the static colliders. Each room is one group
"House/<Room>" holding its floor, ceiling, wall faces, windows and furniture. A wall between two rooms
is two half-thick boxes, each in its room's colours. Lamps hang under Environment/LevelLight, so that
the dark mode, which switches the level light off, also darkens the house.

Coordinates: metres, y up, north is -z, east is +x. The front door is in the south wall of the hall;
the player starts in the hall facing north. docs/house.md is the map of what this writes.

It also writes the level's two sub-scenes (tools/make_subscenes.py: Outside.json, Mystic_Room.json)
and the clips and controller of the girl in the well (tools/well_girl.py); `--check` covers them all.
"""

import json
import math
import re
import sys
from pathlib import Path

import house_pursuers
import make_subscenes
import well_girl

FLOOR_LAYER = 22
DEFAULT_LAYER = 0
SLAB = 0.2  # floor/ceiling slab thickness; its upper half is the floor, its lower half the ceiling
INNER = 0.2  # interior wall thickness
OUTER = 0.3  # exterior wall thickness
DOOR_W, DOOR_H = 1.1, 2.2
# The doorway from the living room to the mystic room (sub-scene "Mystic_Room"), in the east wall.
MYSTIC_DOORWAY_Z, MYSTIC_DOORWAY_W, MYSTIC_DOORWAY_H = 4.9, DOOR_W, DOOR_H

# name: (floor top, ceiling underside)
STOREYS = {
    "Basement": (-3.0, -0.2),
    "Ground": (0.0, 2.8),
    "Upper": (3.0, 5.8),
}

# Colours (r, g, b); ambient light is strong on up-facing surfaces, so floors stay dark.
WOOD = (0.24, 0.16, 0.10)
DARK_WOOD = (0.20, 0.13, 0.08)
PLASTER = (0.34, 0.33, 0.31)
CONCRETE = (0.25, 0.25, 0.26)
TILE = (0.30, 0.31, 0.33)
DIRT = (0.20, 0.18, 0.15)

# name: storey, (x0, x1, z0, z1), wall colour, floor colour, floor tag, floor holes [(x0, x1, z0, z1)]
ROOMS = {
    "Hall": ("Ground", (-2, 2, -6, 6), (0.40, 0.42, 0.34), WOOD, "Wood", []),
    "Kitchen": ("Ground", (-8, -2, -6, -1), (0.60, 0.58, 0.50), TILE, "Stone", []),
    # The cellar stairs go down from a short landing by the dungeon door.
    "Cellarway": ("Ground", (-8, -2, -1, 1.5), (0.42, 0.40, 0.37), WOOD, "Wood", [(-8, -2.6, -1, 1.5)]),
    "Bathroom": ("Ground", (-8, -2, 1.5, 6), (0.48, 0.56, 0.56), TILE, "Stone", []),
    "LivingRoom": ("Ground", (2, 8, 0, 6), (0.46, 0.28, 0.24), WOOD, "Wood", []),
    "Garage": ("Ground", (2, 10, -6, 0), (0.40, 0.40, 0.40), CONCRETE, "Stone", []),
    # The stairwell from the hall comes up through the landing's floor.
    "Landing": ("Upper", (-2, 2, -6, 6), (0.40, 0.42, 0.34), WOOD, "Wood", [(0.7, 2, -3, 3)]),
    "Bedroom1": ("Upper", (-8, -2, -6, 0), (0.34, 0.38, 0.46), WOOD, "Wood", []),
    "Bedroom2": ("Upper", (-8, -2, 0, 6), (0.52, 0.47, 0.32), WOOD, "Wood", []),
    "BasementCellar": ("Basement", (-8, -2, -6, -1), (0.34, 0.29, 0.26), DIRT, "Dirt", []),
    "BasementStairs": ("Basement", (-8, -2, -1, 1.5), (0.34, 0.29, 0.26), DIRT, "Dirt", []),
    "BasementStorage": ("Basement", (-8, -2, 1.5, 6), (0.34, 0.29, 0.26), DIRT, "Dirt", []),
    # Behind the cellar's breakable east wall, under the hall.
    "BasementNiche": ("Basement", (-2, -0.5, -4, -2), (0.34, 0.29, 0.26), DIRT, "Dirt", []),
    # Behind the secret bookcase on the storage's east wall, under the hall.
    "BasementHidden": ("Basement", (-2, -0.5, 3, 4.5), (0.34, 0.29, 0.26), DIRT, "Dirt", []),
}

# Every ceiling: the lower half of the slab over a room.
CEILING_COLOUR = (0.27, 0.26, 0.25)


def door(at, name, width=DOOR_W, height=DOOR_H):
    return {"kind": "door", "at": at, "width": width, "bottom": 0.0, "top": height, "name": name}


def window(at, name, width=1.0, bottom=0.9, top=2.0, cover="boards"):
    return {"kind": "window", "at": at, "width": width, "bottom": bottom, "top": top, "name": name,
            "cover": cover}


# A wall runs along x at a fixed z ("z", z, x0, x1) or along z at a fixed x ("x", x, z0, z1). `sides`
# names the room on the low side (smaller coordinate across the wall) and on the high side; None is
# outside. Openings are centred at a coordinate along the wall, heights above the storey's floor.
WALLS = [
    # Ground floor
    ("Ground", "z", -6, -8, -2, (None, "Kitchen"), [window(-5, "Window_Kitchen")]),
    ("Ground", "z", -6, -2, 2, (None, "Hall"), [window(0, "Window_Hall", cover="bars")]),
    ("Ground", "z", -6, 2, 10, (None, "Garage"), [window(6, "Window_Garage", width=1.6, bottom=1.6, top=2.2)]),
    ("Ground", "z", 6, -8, -2, ("Bathroom", None), [window(-5, "Window_Bathroom", width=0.8, bottom=1.4,
                                                           cover="bars")]),
    ("Ground", "z", 6, -2, 2, ("Hall", None), [door(0, "Doorway_Front", width=1.2)]),
    ("Ground", "z", 6, 2, 8, ("LivingRoom", None), [window(5, "Window_LivingRoom_South", width=1.4)]),
    ("Ground", "z", -1, -8, -2, ("Kitchen", "Cellarway"), []),
    ("Ground", "z", 1.5, -8, -2, ("Cellarway", "Bathroom"), []),
    ("Ground", "z", 0, 2, 8, ("Garage", "LivingRoom"), []),
    ("Ground", "z", 0, 8, 10, ("Garage", None), []),
    ("Ground", "x", -8, -6, -1, (None, "Kitchen"), [door(-4.55, "Doorway_Back"),
                                                    window(-2.75, "Window_Kitchen_West", width=0.9)]),
    ("Ground", "x", -8, -1, 1.5, (None, "Cellarway"), []),
    ("Ground", "x", -8, 1.5, 6, (None, "Bathroom"), []),
    ("Ground", "x", -2, -6, -1, ("Kitchen", "Hall"), [door(-3.5, "Doorway_Kitchen_Hall")]),
    ("Ground", "x", -2, -1, 1.5, ("Cellarway", "Hall"), [door(0.25, "Doorway_Cellarway_Hall")]),
    ("Ground", "x", -2, 1.5, 6, ("Bathroom", "Hall"), [door(3.75, "Doorway_Bathroom_Hall")]),
    ("Ground", "x", 2, -6, 0, ("Hall", "Garage"), [door(-4.5, "Doorway_Garage_Hall")]),
    ("Ground", "x", 2, 0, 6, ("Hall", "LivingRoom"), [door(4.5, "Doorway_LivingRoom_Hall", width=1.4)]),
    ("Ground", "x", 8, 0, 6, ("LivingRoom", None), [window(1.2, "Window_LivingRoom_East", width=1.2),
                                                    door(MYSTIC_DOORWAY_Z, "Doorway_MysticRoom",
                                                         width=MYSTIC_DOORWAY_W, height=MYSTIC_DOORWAY_H)]),
    ("Ground", "x", 10, -6, 0, ("Garage", None), [door(-3, "Doorway_GarageShutter", width=3.0, height=2.4)]),
    # Upper floor
    ("Upper", "z", -6, -8, -2, (None, "Bedroom1"), [window(-5, "Window_Bedroom1")]),
    ("Upper", "z", -6, -2, 2, (None, "Landing"), [window(0, "Window_Landing_North")]),
    ("Upper", "z", 6, -8, -2, ("Bedroom2", None), [window(-5, "Window_Bedroom2")]),
    ("Upper", "z", 6, -2, 2, ("Landing", None), [window(0, "Window_Landing_South", cover="bars")]),
    ("Upper", "z", 0, -8, -2, ("Bedroom1", "Bedroom2"), []),
    ("Upper", "x", -8, -6, 0, (None, "Bedroom1"), [window(-3, "Window_Bedroom1_West", cover="bars")]),
    ("Upper", "x", -8, 0, 6, (None, "Bedroom2"), [window(2.5, "Window_Bedroom2_West")]),
    ("Upper", "x", -2, -6, 0, ("Bedroom1", "Landing"), [door(-4.5, "Doorway_Bedroom1_Landing")]),
    ("Upper", "x", -2, 0, 6, ("Bedroom2", "Landing"), [door(4.0, "Doorway_Bedroom2_Landing")]),
    ("Upper", "x", 2, -6, 6, ("Landing", None), [window(-4.5, "Window_Landing_East"),
                                                 window(4.5, "Window_Landing_SouthEast")]),
    # Basement: the stair shaft opens to both cellars at the foot of the stairs.
    ("Basement", "z", -6, -8, -2, (None, "BasementCellar"), [window(-5, "Window_Basement", width=0.8,
                                                                    bottom=2.0, top=2.5, cover="bars")]),
    ("Basement", "z", 6, -8, -2, ("BasementStorage", None), []),
    ("Basement", "z", -1, -8, -2, ("BasementCellar", "BasementStairs"), [door(-7.35, "Doorway_BasementCellar_Stairs",
                                                                           width=1.0)]),
    ("Basement", "z", 1.5, -8, -2, ("BasementStairs", "BasementStorage"), [door(-7.35, "Doorway_BasementStorage_Stairs",
                                                                             width=1.0)]),
    ("Basement", "x", -8, -6, 6, (None, None), []),
    ("Basement", "x", -2, -6, 6, (None, None), [door(-3, "Opening_BreakableWall", width=1.2, height=2.0),
                                              door(3.75, "Doorway_SecretDoor", width=1.1, height=2.0)]),
    ("Basement", "z", -4, -2, -0.5, (None, "BasementNiche"), []),
    ("Basement", "z", -2, -2, -0.5, ("BasementNiche", None), []),
    ("Basement", "x", -0.5, -4, -2, ("BasementNiche", None), []),
    ("Basement", "z", 3, -2, -0.5, (None, "BasementHidden"), []),
    ("Basement", "z", 4.5, -2, -0.5, ("BasementHidden", None), []),
    ("Basement", "x", -0.5, 3, 4.5, ("BasementHidden", None), []),
]
# Basement outer walls belong to whichever basement room they pass.
BASEMENT_SPANS = [("BasementCellar", -6, -1), ("BasementStairs", -1, 1.5), ("BasementStorage", 1.5, 6)]

PORTAL_DEPTH = 0.8  # of a doorway's occlusion portal, across the wall
# Where the stairs join two storeys' areas: (room, name, centre, size); each spans the slab between them.
STAIR_PORTALS = [
    ("Hall", "Stairwell_Portal", (1.35, 2.9, 0.0), (1.3, 1.0, 6.0)),
    ("Cellarway", "StairShaft_Portal", (-5.3, -0.1, 0.25), (5.4, 1.0, 2.5)),
]

# Straight flights: a walkable ramp collider (Floor layer) under visual steps without colliders.
# (room, axis of the run, from (along, y) to (along, y), across (min, max), steps)
STAIRS = [
    ("Hall", "z", (3.0, 0.0), (-3.0, 3.0), (0.7, 1.9), 15, "Stairs_Up"),
    ("Cellarway", "x", (-2.6, 0.0), (-6.8, -3.0), (-0.9, 1.4), 15, "Stairs_Down"),
]

# Furniture: pieces standing on their room's floor at (x, z), each a list of boxes placed relative to
# the piece; `piece` collects them into F.
F = []


def piece(room, name, x, z, parts, y=None, solid=True):
    F.append((room, name, x, z, y, parts, solid))


def part(dx, dy, dz, sx, sy, sz, colour, name=None, solid=True, mesh="Box"):
    """A box of a furniture piece; dy is the height of its bottom above the piece's floor."""
    return {"d": (dx, dy, dz), "s": (sx, sy, sz), "c": colour, "name": name, "solid": solid, "mesh": mesh}


CABINET = (0.42, 0.36, 0.28)
WORKTOP = (0.28, 0.26, 0.24)
WHITE = (0.70, 0.70, 0.68)
FABRIC = (0.30, 0.22, 0.20)
METAL = (0.32, 0.33, 0.35)
BRICK = (0.38, 0.22, 0.17)
BLACK = (0.04, 0.04, 0.04)
CRATE = (0.40, 0.30, 0.18)
# Furniture colours drawn with a texture.
FURNITURE_TEXTURES = {DARK_WOOD: "DarkWood", CABINET: "DarkWood", CRATE: "DarkWood", METAL: "Metal", BRICK: "Brick",
                      (0.30, 0.24, 0.16): "DarkWood", (0.36, 0.28, 0.18): "DarkWood"}


def table(w, d, h, colour, legs=True):
    parts = [part(0, h - 0.05, 0, w, 0.05, d, colour, "Top")]
    if legs:
        for sx in (-1, 1):
            for sz in (-1, 1):
                parts.append(part(sx * (w / 2 - 0.05), 0, sz * (d / 2 - 0.05), 0.06, h - 0.05, 0.06, colour))
    return parts


def bed(w, length, colour, sheet):
    """Long side along z, headboard at -z; raised so that there is room underneath."""
    return [part(0, 0.25, 0, w, 0.2, length, colour, "Frame"),
            part(0, 0.45, 0.05, w - 0.1, 0.18, length - 0.1, sheet, "Mattress"),
            part(0, 0.63, -length / 2 + 0.3, w - 0.4, 0.1, 0.35, WHITE, "Pillow", solid=False),
            part(0, 0, -length / 2 + 0.04, w, 1.1, 0.08, colour, "Headboard")] + [
            part(sx * (w / 2 - 0.05), 0, sz * (length / 2 - 0.05), 0.08, 0.25, 0.08, colour, solid=False)
            for sx in (-1, 1) for sz in (-1, 1)]


def shelves(w, d, h, colour, back, count=4):
    """Open shelves w along x and d along z, their back to the wall on side `back` ("n", "s", "e", "w")."""
    if back in "ns":
        sign = -1 if back == "n" else 1
        parts = [part(sx * (w / 2 - 0.02), 0, 0, 0.04, h, d, colour, "Side") for sx in (-1, 1)]
        parts.append(part(0, 0, sign * (d / 2 - 0.01), w, h, 0.02, colour, "Back"))
    else:
        sign = -1 if back == "w" else 1
        parts = [part(0, 0, sz * (d / 2 - 0.02), w, h, 0.04, colour, "Side") for sz in (-1, 1)]
        parts.append(part(sign * (w / 2 - 0.01), 0, 0, 0.02, h, d, colour, "Back"))
    parts += [part(0, h * i / count, 0, w - 0.04, 0.03, d - 0.04, colour, "Shelf") for i in range(count + 1)]
    return parts


# Kitchen: units along the north wall, a fridge in the corner, a table in the middle.
piece("Kitchen", "Units", -5.0, -5.55, [part(0, 0, 0, 4.6, 0.88, 0.6, CABINET, "Base"),
                                        part(0, 0.88, 0, 4.6, 0.04, 0.62, WORKTOP, "Worktop"),
                                        part(-0.8, 0.9, 0, 0.6, 0.02, 0.45, METAL, "Sink", solid=False),
                                        part(0.9, 0.92, 0, 0.6, 0.02, 0.55, BLACK, "Hob", solid=False),
                                        part(-1.45, 1.45, -0.12, 1.7, 0.7, 0.35, CABINET, "WallCupboardsWest"),
                                        part(1.45, 1.45, -0.12, 1.7, 0.7, 0.35, CABINET, "WallCupboardsEast")])
piece("Kitchen", "Fridge", -7.45, -1.8, [part(0, 0, 0, 0.7, 1.9, 0.7, WHITE)])
piece("Kitchen", "Table", -5.0, -3.0, table(1.6, 0.9, 0.76, DARK_WOOD))
piece("Kitchen", "Bin", -2.5, -4.6, [part(0, 0, 0, 0.35, 0.6, 0.35, METAL)])
# Hall: a shoe cabinet by the door, a side table with the vase, a coat stand.
piece("Hall", "ShoeCabinet", -1.65, 5.2, [part(0, 0, 0, 0.4, 0.9, 1.0, CABINET)])
piece("Hall", "SideTable", -1.6, -1.8, table(0.5, 0.9, 0.8, DARK_WOOD))
piece("Hall", "CoatStand", 1.6, 5.5, [part(0, 0, 0, 0.1, 1.8, 0.1, DARK_WOOD),
                                      part(0, 1.45, 0, 0.5, 0.5, 0.3, (0.18, 0.17, 0.2), "Coats", solid=False)])
piece("Hall", "StairSide", 0.76, -0.5, [part(0, 0, 0, 0.06, 1.0, 5.0, None)])
piece("Hall", "UnderStairsCupboard", 1.3, -2.0, [part(0, 0, 0, 1.2, 1.4, 1.6, CABINET)])
# Living room: a sofa facing the fireplace on the east wall, a coffee table, book shelves.
piece("LivingRoom", "Sofa", 4.0, 3.0, [part(0, 0, 0, 0.9, 0.45, 2.2, FABRIC, "Seat"),
                                       part(-0.35, 0.45, 0, 0.2, 0.5, 2.2, FABRIC, "Back"),
                                       part(0, 0.45, -1.0, 0.9, 0.2, 0.2, FABRIC, "ArmNorth"),
                                       part(0, 0.45, 1.0, 0.9, 0.2, 0.2, FABRIC, "ArmSouth")])
piece("LivingRoom", "CoffeeTable", 5.5, 3.0, table(0.6, 1.1, 0.42, DARK_WOOD))
piece("LivingRoom", "Rug", 5.6, 3.0, [part(0, 0, 0, 2.4, 0.01, 3.0, (0.26, 0.12, 0.10), solid=False)])
piece("LivingRoom", "Fireplace", 7.6, 3.0, [part(0.1, 0, 0, 0.6, 2.8, 1.8, BRICK, "ChimneyBreast"),
                                            part(-0.3, 0, 0, 0.2, 1.1, 1.5, (0.30, 0.17, 0.13), "Surround"),
                                            part(-0.41, 0.05, 0, 0.02, 0.75, 0.9, BLACK, "Firebox", solid=False),
                                            part(-0.38, 1.1, 0, 0.35, 0.06, 1.8, DARK_WOOD, "Mantel"),
                                            part(-0.6, 0, 0, 0.4, 0.04, 1.4, (0.20, 0.20, 0.20), "Hearth",
                                                 solid=False)])
piece("LivingRoom", "Bookshelf", 2.35, 1.2, shelves(0.4, 1.6, 2.0, DARK_WOOD, "w"))
piece("LivingRoom", "TvCabinet", 5.0, 0.35, [part(0, 0, 0, 1.4, 0.5, 0.45, CABINET),
                                             part(0, 0.5, 0, 0.9, 0.6, 0.3, BLACK, "Television")])
piece("LivingRoom", "Armchair", 6.2, 5.2, [part(0, 0, 0, 0.8, 0.45, 0.8, FABRIC, "Seat"),
                                           part(0, 0.45, 0.32, 0.8, 0.5, 0.16, FABRIC, "Back")])
# Bathroom: a bath along the west wall (hollow, it drains later), a basin, a toilet, a cabinet.
piece("Bathroom", "Bath", -7.2, 4.0, [part(-0.35, 0, 0, 0.08, 0.55, 1.7, WHITE, "SideWest"),
                                      part(0.35, 0, 0, 0.08, 0.55, 1.7, WHITE, "SideEast"),
                                      part(0, 0, -0.81, 0.62, 0.55, 0.08, WHITE, "EndNorth"),
                                      part(0, 0, 0.81, 0.62, 0.55, 0.08, WHITE, "EndSouth"),
                                      part(0, 0, 0, 0.62, 0.12, 1.54, WHITE, "Bottom")])
piece("Bathroom", "Basin", -4.5, 5.7, [part(0, 0, 0, 0.2, 0.8, 0.2, WHITE, "Pedestal"),
                                       part(0, 0.8, 0, 0.6, 0.12, 0.45, WHITE, "Bowl")])
piece("Bathroom", "Mirror", -4.5, 5.84, [part(0, 1.3, 0, 0.5, 0.6, 0.02, (0.22, 0.25, 0.27), solid=False)])
piece("Bathroom", "Toilet", -3.2, 5.55, [part(0, 0, 0, 0.4, 0.42, 0.55, WHITE, "Bowl"),
                                         part(0, 0.42, 0.2, 0.4, 0.4, 0.18, WHITE, "Cistern")])
piece("Bathroom", "Cabinet", -7.6, 2.1, [part(0, 0, 0, 0.4, 1.8, 0.7, WHITE)])
# Garage: the car's bay marked on the floor, a workbench, shelves, tyres, a big box.
piece("Garage", "CarBay", 6.2, -3.0, [part(0, 0, 0, 4.6, 0.005, 2.2, (0.16, 0.16, 0.16), solid=False)])
piece("Garage", "Workbench", 4.5, -5.45, table(2.2, 0.7, 0.9, (0.36, 0.28, 0.18)) +
      [part(0, 0.9, -0.33, 2.2, 0.9, 0.04, (0.22, 0.20, 0.17), "ToolBoard")])
piece("Garage", "Shelves", 2.35, -2.5, shelves(0.5, 2.0, 2.2, METAL, "w"))
piece("Garage", "Tyres", 9.4, -0.6, [part(0, 0.3 * i, 0, 0.65, 0.28, 0.65, BLACK) for i in range(3)])
piece("Garage", "Barrel", 9.4, -5.4, [part(0, 0.45, 0, 0.6, 0.45, 0.6, (0.25, 0.28, 0.22), mesh="Cylinder")])
# Landing: a cabinet, and a rail round the stairwell.
piece("Landing", "Cabinet", -1.65, -1.0, [part(0, 0, 0, 0.4, 0.9, 1.2, CABINET)])
piece("Landing", "RailWest", 0.64, 0.0, [part(0, 0, 0, 0.06, 1.0, 6.0, DARK_WOOD)])
piece("Landing", "RailSouth", 1.35, 3.0, [part(0, 0, 0, 1.3, 1.0, 0.06, DARK_WOOD)])
# Bedroom 1: a double bed, a wardrobe, a dresser, the safe.
piece("Bedroom1", "Bed", -5.0, -4.8, bed(1.6, 2.1, DARK_WOOD, (0.40, 0.36, 0.30)))
piece("Bedroom1", "Nightstand", -6.2, -5.6, [part(0, 0, 0, 0.45, 0.55, 0.45, CABINET)])
piece("Bedroom1", "Dresser", -4.5, -0.4, [part(0, 0, 0, 1.2, 0.9, 0.5, CABINET)])
SAFE = (0.16, 0.18, 0.17)
piece("Bedroom1", "Safe", -7.5, -0.6, [part(0, 0, 0, 0.6, 0.05, 0.6, SAFE, "Bottom"),
                                       part(0, 0.65, 0, 0.6, 0.05, 0.6, SAFE, "Top"),
                                       part(-0.28, 0, 0, 0.04, 0.7, 0.6, SAFE, "Back"),
                                       part(0, 0, -0.28, 0.6, 0.7, 0.04, SAFE, "SideNorth"),
                                       part(0, 0, 0.28, 0.6, 0.7, 0.04, SAFE, "SideSouth")])
# Bedroom 2: a single bed, a wardrobe, a desk with a chair, a shelf, a toy chest.
piece("Bedroom2", "Bed", -6.5, 1.15, bed(1.0, 2.0, DARK_WOOD, (0.30, 0.34, 0.40)))
piece("Bedroom2", "Desk", -4.0, 0.45, table(1.2, 0.6, 0.75, CABINET))
piece("Bedroom2", "Shelf", -6.8, 5.7, shelves(1.2, 0.3, 1.6, CABINET, "s", count=3))
piece("Bedroom2", "ToyChest", -3.0, 5.5, [part(0, 0, 0, 0.9, 0.5, 0.5, (0.45, 0.22, 0.18))])
# Basement: shelves and barrels in the cellar, crates in the storage room.
piece("BasementCellar", "Shelves", -7.55, -3.5, shelves(0.5, 2.4, 2.0, (0.30, 0.24, 0.16), "w"))
piece("BasementCellar", "Boiler", -2.6, -5.4, [part(0, 0, 0, 0.8, 1.7, 0.8, METAL)])
piece("BasementCellar", "Barrels", -5.0, -5.45, [part(dx, 0.45, 0, 0.65, 0.45, 0.65, (0.30, 0.22, 0.14), mesh="Cylinder")
                                                for dx in (-0.4, 0.4)])
piece("BasementNiche", "Ledge", -0.8, -3.0, [part(0, 0, 0, 0.3, 0.9, 0.9, (0.30, 0.24, 0.16))])
piece("BasementStorage", "BoxStack", -7.3, 5.3, [part(0, 0, 0, 1.0, 0.8, 1.0, CRATE),
                                                 part(0.1, 0.8, 0, 0.7, 0.6, 0.7, CRATE)])

# Lamps: (room, x, height above the floor, z, intensity, range, colour). Dim bulbs, warm.
WARM = (1.0, 0.78, 0.52)
LAMPS = [
    ("Hall", 0.0, 2.4, 4.0, 0.55, 5.5, WARM),
    ("Hall", -0.6, 2.4, -3.5, 0.45, 5.0, WARM),
    ("Kitchen", -5.0, 2.4, -3.5, 0.5, 5.0, (0.9, 0.9, 0.8)),
    ("Cellarway", -4.0, 2.4, 0.25, 0.3, 4.5, WARM),
    ("Bathroom", -5.0, 2.4, 3.8, 0.35, 4.5, (0.8, 0.9, 0.9)),
    ("LivingRoom", 5.0, 2.4, 3.0, 0.4, 5.0, WARM),
    ("Garage", 6.0, 2.5, -3.0, 0.45, 6.0, (0.85, 0.9, 1.0)),
    ("Landing", -0.5, 2.4, 0.0, 0.45, 5.5, WARM),
    ("Bedroom1", -5.0, 2.4, -3.0, 0.35, 5.0, WARM),
    ("Bedroom2", -5.0, 2.4, 3.0, 0.35, 5.0, WARM),
    ("BasementCellar", -5.0, 2.3, -3.5, 0.4, 4.5, (1.0, 0.7, 0.4)),
    ("BasementStorage", -5.0, 2.3, 3.8, 0.35, 4.5, (1.0, 0.7, 0.4)),
    ("BasementNiche", -1.3, 2.2, -3.0, 0.25, 3.0, (1.0, 0.7, 0.4)),
]
FIRE_GLOW = ("LivingRoom", 7.0, 0.5, 3.0, 0.7, 3.5, (1.0, 0.45, 0.15))

# Marker objects for the later steps: (group, name, room or None for outside, x, y above the floor, z).
S = "Stashes"
H = "Handlers"
MARKERS = [
    # Stashes: spots where the level shuffles its items at the start of a game.
    (S, "Stash_Kitchen_Drawer_1", "Kitchen", -6.2, 0.75, -5.4),
    (S, "Stash_Kitchen_Drawer_2", "Kitchen", -3.8, 0.75, -5.4),
    (S, "Stash_Kitchen_Cupboard", "Kitchen", -5.0, 1.6, -5.5),
    (S, "Stash_Kitchen_Table", "Kitchen", -5.3, 0.76, -3.0),
    (S, "Stash_Kitchen_FridgeTop", "Kitchen", -7.45, 1.9, -1.8),
    (S, "Stash_Kitchen_Bin", "Kitchen", -2.5, 0.6, -4.6),
    (S, "Stash_Hall_SideTable", "Hall", -1.6, 0.8, -1.5),
    (S, "Stash_Hall_ShoeCabinet", "Hall", -1.65, 0.9, 5.2),
    (S, "Stash_Hall_UnderStairs", "Hall", 1.3, 1.4, -2.0),
    (S, "Stash_LivingRoom_Sofa", "LivingRoom", 4.1, 0.45, 2.2),
    (S, "Stash_LivingRoom_Bookshelf_Top", "LivingRoom", 2.35, 1.5, 1.0),
    (S, "Stash_LivingRoom_Bookshelf_Low", "LivingRoom", 2.35, 0.03, 1.5),
    (S, "Stash_LivingRoom_CoffeeTable", "LivingRoom", 5.5, 0.42, 3.2),
    (S, "Stash_LivingRoom_Mantel", "LivingRoom", 7.25, 1.16, 2.5),
    (S, "Stash_LivingRoom_TvCabinet", "LivingRoom", 5.5, 0.5, 0.35),
    (S, "Stash_Bathroom_Cabinet", "Bathroom", -7.6, 1.8, 2.1),
    (S, "Stash_Bathroom_Basin", "Bathroom", -4.5, 0.92, 5.7),
    (S, "Stash_Bathroom_BehindToilet", "Bathroom", -3.6, 0.0, 5.7),
    (S, "Stash_Landing_Cabinet", "Landing", -1.65, 0.9, -1.0),
    (S, "Stash_Landing_WindowSill", "Landing", 0.0, 0.9, -5.75),
    (S, "Stash_Bedroom2_UnderBed", "Bedroom2", -6.5, 0.0, 1.3),
    (S, "Stash_Bedroom2_Desk", "Bedroom2", -4.0, 0.75, 0.45),
    (S, "Stash_Bedroom2_Shelf", "Bedroom2", -6.8, 1.07, 5.7),
    (S, "Stash_Bedroom2_ToyChest", "Bedroom2", -3.0, 0.5, 5.5),
    # Item handlers: locks, sockets, breakers.
    (H, "Handler_FrontDoor_Lock", "Hall", 0.78, 1.0, 5.85),
    (H, "Handler_DungeonDoor_Padlock", "Hall", -1.85, 1.1, 0.9),
    (H, "Handler_GarageDoor_Lock", "Hall", 1.85, 1.0, -3.8),
    (H, "Handler_Bedroom1Door_Lock", "Landing", -1.85, 1.0, -3.8),
    (H, "Handler_Safe_Bedroom1", "Bedroom1", -7.2, 0.35, -0.6),
    (H, "Handler_Crate_1", "BasementStorage", -6.8, 0.0, 3.0),
    (H, "Handler_Crate_2", "BasementStorage", -5.6, 0.0, 5.3),
    (H, "Handler_Crate_3", "BasementStorage", -4.2, 0.0, 2.4),
    (H, "Handler_BreakableWall", "BasementCellar", -2.15, 1.1, -3.0),
    (H, "Handler_Car_Battery", "Garage", 4.6, 0.7, -3.0),
    (H, "Handler_Car_CoolerRadiator", "Garage", 4.2, 0.6, -2.6),
    (H, "Handler_Car_Fan", "Garage", 4.2, 0.6, -3.4),
    (H, "Handler_Car_Seat", "Garage", 6.4, 0.5, -2.6),
    (H, "Handler_Car_Water_Container", "Garage", 4.8, 0.7, -3.6),
    (H, "Handler_Car_Wheel", "Garage", 7.8, 0.3, -1.9),
    (H, "Handler_Bath_DrainTap", "Bathroom", -7.2, 0.6, 3.2),
    (H, "Handler_SecretDoor_Skull", "BasementStorage", -2.3, 1.3, 2.2),
    (H, "Handler_SecretDoor_Candle", "BasementStorage", -2.3, 1.3, 5.3),
    (H, "Handler_Fireplace", "LivingRoom", 7.15, 0.4, 3.0),
    # The first-run tutorial's mouse trap by the start, and its padlock on the kitchen's back door.
    (H, "Handler_MouseTrap", "Hall", -1.4, 0.0, 2.4),
    (H, "Handler_BackDoor_Padlock", "Kitchen", -7.8, 1.1, -3.85),
    # The socket of the garlands' fuse, on the living room's north wall.
    (H, "Handler_Garland_Fuse", "LivingRoom", 6.8, 1.3, 0.16),
    # Doors: each in its doorway; the front door is shut by a placeholder until the door comes.
    ("Doors", "Door_Front", "Hall", 0.0, 0.0, 6.0),
    ("Doors", "Door_Back", "Kitchen", -8.0, 0.0, -4.55),
    ("Doors", "Door_Kitchen", "Hall", -2.0, 0.0, -3.5),
    ("Doors", "Door_Dungeon", "Hall", -2.0, 0.0, 0.25),
    ("Doors", "Door_Bathroom", "Hall", -2.0, 0.0, 3.75),
    ("Doors", "Door_Garage", "Hall", 2.0, 0.0, -4.5),
    ("Doors", "Door_LivingRoom", "Hall", 2.0, 0.0, 4.5),
    ("Doors", "Door_Bedroom1", "Landing", -2.0, 0.0, -4.5),
    ("Doors", "Door_Bedroom2", "Landing", -2.0, 0.0, 4.0),
    ("Doors", "Door_GarageShutter", "Garage", 10.0, 0.0, -3.0),
    ("Doors", "Door_Secret", "BasementStorage", -2.0, 0.0, 3.75),
    # Hiding places, with the way the player hides in each.
    ("HidePlaces", "Hide_Wardrobe_Bedroom1_Standing", "Bedroom1", -2.5, 0.0, -1.3),
    ("HidePlaces", "Hide_Bed_Bedroom1_Lying", "Bedroom1", -5.0, 0.0, -4.8),
    ("HidePlaces", "Hide_Wardrobe_Bedroom2_Standing", "Bedroom2", -7.5, 0.0, 4.0),
    ("HidePlaces", "Hide_Bed_Bedroom2_Lying", "Bedroom2", -6.5, 0.0, 1.15),
    ("HidePlaces", "Hide_Cupboard_UnderStairs_Sitting", "Hall", 1.3, 0.0, -2.0),
    ("HidePlaces", "Hide_Box_Garage_Sitting", "Garage", 3.0, 0.0, -0.6),
    ("HidePlaces", "Hide_Box_Basement_Sitting", "BasementStorage", -7.3, 0.0, 5.3),
    # Mechanisms: several sockets each.
    ("Mechanisms", "Mechanism_Car", "Garage", 6.2, 0.0, -3.0),
    ("Mechanisms", "Mechanism_Bath", "Bathroom", -7.2, 0.0, 4.0),
    ("Mechanisms", "Mechanism_SecretDoor", "BasementStorage", -2.2, 0.0, 3.75),
]

PLAYER_START = (0.0, 0.05, 4.6)  # in the hall, inside the front door, facing north up the hall

PROPS = [
    # (template, name, x, y, z): the chair at the kitchen table, noisy boxes where the player walks,
    # the vase on the hall's side table.
    ("Props/PushableChair", None, -5.0, 0.0, -2.2),
    ("Props/NoisyBox", None, 1.0, 0.2, 5.3),
    ("Props/NoisyBox", "NoisyBoxInTheGarage", 8.0, 0.2, -5.2),
    ("Props/FallingVase", None, -1.6, 0.8, -2.0),
]


# ---------------------------------------------------------------------------------------------------
# Helpers

def rgba(colour):
    return [colour[0], colour[1], colour[2], 1]


# Surface textures (assets/Resources/Textures, made by tools/make_textures): repeats per metre. The
# picture is multiplied into the colour, so textured surfaces take a light tint of their own.
TEXTURE_SCALE = {"WoodFloor": 0.6, "DarkWood": 1.0, "Wallpaper": 0.8, "Plaster": 0.5, "Brick": 1.0, "Tiles": 1.5,
                 "Concrete": 0.4, "Metal": 1.0}
# room: (floor texture, wall texture); every ceiling is plaster.
ROOM_TEXTURES = {
    "Hall": ("WoodFloor", "Wallpaper"), "Kitchen": ("Tiles", "Tiles"), "Cellarway": ("WoodFloor", "Plaster"),
    "Bathroom": ("Tiles", "Tiles"), "LivingRoom": ("WoodFloor", "Wallpaper"), "Garage": ("Concrete", "Concrete"),
    "Landing": ("WoodFloor", "Wallpaper"), "Bedroom1": ("WoodFloor", "Wallpaper"),
    "Bedroom2": ("WoodFloor", "Wallpaper"), "BasementCellar": ("Concrete", "Brick"),
    "BasementStairs": ("Concrete", "Brick"), "BasementStorage": ("Concrete", "Brick"),
    "BasementNiche": ("Concrete", "Brick"),
    "BasementHidden": ("Concrete", "Brick"),
}


def texture_fields(texture):
    scale = TEXTURE_SCALE[texture]
    return {"texture": "Textures/" + texture, "textureScale": [scale, scale]}


def tinted(colour, texture):
    """The colour a textured surface takes so that it keeps about the brightness of its plain colour."""
    return tuple(min(1.0, c * 2.2) for c in colour) if texture else colour


def box(name, centre, size, colour, solid=True, layer=DEFAULT_LAYER, tag=None, rotation=None, mesh="Box",
        texture=None):
    """A static box: collider (when solid) and renderer (unless colour is None) of one size.
    A cylinder's size is its diameter and half its height: the unit cylinder is 2 high."""
    components = []
    if solid:
        collider = list(size) if mesh == "Box" else [size[0], 2 * size[1], size[2]]
        components.append({"type": "BoxCollider", "fields": {"size": collider}})
    if colour is not None:
        renderer = {"size": list(size), "color": rgba(tinted(colour, texture))}
        if mesh != "Box":
            renderer["mesh"] = mesh
        if texture:
            renderer.update(texture_fields(texture))
        components.append({"type": "MeshRenderer", "fields": renderer})
    obj = {"name": name, "position": list(centre)}
    if rotation:
        obj["rotation"] = list(rotation)
    if layer != DEFAULT_LAYER:
        obj["layer"] = layer
    if tag:
        obj["tag"] = tag
    obj["components"] = components
    return obj


def empty(name, position, children=None):
    obj = {"name": name, "position": list(position)}
    if children:
        obj["children"] = children
    return obj


class House:
    def __init__(self):
        self.rooms = {name: [] for name in ROOMS}

    def add(self, room, obj):
        taken = {o["name"] for o in self.rooms[room]}
        base, n = obj["name"], 1
        while obj["name"] in taken:
            n += 1
            obj["name"] = "%s_%d" % (base, n)
        self.rooms[room].append(obj)

    def floor_y(self, room):
        return STOREYS[ROOMS[room][0]][0]

    # Floors and ceilings -----------------------------------------------------------------------------
    def slab_pieces(self, rect, holes):
        """The rectangle minus holes that span its whole width in x or in z, as rectangles."""
        pieces = [rect]
        for hole in holes:
            cut = []
            for (x0, x1, z0, z1) in pieces:
                hx0, hx1, hz0, hz1 = hole
                if hx1 <= x0 or hx0 >= x1 or hz1 <= z0 or hz0 >= z1:
                    cut.append((x0, x1, z0, z1))
                    continue
                hx0, hx1, hz0, hz1 = max(hx0, x0), min(hx1, x1), max(hz0, z0), min(hz1, z1)
                for part_rect in ((x0, hx0, z0, z1), (hx1, x1, z0, z1), (hx0, hx1, z0, hz0), (hx0, hx1, hz1, z1)):
                    if part_rect[1] - part_rect[0] > 1e-6 and part_rect[3] - part_rect[2] > 1e-6:
                        cut.append(part_rect)
            pieces = cut
        return pieces

    def floors_and_ceilings(self):
        for name, (storey, rect, _wall, floor_colour, tag, holes) in ROOMS.items():
            floor, ceiling = STOREYS[storey]
            pieces = self.slab_pieces(rect, holes)
            for i, (x0, x1, z0, z1) in enumerate(pieces):
                suffix = "" if len(pieces) == 1 else "_%d" % (i + 1)
                centre = ((x0 + x1) / 2, floor - SLAB / 4, (z0 + z1) / 2)
                self.add(name, box("Floor" + suffix, centre, (x1 - x0, SLAB / 2, z1 - z0), floor_colour,
                                   layer=FLOOR_LAYER, tag=tag, texture=ROOM_TEXTURES[name][0]))
            # Every room has a ceiling of its own: the lower half of the slab above it.
            x0, x1, z0, z1 = rect
            above = self.room_above(name)
            ceiling_holes = ROOMS[above][5] if above else []
            for i, (cx0, cx1, cz0, cz1) in enumerate(self.slab_pieces(rect, ceiling_holes)):
                suffix = "" if not ceiling_holes else "_%d" % (i + 1)
                centre = ((cx0 + cx1) / 2, ceiling + SLAB / 4, (cz0 + cz1) / 2)
                self.add(name, box("Ceiling" + suffix, centre, (cx1 - cx0, SLAB / 2, cz1 - cz0), CEILING_COLOUR,
                                   texture="Plaster"))

    def room_above(self, name):
        storey, rect = ROOMS[name][0], ROOMS[name][1]
        order = list(STOREYS)
        index = order.index(storey)
        if index + 1 >= len(order):
            return None
        for other, (other_storey, other_rect, *_rest) in ROOMS.items():
            if other_storey == order[index + 1] and other_rect[0] <= rect[0] and other_rect[1] >= rect[1] \
                    and other_rect[2] <= rect[2] and other_rect[3] >= rect[3]:
                return other
        return None

    # Walls -------------------------------------------------------------------------------------------
    def walls(self):
        for (storey, axis, line, a, b, sides, openings) in WALLS:
            if storey == "Basement" and axis == "x" and sides == (None, None):
                # An outer basement wall: one span per room it passes.
                side = 1 if line < -5 else 0
                for room, s0, s1 in BASEMENT_SPANS:
                    pair = (None, room) if side == 1 else (room, None)
                    self.wall(storey, axis, line, s0, s1, pair, [o for o in openings if s0 < o["at"] < s1])
                continue
            self.wall(storey, axis, line, a, b, sides, openings)

    def wall(self, storey, axis, line, a, b, sides, openings):
        floor, ceiling = STOREYS[storey]
        height = ceiling - floor
        outer = None in sides
        # (room, offset of the box's centre across the wall, thickness)
        if outer:
            room = sides[1] if sides[0] is None else sides[0]
            faces = [(room, 0.0, OUTER)]
        else:
            faces = [(sides[0], -INNER / 4, INNER / 2), (sides[1], INNER / 4, INNER / 2)]
        # Spans of solid wall along the run, each with a bottom and top: between openings full height,
        # under windows a sill, over every opening a lintel.
        spans = []
        cursor = a
        for o in sorted(openings, key=lambda o: o["at"]):
            o0, o1 = o["at"] - o["width"] / 2, o["at"] + o["width"] / 2
            spans.append((cursor, o0, 0.0, height, "Wall"))
            if o["bottom"] > 0:
                spans.append((o0, o1, 0.0, o["bottom"], "Sill"))
            spans.append((o0, o1, o["top"], height, "Lintel"))
            cursor = o1
        spans.append((cursor, b, 0.0, height, "Wall"))
        for room, offset, thickness in faces:
            low = room == sides[0]
            side = {("z", True): "South", ("z", False): "North", ("x", True): "East", ("x", False): "West"}[axis, low]
            wall_colour = ROOMS[room][2]
            for i, (s0, s1, bottom, top, kind) in enumerate(spans):
                if s1 - s0 < 1e-6 or top - bottom < 1e-6:
                    continue
                along, up = (s0 + s1) / 2, floor + (bottom + top) / 2
                name = "%s_%s" % (kind, side)
                if axis == "z":
                    centre, size = (along, up, line + offset), (s1 - s0, top - bottom, thickness)
                else:
                    centre, size = (line + offset, up, along), (thickness, top - bottom, s1 - s0)
                self.add(room, box(name, centre, size, wall_colour, texture=ROOM_TEXTURES[room][1]))
        for o in openings:
            if o["kind"] == "window":
                room = faces[0][0] if outer else sides[1]
                self.add(room, self.window(o, axis, line, floor, outside_low=(sides[0] is None)))
            else:
                room = faces[-1][0]
                along = o["at"]
                position = (along, floor, line) if axis == "z" else (line, floor, along)
                marker = empty(o["name"], position)
                if o["name"].startswith("Doorway_") and o["name"] not in DOORWAYS_WITH_DOORS:
                    # A doorway without a door is always open; doors carry their own portal.
                    size = (o["width"], o["top"], PORTAL_DEPTH) if axis == "z" else (PORTAL_DEPTH, o["top"], o["width"])
                    marker["components"] = [{"type": "OcclusionPortal", "fields": {
                        "centre": [0, o["top"] / 2, 0], "size": list(size), "open": True}}]
                self.add(room, marker)

    def window(self, o, axis, line, floor, outside_low):
        """A dark pane filling the opening (solid: the player is shut in), boards or bars inside."""
        w, h = o["width"], o["top"] - o["bottom"]
        inward = 1 if outside_low else -1
        children = [box("Pane", (0, 0, 0), (w, h, 0.04), (0.03, 0.04, 0.06))]
        if o["cover"] == "boards":
            for i, (dy, tilt) in enumerate(((-h * 0.3, 4), (0.0, -3), (h * 0.3, 2))):
                children.append(box("Board_%d" % (i + 1), (0, dy, 0.17), (w + 0.3, 0.16, 0.03),
                                    (0.30, 0.22, 0.14), solid=False, rotation=(0, 0, tilt)))
        else:
            bars = max(3, int(w / 0.15))
            for i in range(bars):
                dx = -w / 2 + (i + 0.5) * w / bars
                children.append(box("Bar_%d" % (i + 1), (dx, 0, 0.06), (0.025, h, 0.025), METAL, solid=False))
        centre_y = floor + (o["bottom"] + o["top"]) / 2
        if axis == "z":
            position, rotation = (o["at"], centre_y, line), (0, 0 if inward > 0 else 180, 0)
        else:
            position, rotation = (line, centre_y, o["at"]), (0, 90 if inward > 0 else -90, 0)
        obj = empty(o["name"], position, children)
        obj["rotation"] = list(rotation)
        return obj

    # Stairs ------------------------------------------------------------------------------------------
    def stairs(self):
        for room, axis, (a0, y0), (a1, y1), (c0, c1), steps, name in STAIRS:
            run, rise = a1 - a0, y1 - y0
            length = math.hypot(run, rise)
            width, across = c1 - c0, (c0 + c1) / 2
            thickness = 0.2
            children = []
            # The ramp's top face runs from the foot to the head of the flight, through the steps'
            # inner corners; a capsule walks it smoothly where it would catch on the steps' edges.
            angle = math.degrees(math.atan2(abs(rise), abs(run)))
            mid_a, mid_y = (a0 + a1) / 2, (y0 + y1) / 2
            # Uphill along the run is `climb` (+1 or -1); the top face's normal leans against the climb.
            climb = 1 if (run > 0) == (rise > 0) else -1
            cos, sin = abs(run) / length, abs(rise) / length
            centre_a, centre_y = mid_a + climb * sin * thickness / 2, mid_y - cos * thickness / 2
            extra = 0.3  # the ramp reaches on below the foot's floor, so there is no lip there
            centre_a -= climb * cos * extra / 2
            centre_y -= sin * extra / 2
            if axis == "z":
                # Positive pitch raises the -z end.
                pitch = angle if climb < 0 else -angle
                ramp = box("Ramp", (across, centre_y, centre_a), (width, thickness, length + extra), None,
                           layer=FLOOR_LAYER, tag=ROOMS[room][4], rotation=(pitch, 0, 0))
            else:
                # Positive roll raises the +x end.
                roll = angle if climb > 0 else -angle
                ramp = box("Ramp", (centre_a, centre_y, across), (length + extra, thickness, width), None,
                           layer=FLOOR_LAYER, tag=ROOMS[room][4], rotation=(0, 0, roll))
            children.append(ramp)
            # Steps: blocks from the lower floor up to each tread.
            tread, step_rise = run / steps, rise / steps
            low = min(y0, y1)
            for i in range(steps):
                s0, s1 = a0 + tread * i, a0 + tread * (i + 1)
                top = y0 + step_rise * (i + 1) if rise > 0 else y0 + step_rise * i
                if top - low < 1e-6:
                    continue
                centre = ((s0 + s1) / 2, (low + top) / 2)
                size_along = abs(s1 - s0)
                if axis == "z":
                    pos, size = (across, centre[1], centre[0]), (width, top - low, size_along)
                else:
                    pos, size = (centre[0], centre[1], across), (size_along, top - low, width)
                colour = DARK_WOOD if i % 2 else (0.22, 0.15, 0.09)
                children.append(box("Step_%02d" % (i + 1), pos, size, colour, solid=False))
            self.add(room, {"name": name, "children": children})

    # Furniture and lamps -----------------------------------------------------------------------------
    def furniture(self):
        for room, name, x, z, y, parts, solid in F:
            base = self.floor_y(room) if y is None else y
            children = []
            for i, p in enumerate(parts):
                dx, dy, dz = p["d"]
                sx, sy, sz = p["s"]
                if p["mesh"] == "Cylinder":
                    centre, size = (dx, dy, dz), (sx, sy, sz)
                else:
                    centre, size = (dx, dy + sy / 2, dz), (sx, sy, sz)
                children.append(box(p["name"] or "Part_%d" % (i + 1), centre, size, p["c"],
                                    solid=solid and p["solid"], mesh=p["mesh"],
                                    texture=FURNITURE_TEXTURES.get(p["c"]) if p["mesh"] == "Box" else None))
            self.add(room, empty(name, (x, base, z), children))

    def lamps(self):
        lamps, seen = [], {}
        for room, x, h, z, intensity, reach, colour in LAMPS + [FIRE_GLOW]:
            if (room, x, h, z) == FIRE_GLOW[:4]:
                name = "FireGlow_LivingRoom"
            else:
                seen[room] = seen.get(room, 0) + 1
                name = "Lamp_%s" % room + ("_%d" % seen[room] if seen[room] > 1 else "")
            lamps.append({"name": name, "position": [x, self.floor_y(room) + h, z], "components": [
                {"type": "Light", "fields": {"type": "Point", "color": rgba(colour), "intensity": intensity,
                                             "range": reach}}]})
            if name.startswith("Lamp_"):
                # The bulb's shade, drawn only.
                self.add(room, box("LampShade", (x, self.floor_y(room) + h + 0.12, z), (0.3, 0.18, 0.3),
                                   (0.55, 0.48, 0.36), solid=False))
        return lamps

    def markers(self):
        groups = {}
        for group, name, room, x, h, z in MARKERS:
            if group in (S, H) or name in BUILT_MARKERS:
                continue  # built as stashes, handlers, doors, hiding places and mechanisms
            y = (self.floor_y(room) if room else 0.0) + h
            groups.setdefault(group, []).append(empty(name, (x, y, z)))
        return [{"name": group, "children": children} for group, children in groups.items()]

    def garage_shutter(self):
        # The garage shutter is shut for good: the car leaves another way.
        shutter = [box("Shutter", (0, 1.2, 0), (0.1, 2.4, 3.0), (0.30, 0.31, 0.32), texture="Metal")]
        shutter += [box("Rib_%d" % (i + 1), (-0.07, 0.15 + 0.3 * i, 0), (0.03, 0.05, 3.0), (0.24, 0.25, 0.26),
                        solid=False) for i in range(8)]
        self.add("Garage", empty("GarageShutter", (10.0, 0.0, -3.0), shutter))

    def occlusion(self):
        """An area for each room (floor to ceiling) and portals where the stairs pass between storeys."""
        areas = {}
        for name, (storey, (x0, x1, z0, z1), *_rest) in ROOMS.items():
            floor, ceiling = STOREYS[storey]
            areas[name] = {"type": "OcclusionArea", "fields": {
                "centre": [(x0 + x1) / 2, (floor + ceiling) / 2, (z0 + z1) / 2],
                "size": [x1 - x0, ceiling - floor, z1 - z0]}}
        for room, name, centre, size in STAIR_PORTALS:
            self.add(room, {"name": name, "position": list(centre), "components": [
                {"type": "OcclusionPortal", "fields": {"size": list(size), "open": True}}]})
        return areas

    def build(self):
        self.floors_and_ceilings()
        self.walls()
        self.stairs()
        self.furniture()
        self.garage_shutter()
        lamps = self.lamps()
        areas = self.occlusion()
        house = {"name": "House", "children": [{"name": name, "components": [areas[name]], "children": objs}
                                                for name, objs in self.rooms.items()]}
        return house, lamps


# ---------------------------------------------------------------------------------------------------
# Items, stashes and item handlers.
#
# Items are small primitive models with a collider, a body kinematic until thrown and a highlighter.
# The ones in ITEMS go under "Items" and the level shuffles them into the stashes at the start of a
# game; FIXED_ITEMS lie where they are put, hidden until a handler switches them on.

ITEM_LAYER = 10
PLAYER_LAYER = 2  # of the player's body (Player/PlayerContainer)
HAND_LAYER = 13  # of a held item
INTERACT_LAYER = 8
BRASS = (0.72, 0.58, 0.25)
PAPER = (0.85, 0.82, 0.70)
RUBBER = (0.06, 0.06, 0.06)
STEEL = (0.55, 0.57, 0.60)
RED = (0.70, 0.12, 0.10)
GREEN = (0.15, 0.55, 0.20)
BLUE = (0.15, 0.30, 0.75)
HANDLE_WOOD = (0.45, 0.30, 0.16)
ORANGE = (0.85, 0.42, 0.08)


def shape(*parts):
    """An item's look: (name, centre, size, colour, mesh, rotation) boxes about the item's centre."""
    return list(parts)


def p(name, centre, size, colour, mesh="Box", rotation=None):
    return (name, centre, size, colour, mesh, rotation)


def key_shape(colour):
    return shape(p("Bow", (-0.055, 0, 0), (0.04, 0.012, 0.045), colour),
                 p("Shaft", (0.015, 0, 0), (0.1, 0.01, 0.012), colour),
                 p("Bit", (0.05, 0, 0.012), (0.02, 0.01, 0.018), colour))


CAR_SHAPES = {
    "Car_Battery": shape(p("Case", (0, 0, 0), (0.3, 0.2, 0.18), (0.08, 0.08, 0.09)),
                         p("Plus", (-0.09, 0.11, 0), (0.04, 0.03, 0.04), RED, "Cylinder"),
                         p("Minus", (0.09, 0.11, 0), (0.04, 0.03, 0.04), (0.1, 0.1, 0.1), "Cylinder")),
    "Car_CoolerRadiator": shape(p("Core", (0, 0, 0), (0.5, 0.36, 0.05), (0.25, 0.26, 0.27)),
                                p("TankTop", (0, 0.2, 0), (0.52, 0.05, 0.07), RUBBER),
                                p("TankBottom", (0, -0.2, 0), (0.52, 0.05, 0.07), RUBBER)),
    "Car_Fan": shape(p("Ring", (0, 0, 0), (0.34, 0.025, 0.34), (0.1, 0.1, 0.1), "Cylinder", (90, 0, 0)),
                     p("BladeA", (0, 0, 0.03), (0.3, 0.06, 0.01), (0.2, 0.2, 0.2), "Box", (0, 0, 30)),
                     p("BladeB", (0, 0, 0.03), (0.3, 0.06, 0.01), (0.2, 0.2, 0.2), "Box", (0, 0, -30)),
                     p("Hub", (0, 0, 0.04), (0.07, 0.02, 0.07), STEEL, "Cylinder", (90, 0, 0))),
    "Car_Seat": shape(p("Cushion", (0, -0.2, 0.04), (0.46, 0.1, 0.46), (0.22, 0.16, 0.13)),
                      p("Back", (0, 0.08, -0.2), (0.46, 0.5, 0.1), (0.22, 0.16, 0.13)),
                      p("Headrest", (0, 0.39, -0.2), (0.26, 0.12, 0.08), (0.18, 0.13, 0.11))),
    "Car_Water_Container": shape(p("Tank", (0, 0, 0), (0.18, 0.2, 0.12), (0.78, 0.80, 0.72)),
                                 p("Coolant", (0, -0.03, 0.061), (0.16, 0.12, 0.002), (0.2, 0.7, 0.35)),
                                 p("Cap", (0, 0.115, 0), (0.05, 0.015, 0.05), (0.85, 0.65, 0.1), "Cylinder")),
    "Car_Wheel": shape(p("Tyre", (0, 0, 0), (0.6, 0.1, 0.6), RUBBER, "Cylinder", (0, 0, 90)),
                       p("Rim", (0, 0, 0), (0.36, 0.105, 0.36), STEEL, "Cylinder", (0, 0, 90))),
}

# name: (look, stash type, collider size, hand position, hand rotation)
ITEM_KINDS = {
    "RedKey": (key_shape(RED), "Small", (0.16, 0.06, 0.08), (0, 0, 0), (0, 90, 0)),
    "GreenKey": (key_shape(GREEN), "Small", (0.16, 0.06, 0.08), (0, 0, 0), (0, 90, 0)),
    "BlueKey": (key_shape(BLUE), "Small", (0.16, 0.06, 0.08), (0, 0, 0), (0, 90, 0)),
    "SafeCode": (shape(p("Paper", (0, 0, 0), (0.15, 0.004, 0.1), PAPER),
                       p("Digits", (0, 0.003, 0), (0.1, 0.002, 0.025), (0.1, 0.08, 0.08))),
                 "Small", (0.16, 0.05, 0.12), (0, 0, 0), (-60, 0, 0)),
    "Hacksaw": (shape(p("Frame", (0, 0.05, 0), (0.34, 0.015, 0.015), STEEL),
                      p("Blade", (0, -0.04, 0), (0.32, 0.02, 0.003), (0.7, 0.7, 0.72)),
                      p("Front", (0.165, 0.005, 0), (0.015, 0.1, 0.015), STEEL),
                      p("Grip", (-0.19, -0.01, 0), (0.05, 0.12, 0.03), RED)),
                "Middle", (0.42, 0.14, 0.06), (0, 0, 0), (0, 90, 0)),
    "Hammer": (shape(p("Handle", (0, 0, 0), (0.028, 0.15, 0.028), HANDLE_WOOD, "Cylinder"),
                     p("Head", (0, 0.15, 0), (0.12, 0.04, 0.04), STEEL)),
               "Middle", (0.13, 0.34, 0.06), (0, 0, 0), (-20, 0, 0)),
    "Sledgehammer": (shape(p("Handle", (0, 0, 0), (0.035, 0.38, 0.035), HANDLE_WOOD, "Cylinder"),
                           p("Head", (0, 0.38, 0), (0.2, 0.09, 0.09), (0.25, 0.25, 0.27))),
                     "Big", (0.22, 0.86, 0.1), (0.05, -0.1, 0), (-20, 0, 0)),
    "Lighter": (shape(p("Body", (0, 0, 0), (0.025, 0.06, 0.012), (0.8, 0.2, 0.1)),
                      p("Top", (0, 0.036, 0), (0.025, 0.012, 0.012), STEEL)),
                "Small", (0.06, 0.09, 0.05), (0, 0, 0), (0, 0, 0)),
    "DrainTap": (shape(p("Body", (0, 0, 0), (0.04, 0.05, 0.04), STEEL, "Cylinder"),
                       p("Spout", (0.05, 0.02, 0), (0.09, 0.02, 0.02), STEEL),
                       p("Wheel", (0, 0.06, 0), (0.07, 0.008, 0.07), RED, "Cylinder")),
                 "Small", (0.14, 0.14, 0.08), (0, 0, 0), (0, 0, 0)),
    "SecretDoor_Skull": (shape(p("Cranium", (0, 0.02, 0), (0.16, 0.15, 0.19), (0.78, 0.74, 0.62), "Sphere"),
                               p("Jaw", (0, -0.06, 0.04), (0.1, 0.04, 0.09), (0.74, 0.70, 0.58)),
                               p("EyeLeft", (-0.035, 0.02, 0.08), (0.04, 0.035, 0.04), BLACK, "Sphere"),
                               p("EyeRight", (0.035, 0.02, 0.08), (0.04, 0.035, 0.04), BLACK, "Sphere")),
                         "Small", (0.17, 0.18, 0.2), (0, 0, 0), (0, 180, 0)),
    "SecretDoor_Candle": (shape(p("Wax", (0, 0, 0), (0.05, 0.08, 0.05), (0.85, 0.82, 0.7), "Cylinder"),
                                p("Wick", (0, 0.09, 0), (0.006, 0.012, 0.006), BLACK, "Cylinder")),
                          "Small", (0.07, 0.2, 0.07), (0, 0, 0), (0, 0, 0)),
    "Car_Battery": (CAR_SHAPES["Car_Battery"], "Middle", (0.3, 0.26, 0.18), (0, -0.05, -0.1), (0, 0, 0)),
    "Car_CoolerRadiator": (CAR_SHAPES["Car_CoolerRadiator"], "Big", (0.52, 0.46, 0.08), (0, -0.05, -0.15),
                           (0, 0, 0)),
    "Car_Fan": (CAR_SHAPES["Car_Fan"], "Middle", (0.34, 0.34, 0.08), (0, -0.05, -0.1), (0, 0, 0)),
    "Car_Seat": (CAR_SHAPES["Car_Seat"], "Big", (0.46, 0.72, 0.5), (0, -0.15, -0.25), (0, 180, 0)),
    "Car_Water_Container": (CAR_SHAPES["Car_Water_Container"], "Middle", (0.18, 0.24, 0.12), (0, -0.05, 0),
                            (0, 0, 0)),
    "Car_Wheel": (CAR_SHAPES["Car_Wheel"], "Big", (0.2, 0.6, 0.6), (0, -0.15, -0.25), (0, 90, 0)),
    "Brick": (shape(p("Block", (0, 0, 0), (0.22, 0.07, 0.1), (0.55, 0.24, 0.16))), "Small", (0.22, 0.07, 0.1),
              (0, 0, 0), (0, 90, 0)),
    "OrangeKey": (key_shape(ORANGE), "Small", (0.16, 0.06, 0.08), (0, 0, 0), (0, 90, 0)),
    "ElectricFuse": (shape(p("Body", (0, 0, 0), (0.03, 0.04, 0.03), (0.85, 0.82, 0.72), "Cylinder", (0, 0, 90)),
                           p("CapLeft", (-0.045, 0, 0), (0.018, 0.035, 0.035), BRASS),
                           p("CapRight", (0.045, 0, 0), (0.018, 0.035, 0.035), BRASS)),
                     "Small", (0.11, 0.05, 0.05), (0, 0, 0), (0, 90, 0)),
    "MysticalCat": (shape(p("Body", (0, -0.03, 0), (0.09, 0.07, 0.09), BLACK, "Sphere"),
                          p("Head", (0, 0.07, 0.02), (0.06, 0.05, 0.06), BLACK, "Sphere"),
                          p("EarLeft", (-0.025, 0.105, 0.02), (0.015, 0.03, 0.01), BLACK),
                          p("EarRight", (0.025, 0.105, 0.02), (0.015, 0.03, 0.01), BLACK),
                          p("Eyes", (0, 0.075, 0.05), (0.04, 0.01, 0.01), (0.2, 0.5, 0.1)),
                          p("Base", (0, -0.1, 0), (0.12, 0.02, 0.12), BRASS, "Cylinder")),
                    "Small", (0.13, 0.24, 0.13), (0, 0, 0), (0, 180, 0)),
    "VHSTape": (shape(p("Case", (0, 0, 0), (0.19, 0.025, 0.1), (0.05, 0.05, 0.05)),
                      p("Label", (0, 0.013, 0), (0.12, 0.002, 0.05), PAPER)),
                "Small", (0.19, 0.03, 0.1), (0, 0, 0), (-60, 0, 0)),
    "Well_Handle": (shape(p("Arm", (0, 0, 0), (0.04, 0.3, 0.04), STEEL),
                          p("Grip", (0.08, 0.14, 0), (0.16, 0.035, 0.035), HANDLE_WOOD, "Cylinder", (0, 0, 90))),
                    "Middle", (0.2, 0.34, 0.06), (0, 0, 0), (0, 90, 0)),
    "Well_Hook": (shape(p("Shank", (0, 0.05, 0), (0.02, 0.16, 0.02), STEEL),
                        p("Bend", (0.03, -0.05, 0), (0.07, 0.02, 0.02), STEEL),
                        p("Tip", (0.06, -0.02, 0), (0.02, 0.06, 0.02), STEEL)),
                  "Small", (0.1, 0.2, 0.04), (0, 0, 0), (0, 0, 0)),
    "Well_Frame": (shape(p("Beam", (0, 0, 0), (0.9, 0.07, 0.07), HANDLE_WOOD),
                         p("Brace", (0, -0.08, 0), (0.5, 0.05, 0.05), (0.36, 0.24, 0.13))),
                   "Big", (0.9, 0.16, 0.08), (0, -0.1, -0.2), (0, 90, 0)),
    "Well_Drum": (shape(p("Roll", (0, 0, 0), (0.2, 0.25, 0.2), HANDLE_WOOD, "Cylinder", (0, 0, 90)),
                        p("Rope", (0, 0, 0), (0.21, 0.12, 0.21), (0.55, 0.48, 0.3), "Cylinder", (0, 0, 90))),
                  "Middle", (0.5, 0.22, 0.22), (0, -0.05, -0.1), (0, 90, 0)),
}

# Shuffled into the stashes at the start of every game.
ITEMS = ["GreenKey", "BlueKey", "SafeCode", "Hacksaw", "Hammer", "Lighter", "DrainTap", "SecretDoor_Skull",
         "SecretDoor_Candle", "Car_Battery", "Car_CoolerRadiator", "Car_Fan", "Car_Seat", "Car_Water_Container",
         "Car_Wheel", "ElectricFuse", "MysticalCat"]
# Fixed: (item, world position, rotation, shown from the start); the hidden ones are shown by the
# handler that opens them up.
FIXED_ITEMS = [
    ("RedKey", (-7.4, 3.09, -0.6), (0, 30, 0), False),  # in the bedroom's safe
    ("Sledgehammer", (-5.6, -2.89, 5.3), (0, 40, 90), False),  # in the second crate of the storage
    ("Brick", (0.45, 0.035, 3.3), (0, 20, 0), True),  # the tutorial's first pick-up, ahead of the start
    ("OrangeKey", (-1.4, 0.03, 2.25), (0, 70, 0), False),  # under the mouse trap's bar
]
FIXED_BY = {"RedKey": "Handler_Safe_Bedroom1", "Sledgehammer": "Handler_Crate_2", "OrangeKey": "Handler_MouseTrap"}
# The keys that lead out into the yard: picking one up adds the sub-scene "Outside".
OUTSIDE_KEYS = ["OrangeKey", "RedKey"]

# Stash size classes by name; the rest are Middle.
STASH_TYPES = {
    "Small": ["Drawer", "Table", "SideTable", "Basin", "Nightstand", "Desk", "Mantel", "WindowSill",
              "CoffeeTable", "Shelf_Top"],
    "Big": ["UnderBed", "BigBox", "Tyres", "Corner", "ToyChest", "Niche_Floor"],
}


def stash_type(name):
    words = name.split("_", 2)[2]
    for kind, keys in STASH_TYPES.items():
        if any(words == k or words.startswith(k + "_") or words.endswith(k) for k in keys):
            return kind
    return "Middle"


def look(parts, layer):
    """Drawn-only children for a shape."""
    children = []
    for name, centre, size, colour, mesh, rotation in parts:
        renderer = {"size": list(size), "color": rgba(colour)}
        if mesh != "Box":
            renderer["mesh"] = mesh
        obj = {"name": name, "position": list(centre), "layer": layer}
        if rotation:
            obj["rotation"] = list(rotation)
        obj["components"] = [{"type": "MeshRenderer", "fields": renderer}]
        children.append(obj)
    return children


def item_object(item_id, position=(0, 0, 0), rotation=None, active=True):
    parts, kind, collider, hand_position, hand_rotation = ITEM_KINDS[item_id]
    obj = {"name": item_id, "id": "item_" + item_id, "position": list(position), "layer": ITEM_LAYER}
    if rotation:
        obj["rotation"] = list(rotation)
    if not active:
        obj["active"] = False
    obj["components"] = [
        {"type": "BoxCollider", "fields": {"size": list(collider)}},
        {"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 1}},
        {"type": "Highlighter"},
        {"type": "Item", "fields": {
            "_itemID": item_id,
            "_itemLabelLocalized": {"table": "Items", "entry": item_id},
            "_handPositionOffset": list(hand_position),
            "_handRotationOffset": list(hand_rotation),
            "_stashType": kind,
            # Rests on the stash's surface: the model is built about its centre.
            "_placementPositionOffset": [0, collider[1] / 2, 0],
            "_placementRotationOffset": [0, 0, 0]}},
        # A thrown or dropped item that lands hard calls the pursuers to the spot.
        {"type": "DropCaller", "fields": {"_noiseSounds": [{"clip": "Sounds/ItemThud"}],
                                          "_presetType": "MediumImpact", "_callEnemy": True, "_cooldown": 0.1}}]
    obj["children"] = look(parts, ITEM_LAYER)
    return obj


# Item handlers: (marker, kind, item, texts entry, analytics name, extra fields). The texts entry names
# "<entry>" (label) and "<entry>_Info" (lock text) in the "Handlers" string table.
HANDLERS = [
    ("Handler_FrontDoor_Lock", "Lock", "RedKey", "FrontDoorLock", "front_door"),
    ("Handler_GarageDoor_Lock", "Lock", "GreenKey", "GarageDoorLock", "garage_door"),
    ("Handler_Bedroom1Door_Lock", "Lock", "BlueKey", "BedroomDoorLock", "bedroom_door"),
    ("Handler_DungeonDoor_Padlock", "Padlock", "Hacksaw", "DungeonPadlock", "dungeon_door"),
    ("Handler_Safe_Bedroom1", "Safe", "SafeCode", "Safe", "bedroom_safe"),
    ("Handler_Crate_1", "ItemBreaker", "Hammer", "Crate", ""),
    ("Handler_Crate_2", "ItemBreaker", "Hammer", "Crate", ""),
    ("Handler_Crate_3", "ItemBreaker", "Hammer", "Crate", ""),
    ("Handler_BreakableWall", "WallBreaker", "Sledgehammer", "BreakableWall", "cellar_wall"),
    ("Handler_Fireplace", "ItemViewChanger", "Lighter", "Fireplace", ""),
    ("Handler_MouseTrap", "ItemViewChanger", "Brick", "MouseTrap", ""),
    ("Handler_BackDoor_Padlock", "Padlock", "OrangeKey", "BackDoorPadlock", "back_door"),
    ("Handler_Garland_Fuse", "ItemInstaller", "ElectricFuse", "GarlandFuse", ""),
    ("Handler_Bath_DrainTap", "ItemBoltInstaller", "DrainTap", "BathDrain", ""),
    ("Handler_Car_Battery", "ItemInstaller", "Car_Battery", "Car_Battery", ""),
    ("Handler_Car_CoolerRadiator", "ItemInstaller", "Car_CoolerRadiator", "Car_CoolerRadiator", ""),
    ("Handler_Car_Fan", "ItemInstaller", "Car_Fan", "Car_Fan", ""),
    ("Handler_Car_Water_Container", "ItemInstaller", "Car_Water_Container", "Car_Water_Container", ""),
    ("Handler_Car_Seat", "PutToInstalledViewItemInstaller", "Car_Seat", "Car_Seat", ""),
    ("Handler_Car_Wheel", "PutToInstalledViewItemInstaller", "Car_Wheel", "Car_Wheel", ""),
    ("Handler_SecretDoor_Skull", "ItemInstaller", "SecretDoor_Skull", "SkullNiche", ""),
    ("Handler_SecretDoor_Candle", "PutToInstalledViewItemInstaller", "SecretDoor_Candle", "CandleHolder", ""),
]

# Handlers built otherwise than their kind's default look.
BUILT_AS = {"Handler_MouseTrap": "MouseTrap"}

# Which way each handler faces (yaw: 0 south +z, 90 east +x, 180 north -z, -90 west -x).
HANDLER_YAW = {
    "Handler_FrontDoor_Lock": 180, "Handler_GarageDoor_Lock": -90, "Handler_Bedroom1Door_Lock": 90,
    "Handler_DungeonDoor_Padlock": 90, "Handler_Safe_Bedroom1": 90, "Handler_BreakableWall": -90,
    "Handler_SecretDoor_Skull": -90, "Handler_SecretDoor_Candle": -90, "Handler_BackDoor_Padlock": 90,
}


# Handlers built from the floor up stand on the floor under their marker.
HANDLER_AT = {"Handler_BreakableWall": (-2.0, -3.0, -3.0)}


def marker_position(name):
    for _group, marker, room, x, h, z in MARKERS:
        if marker == name:
            return (x, (STOREYS[ROOMS[room][0]][0] if room else 0.0) + h, z)
    raise KeyError(name)


def solid(name, centre, size, colour, layer=DEFAULT_LAYER, mesh="Box", rotation=None, texture=None):
    """A drawn box with a collider, as a child of a handler (on the handler's layer to be aimed at)."""
    obj = box(name, centre, size, colour, layer=layer, mesh=mesh, rotation=rotation)
    if texture:
        obj["components"][-1]["fields"].update(texture_fields(texture))
    return obj


def drawn(name, centre, size, colour, mesh="Box", rotation=None, emission=None, active=True):
    obj = box(name, centre, size, colour, solid=False, mesh=mesh, rotation=rotation)
    if emission:
        obj["components"][-1]["fields"]["emission"] = rgba(emission)
    if not active:
        obj["active"] = False
    return obj


# The sound each kind of handler makes when it is used; a wall also sounds at each blow.
USED_SOUNDS = {
    "Lock": "Sounds/LockClick", "Padlock": "Sounds/LockClick", "Safe": "Sounds/LockClick",
    "ItemInstaller": "Sounds/LockClick", "PutToInstalledViewItemInstaller": "Sounds/LockClick",
    "ItemBoltInstaller": "Sounds/LockClick", "ItemBreaker": "Sounds/CrateSmash", "WallBreaker": "Sounds/CrateSmash",
}
WALL_BLOWS = ["Sounds/WallBlow1", "Sounds/WallBlow2", "Sounds/WallBlow3"]


def handler_fields(kind, item, entry, analytics):
    fields = {"_itemID": item,
              "_itemLabelLocalized": {"table": "Handlers", "entry": entry},
              "_lockInfoLocalized": {"table": "Handlers", "entry": entry + "_Info"}}
    if analytics:
        fields["_analyticsName"] = analytics
    if kind in USED_SOUNDS:
        fields["_usedSound"] = {"clip": USED_SOUNDS[kind]}
    if kind == "WallBreaker":
        fields["_breakClips"] = [{"clip": clip} for clip in WALL_BLOWS]
    return fields


class Handlers:
    """Builds each handler's object at its marker; `views` are the kind-specific parts."""

    def __init__(self):
        self.objects = []

    def build(self):
        for marker, kind, item, entry, analytics in HANDLERS:
            name = marker
            position = marker_position(marker)
            fields = handler_fields(kind, item, entry, analytics)
            fields.update(self.kind_fields(kind, name))
            if name in FIXED_BY.values():
                fields["_onUsedActivate"] = [{"ref": "item_" + i} for i, h in FIXED_BY.items() if h == name]
            obj = getattr(self, "build_" + BUILT_AS.get(name, kind))(name, item)
            position = HANDLER_AT.get(name, position)
            obj = dict({"name": name, "id": name, "position": list(position), "layer": INTERACT_LAYER}, **obj)
            if name in HANDLER_YAW:
                obj["rotation"] = [0, HANDLER_YAW[name], 0]
            components = obj.setdefault("components", [])
            components += [{"type": "Highlighter"}, {"type": kind, "fields": fields}]
            self.objects.append(obj)
        return self.objects

    @staticmethod
    def kind_fields(kind, name):
        ref = lambda child: {"ref": name + "/" + child}  # noqa: E731
        if kind == "ItemViewChanger":
            return {"_notUsedView": ref("NotUsedView"), "_usedView": ref("UsedView")}
        if kind in ("ItemInstaller", "PutToInstalledViewItemInstaller", "ItemBoltInstaller"):
            return {"_notInstalledView": ref("NotInstalledView"), "_installedView": ref("InstalledView")}
        if kind == "ItemBreaker":
            return {"_isNeedRemoveAfterOpen": False, "_itemTemplate": {"template": "Props/SmashedCrate"},
                    "_fxTemplate": {"template": "Effects/CrateDust"}, "_callEnemy": True}
        if kind == "WallBreaker":
            return {"_isNeedRemoveAfterOpen": False, "_destroyObject": False, "_callEnemy": True,
                    "_fxTemplate": {"template": "Effects/WallDust"}, "_usageCount": 3,
                    "_originalView": ref("OriginalView"), "_breakedView": ref("BreakedView")}
        if kind == "Padlock":
            return {"_shackle": ref("Shackle")}
        if kind == "Safe":
            return {"_handle": ref("Hinge/Door/Handle"), "_onUsedFeedback": {"ref": name}}
        return {}

    # A key lock: a brass plate with a keyhole on the door frame (local +z faces the room).
    def build_Lock(self, name, item):
        colour = {"RedKey": RED, "GreenKey": GREEN, "BlueKey": BLUE}[item]
        return {"components": [{"type": "BoxCollider", "fields": {"size": [0.14, 0.22, 0.06]}},
                               {"type": "MeshRenderer", "fields": {"size": [0.1, 0.18, 0.02],
                                                                   "color": rgba(BRASS)}}],
                "children": [drawn("Keyhole", (0, -0.03, 0.011), (0.015, 0.04, 0.002), BLACK),
                             drawn("Tag", (0, 0.06, 0.011), (0.06, 0.025, 0.002), colour)]}

    # The padlock on the dungeon door's hasp; its shackle swings open on its left post.
    def build_Padlock(self, name, item):
        return {"components": [{"type": "BoxCollider", "fields": {"size": [0.1, 0.16, 0.06]}},
                               {"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 0.5}},
                               {"type": "MeshRenderer", "fields": {"size": [0.08, 0.08, 0.035],
                                                                   "color": rgba(BRASS)}}],
                "children": [{"name": "Shackle", "position": [-0.025, 0.04, 0], "children": [
                    drawn("PostLeft", (0, 0.025, 0), (0.01, 0.05, 0.01), STEEL),
                    drawn("PostRight", (0.05, 0.025, 0), (0.01, 0.05, 0.01), STEEL),
                    drawn("Bow", (0.025, 0.05, 0), (0.06, 0.01, 0.01), STEEL)]}]}

    # The safe's door on the front of the safe: the handle turns, then the door swings open on its
    # north hinge and shows what lies inside.
    def build_Safe(self, name, item):
        door = {"name": "Hinge", "position": [-0.27, 0, 0.01], "children": [
            {"name": "Door", "position": [0.27, 0, 0], "components": [
                {"type": "MeshRenderer", "fields": {"size": [0.54, 0.62, 0.04], "color": rgba((0.2, 0.22, 0.21)),
                                                    **texture_fields("Metal")}}],
             "children": [{"name": "Handle", "position": [0.12, 0, 0.03], "children": [
                 drawn("Dial", (0, 0, 0), (0.1, 0.01, 0.1), STEEL, mesh="Cylinder", rotation=(90, 0, 0)),
                 drawn("Grip", (0, 0, 0.015), (0.14, 0.02, 0.02), STEEL)]}]}]}
        # The key's shelf inside, behind the door.
        return {"components": [{"type": "BoxCollider", "fields": {"size": [0.56, 0.64, 0.06]}},
                               {"type": "FeedbackSequence", "fields": {"steps": [
                                   {"kind": "Wait", "duration": 0.5},
                                   {"kind": "Rotate", "target": {"ref": name + "/Hinge"}, "to": [0, -100, 0],
                                    "duration": 0.8}]}}],
                "children": [door, drawn("Inside", (0, 0, -0.05), (0.5, 0.58, 0.02), BLACK)]}

    # A wooden crate: the hammer smashes it (it is replaced by the broken crate and its dust).
    def build_ItemBreaker(self, name, item):
        return {"children": [solid("Box", (0, 0.3, 0), (0.6, 0.6, 0.6), (0.75, 0.6, 0.42), layer=INTERACT_LAYER,
                                   texture="DarkWood"),
                             drawn("Band", (0, 0.3, 0), (0.62, 0.06, 0.62), (0.18, 0.12, 0.07))],
                "components": [{"type": "Rigidbody", "fields": {"isKinematic": True}}]}

    # The brick-filled opening in the cellar's east wall; three blows of the sledgehammer open it.
    def build_WallBreaker(self, name, item):
        rubble = [drawn("Rubble_%d" % (i + 1), (dx, 0.08 + 0.05 * (i % 2), dz), (0.3, 0.16, 0.22),
                        (0.55, 0.36, 0.3), rotation=(0, 25 * i, 0))
                  for i, (dx, dz) in enumerate(((-0.4, 0.25), (0.1, 0.35), (0.45, 0.2), (-0.1, 0.55)))]
        broken = {"name": "BreakedView", "active": False, "children": rubble + [
            drawn("EdgeNorth", (-0.52, 1.0, 0), (0.16, 2.0, 0.2), (0.6, 0.4, 0.34)),
            drawn("EdgeSouth", (0.52, 1.0, 0), (0.16, 2.0, 0.2), (0.6, 0.4, 0.34))]}
        original = solid("OriginalView", (0, 1.0, 0), (1.2, 2.0, 0.2), (0.78, 0.62, 0.55), layer=INTERACT_LAYER,
                         texture="Brick")
        return {"components": [{"type": "Rigidbody", "fields": {"isKinematic": True}},
                               {"type": "OcclusionPortal", "fields": {"centre": [0, 1.0, 0],
                                                                      "size": [1.2, 2.0, 0.8], "open": False}}],
                "children": [original, broken]}

    # The fireplace: cold logs until the lighter sets them burning. The wall panel in the mystic room's
    # doorway beside it belongs to the cold view: the lit fire takes it away and the level adds the room.
    def build_ItemViewChanger(self, name, item):
        logs = [drawn("Log_%d" % (i + 1), (0, 0.06 + 0.1 * (i // 2), dz), (0.12, 0.25, 0.12), (0.3, 0.2, 0.12),
                      mesh="Cylinder", rotation=(90, 0, 0)) for i, dz in enumerate((-0.08, 0.08, 0.0))]
        flames = [drawn("Flame_%d" % (i + 1), (0, 0.3 + 0.05 * i, dz), (0.1, 0.25 - 0.05 * i, 0.1), (1.0, 0.5, 0.1),
                        emission=(1.0, 0.45, 0.05)) for i, dz in enumerate((-0.1, 0.05, 0.15))]
        return {"components": [{"type": "BoxCollider", "fields": {"centre": [0, 0.15, 0],
                                                                  "size": [0.4, 0.4, 0.7]}}],
                "children": [{"name": "Logs", "position": [-0.15, -0.35, 0], "children": logs},
                             {"name": "NotUsedView", "position": [-0.15, -0.35, 0], "children": [
                                 drawn("Ash", (0, 0.01, 0), (0.3, 0.02, 0.5), (0.12, 0.12, 0.12)),
                                 self.mystic_doorway_panel(name)]},
                             {"name": "UsedView", "position": [-0.15, -0.35, 0], "active": False,
                              "children": flames}]}

    @staticmethod
    def mystic_doorway_panel(name):
        """Wall over the mystic room's doorway, placed in the fireplace's cold view (local to it)."""
        hx, hy, hz = marker_position(name)
        view = (hx - 0.15, hy - 0.35, hz)
        room = ROOMS["LivingRoom"]
        centre = (8.0 - view[0], MYSTIC_DOORWAY_H / 2 - view[1], MYSTIC_DOORWAY_Z - view[2])
        return box("MysticDoorway_Wall", centre, (OUTER, MYSTIC_DOORWAY_H, MYSTIC_DOORWAY_W), room[2],
                   texture=ROOM_TEXTURES["LivingRoom"][1])

    # The tutorial's mouse trap: set, with the orange key under its bar, until a brick sets it off.
    def build_MouseTrap(self, name, item):
        wood = (0.62, 0.48, 0.3)
        base = [drawn("Board", (0, 0.01, 0), (0.2, 0.02, 0.1), wood),
                drawn("Bait", (0.05, 0.025, 0), (0.03, 0.01, 0.03), (0.85, 0.7, 0.2))]
        return {"components": [{"type": "BoxCollider", "fields": {"centre": [0, 0.04, 0],
                                                                  "size": [0.24, 0.1, 0.14]}}],
                "children": base + [
                    {"name": "NotUsedView", "children": [
                        drawn("Bar", (-0.02, 0.09, 0), (0.01, 0.12, 0.09), STEEL, rotation=(0, 0, 20))]},
                    {"name": "UsedView", "active": False, "children": [
                        drawn("Bar", (0.02, 0.03, 0), (0.12, 0.01, 0.09), STEEL)]}]}

    # The bath's drain: a bare pipe until the tap is screwed in with a turn.
    def build_ItemBoltInstaller(self, name, item):
        tap = [drawn(n, c, s, col, mesh=m, rotation=r) for n, c, s, col, m, r in ITEM_KINDS["DrainTap"][0]]
        return {"components": [{"type": "BoxCollider", "fields": {"size": [0.16, 0.16, 0.16]}}],
                "children": [{"name": "NotInstalledView", "children": [
                                 drawn("Pipe", (0, -0.02, 0), (0.03, 0.03, 0.03), STEEL, mesh="Cylinder")]},
                             {"name": "InstalledView", "active": False, "children": tap}]}

    # A socket of the car (or the secret door): a faint mark where the part goes; the installed
    # view is the part's shape, or empty when the real item is put there.
    def build_ItemInstaller(self, name, item, keep_item=False):
        parts = ITEM_KINDS[item][0]
        collider = ITEM_KINDS[item][2]
        installed = [] if keep_item else [drawn(n, c, s, col, mesh=m, rotation=r) for n, c, s, col, m, r in parts]
        mark = drawn("Mark", (0, -collider[1] / 2, 0), (collider[0] + 0.04, 0.01, collider[2] + 0.04),
                     (0.5, 0.45, 0.2))
        return {"components": [{"type": "BoxCollider", "fields": {"size": list(collider)}}],
                "children": [{"name": "NotInstalledView", "children": [mark]},
                             {"name": "InstalledView", "active": False, "children": installed}]}

    def build_PutToInstalledViewItemInstaller(self, name, item):
        return self.build_ItemInstaller(name, item, keep_item=True)

# ---------------------------------------------------------------------------------------------------
# Doors, hiding places, simple interactables and mechanisms.

PUSHED_LAYER = 12
DOOR_WOOD = (0.36, 0.25, 0.16)
DOOR_THICKNESS = 0.05

# (door, doorway, kind, side, lock handler, auto-open for pursuers, lock text in "Doors").
# A hinged door hangs at the doorway's low end (smaller coordinate along the wall) and swings into the
# room on `side` ("low" or "high" across the wall); a sliding door runs on the face of `side` and opens
# towards the low end. The front and back doors lead out into the yard (sub-scene "Outside"), which
# the level adds when an outside key is picked up.
DOORS = [
    ("Door_Front", "Doorway_Front", "hinged", "low", "Handler_FrontDoor_Lock", False, "door/locked_key"),
    # The kitchen's back door to the yard, under the tutorial's padlock; it swings out.
    ("Door_Back", "Doorway_Back", "hinged", "low", "Handler_BackDoor_Padlock", False, "door/padlock"),
    ("Door_Kitchen", "Doorway_Kitchen_Hall", "hinged", "low", None, True, None),
    ("Door_Dungeon", "Doorway_Cellarway_Hall", "hinged", "high", "Handler_DungeonDoor_Padlock", True,
     "door/padlock"),
    ("Door_Bathroom", "Doorway_Bathroom_Hall", "sliding", "high", None, True, None),
    ("Door_Garage", "Doorway_Garage_Hall", "hinged", "high", "Handler_GarageDoor_Lock", True, "door/locked_key"),
    ("Door_LivingRoom", "Doorway_LivingRoom_Hall", "hinged", "high", None, True, None),
    ("Door_Bedroom1", "Doorway_Bedroom1_Landing", "hinged", "low", "Handler_Bedroom1Door_Lock", True,
     "door/locked_key"),
    ("Door_Bedroom2", "Doorway_Bedroom2_Landing", "hinged", "low", None, True, None),
]
DOORWAYS_WITH_DOORS = {row[1] for row in DOORS}
# The first door of the dungeon: its first opening is reported once per installation.
WATCHED_DOOR = "Door_Dungeon"


def doorway(name):
    """(storey, axis, line, opening, sides) of a named opening in WALLS."""
    for storey, axis, line, _a, _b, sides, openings in WALLS:
        for o in openings:
            if o["name"] == name:
                return storey, axis, line, o, sides
    raise KeyError(name)


def door_object(name, doorway_name, kind, side, lock, auto_open, lock_text):
    storey, axis, line, o, _sides = doorway(doorway_name)
    floor = STOREYS[storey][0]
    width, height = o["width"], o["top"]
    # Local +x runs along the wall from the hinge, local z across it.
    base = 0 if axis == "z" else -90
    low_end = o["at"] - width / 2
    face = 0.0 if kind == "hinged" else (INNER / 2 + 0.03) * (1 if side == "high" else -1)
    at = (low_end, floor, line + face) if axis == "z" else (line + face, floor, low_end)
    panel = [solid("Panel", (width / 2, height / 2, 0), (width - 0.02, height - 0.02, DOOR_THICKNESS), DOOR_WOOD,
                   layer=INTERACT_LAYER, texture="DarkWood"),
             drawn("Knob", (width - 0.12, 1.0, 0), (0.06, 0.04, 0.06), BRASS, mesh="Sphere"),
             {"name": "SoundPoint", "position": [width / 2, 1.2, 0]}]
    # The panel moves, so it is not baked: it holds pursuers back itself until it swings aside.
    panel[0]["components"].append({"type": "NavMeshObstacle", "fields": {
        "size": [width - 0.02, height - 0.02, DOOR_THICKNESS]}})
    fields = {"_closedRotation": [0, base, 0], "_openedRotation": [0, base, 0], "_rotatable": kind == "hinged",
              "_openSound": {"clip": "Sounds/DoorCreak"}, "_closeSound": {"clip": "Sounds/DoorShut"},
              "_isLockedSound": {"clip": "Sounds/DoorLocked"}, "_soundVolume": 0.8,
              "_soundSourcePoint": {"ref": name + "/SoundPoint"}, "_locks": [], "_autoOpen": auto_open,
              "_highlighter": {"ref": name}}
    if kind == "hinged":
        swing = {("z", "low"): 90, ("z", "high"): -90, ("x", "low"): -90, ("x", "high"): 90}[(axis, side)]
        fields["_openedRotation"] = [0, base + swing, 0]
        # A square about the hinge reaches 0.4 m into both rooms in every pose of the door.
        portal = {"centre": [0, height / 2, 0], "size": [PORTAL_DEPTH, height, PORTAL_DEPTH]}
    else:
        shift = -width
        fields["_openedPosition"] = [at[0] + shift, at[1], at[2]] if axis == "z" else [at[0], at[1], at[2] + shift]
        portal = {"centre": [width / 2, height / 2, -face], "size": [width, height, PORTAL_DEPTH]}
    if lock:
        fields["_locks"] = [{"ref": lock}]
    if lock_text:
        fields["_lockInfoLocalizedString"] = {"table": "Doors", "entry": lock_text}
    components = [{"type": "Rigidbody", "fields": {"isKinematic": True}},
                  # Pursuers close the door as they come near (hinge-centred, so it turns with the door).
                  {"type": "BoxCollider", "fields": {"centre": [0, height / 2, 0], "size": [2.4, height, 2.4],
                                                     "isTrigger": True}},
                  {"type": "OcclusionPortal", "fields": dict(portal, open=False)},
                  {"type": "Highlighter"},
                  {"type": "Door", "fields": fields}]
    if name == WATCHED_DOOR:
        components.append({"type": "DoorOpenAnalyticsSender", "fields": {"_door": {"ref": name}}})
    return {"name": name, "id": name, "position": list(at), "rotation": [0, base, 0], "layer": INTERACT_LAYER,
            "components": components, "children": panel}


def door_objects():
    return [door_object(*row) for row in DOORS]


# Clips for the hiding places: a door or lid that swings open and shut again as the player passes.
def swing_clip(name, path, opened):
    return {"name": name, "length": 0.9, "tracks": [{"path": path, "property": "rotation", "keys": [
        {"time": 0, "euler": [0, 0, 0]}, {"time": 0.35, "euler": list(opened)}, {"time": 0.9, "euler": [0, 0, 0]}]}]}


def wardrobe(w, d, h):
    """Body along local x (width) and z (depth), its door on the +z face hinged at -x."""
    t = 0.04
    body = [solid("Back", (0, h / 2, -d / 2 + t / 2), (w, h, t), DARK_WOOD, layer=INTERACT_LAYER),
            solid("SideLeft", (-w / 2 + t / 2, h / 2, 0), (t, h, d), DARK_WOOD, layer=INTERACT_LAYER),
            solid("SideRight", (w / 2 - t / 2, h / 2, 0), (t, h, d), DARK_WOOD, layer=INTERACT_LAYER),
            solid("Top", (0, h - t / 2, 0), (w, t, d), DARK_WOOD, layer=INTERACT_LAYER),
            drawn("Rail", (0, h - 0.25, 0), (w - 0.1, 0.02, 0.02), STEEL)]
    hinge = {"name": "Hinge", "position": [-w / 2, 0, d / 2], "children": [
        solid("Door", (w / 2, h / 2, -t / 2), (w, h, t), DOOR_WOOD, layer=INTERACT_LAYER, texture="DarkWood"),
        drawn("Knob", (w - 0.08, 1.0, 0.02), (0.04, 0.04, 0.04), BRASS, mesh="Sphere")]}
    return body + [hinge], ("Hinge", (0, -100, 0))


def storage_box(w, d, h):
    """A big open box with a lid hinged at its back (-z)."""
    t = 0.04
    body = [solid("Bottom", (0, t / 2, 0), (w, t, d), CRATE, layer=INTERACT_LAYER, texture="DarkWood")]
    body += [solid(n, c, s, CRATE, layer=INTERACT_LAYER, texture="DarkWood") for n, c, s in (
        ("Front", (0, h / 2, d / 2 - t / 2), (w, h, t)), ("Back", (0, h / 2, -d / 2 + t / 2), (w, h, t)),
        ("Left", (-w / 2 + t / 2, h / 2, 0), (t, h, d)), ("Right", (w / 2 - t / 2, h / 2, 0), (t, h, d)))]
    lid = {"name": "Lid", "position": [0, h, -d / 2], "children": [
        solid("Board", (0, t / 2, d / 2), (w + 0.02, t, d + 0.02), CRATE, layer=INTERACT_LAYER, texture="DarkWood")]}
    return body + [lid], ("Lid", (-80, 0, 0))


def under_bed(w, length, h):
    """The hiding place is the dark gap under a bed: a valance that lifts as the player slides in."""
    valance = {"name": "Valance", "position": [w / 2 + 0.01, h, 0], "children": [
        drawn("Cloth", (0, -h / 2 + 0.02, 0), (0.01, h - 0.04, length - 0.1), (0.30, 0.34, 0.40))]}
    collider = solid("Gap", (0, h / 2, 0), (w + 0.04, h, length + 0.04), None, layer=INTERACT_LAYER)
    return [collider, valance], ("Valance", (0, 0, 70))


# (marker, posture, shape, yaw, enter (local), out (local), enemy point (local)). The hiding place's own
# pieces are its furniture; it opens towards local +z (the out side), and the player faces that way.
HIDE_PLACES = [
    ("Hide_Wardrobe_Bedroom1_Standing", "Standing", ("wardrobe", 1.2, 0.65, 2.1), -90, (0, 0.05, -0.05),
     (0.5, 0.05, 1.3), (0.5, 0, 1.2)),
    ("Hide_Wardrobe_Bedroom2_Standing", "Standing", ("wardrobe", 1.1, 0.6, 2.1), 90, (0, 0.05, -0.02),
     (0.5, 0.05, 1.3), (0.5, 0, 1.2)),
    ("Hide_Bed_Bedroom2_Lying", "Lying", ("under_bed", 1.0, 2.0, 0.25), 0, (0, -1.45, 0), (1.1, 0.05, 0),
     (1.0, 0, 0)),
    ("Hide_Box_Garage_Sitting", "Sitting", ("storage_box", 1.0, 0.9, 0.9), 180, (0, 0.1, 0), (0, 0.05, 1.1),
     (0, 0, 1.0)),
]


def hide_place_object(marker, posture, shape, yaw, enter, out, enemy):
    kind, *size = shape
    children, (path, opened) = {"wardrobe": wardrobe, "storage_box": storage_box, "under_bed": under_bed}[kind](*size)
    clips = [swing_clip("Hide", path, opened), swing_clip("Unhide", path, opened)]
    facing = math.degrees(math.atan2(-out[0], -out[2]))  # forward is -z
    children += [{"name": "EnterPlace", "position": list(enter), "rotation": [0, facing, 0]},
                 {"name": "OutPlace", "position": list(out), "rotation": [0, facing, 0]},
                 {"name": "EnemyPoint", "position": list(enemy)}]
    ref = lambda child: {"ref": marker + "/" + child}  # noqa: E731
    return {"name": marker, "id": marker, "position": list(marker_position(marker)), "rotation": [0, yaw, 0],
            "layer": INTERACT_LAYER, "components": [
                # One body: a touch on any of its pieces reaches the hiding place.
                {"type": "Rigidbody", "fields": {"isKinematic": True}},
                {"type": "Animation", "fields": {"clips": clips}},
                {"type": "HidePlace", "fields": {
                    "_bodyPostureType": posture, "enterPlace": ref("EnterPlace"), "outPlace": ref("OutPlace"),
                    "enemyPoint": ref("EnemyPoint"), "hideSound": {"clip": "Sounds/DoorCreak"},
                    "unhideSound": {"clip": "Sounds/DoorShut"}, "hidePlaceAnimation": {"ref": marker},
                    "hidePlaceHideAnimationName": "Hide", "hidePlaceUnhideAnimationName": "Unhide"}}],
            "children": children}


# Simple interactables: (name, room, x, y above the floor, z, yaw, shape, label entry in "Doors").
INTERACTABLES = [
    ("Drawer_Kitchen", "Kitchen", -5.0, 0.7, -5.26, 0, "drawer", "interact/drawer"),
    # Kept a metre from every stash, so that reaching for an item never pulls a drawer instead.
    ("Drawer_Bathroom_Cabinet", "Bathroom", -7.39, 0.6, 2.1, 90, "drawer", "interact/drawer"),
    ("LightSwitch_Bedroom2", "Bedroom2", -2.12, 1.3, 4.8, -90, "switch", "interact/light_switch"),
]
# The lamp each switch works.
SWITCHED_LAMP = {"LightSwitch_Bedroom2": "Lamp_Bedroom2"}


def interactable_object(name, room, x, h, z, yaw, shape, label):
    y = STOREYS[ROOMS[room][0]][0] + h
    ref = lambda child: {"ref": name + "/" + child}  # noqa: E731
    if shape == "drawer":
        # Slides out to show that it is empty, and back.
        children = [{"name": "Front", "children": [
            solid("Board", (0, 0, 0.02), (0.5, 0.14, 0.03), CABINET, layer=INTERACT_LAYER, texture="DarkWood"),
            drawn("Tray", (0, -0.02, -0.18), (0.46, 0.1, 0.36), (0.15, 0.11, 0.07)),
            drawn("Pull", (0, 0, 0.045), (0.12, 0.02, 0.02), STEEL)]}]
        steps = [{"kind": "Sound", "clip": {"clip": "Sounds/DrawerSlide"}, "atPosition": True, "volume": 0.6},
                 {"kind": "Move", "target": ref("Front"), "to": [0, 0, 0.3], "duration": 0.4},
                 {"kind": "Move", "target": ref("Front"), "to": [0, 0, 0], "duration": 0.4, "delay": 0.8}]
    else:
        # The toggle flips down and the bulb goes out; a loose wire brings it back.
        lamp = {"ref": "environment/LevelLight/Lamps/" + SWITCHED_LAMP[name]}
        intensity = next(lamp_row[4] for lamp_row in LAMPS if lamp_row[0] == room)
        children = [solid("Plate", (0, 0, 0), (0.08, 0.12, 0.015), WHITE, layer=INTERACT_LAYER),
                    {"name": "Toggle", "position": [0, 0, 0.012], "children": [
                        drawn("Lever", (0, 0.015, 0), (0.02, 0.035, 0.015), (0.5, 0.5, 0.48))]}]
        steps = [{"kind": "Sound", "clip": {"clip": "Sounds/SwitchClick"}, "atPosition": True, "volume": 0.7},
                 {"kind": "Rotate", "target": ref("Toggle"), "to": [160, 0, 0], "duration": 0.1},
                 {"kind": "Light", "target": lamp, "intensity": 0, "duration": 0.1},
                 {"kind": "Light", "target": lamp, "intensity": intensity, "duration": 0.3, "delay": 2.5},
                 {"kind": "Rotate", "target": ref("Toggle"), "to": [0, 0, 0], "duration": 0.1}]
    return {"name": name, "id": name, "position": [x, y, z], "rotation": [0, yaw, 0], "layer": INTERACT_LAYER,
            "components": [{"type": "Rigidbody", "fields": {"isKinematic": True}},
                           {"type": "FeedbackSequence", "fields": {"steps": steps}},
                           {"type": "SimpleInteract", "fields": {
                               "_labelLocalizedString": {"table": "Doors", "entry": label},
                               "_onUsedFeedback": {"ref": name}}}],
            "children": children}


def broken_door_object():
    """An old door leaning by the cellar doorway; a touch knocks it over and calls the pursuers."""
    return {"name": "BrokenDoor_Cellar", "id": "BrokenDoor_Cellar", "position": [-6.9, -3.0 + 1.0, -1.9],
            "rotation": [0, 90, 12], "layer": INTERACT_LAYER, "components": [
                {"type": "BoxCollider", "fields": {"size": [0.8, 2.0, 0.05]}},
                {"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 15}},
                {"type": "MeshRenderer", "fields": {"size": [0.8, 2.0, 0.05], "color": rgba(tinted(DOOR_WOOD, "DarkWood")),
                                                    **texture_fields("DarkWood")}},
                {"type": "Highlighter"}, {"type": "BrokenDoor"}]}


def car_body():
    """The car on the garage's bay, nose west; its sockets (Handlers) sit where its missing parts go."""
    paint, glass = (0.30, 0.08, 0.07), (0.08, 0.10, 0.12)
    parts = [solid("Chassis", (0, 0.35, 0), (4.4, 0.12, 1.8), METAL),
             solid("SideNorth", (0.3, 0.65, -0.86), (3.2, 0.5, 0.08), paint),
             solid("SideSouth", (0.3, 0.65, 0.86), (3.2, 0.5, 0.08), paint),
             solid("Bumper", (-2.15, 0.45, 0), (0.1, 0.25, 1.8), STEEL),
             solid("WingNorth", (-1.65, 0.6, -0.86), (1.1, 0.4, 0.08), paint),
             solid("WingSouth", (-1.65, 0.6, 0.86), (1.1, 0.4, 0.08), paint),
             drawn("Bonnet", (-1.49, 1.29, 0), (1.1, 0.05, 1.7), paint, rotation=(0, 0, -45)),
             drawn("Windscreen", (-0.9, 1.0, 0), (0.05, 0.55, 1.7), glass, rotation=(0, 0, -20)),
             drawn("EngineBlock", (-1.5, 0.5, 0.35), (0.4, 0.2, 0.4), (0.2, 0.2, 0.2)),
             drawn("Steering", (-0.5, 0.95, -0.4), (0.35, 0.02, 0.35), BLACK, mesh="Cylinder", rotation=(0, 0, 60)),
             drawn("SeatDriver", (0.2, 0.55, -0.4), (0.46, 0.2, 0.5), (0.15, 0.12, 0.1)),
             drawn("SeatDriverBack", (0.45, 0.9, -0.4), (0.1, 0.6, 0.5), (0.15, 0.12, 0.1)),
             drawn("Boot", (1.55, 0.65, 0), (1.1, 0.5, 1.8), paint)]
    parts += [drawn("Wheel_%d" % (i + 1), (x, 0.3, z), (0.6, 0.1, 0.6), RUBBER, mesh="Cylinder", rotation=(90, 0, 0))
              for i, (x, z) in enumerate(((-1.4, -1.0), (-1.4, 1.0), (1.6, -1.0)))]
    return parts


CAR_SOCKETS = ["Handler_Car_Battery", "Handler_Car_CoolerRadiator", "Handler_Car_Fan", "Handler_Car_Seat",
               "Handler_Car_Water_Container", "Handler_Car_Wheel"]


def mechanism_objects():
    car = {"name": "Mechanism_Car", "id": "Mechanism_Car", "position": list(marker_position("Mechanism_Car")),
           "layer": INTERACT_LAYER, "components": [
               # The touch is on the boot: the sockets are aimed at on their own.
               {"type": "BoxCollider", "fields": {"centre": [1.55, 0.65, 0], "size": [1.1, 0.5, 1.8]}},
               {"type": "FeedbackSequence", "fields": {"steps": [
                   {"kind": "Sound", "clip": {"clip": "Sounds/CarStart"}, "atPosition": True},
                   {"kind": "CameraShake", "amplitude": 0.03, "duration": 0.6}]}},
               {"type": "EscapeConstructor", "fields": {
                   "_locks": [{"ref": h} for h in CAR_SOCKETS],
                   "_lockedLocalized": {"table": "Default", "entry": "locked/car"},
                   "_onUnlockedFeedback": {"ref": "Mechanism_Car"},
                   "_unlockedSound": {"clip": "Sounds/CarStart"}}}],
           "children": car_body()}
    bath = {"name": "Mechanism_Bath", "id": "Mechanism_Bath", "position": list(marker_position("Mechanism_Bath")),
            "layer": INTERACT_LAYER, "components": [
                {"type": "BoxCollider", "fields": {"centre": [0, 0.5, 0], "size": [0.62, 0.1, 1.54]}},
                {"type": "BathConstructor", "fields": {
                    "_locks": [{"ref": "Handler_Bath_DrainTap"}],
                    "_lockedLocalized": {"table": "Default", "entry": "locked/bath"},
                    "_installedView": {"ref": "Handler_Bath_DrainTap/InstalledView"},
                    "_water": {"ref": "Mechanism_Bath/Water"}, "_lowWaterLevelY": 0.13,
                    "_drainSound": {"clip": "Sounds/Drain"}, "_rotation": [360, 0, 0]}}],
            "children": [{"name": "Water", "position": [0, 0.42, 0], "children": [
                drawn("Surface", (0, 0, 0), (0.6, 0.02, 1.52), (0.12, 0.16, 0.12))]},
                drawn("Duck", (0.1, 0.16, 0.4), (0.08, 0.08, 0.08), (0.7, 0.6, 0.1), mesh="Sphere")]}
    # The bookcase over the secret doorway, hinged at its south end; it swings out into the storage.
    wood = (0.30, 0.24, 0.16)
    case = [drawn("Back", (-0.02, 1.0, -0.65), (0.04, 2.0, 1.3), wood),
            drawn("SideNorth", (-0.2, 1.0, -1.28), (0.4, 2.0, 0.04), wood),
            drawn("SideSouth", (-0.2, 1.0, -0.02), (0.4, 2.0, 0.04), wood)]
    case += [drawn("Shelf_%d" % (i + 1), (-0.2, 0.02 + 0.5 * i, -0.65), (0.4, 0.03, 1.3), wood) for i in range(5)]
    case += [drawn("Books_%d" % (i + 1), (-0.2, 0.18 + 0.5 * i, -0.65 + 0.2 * (i % 3 - 1)), (0.3, 0.28, 0.5),
                   (0.35 - 0.05 * i, 0.15 + 0.04 * i, 0.12)) for i in range(4)]
    secret = {"name": "Mechanism_SecretDoor", "id": "Mechanism_SecretDoor", "position": [-2.1, -3.0, 4.4],
              "layer": INTERACT_LAYER, "components": [
                  {"type": "Rigidbody", "fields": {"isKinematic": True}},
                  {"type": "BoxCollider", "fields": {"centre": [-0.2, 1.0, -0.65], "size": [0.4, 2.0, 1.3]}},
                  {"type": "SecretDoorConstructor", "fields": {
                      "_locks": [{"ref": "Handler_SecretDoor_Skull"}, {"ref": "Handler_SecretDoor_Candle"}],
                      "_lockedLocalized": {"table": "Default", "entry": "locked/secret_door"},
                      "_openedRotation": [0, 90, 0], "_openSound": {"clip": "Sounds/DoorCreak"},
                      "_duration": 3}}],
              "children": case}
    return [car, bath, secret]


# Markers that now stand as the real thing (the rest stay empty markers for later pieces).
BUILT_MARKERS = {row[0] for row in DOORS} | {row[0] for row in HIDE_PLACES} | \
    {"Mechanism_Car", "Mechanism_Bath", "Mechanism_SecretDoor", "Door_Secret"}


def hidden_room_contents():
    """What waits behind the bookcase: an old chest and a lantern that still glows."""
    y = STOREYS["Basement"][0]
    return [box("OldChest", (-1.0, y + 0.25, 4.1), (0.7, 0.5, 0.45), CRATE, texture="DarkWood"),
            drawn("Lantern", (-0.8, y + 0.6, 3.3), (0.12, 0.2, 0.12), (1.0, 0.7, 0.3), emission=(0.8, 0.5, 0.2))]


# ---------------------------------------------------------------------------------------------------
# Winnability: every shuffled item must lie where the player gets without any item. Rooms behind a
# door with a lock, a breakable wall or a mechanism take no stashes; they hold only fixed items.

# Open ways between rooms beside the doorways: the stairs and the basement's doorless openings.
OPEN_WAYS = [("Hall", "Landing"), ("Cellarway", "BasementStairs"), ("BasementStairs", "BasementCellar"),
             ("BasementStairs", "BasementStorage")]
# Ways that something has to open first: (room, room, what).
BARRED_WAYS = [("BasementCellar", "BasementNiche", "Handler_BreakableWall"),
               ("BasementStorage", "BasementHidden", "Mechanism_SecretDoor")]


def rooms_reached_without_items(start="Hall"):
    ways = list(OPEN_WAYS)
    for _name, doorway_name, _kind, _side, lock, *_rest in DOORS:
        sides = doorway(doorway_name)[4]
        if lock is None and None not in sides:
            ways.append(sides)
    reached, todo = {start}, [start]
    while todo:
        room = todo.pop()
        for a, b in ways:
            for here, there in ((a, b), (b, a)):
                if here == room and there not in reached:
                    reached.add(there)
                    todo.append(there)
    return reached


def check_winnable():
    """The problems that could leave a game unwinnable; empty when every shuffle can be won."""
    reached = rooms_reached_without_items()
    problems = []
    stashes = [(name, room) for group, name, room, *_ in MARKERS if group == S]
    for name, room in stashes:
        if room not in reached:
            problems.append("%s lies in %s, which only an item opens" % (name, room))
    if len(stashes) < len(ITEMS):
        problems.append("%d items to shuffle but %d stashes" % (len(ITEMS), len(stashes)))
    return problems


def stash_objects():
    stashes = []
    for group, name, room, x, h, z in MARKERS:
        if group != S:
            continue
        stashes.append({"name": name, "position": list(marker_position(name)),
                        "components": [{"type": "Stash", "fields": {"_stashType": stash_type(name)}}]})
    return stashes


def item_objects():
    placed = [item_object(i) for i in ITEMS]
    fixed = [item_object(i, position, rotation, active=shown) for i, position, rotation, shown in FIXED_ITEMS]
    return placed, fixed


def placement_objects():
    return [
        {"name": "ItemPlacementGenerator", "components": [{"type": "ItemPlacementGenerator", "fields": {
            "_stashesParent": {"ref": "stashes"}, "_itemsParent": {"ref": "items"}, "_stashes": [], "_items": []}}]},
        # Catches whatever falls out of the house and hands it back to the player.
        {"name": "ItemKeeper", "position": [1, -8, 0], "components": [
            {"type": "BoxCollider", "fields": {"size": [80, 4, 80], "isTrigger": True}},
            {"type": "ItemKeeper"}]},
    ]


# ---------------------------------------------------------------------------------------------------
# The scene: the level's own objects, the house, the markers and the props.

def level_objects(lamps):
    level_light = {"name": "LevelLight", "children": [
        {"name": "Moonlight", "rotation": [-50, -30, 0], "components": [
            {"type": "Light", "fields": {"type": "Directional", "color": [0.55, 0.6, 0.75, 1], "intensity": 0.12}}]},
        {"name": "Lamps", "children": lamps}]}
    return [
        {"name": "SceneContext", "id": "context", "components": [
            {"type": "SceneContext", "fields": {"_installers": [{"ref": "context"}]}},
            {"type": "LevelInstaller", "fields": {
                "PlayerStartPoint": {"ref": "start"},
                "_playerContainerTemplate": {"template": "Player/PlayerContainer"},
                "LevelLogic": {"ref": "logic"}}}]},
        # The player's capsule passes through what it holds: a long tool or a wheel in the hand would
        # otherwise push the player along.
        {"name": "PhysicsSettings", "components": [{"type": "PhysicsSettings", "fields": {
            "ignoredLayerPairs": [{"layerA": PLAYER_LAYER, "layerB": HAND_LAYER}]}}]},
        {"name": "PlayerStartPoint", "id": "start", "position": list(PLAYER_START), "rotation": [0, 0, 0]},
        {"name": "LevelLogic", "id": "logic", "components": [{"type": "LevelLogic", "fields": {
            "_environmentCustomizer": {"ref": "environment"},
            "_lockInfoText": {"ref": "levelInterface/LockInfoPanel/Text"},
            "_lockInfoPanel": {"ref": "levelInterface/LockInfoPanel"},
            "_hintButton": {"ref": "levelInterface/HintButton"},
            "_catchVoiceSound": {"clip": "Sounds/CatchVoice"},
            "_gameoverVoiceSound": {"clip": "Sounds/GameOverVoice"},
            "_enemies": house_pursuers.enemy_refs(),
            "_allItemsParent": {"ref": "allItems"},
            "_allItems": []}}]},
        {"name": "Environment", "id": "environment", "components": [
            {"type": "EnvironmentCustomizer", "fields": {
                "_light": {"ref": "environment/LevelLight"},
                "_dangerAmbient": {"ref": "environment/DangerAmbience"}}}],
         "children": [level_light, {"name": "DangerAmbience", "components": [
             {"type": "AudioSource", "fields": {"_clip": {"clip": "Sounds/DangerAmbience"}, "_volume": 0,
                                                "_loop": True, "_playOnEnable": True, "_outputGroup": "Sfx"}}]}]},
    ]


# ---------------------------------------------------------------------------------------------------
# The level's scripted sequences: the first-run tutorial, the loader of the sub-scenes, the garlands.

# The tutorial's markers: (name, over what, height above it). Each glows over its step's object.
TUTORIAL_MARKERS = [("BrickMarker", "Brick", 0.45), ("MouseTrapMarker", "Handler_MouseTrap", 0.5),
                    ("PadlockMarker", "Handler_BackDoor_Padlock", 0.35)]
MARKER_GLOW = (1.0, 0.85, 0.2)


def fixed_item_position(item):
    return next(position for i, position, *_rest in FIXED_ITEMS if i == item)


def tutorial_objects():
    markers = []
    for name, target, lift in TUTORIAL_MARKERS:
        x, y, z = fixed_item_position(target) if target in ITEM_KINDS else marker_position(target)
        if target == "Handler_BackDoor_Padlock":
            x += 0.25  # in front of the door, not inside it
        markers.append({"name": name, "id": name, "position": [x, y + lift, z], "active": False, "children": [
            drawn("Glow", (0, 0.1, 0), (0.08, 0.08, 0.08), MARKER_GLOW, mesh="Sphere", emission=MARKER_GLOW),
            drawn("Pointer", (0, 0, 0), (0.03, 0.12, 0.03), MARKER_GLOW, rotation=(0, 45, 0), emission=MARKER_GLOW)]})
    # The drop button's image lives in the heads-up display's copy under the level's interface.
    tutorial = {"name": "Tutorial", "components": [{"type": "Tutorial", "fields": {
        "_brickFX": {"ref": "BrickMarker"}, "_dropButton": {"ref": "levelInterface/HUD/Actions/Drop"},
        "_mouseTrapFX": {"ref": "MouseTrapMarker"}, "_mouseTrap": {"ref": "Handler_MouseTrap"},
        "_padlockFX": {"ref": "PadlockMarker"}, "_padlock": {"ref": "Handler_BackDoor_Padlock"}}}],
        "children": markers}
    loader = {"name": "SubLevelLoader", "components": [{"type": "SubLevelLoader", "fields": {
        "_mouseTrap": {"ref": "Handler_MouseTrap"}, "_fireplaceFire": {"ref": "Handler_Fireplace"},
        "_outsideKeys": [{"ref": "item_" + key} for key in OUTSIDE_KEYS]}}]}
    return [tutorial, loader]


# The seasonal garlands in the living room: plain bulbs along the north wall, blinking ones along the
# south wall, dark until the fuse is in its socket.
GARLAND_COLOURS = [(1.0, 0.2, 0.15), (0.2, 1.0, 0.3), (0.25, 0.4, 1.0), (1.0, 0.8, 0.2)]


def garland_objects():
    plain = [drawn("Bulb_%02d" % (i + 1), (2.4 + 0.5 * i, 2.55 - 0.06 * (i % 2), 0.16), (0.06, 0.08, 0.06),
                   GARLAND_COLOURS[i % 4], mesh="Sphere", emission=GARLAND_COLOURS[i % 4]) for i in range(11)]
    blinking = [drawn("Bulb_%02d" % (i + 1), (2.4 + 0.5 * i, 2.55 - 0.06 * (i % 2), 5.84), (0.06, 0.08, 0.06),
                      GARLAND_COLOURS[(i + 2) % 4], mesh="Sphere", emission=GARLAND_COLOURS[(i + 2) % 4])
                for i in range(11)]
    wires = [drawn("Wire_North", (4.9, 2.6, 0.14), (5.2, 0.01, 0.01), BLACK),
             drawn("Wire_South", (4.9, 2.6, 5.86), (5.2, 0.01, 0.01), BLACK)]
    lights = {"name": "Garlands", "id": "garlands", "components": [{"type": "LightsFuse", "fields": {
        "_fuse": {"ref": "Handler_Garland_Fuse"}, "_targetColor": [1, 1, 1, 1],
        "_simpleLights": [{"ref": "garlands/Plain/" + b["name"]} for b in plain], "_targetIntensity": 1,
        "_blinkingLights": [{"ref": "garlands/Blinking/" + b["name"]} for b in blinking],
        "_simpleColorPropName": "_EmissionColor", "_blinkingFloatPropName": "_Emission_Intensity"}}],
        "children": [{"name": "Plain", "children": plain}, {"name": "Blinking", "children": blinking}] + wires}
    return [lights]


def touch_controls():
    # The on-screen stick and buttons; they switch themselves off unless the player plays by touch.
    return {"name": "TouchControls", "template": "UI/TouchControls"}


def main():
    root = Path(__file__).resolve().parent.parent
    target = root / "assets" / "Scenes" / "Active_Level.json"
    # The interface of the level is kept as it is in the scene: it is not the house's business.
    current = json.loads(target.read_text()) if target.exists() else {"objects": []}
    interface = [o for o in current["objects"] if o.get("name") == "LevelInterface"]
    if not interface:
        sys.exit("make_house: no LevelInterface in %s to keep" % target)

    house, lamps = House().build()
    props = []
    for template, name, x, y, z in PROPS:
        prop = {"template": template, "position": [x, y, z]}
        if name:
            prop["name"] = name
        props.append(prop)
    placed, fixed = item_objects()
    items = {"name": "AllItems", "id": "allItems", "children": [
        {"name": "Items", "id": "items", "children": placed}, {"name": "FixedItems", "children": fixed}]}
    stashes = {"name": "Stashes", "id": "stashes", "children": stash_objects()}
    handlers = {"name": "Handlers", "children": Handlers().build()}
    problems = check_winnable()
    if problems:
        sys.exit("make_house: a game could not be won:\n  " + "\n  ".join(problems))
    world = [{"name": "Doors", "children": door_objects()},
             {"name": "HidePlaces", "children": [hide_place_object(*row) for row in HIDE_PLACES]},
             {"name": "Interactables", "children": [interactable_object(*row) for row in INTERACTABLES] +
              [broken_door_object()] + hidden_room_contents()},
             {"name": "Mechanisms", "children": mechanism_objects()}]
    markers = [group for group in House().markers() if group["children"]]
    objects = level_objects(lamps) + interface + [items] + placement_objects() + [house, stashes, handlers] + \
        world + markers + [{"name": "Props", "children": props}] + house_pursuers.objects() + \
        tutorial_objects() + garland_objects() + [touch_controls()]
    outputs = {target: dump({"objects": objects})}
    for name, scene in make_subscenes.scenes().items():
        outputs[target.parent / name] = dump(scene)
    for relative, value in well_girl.files().items():
        outputs[root / "assets" / "Resources" / relative] = dump(value)
    if "--check" in sys.argv:
        stale = [str(path.relative_to(root)) for path, text in outputs.items()
                 if not path.exists() or path.read_text() != text]
        if stale:
            sys.exit("make_house: out of date: " + ", ".join(stale))
        return
    for path, text in outputs.items():
        path.write_text(text)


def dump(value):
    """JSON with two-space indents and short number arrays on one line, numbers rounded."""
    def clean(v):
        if isinstance(v, float):
            r = round(v, 4)
            return int(r) if r == int(r) else r
        if isinstance(v, list):
            return [clean(x) for x in v]
        if isinstance(v, dict):
            return {k: clean(x) for k, x in v.items()}
        return v
    text = json.dumps(clean(value), indent=2)
    number = r"-?\d+(?:\.\d+)?(?:e-?\d+)?"
    pattern = re.compile(r"\[\s*(%s(?:,\s*%s)*)\s*\]" % (number, number))
    return pattern.sub(lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text) + "\n"


if __name__ == "__main__":
    main()
