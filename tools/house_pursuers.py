#!/usr/bin/env python3
"""The two pursuers of the house: their figures, start points, patrol routes, clips and controller.

    python3 tools/house_pursuers.py           # writes the patrol records, clips and controller
    python3 tools/house_pursuers.py --check   # exits 1 when a checked-in file differs

tools/make_house.py places `objects()` in the scene. Each pursuer stands under a start point (Respawn
puts it back at its parent's origin): a figure of primitive boxes and spheres in a joint hierarchy
(Hips > Spine > Chest > Neck > Head, shoulders > arms > hands, legs > feet), about 2 m tall, facing -z.
The clips (assets/Resources/Animations/Pursuer*.json) turn those joints; the controller
(assets/Resources/Animators/Pursuer.json) chooses them by "Speed", "Patrol", "HitID", "HitPlayer" and
"Chase" (the pursuer chases or catches the player). Every clip drives the model's IKControl.ikActive:
the chase, stare and catch clips raise it, so the head turns toward the player; the others lower it.
The walking, running and chasing clips call the footsteps ("OnAnimationFootStepPlay") at each foot's
contact. The voice speaks from a 3D source on the head; its lines and the footsteps come from
tools/pursuer_sounds.py, and the phrase records (StaticData/Enemies/*Phrases) are written here.
Patrol points must lie on the navigation mesh: tests/play/PursuersTest.cpp checks that each is
reachable from its pursuer's start.
"""

import json
import sys
from pathlib import Path

import pursuer_sounds

DEFAULT_LAYER = 0  # walls, ceilings and furniture of the house
INTERACT_LAYER = 8  # the doors' layer: the door checker's ray looks for it
FLOOR_LAYER = 22  # floors and stair ramps
# What muffles a pursuer's voice on its way to the player's ears: walls (and the furniture, shut doors
# and hiding places that stand like them) to 0.3, a floor between two storeys to 0.15. Ceilings lie on
# the Default layer, but each one is the underside of a floor slab, so a line through it crosses a floor.
VOICE_WALL_LAYERS = [DEFAULT_LAYER, INTERACT_LAYER]
VOICE_FLOOR_LAYERS = [FLOOR_LAYER]
MODEL = "Model"  # the animated root under the pursuer's body

# (class, id, start point name, start position, yaw, random order, patrol points). Points: x, y, z.
PURSUERS = [
    # The Ruv starts upstairs and keeps to the two open storeys in a fixed round.
    ("Ruv", "ruv", "RuvStart", (-4.6, 3.0, 3.0), -90, False, [
        (0.0, 3.0, 5.0),     # landing, south end (through the bedroom 2 doorway)
        (-0.6, 3.0, -4.6),   # landing, north end
        (0.0, 0.0, -4.6),    # hall, north end (down the stairs and round them)
        (-3.6, 0.0, -2.0),   # kitchen
        (-5.0, 0.0, 3.6),    # bathroom
        (5.0, 0.0, 1.6),     # living room
        (-0.6, 0.0, 1.6),    # hall, by the cellarway
        (-4.6, 3.0, 3.0),    # bedroom 2
    ]),
    # The Zelvra starts in the basement and wanders its rooms at random: the padlocked dungeon door
    # keeps it below until the player cuts the padlock.
    ("Zelvra", "zelvra", "ZelvraStart", (-5.0, -3.0, -3.0), 180, True, [
        (-4.2, -3.0, -2.4),  # basement cellar
        (-5.0, -3.0, 3.6),   # basement storage
        (-3.2, -3.0, -4.6),  # cellar, east corner
        (-3.0, -3.0, 4.2),   # storage, by the door
        (-6.6, -3.0, -3.8),  # cellar, west end
    ]),
]


# Figures: (clothes, skin, trim). The Ruv is a gaunt man in a dark coat; the Zelvra a woman in a torn
# dress with long black hair.
LOOKS = {
    "Ruv": ((0.07, 0.065, 0.06), (0.74, 0.72, 0.66), (0.03, 0.03, 0.03)),
    "Zelvra": ((0.09, 0.06, 0.065), (0.80, 0.79, 0.76), (0.015, 0.015, 0.02)),
}
EYE = (0.01, 0.0, 0.0)
EYE_GLOW = (0.35, 0.04, 0.02)


def rgba(colour):
    return [colour[0], colour[1], colour[2], 1]


