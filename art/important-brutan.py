"""Important Brutan: knocks, then stands at the back of the office as if the place were his, and puts the
cameras out if he is left to work. A broad, stiff man in a black pinstriped suit with padded shoulders,
a white collar and a red tie, his hands clasped behind his back; on his head a tall top hat. Under the
brim a long grey face with a heavy chin, a monocle that shines over his right eye, a small yellow eye
beside it, and a thin closed smile that opens on two rows of flat teeth. Square and tall, with the hat
the only flat-topped outline of the night."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__))))
from lib import character as ch  # noqa: E402
import bmesh  # noqa: E402
from mathutils import Matrix, Vector  # noqa: E402

# Proportions, metres.
P = dict(
    hip_z=0.98, hip_r=(0.19, 0.13), waist_z=1.18, waist_r=(0.19, 0.13),
    chest_z=1.42, chest_r=(0.25, 0.15), chest_via=[((0, 0.01, 1.52), (0.27, 0.15))],
    shoulder_z=1.62, shoulder_width=0.33, shoulder_r=0.095, stoop=0.0,
    neck_len=0.08, neck_forward=0.01, neck_r=0.06, neck_base_r=0.08,
    head_size=(0.095, 0.11, 0.15), head_forward=0.01, head_lift=0.13,
    upper_arm=0.32, forearm=0.30, hand=0.09, finger=0.08, fingers=3, finger_r=0.012, finger_spread=0.022,
    upper_arm_r=0.07, elbow_r=0.06, wrist_r=0.045, hand_r=0.035,
    arm_out=8, arm_forward=0, elbow_bend=4,
    hip_width=0.10, knee_z=0.52, knee_forward=0.02, knee_r=0.065, thigh_r=0.09,
    ankle_z=0.07, ankle_r=0.05, foot=0.24, toe_r=0.045,
)
HAT = dict(brim=0.17, crown=0.115, height=0.30, tilt=6)  # metres and degrees back
MONOCLE = 0.032

fig = ch.Figure("important-brutan", height=2.27)


def body():
    # All suit: the hands and face are parts of their own.
    fig.skin_body(target_triangles=900, material=ch.CLOTH,
                  detail=dict(strength=0.004, size=0.06, kind="CLOUDS"))


def head(points):
    fig.head(points["head_center"], P["head_size"], segments=(20, 14), jaw_drop=0.25, chin=0.3, crown=-0.05,
             square=0.15,
             features=[((-28, 14), 11, -0.14),    # his own eye, small and deep
                       ((28, 14), 13, -0.08),     # the monocle's side
                       ((0, 30), 22, 0.08),       # a stern brow
                       ((0, 0), 8, 0.22),         # a long nose
                       ((0, -6), 6, 0.1),
                       ((50, -30), 18, 0.1),      # a heavy jaw
                       ((-50, -30), 18, 0.1)],
             mouth=dict(elevation=-20, width=120), material=ch.FACE,
             detail=dict(kind="CLOUDS", size=0.02, strength=0.003))
    fig.eyes([(-28, 14)], 0.014, depth=0.1, share=0.8)
    fig.eyes([(28, 14)], 0.022, depth=0.06, segments=(8, 5), share=1.0, pupil=0.006)
    fig.teeth(12, 0.018, 0.009, seed=17, jitter=0.15, inset=0.008)
    fig.mouth_cavity((0.06, 0.05, 0.04))
    return points["head_center"]


def monocle():
    """A ring of brass round the right eye and a chain down to the lapel."""
    bm = bmesh.new()
    c = fig.surface_point(28, 14, -0.12)
    ring = [c + Vector((math.cos(a) * MONOCLE, 0.0, math.sin(a) * MONOCLE))
            for a in (2 * math.pi * k / 10 for k in range(11))]
    ch.tube(bm, ring, [0.004] * len(ring), 4, cap=False)
    fig.add(bm, "Head", ch.METAL, "Monocle", share=0.3, planar=True)


def hat(centre):
    """A top hat: a flat brim and a tall crown, tipped a little back."""
    bm = bmesh.new()
    top = centre + Vector((0, -0.01, P["head_size"][2] * 0.78))
    m = Matrix.Translation(top) @ Matrix.Rotation(math.radians(-HAT["tilt"]), 4, "X")
    bmesh.ops.create_cone(bm, cap_ends=True, segments=14, radius1=HAT["brim"], radius2=HAT["brim"], depth=0.012,
                          matrix=m)
    bmesh.ops.create_cone(bm, cap_ends=True, segments=14, radius1=HAT["crown"], radius2=HAT["crown"] * 1.06,
                          depth=HAT["height"], matrix=m @ Matrix.Translation((0, 0, HAT["height"] / 2)))
    fig.add(bm, "Head", ch.HORN, "Hat", share=0.8, bevel=0.004)


def collar():
    """The white shirt front and the red tie over it, thin plates on the chest."""
    # Laid on the suit's front, which leans out from the neck to the chest.
    top = Vector((0, 0.15, fig.bones["Chest"].tail.z - 0.03))
    for name, slot, outline, lift in (
            ("Shirt", ch.EXTRA, ((-0.09, -0.01, 0), (0.09, -0.01, 0), (0.0, 0.07, -0.27)), 0.0),
            ("Tie", ch.CANVAS, ((-0.02, 0.005, -0.02), (0.02, 0.005, -0.02), (0.03, 0.05, -0.2), (0.0, 0.058, -0.25),
                                (-0.03, 0.05, -0.2)), 0.012)):
        bm = bmesh.new()
        bm.faces.new([bm.verts.new(top + Vector(v) + Vector((0, lift, 0))) for v in outline])
        bmesh.ops.solidify(bm, geom=list(bm.faces), thickness=0.006)
        fig.add(bm, None, slot, name, share=0.4, dense_levels=0, weights=["Chest", "Spine"], planar=True)


def hands():
    for side in (".L", ".R"):
        bm = bmesh.new()
        names = ["Hand" + side]
        hand = fig.bones["Hand" + side]
        bmesh.ops.create_uvsphere(bm, u_segments=8, v_segments=6, radius=1.0,
                                  matrix=Matrix.Translation(hand.head.lerp(hand.tail, 0.6)) @
                                  Matrix.Diagonal((0.03, 0.045, 0.055, 1)))
        for k in (1, 2, 3):
            b = fig.bones["Finger%d%s" % (k, side)]
            ch.tube(bm, [b.head, b.head.lerp(b.tail, 0.5), b.tail], [0.013, 0.011, 0.0], 5)
            names.append(b.name)
        fig.add(bm, None, ch.SKIN, "Hand" + side, share=0.6, weights=names)


PALETTE = {
    ch.CLOTH: dict(base=(0.07, 0.07, 0.085), dark=(0.03, 0.03, 0.04), light=(0.14, 0.14, 0.16), rough=0.6,
                   scale=20.0, bump=0.1, cavity=0.7),
    ch.FACE: dict(base=(0.46, 0.47, 0.45), dark=(0.22, 0.23, 0.23), light=(0.66, 0.66, 0.62), rough=0.45,
                  veins=((0.3, 0.28, 0.32), 12.0), scale=16.0, bump=0.35),
    ch.SKIN: dict(base=(0.42, 0.43, 0.42), dark=(0.2, 0.2, 0.2), rough=0.5, scale=20.0, bump=0.3),
    ch.EYE: dict(base=(1.0, 0.85, 0.3), dark=(0.9, 0.6, 0.1), rough=0.1, bump=0, cavity=0, emit=(1.0, 0.8, 0.3)),
    ch.BONE: dict(base=(0.75, 0.72, 0.6), dark=(0.4, 0.36, 0.28), rough=0.3, bump=0.05),
    ch.METAL: dict(base=(0.8, 0.62, 0.25), dark=(0.4, 0.28, 0.08), rough=0.25, bump=0, cavity=0),
    ch.HORN: dict(base=(0.03, 0.03, 0.035), dark=(0.01, 0.01, 0.012), light=(0.12, 0.12, 0.14), rough=0.35,
                  scale=40.0, bump=0.05, stripes=((0.25, 0.04, 0.04), 3.0)),
    ch.EXTRA: dict(base=(0.8, 0.8, 0.76), dark=(0.55, 0.55, 0.52), rough=0.6, bump=0.05, cavity=0.2),
    ch.CANVAS: dict(base=(0.55, 0.03, 0.03), dark=(0.25, 0.0, 0.0), rough=0.4, bump=0.05, cavity=0.2,
                    stripes=((0.15, 0.0, 0.0), 40.0)),
}


FINGERS = [f % s for f in ("Finger1%s", "Finger2%s", "Finger3%s") for s in (".L", ".R")]


def animations():
    # Hands clasped behind his back, chin up: he looks down his nose at the armchair.
    behind = {"UpperArm.L": (-24, 0, -8), "UpperArm.R": (-24, 0, 8), "ForeArm.L": (-10, 0, -55),
              "ForeArm.R": (-10, 0, 55), **{f: (30, 0, 0) for f in FINGERS}}
    proud = {**behind, "Chest": (3, 0, 0), "Head": (4, 0, 0)}
    fig.animate("Idle", [
        (1, {**proud}),
        (50, {**proud, "Chest": (4, 0, 1), "Head": (2, 8, 0)}),
        (90, {**proud, "Head": (6, -6, 2), **{f: (10, 0, 0) for f in FINGERS[:3]}}),
        (96, {**proud, "Head": (6, -6, 2)}),
        (150, {**proud}),
    ])
    # In the office: at ease, his weight on one leg, the head turning between the armchair and the monitor.
    at_ease = {**proud, "Hips": (0, 3, 0), "Thigh.R": (0, 0, 0), "Thigh.L": (-4, 0, -4)}
    fig.animate("Office", [
        (1, {**at_ease, "Head": (8, -4, 0)}),
        (60, {**at_ease, "Head": (8, 10, -2), "Chest": (4, 2, 0)}),
        (66, {**at_ease, "Head": (8, 12, -2), "Jaw": (-6, 0, 0)}),
        (120, {**at_ease, "Head": (6, -8, 0), "Chest": (3, -2, 0)}),
        (180, {**at_ease, "Head": (8, -4, 0)}),
    ])
    fig.animate("Feed", [
        (1, {**proud, "Head": (10, 14, 0)}),
        (75, {**proud, "Head": (12, 10, 0), "Chest": (4, 0, 0)}),
        (150, {**proud, "Head": (10, 14, 0)}),
    ])
    # The knock: three raps of his right fist in the air, then the hand goes back behind him.
    knock = {"UpperArm.R": (60, 0, -20), "ForeArm.R": (70, 0, 0), "Hand.R": (0, 0, 0),
             **{f: (90, 0, 0) for f in FINGERS[1::2]}}
    rap = {**knock, "ForeArm.R": (50, 0, 0), "Hand.R": (-25, 0, 0)}
    fig.animate("Arrive", [
        (1, {**knock, "Root@": (0, -0.3, 0)}),
        (6, {**rap, "Root@": (0, -0.1, 0)}),
        (10, {**knock}),
        (14, {**rap}),
        (18, {**knock}),
        (22, {**rap}),
        (40, {**proud}),
    ])
    grab = {"UpperArm.L": (90, 0, -25), "UpperArm.R": (90, 0, 25), "ForeArm.L": (25, 0, 0), "ForeArm.R": (25, 0, 0),
            **{f: (-20, 0, 0) for f in FINGERS}}
    fig.animate("Lunge", [
        (1, {**proud}),
        (8, {**proud, "Head": (-8, 0, 0), "Chest": (6, 0, 0)}),
        (20, {"Root@": (0, 0.3, 0), **grab, "Chest": (-18, 0, 0), "Neck": (-6, 0, 0), "Head": (16, 0, 0),
              "Jaw": (-34, 0, 0)}),
        (40, {"Root@": (0, 0.45, 0), **grab, "Chest": (-22, 0, 0), "Neck": (-8, 0, 0), "Head": (24, 0, 0),
              "Jaw": (-42, 0, 0), **{f: (45, 0, 0) for f in FINGERS}}),
    ])


points = ch.humanoid(fig, P)
body()
centre = head(points)
monocle()
hat(centre)
collar()
hands()
fig.build(PALETTE)
animations()
fig.export()
