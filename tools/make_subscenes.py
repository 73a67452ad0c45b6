#!/usr/bin/env python3
"""The level's two sub-scenes, "Outside" (the yard round the house) and "Mystic_Room" (behind the
living room's fireplace), as data; tools/make_house.py writes them with the house
(assets/Scenes/Outside.json, Mystic_Room.json) and `--check` compares them too.

The level adds them while it runs (SubLevelLoader): the yard when an outside key is picked up, the
mystic room when the fireplace is lit. Their static boxes join the pursuers' navigation mesh, which
is baked again at every scene load. Both use the house's helpers and colours (make_house.py), in the
house's coordinates: metres, y up, north -z. docs/house.md is the map.
"""

import make_house as H
import well_girl

GRASS = (0.11, 0.14, 0.08)
FENCE = (0.26, 0.2, 0.13)
STONE = (0.36, 0.35, 0.33)

# ---------------------------------------------------------------------------------------------------
# Outside: the yard. The player comes out through the kitchen's back door (west) or the front door
# (south); a fence closes the yard, and its ends meet the house at the garage's north-west corner and
# at the living room's south wall, so the yard never reaches the mystic room's corner.

# Ground rectangles (x0, x1, z0, z1), top at y 0; each reaches 0.15 under the house's outer walls, so
# the doorways join the floors inside without a gap.
YARD_GROUND = [
    ("Ground_South", (-22, 4, 5.85, 14)),
    ("Ground_West", (-22, -7.85, -5.85, 5.85)),
    ("Ground_North", (-22, 2, -18, -5.85)),
]
FENCE_HEIGHT = 2.2
# Fence runs: (name, x0, x1, z0, z1), 0.1 thick.
FENCES = [
    ("Fence_South", -22, 4, 14, 14), ("Fence_West", -22, -22, -18, 14), ("Fence_North", -22, 2, -18, -18),
    ("Fence_EastSouth", 4, 4, 6.15, 14), ("Fence_EastNorth", 2, 2, -18, -6.15),
]
WELL = (-12.0, 0.0, -10.0)
RIM_HEIGHT, RIM_RADIUS = 0.8, 0.8
# The well's four parts and its tape lie about the yard: (item, position, yaw).
YARD_ITEMS = [
    ("Well_Handle", (-18.6, 0.17, 9.5), 30),    # in the grass by the south-west corner of the fence
    ("Well_Hook", (-15.6, 0.86, -13.6), 0),     # on the shed's workbench
    ("Well_Frame", (-5.5, 0.08, -15.8), 80),    # by the north fence
    ("Well_Drum", (-10.0, 0.6, 10.2), 0),       # on the stump south of the house
    ("VHSTape", (-19.5, 0.015, -2.0), 50),      # in the long grass by the west fence
]
# The well's sockets, relative to its centre: (handler, item, position, yaw, label entry).
WELL_SOCKETS = [
    ("Handler_Well_Frame", "Well_Frame", (0, 2.0, 0), 0, "Well_Frame"),
    ("Handler_Well_Drum", "Well_Drum", (0, 1.35, 0), 0, "Well_Drum"),
    ("Handler_Well_Handle", "Well_Handle", (1.05, 1.35, 0.2), 0, "Well_Handle"),
    ("Handler_Well_Hook", "Well_Hook", (0, 1.0, 0.3), 0, "Well_Hook"),
]
SCARE_ZONE = (2.2, 2.0, 2.2)  # the trigger about the well: the player who leans over its rim


def ground(name, rect, colour, tag):
    x0, x1, z0, z1 = rect
    return H.box(name, ((x0 + x1) / 2, -0.1, (z0 + z1) / 2), (x1 - x0, 0.2, z1 - z0), colour,
                 layer=H.FLOOR_LAYER, tag=tag)