def mesh(size, centre, colour, kind="Box", emission=None):
    fields = {"size": list(size), "centre": list(centre), "color": rgba(colour)}
    if kind != "Box":
        fields["mesh"] = kind
    if emission:
        fields["emission"] = rgba(emission)
    return {"type": "MeshRenderer", "fields": fields}


def joint(name, position, meshes, children=()):
    obj = {"name": name, "position": list(position), "components": list(meshes)}
    if children:
        obj["children"] = list(children)
    return obj


def limb(side, kind, clothes, skin, trim):
    """An arm (from the shoulder, hanging down) or a leg (from the hip) of the side -1 (left) or 1."""
    s = "_L" if side < 0 else "_R"
    if kind == "arm":
        hand = joint("Hand" + s, (0, -0.42, 0), [
            mesh((0.09, 0.12, 0.045), (0, -0.06, 0), skin),
            mesh((0.08, 0.16, 0.03), (0, -0.2, -0.005), skin)])  # long fingers
        forearm = joint("Forearm" + s, (0, -0.42, 0), [mesh((0.075, 0.42, 0.075), (0, -0.21, 0), skin)], [hand])
        upper = joint("UpperArm" + s, (side * 0.05, 0, 0), [mesh((0.1, 0.43, 0.1), (0, -0.2, 0), clothes)],
                      [forearm])
        return joint("Shoulder" + s, (side * 0.17, 0.26, 0), [mesh((0.12, 0.08, 0.12), (side * 0.02, 0, 0), clothes)],
                     [upper])
    foot = joint("Foot" + s, (0, -0.46, 0), [mesh((0.1, 0.06, 0.26), (0, -0.03, -0.07), trim)])
    lower = joint("LowerLeg" + s, (0, -0.48, 0), [mesh((0.1, 0.46, 0.1), (0, -0.23, 0), clothes)], [foot])
    return joint("UpperLeg" + s, (side * 0.1, -0.04, 0), [mesh((0.14, 0.48, 0.14), (0, -0.24, 0), clothes)], [lower])


def figure(kind):
    """The joint hierarchy; feet on y 0, the top of the head about 2.05 m up."""
    clothes, skin, trim = LOOKS[kind]
    head_meshes = [mesh((0.2, 0.26, 0.22), (0, 0.12, 0), skin, "Sphere"),
                   mesh((0.045, 0.03, 0.02), (-0.045, 0.15, -0.1), EYE, emission=EYE_GLOW),
                   mesh((0.045, 0.03, 0.02), (0.045, 0.15, -0.1), EYE, emission=EYE_GLOW),
                   mesh((0.08, 0.05, 0.02), (0, 0.04, -0.1), trim)]  # gaping mouth
    if kind == "Zelvra":
        head_meshes.append(mesh((0.24, 0.62, 0.08), (0, -0.08, 0.09), trim))  # hair down the back
        head_meshes.append(mesh((0.22, 0.08, 0.22), (0, 0.24, 0.01), trim))
    head = joint("Head", (0, 0.1, 0), head_meshes + [voice_source()])
    neck = joint("Neck", (0, 0.3, 0.02), [mesh((0.08, 0.12, 0.08), (0, 0.05, 0), skin)], [head])
    chest = joint("Chest", (0, 0.26, 0), [mesh((0.4, 0.3, 0.22), (0, 0.15, 0), clothes)],
                  [neck, limb(-1, "arm", clothes, skin, trim), limb(1, "arm", clothes, skin, trim)])
    spine = joint("Spine", (0, 0.1, 0), [mesh((0.28, 0.26, 0.17), (0, 0.13, 0), clothes)], [chest])
    hips_meshes = [mesh((0.34, 0.16, 0.2), (0, 0, 0), clothes)]
    if kind == "Zelvra":
        hips_meshes.append(mesh((0.4, 0.55, 0.28), (0, -0.3, 0), clothes))  # the dress's skirt
    else:
        hips_meshes.append(mesh((0.42, 0.4, 0.26), (0, -0.22, 0.01), clothes))  # the coat's tails
    hips = joint("Hips", (0, 1.04, 0), hips_meshes,
                 [spine, limb(-1, "leg", clothes, skin, trim), limb(1, "leg", clothes, skin, trim)])
    return hips


HEAD_PATH = MODEL + "/Hips/Spine/Chest/Neck/Head"


