"""Varnok: the one who walks the cameras and kills most. Tall, starved and stooped, his arms hang past his
knees and end in hooked claws, two horns sweep back from his temples, and his long jaw is full of teeth.
On a feed he is the tall hunched outline with horns; his eyes burn orange."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__))))
from lib import build, character as ch  # noqa: E402
import bmesh  # noqa: E402
from mathutils import Vector  # noqa: E402

# Proportions, metres.
P = dict(
    hip_z=1.10, hip_r=(0.12, 0.09), waist_z=1.36, waist_r=(0.085, 0.07),
    chest_z=1.62, chest_r=(0.18, 0.12), chest_via=[((0, 0.26, 1.75), (0.17, 0.11))],
    shoulder_z=1.84, shoulder_width=0.29, shoulder_r=0.06, stoop=0.30,
    neck_len=0.10, neck_forward=0.12, neck_r=0.045, neck_base_r=0.06,
    head_size=(0.095, 0.14, 0.12), head_forward=0.07, head_lift=0.08,
    upper_arm=0.46, forearm=0.48, hand=0.12, finger=0.15, fingers=3, finger_r=0.011, finger_spread=0.03,
    upper_arm_r=0.045, elbow_r=0.032, wrist_r=0.026, hand_r=0.032,
    arm_out=12, arm_forward=14, elbow_bend=14,
    hip_width=0.10, knee_z=0.58, knee_forward=0.08, knee_r=0.045, thigh_r=0.07,
    ankle_z=0.07, ankle_r=0.03, ankle_back=-0.02, foot=0.22, toe_r=0.028,
)
HORN_LENGTH = 0.34
CLAW = 0.09

fig = ch.Figure("varnok", height=2.25)


def body():
    fig.skin_body(target_triangles=900,
                  detail=dict(strength=0.012, size=0.05, kind="VORONOI", second=dict(strength=0.006, size=0.02)))


def head(points):
    fig.head(points["head_center"], P["head_size"], segments=(22, 14), jaw_drop=0.35, chin=0.4, crown=0.15,
             features=[((28, 14), 13, -0.22),     # eye sockets
                       ((-28, 14), 13, -0.22),
                       ((24, 30), 16, 0.14),      # brow ridge
                       ((-24, 30), 16, 0.14),
                       ((0, 10), 9, 0.10),        # the bridge of a nose that is not there
                       ((55, -8), 14, 0.10),      # cheekbones
                       ((-55, -8), 14, 0.10),
                       ((80, 10), 22, -0.08),     # sunken temples
                       ((-80, 10), 22, -0.08)],
             mouth=dict(elevation=-12, width=150),
             detail=dict(kind="VORONOI", size=0.02, strength=0.004))
    fig.eyes([(28, 14), (-28, 14)], 0.021, depth=0.14)
    fig.teeth(11, 0.045, 0.009, seed=3)
    fig.mouth_cavity((0.07, 0.08, 0.06))


def horns():
    bm = bmesh.new()
    for side in (1, -1):
        # From the temples, back over the skull, out, and hooked down at the end like a ram's.
        root = fig.surface_point(side * 55, 38, 0.1)
        pts = ch.curve(root, root + Vector((side * 0.16, -0.24, 0.02)), Vector((side * 0.02, 0.0, 0.12)), 6)
        pts.append(pts[-1] + Vector((side * 0.02, 0.02, -0.04)))
        ch.tube(bm, pts, [0.042, 0.036, 0.029, 0.022, 0.015, 0.009, 0.0], 6)
    fig.add(bm, "Head", ch.HORN, "Horns", share=0.5, detail=dict(kind="MUSGRAVE", size=0.01, strength=0.003))


def hands():
    ch.claws(fig, ".L", CLAW, 0.009)
    ch.claws(fig, ".R", CLAW, 0.009)


PALETTE = {
    ch.SKIN: dict(base=(0.30, 0.32, 0.25), dark=(0.11, 0.12, 0.09), light=(0.52, 0.52, 0.42), rough=0.55,
                  spots=(0.22, 0.12, 0.10), veins=((0.12, 0.05, 0.06), 14.0), scale=14.0, bump=0.35),
    ch.EYE: dict(base=(1.0, 0.45, 0.05), dark=(1.0, 0.25, 0.0), rough=0.2, bump=0, cavity=0,
                 emit=(1.0, 0.42, 0.04)),
    ch.BONE: dict(base=(0.72, 0.66, 0.50), dark=(0.35, 0.28, 0.18), rough=0.35, bump=0.1),
    ch.HORN: dict(base=(0.20, 0.16, 0.12), dark=(0.05, 0.04, 0.03), light=(0.45, 0.38, 0.30), rough=0.4,
                  scale=30.0, stripes=((0.06, 0.05, 0.04), 40.0)),
}


def animations():
    hunch = {"Chest": (-6, 0, 0), "Neck": (-8, 0, 0), "Head": (12, 0, 0)}
    fingers = {f: (8, 0, 0) for f in ("Finger1.L", "Finger2.L", "Finger3.L", "Finger1.R", "Finger2.R", "Finger3.R")}
    curl = {f: (30, 0, 0) for f in fingers}
    fig.animate("Idle", [
        (1, {**hunch, **fingers}),
        (40, {**hunch, "Chest": (-9, 0, 1), "Spine": (-2, 0, 0), **fingers}),
        (70, {**hunch, "Chest": (-6, 0, 0), "Head": (12, 0, 18), **curl}),
        (74, {**hunch, "Head": (6, -14, 22), **curl}),
        (100, {**hunch, "Chest": (-8, 0, -1), "Head": (10, 0, 4), **fingers}),
        (150, {**hunch, **fingers}),
    ])
    fig.animate("Feed", [
        (1, {**hunch, "Head": (18, -16, 0), "UpperArm.L": (6, 0, 0), "UpperArm.R": (4, 0, 0), **curl}),
        (60, {**hunch, "Chest": (-9, 0, 2), "Head": (20, -20, 3), "UpperArm.L": (8, 0, 0), "UpperArm.R": (6, 0, 0),
              **curl}),
        (120, {**hunch, "Head": (18, -16, 0), "UpperArm.L": (6, 0, 0), "UpperArm.R": (4, 0, 0), **curl}),
    ])
    fig.animate("Arrive", [
        (1, {"Root@": (0, -0.25, 0), "Hips": (-10, 0, 0), "Chest": (-20, 0, 0), "Head": (-10, 0, 0),
             "Thigh.L": (30, 0, 0), "Shin.L": (-35, 0, 0), "Thigh.R": (-10, 0, 0)}),
        (15, {"Root@": (0, -0.1, 0), "Chest": (-12, 0, 0), "Head": (0, 0, 0), "Thigh.R": (25, 0, 0),
              "Shin.R": (-30, 0, 0), "Thigh.L": (-5, 0, 0)}),
        (30, {**hunch, "Head": (22, 0, 0), **curl}),
    ])
    open_arms = {"UpperArm.L": (95, 0, -25), "UpperArm.R": (95, 0, 25), "ForeArm.L": (10, 0, -10),
                 "ForeArm.R": (10, 0, 10), **{f: (-20, 0, 0) for f in fingers}}
    fig.animate("Lunge", [
        (1, {**hunch, **fingers}),
        (8, {**hunch, "Chest": (4, 0, 0), "Head": (20, 0, 0), "Jaw": (-10, 0, 0),
             "UpperArm.L": (30, 0, -30), "UpperArm.R": (30, 0, 30)}),
        (20, {"Root@": (0, 0.35, 0), **open_arms, "Chest": (-22, 0, 0), "Neck": (-10, 0, 0), "Head": (18, 0, 0),
              "Jaw": (-38, 0, 0), "Thigh.L": (-25, 0, 0), "Shin.L": (20, 0, 0)}),
        (40, {"Root@": (0, 0.45, 0), **open_arms, "Chest": (-26, 0, 0), "Neck": (-12, 0, 0), "Head": (34, 0, 4),
              "Jaw": (-44, 0, 0), "Thigh.L": (-25, 0, 0), "Shin.L": (20, 0, 0),
              **{f: (40, 0, 0) for f in fingers}}),
    ])


points = ch.humanoid(fig, P)
body()
head(points)
horns()
hands()
fig.build(PALETTE)
animations()
fig.export()
