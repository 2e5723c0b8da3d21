"""Scary Brutan: flashes up on a feed and is gone. He does not stand: he crouches on all fours like a
spider, knees and elbows jutting above a ridged back, a wide flat head tipped up at the lens with two
round white eyes that never blink and a mouth that splits it from ear to ear. Low and wide where every
other outline is tall."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__))))
from lib import character as ch  # noqa: E402
import bmesh  # noqa: E402
from mathutils import Vector  # noqa: E402

HEAD = Vector((0, 0.70, 0.95))
HEAD_SIZE = (0.15, 0.12, 0.11)
EYE = 0.034

fig = ch.Figure("scary-brutan", height=1.08)


def skeleton():
    """A crawler's bones, with the names every figure's bones have."""
    b = fig.bone
    b("Hips", "Root", (0, -0.28, 0.55), (0, 0.0, 0.63), (0.15, 0.12), head_radius=(0.13, 0.11))
    b("Spine", "Hips", None, (0, 0.26, 0.70), (0.17, 0.13))
    b("Chest", "Spine", None, (0, 0.46, 0.74), (0.15, 0.11))
    b("Neck", "Chest", None, (0, 0.6, 0.86), 0.055)
    b("Head", "Neck", None, HEAD + Vector((0, 0, HEAD_SIZE[2])), skin=False)
    b("Jaw", "Head", HEAD + Vector((0, -0.04, -0.01)), HEAD + Vector((0, 0.11, -0.09)), skin=False)
    b("Shoulder.L", "Chest", (0.06, 0.46, 0.74), (0.2, 0.46, 0.74), 0.06, head_radius=0.06)
    b("UpperArm.L", "Shoulder.L", None, (0.46, 0.56, 1.02), 0.038, head_radius=0.055)
    b("ForeArm.L", "UpperArm.L", None, (0.56, 0.86, 0.07), 0.028)
    b("Hand.L", "ForeArm.L", None, (0.59, 0.98, 0.03), 0.034)
    for k, x in enumerate((0.50, 0.59, 0.68)):
        b("Finger%d.L" % (k + 1), "Hand.L", (0.59, 0.98, 0.03), (x, 1.16, 0.012), 0.01, head_radius=0.013)
    b("Thigh.L", "Hips", (0.12, -0.26, 0.55), (0.44, -0.1, 0.92), 0.05, head_radius=0.08)
    b("Shin.L", "Thigh.L", None, (0.52, -0.46, 0.08), 0.032)
    b("Foot.L", "Shin.L", None, (0.54, -0.3, 0.02), 0.03)
    fig.mirror("Shoulder.L")


def body():
    fig.skin_body(target_triangles=1000, detail=dict(strength=0.008, size=0.03, kind="VORONOI"))


def spines():
    """A ridge of bony knuckles down the back."""
    bm = bmesh.new()
    for t in range(7):
        y = -0.22 + t * 0.11
        z = 0.63 + 0.11 * (1 - ((y - 0.1) / 0.4) ** 2) * 0.8 + 0.1
        ch.tube(bm, [(0, y, z - 0.05), (0, y - 0.03, z + 0.035), (0, y - 0.06, z + 0.07)], [0.025, 0.014, 0.0], 5)
    fig.add(bm, None, ch.BONE, "Ridge", share=0.5, weights=["Hips", "Spine", "Chest"], planar=True)


def head():
    fig.head(HEAD, HEAD_SIZE, segments=(22, 14), jaw_drop=0.3, chin=0.05, flat_face=0.3,
             features=[((34, 20), 12, -0.12),     # deep-set eyes under a ledge of brow
                       ((-34, 20), 12, -0.12),
                       ((30, 34), 14, 0.08),
                       ((-30, 34), 14, 0.08),
                       ((0, 40), 30, -0.1)],      # a flat skull
             mouth=dict(elevation=-6, width=210),
             detail=dict(kind="VORONOI", size=0.012, strength=0.002))
    fig.eyes([(34, 20), (-34, 20)], EYE, depth=0.08, segments=(10, 6), share=1.2, pupil=0.007)
    fig.teeth(26, 0.045, 0.0055, seed=13, jitter=0.6, inset=0.006)
    fig.mouth_cavity((0.11, 0.08, 0.05), depth=0.5)


PALETTE = {
    ch.SKIN: dict(base=(0.50, 0.56, 0.58), dark=(0.17, 0.21, 0.25), light=(0.72, 0.76, 0.76), rough=0.3,
                  veins=((0.16, 0.2, 0.32), 9.0), scale=12.0, bump=0.3),
    ch.EYE: dict(base=(0.95, 0.93, 0.88), rough=0.1, bump=0, cavity=0, emit=(0.8, 0.78, 0.72),
                 veins=((0.7, 0.05, 0.04), 40.0)),
    ch.BONE: dict(base=(0.72, 0.7, 0.6), dark=(0.32, 0.3, 0.24), rough=0.35, bump=0.1),
}

FINGERS = [f % s for f in ("Finger1%s", "Finger2%s", "Finger3%s") for s in (".L", ".R")]


def animations():
    up = {"Neck": (-10, 0, 0), "Head": (-18, 0, 0)}
    fig.animate("Idle", [
        (1, {**up}),
        (30, {**up, "Spine": (-3, 0, 0), "Head": (-18, 0, 12)}),
        (33, {**up, "Head": (-22, -10, -8)}),
        (70, {**up, "Chest": (-4, 0, 0), **{f: (-15, 0, 0) for f in FINGERS[::2]}}),
        (110, {**up}),
    ])
    # On a feed: dead still but for the head, which turns a little too far to keep the lens in sight.
    fig.animate("Feed", [
        (1, {**up, "Head": (-30, 16, 0)}),
        (40, {**up, "Head": (-30, 16, 0)}),
        (44, {**up, "Head": (-32, -20, 10)}),
        (90, {**up, "Head": (-32, -20, 10), "Jaw": (-12, 0, 0)}),
        (94, {**up, "Head": (-30, 16, 0)}),
        (120, {**up, "Head": (-30, 16, 0)}),
    ])
    fig.animate("Arrive", [
        (1, {"Root@": (-0.6, -0.2, 0), "UpperArm.L": (30, 0, 0), "Thigh.R": (-25, 0, 0)}),
        (6, {"Root@": (-0.3, -0.1, 0), "UpperArm.R": (30, 0, 0), "Thigh.L": (-25, 0, 0)}),
        (12, {"Root@": (-0.05, 0, 0), "UpperArm.L": (20, 0, 0)}),
        (18, {**up, "Head": (-30, 16, 0)}),
    ])
    rear = {"Spine": (25, 0, 0), "Chest": (20, 0, 0), "UpperArm.L": (-20, -40, 0), "UpperArm.R": (-20, 40, 0),
            **{f: (-30, 0, 0) for f in FINGERS}}
    fig.animate("Lunge", [
        (1, {**up}),
        (10, {**rear, "Head": (-20, 0, 0), "Jaw": (-20, 0, 0)}),
        (22, {"Root@": (0, 0.4, 0.2), **rear, "Spine": (18, 0, 0), "Neck": (-20, 0, 0), "Head": (-10, 0, 0),
              "Jaw": (-45, 0, 0)}),
        (40, {"Root@": (0, 0.45, 0.25), **rear, "Spine": (16, 0, 0), "Neck": (-24, 0, 0), "Head": (-8, 0, 0),
              "Jaw": (-50, 0, 0)}),
    ])


skeleton()
body()
spines()
head()
fig.build(PALETTE)
animations()
fig.export()