def source_3d(min_distance, max_distance, volume=1.0):
    """A positional audio source on the effects group."""
    fields = {"_spatialBlend": 1, "_minDistance": min_distance, "_maxDistance": max_distance,
              "_outputGroup": "Sfx"}
    if volume != 1.0:
        fields["_volume"] = volume
    return {"type": "AudioSource", "fields": fields}


def voice_source():
    """The voice is heard across a storey, fading with distance past 2.5 m."""
    return source_3d(2.5, 30)


def patrol_path(kind):
    return "StaticData/Patrol/%sPatrol" % kind


def phrases_path(kind):
    return "StaticData/Enemies/%sPhrases" % kind


def clip_refs(names, clip=lambda name: "Sounds/" + name):
    return [{"clip": clip(name)} for name in names]


def pursuer(kind, ident, start_name, start, yaw, random_order, points):
    model = {"name": MODEL, "components": [
        {"type": "Animator", "fields": {"controller": "Animators/Pursuer"}},
        {"type": "EnemyAnimationEventHandler", "fields": {"_enemy": {"ref": ident}}},
        source_3d(1.5, 20, 0.8),
        {"type": "FootStepSystem", "fields": {"_footSteps": clip_refs(pursuer_sounds.FOOTSTEPS)}},
        {"type": "IKControl", "fields": {"_animator": {"ref": ident + "/" + MODEL}, "_enemy": {"ref": ident}}}],
        "children": [figure(kind)]}
    body = {"name": kind, "id": ident, "components": [
        {"type": "NavMeshAgent", "fields": {"radius": 0.5, "updateRotation": False}},
        {"type": "EnemyMovement", "fields": {"_agent": {"ref": ident}, "_animator": {"ref": ident + "/" + MODEL}}},
        {"type": "DoorChecker", "fields": {"_doorsLayer": [INTERACT_LAYER]}},
        {"type": kind, "fields": {
            "Head": {"ref": ident + "/" + HEAD_PATH},
            "_patrolPoints": {"resource": patrol_path(kind)},
            "_canHear": True,
            "_catchSound": {"clip": "Sounds/CatchSting"},
            "_hitSound": {"clip": "Sounds/WallBlow1"},
            "Animator": {"ref": ident + "/" + MODEL},
            "EnemyMovement": {"ref": ident},
            "Voice": {"ref": ident},
            "_playerDetector": {"ref": ident}}},
        {"type": "PlayerDetector"},
        {"type": "EnemyVoice", "fields": {
            "_phrases": {"resource": phrases_path(kind)},
            "_audioSource": {"ref": ident + "/" + HEAD_PATH},
            "_wallLayers": VOICE_WALL_LAYERS,
            "_floorLayers": VOICE_FLOOR_LAYERS}},
        {"type": "BoxCollider", "fields": {"size": [0.6, 2.0, 0.6], "centre": [0, 1.0, 0], "isTrigger": True}}],
        "children": [model]}
    return {"name": start_name, "position": list(start), "rotation": [0, yaw, 0], "children": [body]}


def objects():
    """The scene's root group of the pursuers, each under its start point."""
    return [{"name": "Enemies", "children": [pursuer(*row) for row in PURSUERS]}]


def enemy_refs():
    """What LevelLogic._enemies lists."""
    return [{"ref": row[1]} for row in PURSUERS]


# ---------------------------------------------------------------------------------------------------
# Clips: (name, length, wrap, {joint path: [(time, [pitch, yaw, roll]), ...]}, [(time, event), ...]).
# Rotations are local, degrees; x pitches a limb forward (negative) or back. A hanging limb swings
# forward with a negative pitch, since the figure faces -z.

ARM_L = "Hips/Spine/Chest/Shoulder_L/UpperArm_L"
ARM_R = "Hips/Spine/Chest/Shoulder_R/UpperArm_R"
FORE_L = ARM_L + "/Forearm_L"
FORE_R = ARM_R + "/Forearm_R"
LEG_L = "Hips/UpperLeg_L"
LEG_R = "Hips/UpperLeg_R"
KNEE_L = LEG_L + "/LowerLeg_L"
KNEE_R = LEG_R + "/LowerLeg_R"
SPINE = "Hips/Spine"
CHEST = "Hips/Spine/Chest"
NECK = "Hips/Spine/Chest/Neck"
HEAD = NECK + "/Head"