def fence(name, x0, x1, z0, z1):
    along_x = z0 == z1
    length = (x1 - x0) if along_x else (z1 - z0)
    size = (length, FENCE_HEIGHT, 0.1) if along_x else (0.1, FENCE_HEIGHT, length)
    centre = ((x0 + x1) / 2, FENCE_HEIGHT / 2, (z0 + z1) / 2)
    return H.box(name, centre, size, FENCE, texture="DarkWood")


def well_ring():
    """Eight stones round the shaft, a dark mouth, and the two posts the frame rests on."""
    import math
    stones = []
    for i in range(8):
        angle = math.radians(45 * i)
        stones.append(H.box("Stone_%d" % (i + 1), (RIM_RADIUS * math.sin(angle), RIM_HEIGHT / 2,
                                                   RIM_RADIUS * math.cos(angle)),
                            (0.7, RIM_HEIGHT, 0.3), STONE, rotation=(0, 45 * i, 0), texture="Brick"))
    stones.append(H.drawn("Mouth", (0, 0.3, 0), (1.3, 0.02, 1.3), H.BLACK, mesh="Cylinder"))
    for side in (-1, 1):
        stones.append(H.box("Post_%s" % ("West" if side < 0 else "East"), (side * 0.9, 1.0, 0), (0.12, 2.0, 0.12),
                            H.HANDLE_WOOD, texture="DarkWood"))
    return stones


def well_socket(name, item, position, yaw, entry):
    """An installer on the well: its part flies from the hand into place."""
    fields = H.handler_fields("ItemInstaller", item, entry, "")
    fields.update(H.Handlers.kind_fields("ItemInstaller", name))
    return handler_object(name, "ItemInstaller", fields, H.Handlers().build_ItemInstaller(name, item),
                          position, yaw)


def handler_object(name, kind, fields, look, position, yaw):
    """A handler built from the house's look of its kind, at `position` in its parent's space."""
    obj = {"name": name, "id": name, "position": list(position), "rotation": [0, yaw, 0],
           "layer": H.INTERACT_LAYER, "children": look["children"]}
    obj["components"] = look["components"] + [{"type": "Highlighter"}, {"type": kind, "fields": fields}]
    return obj


def vcr():
    """The old television and video recorder in the shed: the tape goes into the slot."""
    name = "Handler_Well_VHS"
    fields = H.handler_fields("ItemInstaller", "VHSTape", "Well_VHS", "")
    fields.update(H.Handlers.kind_fields("ItemInstaller", name))
    recorder = handler_object(name, "ItemInstaller", fields, H.Handlers().build_ItemInstaller(name, "VHSTape"),
                              (-16.6, 0.845, -13.4), 0)
    recorder["children"].append(H.drawn("Deck", (0, -0.02, -0.04), (0.4, 0.05, 0.24), (0.08, 0.08, 0.09)))
    tv = H.box("Television", (-16.6, 1.01, -13.7), (0.5, 0.42, 0.36), (0.1, 0.1, 0.1))
    return [recorder, tv]


def shed():
    """A lean-to shed in the north-west corner of the yard, open to the south."""
    x, z = -16.0, -14.0
    wood = (0.24, 0.18, 0.12)
    return H.empty("Shed", (0, 0, 0), [
        H.box("Back", (x, 1.2, z - 1.2), (4.0, 2.4, 0.1), wood, texture="DarkWood"),
        H.box("SideWest", (x - 2.0, 1.2, z), (0.1, 2.4, 2.4), wood, texture="DarkWood"),
        H.box("SideEast", (x + 2.0, 1.2, z), (0.1, 2.4, 2.4), wood, texture="DarkWood"),
        H.box("Roof", (x, 2.45, z), (4.2, 0.1, 2.6), (0.16, 0.14, 0.12)),
        H.box("Workbench", (-15.6, 0.38, -13.6), (1.2, 0.76, 0.6), wood, texture="DarkWood"),
        H.box("Crate", (-16.6, 0.4, -13.6), (0.6, 0.8, 0.6), H.CRATE, texture="DarkWood")])


