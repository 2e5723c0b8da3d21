"""Quorrin: hums while he is in the office and stands right beside the armchair, bent over it. A shell of
dark red plates on a body bent like a question mark: a long neck reaches forward and down, so the head
hangs at the height of a sitting man's, a long narrow skull with six small violet eyes in two rows and a
mouth that opens down the middle. His forearms fold up against his chest like a mantis's, each edged
with a row of hooked spines, and quills stand up along his back. The only outline of the night that
bends forward over you."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__))))
from lib import character as ch  # noqa: E402
import bmesh  # noqa: E402
from mathutils import Vector  # noqa: E402

# Proportions, metres.
P = dict(
    hip_z=1.12, hip_r=(0.13, 0.11), waist_z=1.36, waist_r=(0.09, 0.08), hip_back=-0.06,
    chest_z=1.6, chest_r=(0.16, 0.15), chest_via=[((0, 0.2, 1.72), (0.15, 0.13))],
    shoulder_z=1.78, shoulder_width=0.2, shoulder_r=0.055, stoop=0.36,
    neck_len=0.08, neck_forward=0.26, neck_r=0.045, neck_base_r=0.07,
    head_size=(0.085, 0.19, 0.095), head_forward=0.1, head_lift=0.06,
    upper_arm=0.32, forearm=0.46, hand=0.08, finger=0.12, fingers=2, finger_r=0.01, finger_spread=0.03,
    upper_arm_r=0.04, elbow_r=0.035, wrist_r=0.03, hand_r=0.025,
    arm_out=10, arm_forward=20, elbow_bend=20,
    hip_width=0.1, knee_z=0.62, knee_forward=0.16, knee_r=0.05, thigh_r=0.085,
    ankle_z=0.12, ankle_r=0.03, ankle_back=-0.1, foot=0.2, toe_r=0.03, toe_z=0.02,
)
SPINES = 5
QUILLS = 6

fig = ch.Figure("quorrin", height=2.1)


def body():
    fig.skin_body(target_triangles=850, detail=dict(strength=0.01, size=0.04, kind="VORONOI",
                                                     second=dict(strength=0.004, size=0.015)))


def head(points):
    fig.head(points["head_center"], P["head_size"], segments=(20, 14), jaw_drop=0.2, chin=0.15, crown=0.1,
             features=[((0, 40), 30, 0.12),       # a crest along the skull
                       ((0, 0), 20, -0.05),
                       ((40, 15), 16, -0.1),
                       ((-40, 15), 16, -0.1)],
             mouth=dict(elevation=-20, width=150),
             detail=dict(kind="VORONOI", size=0.015, strength=0.003))
    eyes = [(s * az, el) for s in (1, -1) for az, el in ((18, 22), (34, 12), (52, 4))]
    fig.eyes(eyes, 0.012, depth=0.05, segments=(6, 4), share=1.2)
    fig.teeth(14, 0.03, 0.006, seed=31, jitter=0.5, inset=0.008)
    fig.mouth_cavity((0.05, 0.12, 0.04))


def spines():
    """Hooked spines along the inner edge of each forearm, and quills up the back."""
    bm = bmesh.new()
    for side in (".L", ".R"):
        b = fig.bones["ForeArm" + side]
        d = b.tail - b.head
        sign = 1 if side == ".L" else -1
        for k in range(SPINES):
            p = b.head + d * (0.2 + 0.75 * k / (SPINES - 1))
            out = Vector((-sign * 0.3, 0.5, 0.2)).normalized()
            ch.tube(bm, ch.curve(p, p + out * 0.05 + d.normalized() * 0.02, d.normalized() * 0.01, 3),
                    [0.008, 0.005, 0.0], 4)
    fig.add(bm, None, ch.BONE, "Spines", share=0.4, weights=["ForeArm.L", "ForeArm.R"], planar=True)
    bm = bmesh.new()
    chest, spine = fig.bones["Chest"], fig.bones["Spine"]
    for k in range(QUILLS):
        t = k / (QUILLS - 1)
        p = spine.head.lerp(chest.tail, t) + Vector((0, -0.1 + t * 0.06, 0.06))
        ch.tube(bm, ch.curve(p, p + Vector((0, -0.14, 0.14 - t * 0.05)), Vector((0, 0.02, 0.02)), 3),
                [0.014, 0.008, 0.0], 4)
    fig.add(bm, None, ch.BONE, "Quills", share=0.4, weights=["Spine", "Chest"], planar=True)


PALETTE = {
    ch.SKIN: dict(base=(0.52, 0.22, 0.15), dark=(0.16, 0.04, 0.04), light=(0.75, 0.5, 0.36), rough=0.3,
                  veins=((0.07, 0.01, 0.02), 9.0), scale=8.0, bump=0.45, spots=(0.3, 0.2, 0.14)),
    ch.EYE: dict(base=(0.75, 0.35, 1.0), dark=(0.5, 0.1, 0.9), rough=0.1, bump=0, cavity=0, emit=(0.7, 0.3, 1.0)),
    ch.BONE: dict(base=(0.68, 0.6, 0.45), dark=(0.3, 0.22, 0.14), rough=0.3, bump=0.1),
}

FINGERS = [f % s for f in ("Finger1%s", "Finger2%s") for s in (".L", ".R")]


def animations():
    # The mantis fold: upper arms forward, forearms up against the chest, the hooks down.
    fold = {"UpperArm.L": (95, 0, -35), "UpperArm.R": (95, 0, 35), "ForeArm.L": (-125, 0, 10),
            "ForeArm.R": (-125, 0, -10), "Hand.L": (-30, 0, 0), "Hand.R": (-30, 0, 0),
            **{f: (-40, 0, 0) for f in FINGERS}}
    bent = {**fold, "Neck": (-10, 0, 0), "Head": (14, 0, 0)}
    # The hum is in the body: a shiver runs through the arms and the head tics.
    fig.animate("Idle", [
        (1, {**bent}),
        (20, {**bent, "ForeArm.L": (-120, 0, 10), "Chest": (-2, 0, 0)}),
        (40, {**bent, "Head": (14, 12, 8)}),
        (43, {**bent, "Head": (18, -6, -6)}),
        (80, {**bent, "ForeArm.R": (-130, 0, -10), "Chest": (2, 0, 0), "Jaw": (-8, 0, 0)}),
        (120, {**bent}),
    ])
    # Beside the armchair: bent right over it, the head cocked down at the sitter.
    over = {**fold, "Spine": (-6, 0, 0), "Chest": (-8, 0, 0), "Neck": (-6, 0, 0), "Head": (16, 0, -16)}
    fig.animate("Office", [
        (1, {**over}),
        (30, {**over, "Head": (26, 6, -22), "Jaw": (-6, 0, 0)}),
        (33, {**over, "Head": (22, -4, -10)}),
        (70, {**over, "Chest": (-12, 0, 0), "ForeArm.L": (-118, 0, 10), **{f: (-10, 0, 0) for f in FINGERS}}),
        (110, {**over}),
    ])
    fig.animate("Feed", [
        (1, {**bent, "Head": (14, 20, 0)}),
        (60, {**bent, "Head": (16, -10, 4)}),
        (120, {**bent, "Head": (14, 20, 0)}),
    ])
    # He unfolds from a crouch at the side of the chair.
    fig.animate("Arrive", [
        (1, {**fold, "Root@": (0.3, -0.2, -0.5), "Thigh.L": (70, 0, 0), "Thigh.R": (70, 0, 0),
             "Shin.L": (-110, 0, 0), "Shin.R": (-110, 0, 0), "Spine": (-30, 0, 0), "Head": (40, 0, 0)}),
        (20, {**fold, "Root@": (0.1, -0.05, -0.15), "Thigh.L": (25, 0, 0), "Thigh.R": (25, 0, 0),
              "Shin.L": (-40, 0, 0), "Shin.R": (-40, 0, 0), "Spine": (-12, 0, 0), "Head": (20, 0, 0)}),
        (36, {**bent}),
    ])
    # The strike: the forearms snap open and down like a mantis's, the mouth splits.
    strike = {"UpperArm.L": (100, 0, -30), "UpperArm.R": (100, 0, 30), "ForeArm.L": (40, 0, 0),
              "ForeArm.R": (40, 0, 0), "Hand.L": (-20, 0, 0), "Hand.R": (-20, 0, 0)}
    fig.animate("Lunge", [
        (1, {**bent}),
        (10, {**fold, "Neck": (4, 0, 0), "Head": (-4, 0, 0), "Chest": (8, 0, 0), "Jaw": (-10, 0, 0)}),
        (18, {"Root@": (0, 0.35, 0), **strike, "Chest": (-10, 0, 0), "Neck": (-4, 0, 0), "Head": (4, 0, 0),
              "Jaw": (-40, 0, 0)}),
        (40, {"Root@": (0, 0.45, 0), **strike, "Chest": (-12, 0, 0), "Neck": (-6, 0, 0), "Head": (8, 0, 0),
              "Jaw": (-50, 0, 0), **{f: (60, 0, 0) for f in FINGERS}}),
    ])


points = ch.humanoid(fig, P)
body()
head(points)
spines()
fig.build(PALETTE)
animations()
fig.export()