def stride(length, swing, knee, arm, lean, bob):
    """A walk cycle: left foot down at 0, right foot down at half the length (footstep events)."""
    half, quarter = length / 2, length / 4
    tracks = {
        LEG_L: [(0, [-swing, 0, 0]), (half, [swing, 0, 0]), (length, [-swing, 0, 0])],
        LEG_R: [(0, [swing, 0, 0]), (half, [-swing, 0, 0]), (length, [swing, 0, 0])],
        KNEE_L: [(0, [0, 0, 0]), (quarter * 3, [knee, 0, 0]), (length, [0, 0, 0])],
        KNEE_R: [(0, [0, 0, 0]), (quarter, [knee, 0, 0]), (half, [0, 0, 0]), (length, [0, 0, 0])],
        ARM_L: [(0, [arm, 0, 4]), (half, [-arm, 0, 4]), (length, [arm, 0, 4])],
        ARM_R: [(0, [-arm, 0, -4]), (half, [arm, 0, -4]), (length, [-arm, 0, -4])],
        SPINE: [(0, [-lean, 0, 0]), (length, [-lean, 0, 0])],
        NECK: [(0, [lean * 0.6, 0, 0]), (length, [lean * 0.6, 0, 0])],
    }
    positions = {"Hips": [(0, [0, 1.04 - bob, 0]), (quarter, [0, 1.04, 0]), (half, [0, 1.04 - bob, 0]),
                          (quarter * 3, [0, 1.04, 0]), (length, [0, 1.04 - bob, 0])]}
    events = [(0, FOOTSTEP), (half, FOOTSTEP)]
    return tracks, positions, events


def reaching(cycle, length, arm, swing):
    """The cycle with both arms held out toward the player, swinging a little with the stride."""
    tracks, positions, events = cycle
    half = length / 2
    tracks = dict(tracks)
    tracks[ARM_L] = [(0, [-arm + swing, 0, 8]), (half, [-arm - swing, 0, 8]), (length, [-arm + swing, 0, 8])]
    tracks[ARM_R] = [(0, [-arm - swing, 0, -8]), (half, [-arm + swing, 0, -8]), (length, [-arm - swing, 0, -8])]
    tracks[FORE_L] = [(0, [-25, 0, 0]), (length, [-25, 0, 0])]
    tracks[FORE_R] = [(0, [-25, 0, 0]), (length, [-25, 0, 0])]
    return tracks, positions, events


FOOTSTEP = "OnAnimationFootStepPlay"  # FootStepSystem's event
WALK = stride(1.1, 22, 35, 14, 8, 0.03)
RUN = stride(0.7, 34, 70, 40, 18, 0.06)
CHASE = reaching(stride(0.7, 32, 65, 0, 16, 0.06), 0.7, 70, 10)

