#!/usr/bin/env python3
"""The girl in the well: her figure, clips and animator controller, as data.

tools/make_subscenes.py puts `model()` in the yard's scene under the well; `files()` are the clips
(assets/Resources/Animations/Girl*.json) and the controller (assets/Resources/Animators/GirlInWell.json)
that tools/make_house.py writes with the scenes. The figure is built like the pursuers' (joints of
boxes and spheres, tools/house_pursuers.py): a thin girl in a grey-white shift, her black hair hanging
over her face, standing inside the well's shaft with her feet 1.6 m under the ground. The states are
chosen by hand (`CrossFade`), so the controller has no transitions: "Girl_Idle" crouches out of sight
in the shaft, "JumpOut" throws her up over the rim with her arms reaching for the player, "GetOut"
climbs her slowly over the rim.
"""

import house_pursuers as pursuers

MODEL = "Model"
SHIFT = (0.42, 0.42, 0.40)
SKIN = (0.62, 0.64, 0.62)
HAIR = (0.01, 0.01, 0.012)
DOWN = -1.6  # the hips' height in the shaft, below the well's rim, while she waits


def figure():
    """Joints from pursuers.figure's layout; the hair covers the face, the shift reaches the shins."""
    mesh, joint, limb = pursuers.mesh, pursuers.joint, pursuers.limb
    head = joint("Head", (0, 0.1, 0), [
        mesh((0.19, 0.24, 0.2), (0, 0.12, 0), SKIN, "Sphere"),
        mesh((0.23, 0.5, 0.05), (0, 0.0, -0.1), HAIR),  # over the face
        mesh((0.24, 0.7, 0.1), (0, -0.05, 0.07), HAIR),
        mesh((0.22, 0.08, 0.22), (0, 0.24, 0), HAIR),
        mesh((0.035, 0.02, 0.01), (-0.04, 0.14, -0.13), (0.9, 0.9, 0.85), emission=(0.25, 0.25, 0.22)),
        mesh((0.035, 0.02, 0.01), (0.04, 0.14, -0.13), (0.9, 0.9, 0.85), emission=(0.25, 0.25, 0.22))])
    neck = joint("Neck", (0, 0.3, 0.02), [mesh((0.07, 0.12, 0.07), (0, 0.05, 0), SKIN)], [head])
    chest = joint("Chest", (0, 0.26, 0), [mesh((0.34, 0.3, 0.2), (0, 0.15, 0), SHIFT)],
                  [neck, limb(-1, "arm", SHIFT, SKIN, SKIN), limb(1, "arm", SHIFT, SKIN, SKIN)])
    spine = joint("Spine", (0, 0.1, 0), [mesh((0.26, 0.26, 0.16), (0, 0.13, 0), SHIFT)], [chest])
    hips = joint("Hips", (0, DOWN, 0), [mesh((0.3, 0.16, 0.2), (0, 0, 0), SHIFT),
                                       mesh((0.38, 0.75, 0.26), (0, -0.38, 0), SHIFT)],
                 [spine, limb(-1, "leg", SHIFT, SKIN, SKIN), limb(1, "leg", SHIFT, SKIN, SKIN)])
    return hips


HEAD_PATH = "Hips/Spine/Chest/Neck/Head"
ARM_L, ARM_R = pursuers.ARM_L, pursuers.ARM_R
FORE_L, FORE_R = pursuers.FORE_L, pursuers.FORE_R
SPINE, NECK = pursuers.SPINE, pursuers.NECK


def model():
    """The animated figure (hidden until the scare); its head is the player's look target."""
    return {"name": MODEL, "active": False, "components": [
        {"type": "Animator", "fields": {"controller": "Animators/GirlInWell"}}], "children": [figure()]}


# (name, length, wrap, rotations, positions): like the pursuers' clips, without events.
CLIPS = [
    ("Girl_Idle", 2.0, "Loop", {
        SPINE: [(0, [-35, 0, 0]), (1.0, [-38, 0, 0]), (2.0, [-35, 0, 0])],
        NECK: [(0, [30, 0, 0]), (2.0, [30, 0, 0])],
    }, {"Hips": [(0, [0, DOWN, 0]), (2.0, [0, DOWN, 0])]}),
    # Up out of the shaft in a third of a second, arms thrown at the player, and held there.
    ("JumpOut", 1.2, "Once", {
        SPINE: [(0, [-35, 0, 0]), (0.3, [10, 0, 0]), (0.6, [-20, 0, 0]), (1.2, [-15, 0, 0])],
        NECK: [(0, [30, 0, 0]), (0.3, [-10, 0, 0]), (1.2, [5, 0, 0])],
        ARM_L: [(0, [0, 0, 4]), (0.3, [-160, 0, 12]), (0.6, [-95, 0, 8]), (1.2, [-90, 0, 6])],
        ARM_R: [(0, [0, 0, -4]), (0.3, [-160, 0, -12]), (0.6, [-95, 0, -8]), (1.2, [-90, 0, -6])],
        FORE_L: [(0, [0, 0, 0]), (0.6, [-20, 0, 0]), (1.2, [-15, 0, 0])],
        FORE_R: [(0, [0, 0, 0]), (0.6, [-20, 0, 0]), (1.2, [-15, 0, 0])],
    }, {"Hips": [(0, [0, DOWN, 0]), (0.3, [0, 1.15, 0]), (0.6, [0, 0.95, -0.3]), (1.2, [0, 0.95, -0.35])]}),
    # A slow climb over the rim, hands first.
    ("GetOut", 3.0, "Once", {
        SPINE: [(0, [-35, 0, 0]), (1.5, [-50, 0, 0]), (3.0, [-10, 0, 0])],
        ARM_L: [(0, [-150, 0, 10]), (1.5, [-110, 0, 10]), (3.0, [-20, 0, 4])],
        ARM_R: [(0, [-150, 0, -10]), (1.5, [-110, 0, -10]), (3.0, [-20, 0, -4])],
    }, {"Hips": [(0, [0, DOWN, 0]), (1.5, [0, 0.3, -0.2]), (3.0, [0, 1.04, -0.9])]}),
]

CONTROLLER = {
    "name": "GirlInWell",
    "parameters": [],
    "states": [{"name": "Girl_Idle", "clip": "Animations/Girl_Idle"},
               {"name": "JumpOut", "clip": "Animations/JumpOut"},
               {"name": "GetOut", "clip": "Animations/GetOut"}],
    "defaultState": "Girl_Idle",
    "transitions": [],
}


def files():
    """The clips and the controller, by their path under assets/Resources."""
    out = {"Animations/%s.json" % row[0]: pursuers.transform_clip(*row) for row in CLIPS}
    out["Animators/GirlInWell.json"] = CONTROLLER
    return out