def trees():
    spots = [(-19.0, -8.0, 0.35), (-6.0, -15.0, 0.3), (-17.0, 4.5, 0.4), (0.5, 11.5, 0.3)]
    out = []
    for i, (x, z, r) in enumerate(spots):
        out.append(H.empty("Tree_%d" % (i + 1), (x, 0, z), [
            H.box("Trunk", (0, 2.0, 0), (2 * r, 2.0, 2 * r), (0.17, 0.13, 0.1), mesh="Cylinder"),
            H.drawn("Branch", (0.5, 3.3, 0), (1.4, 0.1, 0.1), (0.17, 0.13, 0.1), rotation=(0, 30 * i, 25))]))
    out.append(H.box("Stump", (-10.0, 0.24, 10.2), (0.7, 0.24, 0.7), (0.3, 0.22, 0.14), mesh="Cylinder"))
    return out


def well_mechanism():
    x, y, z = WELL
    sockets = [well_socket(*row) for row in WELL_SOCKETS]
    ref = lambda child: {"ref": "Mechanism_Well/" + child}  # noqa: E731
    feedback = {"type": "FeedbackSequence", "fields": {"steps": [
        {"kind": "Sound", "clip": {"clip": "Sounds/DoorCreak"}, "atPosition": True},
        {"kind": "Move", "target": ref("Bucket"), "to": [0, 0.5, 0], "duration": 2.5},
        {"kind": "Wait", "duration": 2.0},
        {"kind": "Move", "target": ref("Bucket"), "to": [0, -1.4, 0], "duration": 2.5}]}}
    # The rope ladder that the tape brings into the shaft; the scare takes it away again.
    ladder = {"name": "FirstConstruction", "active": False, "components": [
        {"type": "BoxCollider", "fields": {"centre": [0, 0.1, -0.55], "size": [0.5, 1.6, 0.06]}}],
        "children": [H.drawn("Rope_%d" % (i + 1), (dx, 0.1, -0.55), (0.03, 1.6, 0.03), (0.55, 0.48, 0.3))
                     for i, dx in enumerate((-0.2, 0.2))] +
        [H.drawn("Rung_%d" % (i + 1), (0, -0.6 + 0.3 * i, -0.55), (0.4, 0.03, 0.03), H.HANDLE_WOOD)
         for i in range(6)]}
    return {"name": "Mechanism_Well", "id": "Mechanism_Well", "position": [x, y, z], "layer": H.INTERACT_LAYER,
            "components": [
                # The rim is what the player touches while parts are missing.
                {"type": "BoxCollider", "fields": {"centre": [0, RIM_HEIGHT + 0.05, 0], "size": [1.8, 0.1, 1.8]}},
                feedback,
                {"type": "OldWellConstructor", "fields": {
                    "_locks": [{"ref": row[0]} for row in WELL_SOCKETS],
                    "_lockedLocalized": {"table": "Default", "entry": "locked/old_well"},
                    "_vhsTapeHandler": {"ref": "Handler_Well_VHS"},
                    "_onUsedFeedback": {"ref": "Mechanism_Well"},
                    "_firstConstr": {"ref": "Mechanism_Well/FirstConstruction"},
                    "_gasCanHookPoint": {"ref": "Mechanism_Well/HookPoint"},
                    "_interactCollider": {"ref": "Mechanism_Well/Crank"}}}],
            "children": well_ring() + sockets + [
                ladder,
                {"name": "HookPoint", "position": [0, 0.9, 0.3]},
                {"name": "Bucket", "position": [0, -1.4, 0], "children": [
                    H.drawn("Pail", (0, 0, 0), (0.3, 0.16, 0.3), H.METAL, mesh="Cylinder")]},
                # The crank turns the drum once all four parts are in; the touch on it plays the feedback.
                {"name": "Crank", "position": [1.05, 1.35, -0.2], "layer": H.INTERACT_LAYER, "components": [
                    {"type": "BoxCollider", "enabled": False, "fields": {"size": [0.3, 0.5, 0.3]}}]}]}