CLIPS = [
    ("PursuerIdle", 3.0, "Loop", {
        SPINE: [(0, [-6, 0, 0]), (1.5, [-9, 0, 2]), (3.0, [-6, 0, 0])],
        NECK: [(0, [4, 0, 0]), (1.5, [8, -12, 6]), (3.0, [4, 0, 0])],
        HEAD: [(0, [0, 0, 8]), (1.5, [0, 0, 14]), (3.0, [0, 0, 8])],  # the head hangs to one side
        ARM_L: [(0, [0, 0, 3]), (1.5, [-4, 0, 5]), (3.0, [0, 0, 3])],
        ARM_R: [(0, [0, 0, -3]), (1.5, [-2, 0, -5]), (3.0, [0, 0, -3])],
        FORE_L: [(0, [-8, 0, 0]), (3.0, [-8, 0, 0])],
        FORE_R: [(0, [-8, 0, 0]), (3.0, [-8, 0, 0])],
    }, {}, []),
    ("PursuerWalk", 1.1, "Loop", WALK[0], WALK[1], WALK[2]),
    ("PursuerRun", 0.7, "Loop", RUN[0], RUN[1], RUN[2]),
    # After the player: a loping run with both arms out; standing (blocked, or at the grab), it
    # leans in and stares with its arms raised.
    ("PursuerChase", 0.7, "Loop", CHASE[0], CHASE[1], CHASE[2]),
    ("PursuerStare", 2.0, "Loop", {
        SPINE: [(0, [-14, 0, 0]), (1.0, [-16, 0, 0]), (2.0, [-14, 0, 0])],
        NECK: [(0, [12, 0, 0]), (2.0, [12, 0, 0])],
        ARM_L: [(0, [-55, 0, 10]), (1.0, [-60, 0, 12]), (2.0, [-55, 0, 10])],
        ARM_R: [(0, [-55, 0, -10]), (1.0, [-60, 0, -12]), (2.0, [-55, 0, -10])],
        FORE_L: [(0, [-30, 0, 0]), (2.0, [-30, 0, 0])],
        FORE_R: [(0, [-30, 0, 0]), (2.0, [-30, 0, 0])],
    }, {}, []),
    ("PursuerSearch", 4.0, "Loop", {
        SPINE: [(0, [-12, 0, 0]), (4.0, [-12, 0, 0])],
        NECK: [(0, [10, 0, 0]), (1.0, [14, -45, 0]), (2.0, [10, 0, 0]), (3.0, [14, 45, 0]), (4.0, [10, 0, 0])],
        CHEST: [(0, [0, 0, 0]), (1.0, [0, -15, 0]), (2.0, [0, 0, 0]), (3.0, [0, 15, 0]), (4.0, [0, 0, 0])],
        ARM_L: [(0, [-20, 0, 6]), (2.0, [-30, 0, 10]), (4.0, [-20, 0, 6])],
        ARM_R: [(0, [-30, 0, -10]), (2.0, [-20, 0, -6]), (4.0, [-30, 0, -10])],
    }, {}, []),
    # The catch: both arms rise and grab, the body lunges, the blow lands at 0.55 s.
    ("PursuerHit", 1.4, "Once", {
        ARM_L: [(0, [0, 0, 4]), (0.35, [-150, 0, 10]), (0.55, [-80, 0, 0]), (1.4, [-60, 0, 4])],
        ARM_R: [(0, [0, 0, -4]), (0.35, [-150, 0, -10]), (0.55, [-80, 0, 0]), (1.4, [-60, 0, -4])],
        FORE_L: [(0, [0, 0, 0]), (0.35, [-20, 0, 0]), (0.55, [-50, 0, 0]), (1.4, [-40, 0, 0])],
        FORE_R: [(0, [0, 0, 0]), (0.35, [-20, 0, 0]), (0.55, [-50, 0, 0]), (1.4, [-40, 0, 0])],
        SPINE: [(0, [-5, 0, 0]), (0.35, [8, 0, 0]), (0.55, [-25, 0, 0]), (1.4, [-15, 0, 0])],
        NECK: [(0, [0, 0, 0]), (0.35, [-15, 0, 0]), (0.55, [10, 0, 0]), (1.4, [5, 0, 0])],
    }, {}, [(0.55, "PlayAnimationSound")]),
]


# The clips during which the pursuer looks at the player: IKControl.ikActive is up while they play.
LOOKING_CLIPS = {"PursuerChase", "PursuerStare", "PursuerHit"}


def transform_clip(name, length, wrap, rotations, positions):
    """A clip of joint rotations (Euler degrees) and positions, keyed by joint path."""
    tracks = [{"path": path, "property": "rotation", "keys": [{"time": t, "euler": e} for t, e in keys]}
              for path, keys in rotations.items()]
    tracks += [{"path": path, "property": "position", "keys": [{"time": t, "value": v} for t, v in keys]}
               for path, keys in positions.items()]
    return {"name": name, "length": length, "wrapMode": wrap, "tracks": tracks}


def clip_json(name, length, wrap, rotations, positions, events):
    clip = transform_clip(name, length, wrap, rotations, positions)
    clip["tracks"].append({"component": "IKControl", "field": "ikActive",
                           "keys": [{"time": 0, "value": name in LOOKING_CLIPS}]})
    if events:
        clip["events"] = [{"time": t, "name": n} for t, n in events]
    return clip


