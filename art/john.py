"""John: walks the feeds and blinds each camera he leaves; with the generator off he comes straight in. A
tall hooded robe that widens to the floor like a bell, no feet to be seen, a peaked cowl with nothing in
it but the dark and one great green eye, and under the eye a lipless row of teeth. Long grey hands with
three long fingers hang out of wide sleeves. On a feed he is the only triangle."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__))))
from lib import character as ch  # noqa: E402
import bmesh  # noqa: E402
from mathutils import Vector  # noqa: E402

# Proportions, metres.
P = dict(
    hip_z=1.02, hip_r=(0.16, 0.13), waist_z=1.22, waist_r=(0.14, 0.11),
    chest_z=1.46, chest_r=(0.17, 0.12), shoulder_z=1.64, shoulder_width=0.23, shoulder_r=0.07, stoop=0.10,
    neck_len=0.08, neck_forward=0.06, neck_r=0.05, neck_base_r=0.08,
    head_size=(0.09, 0.10, 0.12), head_forward=0.03, head_lift=0.1,
    upper_arm=0.36, forearm=0.36, hand=0.08, finger=0.16, fingers=3, finger_r=0.008, finger_spread=0.022,
    upper_arm_r=0.07, elbow_r=0.085, wrist_r=0.11, hand_r=0.02,
    arm_out=14, arm_forward=12, elbow_bend=22,
    hip_width=0.1, knee_z=0.52, knee_forward=0.03, knee_r=0.06, thigh_r=0.09,
    ankle_z=0.07, ankle_r=0.05, foot=0.15, toe_r=0.04,
)
# The robe's outline from the shoulders to the floor: (height, half width, half depth).
ROBE = [(1.62, 0.20, 0.15), (1.40, 0.24, 0.18), (1.05, 0.29, 0.23), (0.60, 0.38, 0.31), (0.02, 0.50, 0.42)]
EYE = 0.036

fig = ch.Figure("john", height=2.0)


def body():
    # Under the robe only the sleeves show; the body is cloth throughout.
    fig.skin_body(target_triangles=550, material=ch.CLOTH,
                  detail=dict(strength=0.006, size=0.05, kind="CLOUDS"))


def robe():
    """A bell of cloth round the body, open at the bottom, with folds that run down it."""
    bm = bmesh.new()
    seg = 14
    rings = []
    for z, hx, hy in ROBE:
        ring = []
        for k in range(seg):
            a = 2 * math.pi * k / seg
            fold = 1.0 + 0.06 * math.sin(a * 5) * (1.62 - z)
            ring.append(bm.verts.new((math.sin(a) * hx * fold, math.cos(a) * hy * fold + 0.06, z)))
        rings.append(ring)
    for a, b in zip(rings[:-1], rings[1:]):
        for k in range(seg):
            bm.faces.new((a[k], b[k], b[(k + 1) % seg], a[(k + 1) % seg]))
    fig.add(bm, None, ch.CLOTH, "Robe", dense_levels=2, detail=dict(kind="CLOUDS", size=0.1, strength=0.008),
            weights=["Chest", "Spine", "Hips", "Thigh.L", "Thigh.R", "Shin.L", "Shin.R"])


def head(points):
    c = points["head_center"]
    fig.head(c, P["head_size"], segments=(16, 12), jaw_drop=0.2, chin=0.1,
             features=[((0, 12), 20, -0.22),      # one socket, in the middle
                       ((0, 34), 18, 0.1)],
             mouth=dict(elevation=-26, width=110), material=ch.FACE,
             detail=dict(kind="CLOUDS", size=0.02, strength=0.003))
    fig.eyes([(0, 12)], EYE, depth=0.3, segments=(10, 6), share=1.5)
    fig.teeth(12, 0.038, 0.008, seed=21, jitter=0.3, inset=0.008)
    fig.mouth_cavity((0.06, 0.05, 0.04))
    # The cowl: a shell round the head with its face cut away and a peak at the back.
    bm = bmesh.new()
    size = Vector((0.15, 0.16, 0.18))
    bmesh.ops.create_uvsphere(bm, u_segments=14, v_segments=10, radius=1.0)
    for v in bm.verts:
        n = v.co.copy()
        peak = max(0.0, n.z) * max(0.0, -n.y) * 0.9
        v.co = c + Vector((n.x * size.x, n.y * size.y - 0.02 - peak * 0.12, n.z * size.z + peak * size.z * 0.8))
    face = [f for f in bm.faces if (f.calc_center_median() - c).y > 0.07 and (f.calc_center_median() - c).z < 0.12]
    bmesh.ops.delete(bm, geom=face, context="FACES")
    bmesh.ops.solidify(bm, geom=list(bm.faces), thickness=0.014)
    fig.add(bm, None, ch.CLOTH, "Cowl", share=1.2, dense_levels=1, weights=["Head", "Neck"])


def hands():
    """Long grey fingers out of the sleeves."""
    for side in (".L", ".R"):
        bm = bmesh.new()
        names = ["Hand" + side]
        for k in (1, 2, 3):
            b = fig.bones["Finger%d%s" % (k, side)]
            d = (b.tail - b.head).normalized()
            ch.tube(bm, ch.curve(fig.bones["Hand" + side].head, b.tail + d * 0.03, d.cross(Vector((1, 0, 0))) * 0.02, 5),
                    [0.016, 0.012, 0.009, 0.006, 0.0], 5)
            names.append(b.name)
        fig.add(bm, None, ch.SKIN, "Fingers" + side, share=0.8, weights=names)


PALETTE = {
    ch.CLOTH: dict(base=(0.1, 0.11, 0.16), dark=(0.03, 0.035, 0.055), rough=0.85, scale=12.0, bump=0.25,
                   cavity=0.9, stripes=((0.03, 0.035, 0.06), 9.0)),
    ch.FACE: dict(base=(0.05, 0.055, 0.06), dark=(0.01, 0.01, 0.015), light=(0.12, 0.13, 0.14), rough=0.5,
                  scale=18.0, bump=0.3),
    ch.SKIN: dict(base=(0.28, 0.3, 0.32), dark=(0.1, 0.1, 0.12), light=(0.45, 0.46, 0.48), rough=0.5,
                  veins=((0.12, 0.14, 0.18), 10.0), scale=14.0, bump=0.3),
    ch.EYE: dict(base=(0.4, 1.0, 0.45), dark=(0.1, 0.7, 0.2), rough=0.15, bump=0, cavity=0, emit=(0.35, 1.0, 0.4)),
    ch.BONE: dict(base=(0.7, 0.7, 0.62), dark=(0.35, 0.35, 0.3), rough=0.35, bump=0.1),
}

FINGERS = [f % s for f in ("Finger1%s", "Finger2%s", "Finger3%s") for s in (".L", ".R")]


def animations():
    still = {**{f: (15, 0, 0) for f in FINGERS}}
    fig.animate("Idle", [
        (1, {**still}),
        (60, {**still, "Chest": (-3, 0, 0), "Head": (-4, 6, 0), **{f: (30, 0, 0) for f in FINGERS}}),
        (100, {**still, "Head": (-2, -8, 3)}),
        (150, {**still}),
    ])
    # On a feed he glides: the robe sways as if he were walking under it, the head never bobs.
    fig.animate("Feed", [
        (1, {**still, "Thigh.L": (14, 0, 0), "Thigh.R": (-14, 0, 0), "Head": (8, 0, 0)}),
        (30, {**still, "Thigh.L": (-14, 0, 0), "Thigh.R": (14, 0, 0), "Head": (8, 0, 0)}),
        (60, {**still, "Thigh.L": (14, 0, 0), "Thigh.R": (14 * -1, 0, 0), "Head": (8, 0, 0)}),
    ])
    fig.animate("Office", [
        (1, {**still, "Head": (10, 0, 0), "UpperArm.L": (20, 0, 0), "UpperArm.R": (20, 0, 0)}),
        (60, {**still, "Head": (12, 5, 0), "UpperArm.L": (24, 0, 0), "UpperArm.R": (22, 0, 0),
              **{f: (35, 0, 0) for f in FINGERS}}),
        (120, {**still, "Head": (10, 0, 0), "UpperArm.L": (20, 0, 0), "UpperArm.R": (20, 0, 0)}),
    ])
    fig.animate("Arrive", [
        (1, {"Root@": (0, -0.4, 0), "Chest": (-15, 0, 0), "Head": (-20, 0, 0)}),
        (25, {"Root@": (0, -0.05, 0), "Chest": (-4, 0, 0), "Head": (6, 0, 0)}),
        (36, {**still, "Head": (10, 0, 0)}),
    ])
    reach = {"UpperArm.L": (100, 0, -15), "UpperArm.R": (100, 0, 15), "ForeArm.L": (10, 0, 0), "ForeArm.R": (10, 0, 0),
             **{f: (-30, 0, 0) for f in FINGERS}}
    fig.animate("Lunge", [
        (1, {**still}),
        (8, {**still, "Chest": (6, 0, 0), "Head": (8, 0, 0), "Jaw": (-10, 0, 0)}),
        (20, {"Root@": (0, 0.35, 0), **reach, "Chest": (-16, 0, 0), "Neck": (-10, 0, 0), "Head": (26, 0, 0),
              "Jaw": (-40, 0, 0)}),
        (40, {"Root@": (0, 0.45, 0), **reach, "Chest": (-20, 0, 0), "Neck": (-10, 0, 0), "Head": (30, 0, 0),
              "Jaw": (-46, 0, 0), **{f: (40, 0, 0) for f in FINGERS}}),
    ])


points = ch.humanoid(fig, P)
body()
robe()
head(points)
hands()
fig.build(PALETTE)
animations()
fig.export()