def girl_in_well():
    """The scare: the zone at the well, the figure in the shaft, her scream. The component's object
    hides itself at the start, so the figure beside it is the one shown and hidden; she faces the
    house's back door, the way the player comes."""
    x, y, z = WELL
    model = well_girl.model()
    model["rotation"] = [0, -145, 0]
    head = "girlAnchor/" + well_girl.MODEL + "/" + well_girl.HEAD_PATH
    girl = {"name": "GirlInWell", "id": "GirlInWell", "components": [
        {"type": "GirlInWell", "fields": {
            "_triggerObserver": {"ref": "ScareZone"},
            "_lookTarget": {"ref": head},
            "_catchSound": {"clip": "Sounds/Voices/GirlScream"},
            "_wellConstructor": {"ref": "Mechanism_Well"},
            "_animator": {"ref": "girlAnchor/" + well_girl.MODEL},
            "_rotateSpeed": 400}}]}
    zone = {"name": "ScareZone", "id": "ScareZone", "position": [x, y, z], "components": [
        {"type": "BoxCollider", "fields": {"centre": [0, SCARE_ZONE[1] / 2, 0], "size": list(SCARE_ZONE),
                                           "isTrigger": True}},
        {"type": "TriggerObserver"}]}
    return [{"name": "GirlAnchor", "id": "girlAnchor", "position": [x, y, z], "children": [girl, model]}, zone]


def yard_items():
    return [H.item_object(item, position, (0, yaw, 0)) for item, position, yaw in YARD_ITEMS]


def outside_scene():
    grounds = [ground(name, rect, GRASS, "Grass") for name, rect in YARD_GROUND]
    fences = [fence(*row) for row in FENCES]
    return {"objects": [
        {"name": "Yard", "children": grounds + fences + [shed()] + trees()},
        {"name": "Well", "children": [well_mechanism()] + vcr()},
        {"name": "GirlInWellScare", "children": girl_in_well()},
        {"name": "YardItems", "children": yard_items()}]}


# ---------------------------------------------------------------------------------------------------
# Mystic_Room: the room behind the fireplace, in the corner east of the living room and south of the
# garage. Its door stands in the living room's east doorway; the ledge by it takes the black cat.
# Once the cat is placed the door opens; the player who steps in is shut in until the fuse box on the
# east wall has its fuse (which lies on the altar inside, out of reach from the doorway).

MYSTIC = (8.15, 12.0, 0.15, 6.0)  # the room's inside (x0, x1, z0, z1)
MYSTIC_CEILING = 2.8
MYSTIC_WALL = (0.2, 0.12, 0.16)
ENTRY_ZONE = (9.2, 11.85, 0.4, 5.85)  # the trigger inside the room, past the door's swing


def mystic_shell():
    x0, x1, z0, z1 = MYSTIC
    w, d = x1 - x0, z1 - z0
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    return [
        # Under the doorway too, where the living room's floor ends at the wall's line.
        H.box("Floor", ((7.85 + x1 + 0.3) / 2, -0.1, cz), (x1 + 0.3 - 7.85, 0.2, d), (0.14, 0.1, 0.08),
              layer=H.FLOOR_LAYER, tag="Wood", texture="WoodFloor"),
        H.box("Ceiling", (cx, MYSTIC_CEILING + 0.05, cz), (w + 0.3, 0.1, d + 0.3), H.CEILING_COLOUR),
        H.box("Wall_North", (cx, MYSTIC_CEILING / 2, z0 + 0.1), (w, MYSTIC_CEILING, 0.2), MYSTIC_WALL,
              texture="Plaster"),
        H.box("Wall_South", (cx, MYSTIC_CEILING / 2, z1 + 0.15), (w + 0.3, MYSTIC_CEILING, 0.3), MYSTIC_WALL,
              texture="Plaster"),
        H.box("Wall_East", (x1 + 0.15, MYSTIC_CEILING / 2, cz), (0.3, MYSTIC_CEILING, d + 0.3), MYSTIC_WALL,
              texture="Plaster"),
        # The living room's wall seen from inside: a lining over the house's east wall.
        H.box("Lining_West_North", (x0 + 0.01, MYSTIC_CEILING / 2, (z0 + H.MYSTIC_DOORWAY_Z - H.MYSTIC_DOORWAY_W / 2) / 2),
              (0.02, MYSTIC_CEILING, H.MYSTIC_DOORWAY_Z - H.MYSTIC_DOORWAY_W / 2 - z0), MYSTIC_WALL, solid=False),
        H.box("Lining_West_South", (x0 + 0.01, MYSTIC_CEILING / 2, (z1 + H.MYSTIC_DOORWAY_Z + H.MYSTIC_DOORWAY_W / 2) / 2),
              (0.02, MYSTIC_CEILING, z1 - H.MYSTIC_DOORWAY_Z - H.MYSTIC_DOORWAY_W / 2), MYSTIC_WALL, solid=False),
    ]