# The controller: the speed blends idle, walk and run (the mover's "Speed" is metres per second); a
# chase ("Chase") runs with the arms out, or stares when it stands; a catch fires "HitPlayer" from any
# state; "Patrol" and "HitID" are declared for the code that sets them.
WALK_ABOVE, RUN_ABOVE = 0.1, 2.2
CONTROLLER = {
    "name": "Pursuer",
    "parameters": [{"name": "Speed", "type": "float", "default": 0},
                   {"name": "Patrol", "type": "bool", "default": False},
                   {"name": "HitID", "type": "int", "default": 0},
                   {"name": "HitPlayer", "type": "trigger"},
                   {"name": "Chase", "type": "bool", "default": False}],
    "states": [{"name": "Idle", "clip": "Animations/PursuerIdle"},
               {"name": "Walk", "clip": "Animations/PursuerWalk", "speed": 0.8, "speedParameter": "Speed"},
               {"name": "Run", "clip": "Animations/PursuerRun", "speed": 0.4, "speedParameter": "Speed"},
               {"name": "Search", "clip": "Animations/PursuerSearch"},
               {"name": "Chase", "clip": "Animations/PursuerChase", "speed": 0.4, "speedParameter": "Speed"},
               {"name": "Stare", "clip": "Animations/PursuerStare"},
               {"name": "Hit", "clip": "Animations/PursuerHit"}],
    "defaultState": "Idle",
    "transitions": [
        {"from": "any", "to": "Hit", "duration": 0.1,
         "conditions": [{"parameter": "HitPlayer"}, {"parameter": "HitID", "mode": "Equals", "threshold": 0}]},
        # A chase starts from whatever the pursuer was doing, before any other move (fades of about a
        # quarter of a second: a duration is a fraction of the state left).
        {"from": "Idle", "to": "Chase", "duration": 0.08, "conditions": [{"parameter": "Chase"}]},
        {"from": "Walk", "to": "Chase", "duration": 0.2, "conditions": [{"parameter": "Chase"}]},
        {"from": "Run", "to": "Chase", "duration": 0.3, "conditions": [{"parameter": "Chase"}]},
        {"from": "Search", "to": "Chase", "duration": 0.06, "conditions": [{"parameter": "Chase"}]},
        {"from": "Chase", "to": "Idle", "duration": 0.3, "conditions": [{"parameter": "Chase", "mode": "False"}]},
        {"from": "Chase", "to": "Stare", "duration": 0.3,
         "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": WALK_ABOVE}]},
        {"from": "Stare", "to": "Idle", "duration": 0.1, "conditions": [{"parameter": "Chase", "mode": "False"}]},
        {"from": "Stare", "to": "Chase", "duration": 0.1,
         "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": WALK_ABOVE}]},
        {"from": "Idle", "to": "Walk", "duration": 0.25,
         "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": WALK_ABOVE}]},
        {"from": "Idle", "to": "Search", "duration": 0.2, "conditions": [{"parameter": "Patrol"}]},
        # Standing still for a whole idle cycle (a dwell at a patrol point): it looks round.
        {"from": "Idle", "to": "Search", "duration": 0.2, "exitTime": 1.0},
        {"from": "Search", "to": "Walk", "duration": 0.2,
         "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": WALK_ABOVE}]},
        {"from": "Search", "to": "Idle", "duration": 0.2, "conditions": [{"parameter": "Patrol", "mode": "False"}]},
        {"from": "Walk", "to": "Run", "duration": 0.2,
         "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": RUN_ABOVE}]},
        {"from": "Walk", "to": "Idle", "duration": 0.25,
         "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": WALK_ABOVE}]},
        {"from": "Run", "to": "Walk", "duration": 0.2,
         "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": RUN_ABOVE}]},
    ],
    "lookAtHead": HEAD,
    "lookAtBody": CHEST,
}


def files():
    """Every file this module writes, by its path under assets/Resources."""
    out = {}
    for kind, _, _, _, _, random_order, points in PURSUERS:
        out[patrol_path(kind) + ".json"] = {"type": "PatrolPoints", "fields": {
            "IsRandom": random_order, "Points": [list(p) for p in points]}}
    for kind, lists in pursuer_sounds.PHRASES.items():
        fields = {key: clip_refs(lists.get(key, []), pursuer_sounds.voice_clip)
                  for key in ("PatrolClips", "PlayerDetectedClips", "AttackClips", "NoiseAlertClips",
                              "CheckLastSawPoint")}
        out[phrases_path(kind) + ".json"] = {"type": "EnemyPhrasesStaticData", "fields": fields}
    for row in CLIPS:
        out["Animations/%s.json" % row[0]] = clip_json(*row)
    out["Animators/Pursuer.json"] = CONTROLLER
    return out


def main():
    resources = Path(__file__).resolve().parent.parent / "assets" / "Resources"
    sys.path.insert(0, str(Path(__file__).resolve().parent))
    from make_house import dump
    stale = []
    for relative, value in files().items():
        target = resources / relative
        text = dump(value)
        if "--check" in sys.argv:
            if not target.exists() or target.read_text() != text:
                stale.append(relative)
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text)
    if stale:
        sys.exit("house_pursuers: out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
