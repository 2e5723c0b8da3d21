"""Fat Brutan: lumbers through the feeds and fills the left doorway. As wide as he is tall: a gut that
hangs to his thighs under a butcher's apron stiff with old stains, arms held out by his own bulk, a small
bald head sunk between his shoulders with jowls, a heavy brow, pin-red eyes and a mouth of a few broken
teeth. His outline on a feed is a boulder on two short legs."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__))))
from lib import character as ch  # noqa: E402
import bmesh  # noqa: E402
from mathutils import Vector  # noqa: E402

# Proportions, metres.
P = dict(
    hip_z=0.86, hip_r=(0.30, 0.24), waist_z=1.08, waist_r=(0.40, 0.34), hip_back=-0.02,
    belly_via=[((0, 0.06, 1.26), (0.40, 0.33))],
    hip_via=[((0, 0.10, 0.95), (0.38, 0.36))],
    chest_z=1.42, chest_r=(0.34, 0.25), shoulder_z=1.56, shoulder_width=0.36, shoulder_r=0.13, stoop=0.05,
    neck_len=0.05, neck_forward=0.05, neck_r=0.12, neck_base_r=0.17,
    head_size=(0.105, 0.115, 0.125), head_forward=0.06, head_lift=0.06,
    upper_arm=0.34, forearm=0.32, hand=0.12, finger=0.08, fingers=3, finger_r=0.022, finger_spread=0.03,
    upper_arm_r=0.10, elbow_r=0.08, wrist_r=0.055, hand_r=0.06,
    arm_out=30, arm_forward=8, elbow_bend=16,
    hip_width=0.18, knee_z=0.44, knee_forward=0.04, knee_r=0.11, thigh_r=0.17, knee_width=0.2, ankle_width=0.19,
    ankle_z=0.08, ankle_r=0.075, foot=0.24, toe_r=0.07,
)
APRON = dict(top=1.42, bottom=0.42, width=0.36)

fig = ch.Figure("fat-brutan", height=1.95)


def body():
    fig.skin_body(target_triangles=1350, detail=dict(strength=0.014, size=0.06, kind="CLOUDS",
                                                     second=dict(strength=0.004, size=0.015)))


def head(points):
    fig.head(points["head_center"], P["head_size"], segments=(20, 14), jaw_drop=0.25, chin=0.1, crown=-0.1,
             features=[((28, 12), 11, -0.18),     # small sunken eyes
                       ((-28, 12), 11, -0.18),
                       ((0, 28), 26, 0.16),       # one heavy brow
                       ((55, -22), 22, 0.24),     # jowls
                       ((-55, -22), 22, 0.24),
                       ((0, 2), 9, 0.16)],        # a flattened nose
             mouth=dict(elevation=-20, width=120),
             detail=dict(kind="CLOUDS", size=0.02, strength=0.004))
    fig.eyes([(28, 12), (-28, 12)], 0.012, depth=0.1)
    fig.teeth(6, 0.03, 0.011, seed=11, jitter=0.9, inset=0.01)
    fig.mouth_cavity((0.07, 0.06, 0.05))


def apron():
    """A sheet hung from his chest round the front of the gut to below the knees."""
    profile = [(0.42, 0.21, 0.10), (0.62, 0.31, 0.07), (0.86, 0.41, 0.10), (1.05, 0.44, 0.08),
               (1.25, 0.38, 0.05), (1.40, 0.27, 0.03)]  # height, how far it stands out, where its centre is
    rows, cols = len(profile), 9
    bm = bmesh.new()
    grid = []
    for z, depth, centre in profile:
        row = []
        for k in range(cols):
            a = math.radians(-70 + 140 * k / (cols - 1))
            row.append(bm.verts.new((math.sin(a) * depth * 0.95, centre + math.cos(a) * depth + 0.015, z)))
        grid.append(row)
    for r in range(rows - 1):
        for k in range(cols - 1):
            bm.faces.new((grid[r][k], grid[r][k + 1], grid[r + 1][k + 1], grid[r + 1][k]))
    fig.add(bm, None, ch.CLOTH, "Apron", share=1.0, dense_levels=2,
            detail=dict(kind="MUSGRAVE", size=0.05, strength=0.01),
            weights=["Hips", "Spine", "Chest", "Thigh.L", "Thigh.R"])


PALETTE = {
    ch.SKIN: dict(base=(0.55, 0.42, 0.32), dark=(0.28, 0.18, 0.13), light=(0.7, 0.58, 0.46), rough=0.45,
                  spots=(0.38, 0.22, 0.2), spot_scale=4.0, scale=8.0, bump=0.3),
    ch.CLOTH: dict(base=(0.52, 0.48, 0.4), dark=(0.3, 0.26, 0.2), rough=0.8, spots=(0.26, 0.06, 0.04),
                   spot_scale=5.0, scale=20.0, bump=0.2, cavity=0.8),
    ch.EYE: dict(base=(1.0, 0.1, 0.05), rough=0.2, bump=0, cavity=0, emit=(1.0, 0.08, 0.04)),
    ch.BONE: dict(base=(0.62, 0.55, 0.35), dark=(0.3, 0.22, 0.12), rough=0.4, bump=0.1),
}

FINGERS = [f % s for f in ("Finger1%s", "Finger2%s", "Finger3%s") for s in (".L", ".R")]


def animations():
    heavy = {"Head": (-8, 0, 0), **{f: (25, 0, 0) for f in FINGERS}}
    fig.animate("Idle", [
        (1, {**heavy}),
        (55, {**heavy, "Spine": (-2, 0, 0), "Chest": (-3, 0, 0), "Jaw": (-6, 0, 0)}),
        (110, {**heavy}),
    ])
    # Lumbering on the spot: the weight goes from one leg to the other.
    fig.animate("Feed", [
        (1, {**heavy, "Hips": (0, 5, 0), "Chest": (0, -4, 0), "Head": (-10, -4, 6)}),
        (45, {**heavy, "Hips": (0, -5, 0), "Chest": (0, 4, 0), "Head": (-10, 4, -6)}),
        (90, {**heavy, "Hips": (0, 5, 0), "Chest": (0, -4, 0), "Head": (-10, -4, 6)}),
    ])
    # In the doorway: his left hand out on the frame at shoulder height, leaning in on it, head low,
    # breathing hard; the gut heaves and the fingers on the frame twitch.
    door = {**heavy, "UpperArm.L": (10, -78, 0), "ForeArm.L": (0, -28, 0), "Hand.L": (0, 15, 0),
            "UpperArm.R": (8, 0, 6), "Chest": (-8, 0, 6), "Head": (-16, 10, 0)}
    fig.animate("Door", [
        (1, {**door}),
        (30, {**door, "Chest": (-11, 0, 7), "Spine": (-2, 0, 0), "Jaw": (-12, 0, 0)}),
        (45, {**door, "Head": (-14, 14, 3), **{f: (45, 0, 0) for f in FINGERS[::2]}}),
        (60, {**door}),
    ])
    fig.animate("Arrive", [
        (1, {"Root@": (0, -0.3, 0), "Thigh.L": (25, 0, 0), "Shin.L": (-20, 0, 0), "Hips": (0, 6, 0)}),
        (18, {"Root@": (0, -0.1, 0), "Thigh.R": (25, 0, 0), "Shin.R": (-20, 0, 0), "Hips": (0, -6, 0)}),
        (36, {**heavy}),
    ])
    fig.animate("Lunge", [
        (1, {**heavy}),
        (10, {**heavy, "Chest": (6, 0, 0), "Head": (10, 0, 0), "UpperArm.L": (40, 0, -40),
              "UpperArm.R": (40, 0, 40)}),
        (22, {"Root@": (0, 0.35, 0), "Chest": (-16, 0, 0), "Head": (14, 0, 0), "Jaw": (-40, 0, 0),
              "UpperArm.L": (95, 0, -30), "UpperArm.R": (95, 0, 30)}),
        (40, {"Root@": (0, 0.45, 0), "Chest": (-18, 0, 0), "Head": (18, 0, 0), "Jaw": (-46, 0, 0),
              "UpperArm.L": (100, 0, -25), "UpperArm.R": (100, 0, 25)}),
    ])


points = ch.humanoid(fig, P)
body()
head(points)
apron()
fig.build(PALETTE)
animations()
fig.export()