def mystic_furnishing():
    red = (0.45, 0.05, 0.04)
    candles = [H.drawn("Candle_%d" % (i + 1), (11.3 + 0.25 * (i % 2), 0.95, 2.4 + 0.3 * i), (0.05, 0.1, 0.05),
                       (0.85, 0.82, 0.7), mesh="Cylinder", emission=(0.5, 0.35, 0.1)) for i in range(4)]
    return [
        H.drawn("Circle", (10.2, 0.006, 3.0), (2.4, 0.005, 2.4), red, mesh="Cylinder"),
        H.drawn("Star", (10.2, 0.008, 3.0), (2.0, 0.005, 0.08), (0.5, 0.08, 0.05), rotation=(0, 36, 0)),
        H.drawn("Star_2", (10.2, 0.008, 3.0), (2.0, 0.005, 0.08), (0.5, 0.08, 0.05), rotation=(0, -36, 0)),
        H.box("Altar", (11.45, 0.42, 3.0), (0.7, 0.84, 1.6), (0.12, 0.08, 0.07), texture="DarkWood"),
        H.box("Cloth", (11.45, 0.85, 3.0), (0.72, 0.02, 1.0), red, solid=False),
    ] + candles + [{"name": "CandleGlow", "position": [11.2, 1.4, 3.0], "components": [
        {"type": "Light", "fields": {"type": "Point", "color": [1.0, 0.55, 0.25, 1], "intensity": 0.5,
                                     "range": 5.0}}]}]


def mystic_door():
    """Hinged at the doorway's north end on the room's side; it swings into the room."""
    z0 = H.MYSTIC_DOORWAY_Z - H.MYSTIC_DOORWAY_W / 2
    width, height = H.MYSTIC_DOORWAY_W, H.MYSTIC_DOORWAY_H
    panel = H.solid("Panel", (width / 2, height / 2, 0), (width - 0.02, height - 0.02, H.DOOR_THICKNESS),
                    (0.16, 0.1, 0.08), layer=H.INTERACT_LAYER, texture="DarkWood")
    return {"name": "MysticRoom_Door", "id": "door", "position": [8.05, 0, z0], "rotation": [0, -90, 0],
            "components": [{"type": "Rigidbody", "fields": {"isKinematic": True}}],
            "children": [panel, H.drawn("Ring", (width - 0.15, 1.0, 0.05), (0.08, 0.08, 0.02), H.BRASS,
                                        mesh="Sphere")]}


def door_feedback(name, yaw, duration, sound):
    """A feedback sequence that swings the door to `yaw` with its sound."""
    return {"name": name, "id": name, "components": [{"type": "FeedbackSequence", "fields": {"steps": [
        {"kind": "Sound", "clip": {"clip": sound}, "atPosition": True, "volume": 0.9},
        {"kind": "Rotate", "target": {"ref": "door"}, "to": [0, yaw, 0], "duration": duration,
         "ease": "OutQuad"}]}}]}


