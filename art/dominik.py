"""Dominik: walks cameras 1 and 2, then rises behind the desk. A man's body too thin for the head on it: a
huge bald dome on a stalk of a neck, eyes that are two black holes with a pinpoint of light deep in each,
and a grin from ear to ear of small crowded teeth. Over the desk the player sees that head come up and
his long hands feel for the edge."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__))))
from lib import character as ch  # noqa: E402

# Proportions, metres.
P = dict(
    hip_z=0.95, hip_r=(0.12, 0.085), waist_z=1.12, waist_r=(0.09, 0.065),
    chest_z=1.30, chest_r=(0.13, 0.085), shoulder_z=1.45, shoulder_width=0.18, shoulder_r=0.045, stoop=0.08,
    neck_len=0.14, neck_forward=0.04, neck_r=0.035, neck_base_r=0.05,
    head_size=(0.15, 0.165, 0.19), head_forward=0.02, head_lift=0.16,
    upper_arm=0.33, forearm=0.33, hand=0.10, finger=0.13, fingers=3, finger_r=0.009, finger_spread=0.025,
    upper_arm_r=0.038, elbow_r=0.03, wrist_r=0.024, hand_r=0.03,
    arm_out=9, arm_forward=6, elbow_bend=8,
    hip_width=0.09, knee_z=0.50, knee_forward=0.04, knee_r=0.045, thigh_r=0.065,
    ankle_z=0.07, ankle_r=0.032, foot=0.2, toe_r=0.03,
)
EYE_HOLE = 0.034
GRIN_TEETH = 20

fig = ch.Figure("dominik", height=1.92)


def body():
    fig.skin_body(target_triangles=850, detail=dict(strength=0.008, size=0.03, kind="CLOUDS"))


def head(points):
    fig.head(points["head_center"], P["head_size"], segments=(22, 14), jaw_drop=0.1, chin=0.1, crown=0.1,
             features=[((30, 6), 14, -0.30),      # the eye holes
                       ((-30, 6), 14, -0.30),
                       ((30, 22), 18, 0.05),      # a soft brow over them
                       ((-30, 22), 18, 0.05),
                       ((50, -18), 16, -0.10),    # hollow cheeks
                       ((-50, -18), 16, -0.10),
                       ((0, -5), 8, 0.06),        # a stub of a nose
                       ((0, 60), 50, 0.12)],      # the swollen dome
             mouth=dict(elevation=-14, width=180),
             detail=dict(kind="CLOUDS", size=0.015, strength=0.003))
    fig.eyes([(30, 6), (-30, 6)], EYE_HOLE, depth=0.26, material=ch.VOID, share=0.6)
    fig.eyes([(30, 6), (-30, 6)], 0.008, depth=0.06, segments=(6, 4), share=0.5)
    fig.teeth(GRIN_TEETH, 0.028, 0.0065, seed=5, jitter=0.5, inset=0.008)
    fig.mouth_cavity((0.1, 0.07, 0.05))


PALETTE = {
    ch.SKIN: dict(base=(0.70, 0.66, 0.60), dark=(0.38, 0.32, 0.30), light=(0.88, 0.86, 0.8), rough=0.4,
                  spots=(0.55, 0.36, 0.38), veins=((0.32, 0.22, 0.28), 9.0), scale=10.0, bump=0.45),
    ch.EYE: dict(base=(0.9, 0.92, 1.0), rough=0.2, bump=0, cavity=0, emit=(0.95, 0.97, 1.0)),
    ch.BONE: dict(base=(0.78, 0.72, 0.52), dark=(0.45, 0.38, 0.22), rough=0.35, bump=0.1),
}

FINGERS = [f % s for f in ("Finger1%s", "Finger2%s", "Finger3%s") for s in (".L", ".R")]


def animations():
    cocked = {"Neck": (0, 6, 0), "Head": (6, 22, 0)}
    fig.animate("Idle", [
        (1, {"Head": (0, 4, 0)}),
        (50, {"Chest": (-3, 0, 0), "Head": (2, 10, 3), **{f: (12, 0, 0) for f in FINGERS}}),
        (90, {"Head": (0, 14, -4)}),
        (93, {"Head": (4, 2, 6)}),
        (140, {"Chest": (-2, 0, 0), "Head": (0, 4, 0)}),
        (180, {"Head": (0, 4, 0)}),
    ])
    fig.animate("Feed", [
        (1, {**cocked, "Head": (14, 24, 0), "UpperArm.L": (4, 0, 0), "UpperArm.R": (4, 0, 0)}),
        (75, {**cocked, "Head": (16, 28, 4), "Chest": (-2, 0, 0), "UpperArm.L": (6, 0, 0), "UpperArm.R": (6, 0, 0)}),
        (150, {**cocked, "Head": (14, 24, 0), "UpperArm.L": (4, 0, 0), "UpperArm.R": (4, 0, 0)}),
    ])
    # Behind the desk: the game raises him from the floor; he leans on the desk with both hands.
    over_desk = {"Spine": (-10, 0, 0), "Chest": (-12, 0, 0), "UpperArm.L": (62, 0, -8), "UpperArm.R": (62, 0, 8),
                 "ForeArm.L": (-30, 0, 0), "ForeArm.R": (-30, 0, 0), "Hand.L": (-40, 0, 0), "Hand.R": (-40, 0, 0),
                 **{f: (20, 0, 0) for f in FINGERS}}
    fig.animate("Rise", [
        (1, {**over_desk, "Head": (20, 18, 0)}),
        (60, {**over_desk, "Head": (24, 24, 4), "Chest": (-14, 0, 0)}),
        (100, {**over_desk, "Head": (20, 10, -2), **{f: (30, 0, 0) for f in FINGERS}}),
        (150, {**over_desk, "Head": (20, 18, 0)}),
    ])
    fig.animate("Arrive", [
        (1, {"Root@": (0, 0, -0.35), "Thigh.L": (60, 0, 0), "Thigh.R": (60, 0, 0), "Shin.L": (-90, 0, 0),
             "Shin.R": (-90, 0, 0), "Spine": (-25, 0, 0), "Head": (-30, 0, 0)}),
        (20, {"Root@": (0, 0, -0.1), "Thigh.L": (20, 0, 0), "Thigh.R": (20, 0, 0), "Shin.L": (-30, 0, 0),
              "Shin.R": (-30, 0, 0), "Spine": (-10, 0, 0), "Head": (-10, 0, 0)}),
        (30, {"Head": (10, 28, 0)}),
        (36, {"Head": (8, 22, 0)}),
    ])
    reach = {"UpperArm.L": (85, 0, -20), "UpperArm.R": (85, 0, 20), "ForeArm.L": (8, 0, 0), "ForeArm.R": (8, 0, 0),
             **{f: (-25, 0, 0) for f in FINGERS}}
    fig.animate("Lunge", [
        (1, {"Head": (6, 22, 0)}),
        (7, {"Head": (14, 30, 0), "Jaw": (-8, 0, 0), "Chest": (4, 0, 0)}),
        (18, {"Root@": (0, 0.3, 0), **reach, "Chest": (-20, 0, 0), "Neck": (-10, 0, 0), "Head": (24, -8, 0),
              "Jaw": (-34, 0, 0)}),
        (38, {"Root@": (0, 0.45, 0), **reach, "Chest": (-24, 0, 0), "Neck": (-12, 0, 0), "Head": (30, -4, 0),
              "Jaw": (-48, 0, 0), **{f: (35, 0, 0) for f in FINGERS}}),
    ])


points = ch.humanoid(fig, P)
body()
head(points)
fig.build(PALETTE)
animations()
fig.export()