def plinth():
    """The lock: a ledge in the living room's wall south of the door; the black cat sits on it. It
    stands out of the wall no further than the jamb, so that the doorway stays open to the pursuers."""
    name = "Handler_MysticRoom_Lock"
    fields = H.handler_fields("PutToInstalledViewItemInstaller", "MysticalCat", "MysticPlinth", "mystic_room")
    fields.update(H.Handlers.kind_fields("PutToInstalledViewItemInstaller", name))
    look = H.Handlers().build_ItemInstaller(name, "MysticalCat", keep_item=True)
    return [H.drawn("Ledge", (7.8, 0.99, 5.72), (0.12, 0.04, 0.22), (0.2, 0.2, 0.22)),
            handler_object(name, "PutToInstalledViewItemInstaller", fields, look, (7.78, 1.13, 5.72), -90)]


def fuse_box():
    """On the east wall: one socket for a fuse; repaired, it opens the door again."""
    socket = "Handler_FuseBox_Fuse"
    fields = H.handler_fields("ItemInstaller", "ElectricFuse", "FuseBox_Fuse", "")
    fields.update(H.Handlers.kind_fields("ItemInstaller", socket))
    socket_obj = handler_object(socket, "ItemInstaller", fields, H.Handlers().build_ItemInstaller(socket, "ElectricFuse"),
                                (0, 0, 0.08), 0)
    return {"name": "FuseBox", "id": "FuseBox", "position": [11.95, 1.4, 1.2], "rotation": [0, -90, 0],
            "layer": H.INTERACT_LAYER, "components": [
                {"type": "BoxCollider", "fields": {"centre": [0, 0, 0.03], "size": [0.4, 0.5, 0.06]}},
                {"type": "BaseConstructor", "fields": {
                    "_locks": [{"ref": socket}],
                    "_lockedLocalized": {"table": "Default", "entry": "locked/fuse_box"}}}],
            "children": [H.drawn("Case", (0, 0, 0.02), (0.42, 0.52, 0.04), (0.3, 0.32, 0.3)), socket_obj]}


def entry_zone():
    x0, x1, z0, z1 = ENTRY_ZONE
    return {"name": "EntryZone", "id": "entry", "active": False,
            "position": [(x0 + x1) / 2, 1.0, (z0 + z1) / 2], "components": [
                {"type": "BoxCollider", "fields": {"size": [x1 - x0, 2.0, z1 - z0], "isTrigger": True}},
                {"type": "TriggerObserver"}]}


def mystic_scene():
    x0, x1, z0, z1 = MYSTIC
    room = {"name": "MysticRoom", "id": "room", "components": [
        {"type": "OcclusionArea", "fields": {"centre": [(x0 + x1) / 2, MYSTIC_CEILING / 2, (z0 + z1) / 2],
                                             "size": [x1 - x0, MYSTIC_CEILING, z1 - z0]}},
        {"type": "MysticRoom", "fields": {
            "_mysticRoomLock": {"ref": "Handler_MysticRoom_Lock"},
            "_fuseBoxConstructor": {"ref": "FuseBox"},
            "_doorOpensFeedback": {"ref": "DoorOpens"},
            "_doorClosesFeedback": {"ref": "DoorCloses"},
            "_observer": {"ref": "entry"},
            "_isNeedUnload": False}}],
        "children": mystic_shell() + mystic_furnishing() + [mystic_door(), fuse_box(), entry_zone(),
                                                            door_feedback("DoorOpens", 0, 1.2, "Sounds/DoorCreak"),
                                                            door_feedback("DoorCloses", -90, 0.35, "Sounds/DoorShut")]}
    fuse = H.item_object("ElectricFuse", (11.45, 0.885, 3.4), (0, 20, 0))
    return {"objects": [room] + plinth() + [{"name": "RoomItems", "children": [fuse]}]}


def scenes():
    """Every sub-scene file by its name under assets/Scenes."""
    return {"Outside.json": outside_scene(), "Mystic_Room.json": mystic_scene()}
