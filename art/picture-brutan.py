"""Picture Brutan: one of the framed pictures on a feed is suddenly him. The same gilded frame as the plain
picture (lib/picture.py), but the painting has gone black and a portrait has come half out of it: a man
in a black coat and a white collar leans out of the canvas from the waist, both hands gripping the
frame, a long oily face the colour of old varnish, slicked black hair, round staring white eyes with
pinpoint pupils and the fixed, too-wide smile of a bad portrait. On a feed he is the picture with a
pale head and two hands on its frame; he never leaves it, except to lunge."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__))))
from lib import character as ch, picture  # noqa: E402
import bmesh  # noqa: E402
from mathutils import Matrix, Vector  # noqa: E402

HEAD = Vector((0, 0.2, 0.63))
HEAD_SIZE = (0.082, 0.095, 0.115)
EDGE = picture.WIDTH / 2 - picture.MOULDING / 2  # the middle of the frame's side, where his hands hold it

fig = ch.Figure("picture-brutan", height=picture.HEIGHT)


def skeleton():
    """A bust leaning out of the canvas: the hips are still in the painting, the chest and head out of it,
    the elbows back in the canvas and the hands on the frame's sides."""
    b = fig.bone
    b("Hips", "Root", (0, -0.06, 0.08), (0, 0.02, 0.24), (0.13, 0.08), head_radius=(0.12, 0.06))
    b("Spine", "Hips", None, (0, 0.09, 0.38), (0.15, 0.085))
    b("Chest", "Spine", None, (0, 0.13, 0.48), (0.1, 0.07))
    b("Neck", "Chest", None, (0, 0.17, 0.54), 0.04)
    b("Head", "Neck", None, HEAD + Vector((0, 0, HEAD_SIZE[2])), skin=False)
    b("Jaw", "Head", HEAD + Vector((0, -0.03, -0.01)), HEAD + Vector((0, 0.09, -0.1)), skin=False)
    b("Shoulder.L", "Chest", (0.04, 0.12, 0.46), (0.15, 0.11, 0.46), 0.045, head_radius=0.05)
    b("UpperArm.L", "Shoulder.L", None, (0.25, 0.03, 0.32), 0.034, head_radius=0.042)
    b("ForeArm.L", "UpperArm.L", None, (EDGE - 0.02, 0.05, 0.5), 0.026)
    b("Hand.L", "ForeArm.L", None, (EDGE, 0.072, 0.55), 0.026)
    for k, z in enumerate((0.51, 0.55, 0.59)):
        b("Finger%d.L" % (k + 1), "Hand.L", (EDGE, 0.072, 0.55), (EDGE + 0.06, 0.058, z), 0.009, head_radius=0.012)
    fig.mirror("Shoulder.L")


def body():
    # All coat: the face and hands are parts of their own.
    fig.skin_body(target_triangles=700, material=ch.CLOTH, detail=dict(strength=0.004, size=0.05, kind="CLOUDS"))


def head():
    fig.head(HEAD, HEAD_SIZE, segments=(20, 14), jaw_drop=0.15, chin=0.15, crown=0.05,
             features=[((30, 12), 13, -0.1),      # the eyes, set shallow: they stare
                       ((-30, 12), 13, -0.1),
                       ((0, 2), 8, 0.16),         # a long straight nose
                       ((55, -15), 18, -0.08),    # hollow cheeks under the smile
                       ((-55, -15), 18, -0.08)],
             mouth=dict(elevation=-18, width=170), material=ch.FACE,
             detail=dict(kind="CLOUDS", size=0.012, strength=0.002))
    fig.eyes([(30, 12), (-30, 12)], 0.024, depth=0.1, segments=(10, 6), share=1.4, pupil=0.0045)
    fig.teeth(22, 0.016, 0.006, seed=41, jitter=0.1, inset=0.006)
    fig.mouth_cavity((0.06, 0.05, 0.04))
    # Slicked hair: a cap over the crown and the back of the head, parted on one side.
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=14, v_segments=8, radius=1.0)
    for v in bm.verts:
        n = v.co.copy()
        v.co = HEAD + Vector((n.x * HEAD_SIZE[0] * 1.1, n.y * HEAD_SIZE[1] * 1.08 - 0.008, n.z * HEAD_SIZE[2] * 1.1))
    low = [f for f in bm.faces if f.calc_center_median().z < HEAD.z + 0.035 and
           (f.calc_center_median().y > HEAD.y - 0.04 or f.calc_center_median().z < HEAD.z - 0.04)]
    bmesh.ops.delete(bm, geom=low, context="FACES")
    fig.add(bm, "Head", ch.HORN, "Hair", share=0.6, dense_levels=1, detail=dict(kind="MUSGRAVE", size=0.004,
                                                                                    strength=0.0015))


def collar():
    """The white collar standing up round his neck."""
    bm = bmesh.new()
    neck = fig.bones["Neck"]
    m = Matrix.Translation(neck.head + Vector((0, 0.005, 0.015))) @ Matrix.Rotation(0.35, 4, "X")
    bmesh.ops.create_cone(bm, cap_ends=False, segments=10, radius1=0.062, radius2=0.05, depth=0.045, matrix=m)
    fig.add(bm, None, ch.EXTRA, "Collar", share=0.3, weights=["Neck", "Chest"])


def hands():
    for side in (".L", ".R"):
        bm = bmesh.new()
        names = ["Hand" + side]
        hand = fig.bones["Hand" + side]
        bmesh.ops.create_uvsphere(bm, u_segments=8, v_segments=6, radius=1.0,
                                  matrix=Matrix.Translation(hand.tail) @ Matrix.Diagonal((0.028, 0.02, 0.045, 1)))
        for k in (1, 2, 3):
            b = fig.bones["Finger%d%s" % (k, side)]
            # Over the front of the frame and hooked round its outside edge.
            bend = b.tail + Vector((0, 0.015, 0))
            ch.tube(bm, [b.head, b.head.lerp(bend, 0.6), bend, b.tail + Vector((0, -0.02, 0))],
                    [0.011, 0.01, 0.008, 0.0], 5)
            names.append(b.name)
        fig.add(bm, None, ch.SKIN, "Hand" + side, share=0.6, weights=names)


PALETTE = {
    ch.WOOD: picture.GILT,
    ch.CANVAS: dict(base=(0.03, 0.025, 0.02), dark=(0.005, 0.004, 0.003), rough=0.4, scale=12.0, bump=0.2,
                    veins=((0.0, 0.0, 0.0), 90.0)),
    ch.CLOTH: dict(base=(0.05, 0.045, 0.04), dark=(0.015, 0.012, 0.01), light=(0.12, 0.1, 0.08), rough=0.5,
                   scale=14.0, bump=0.15, cavity=0.7),
    ch.FACE: dict(base=(0.72, 0.62, 0.42), dark=(0.4, 0.3, 0.18), light=(0.9, 0.82, 0.6), rough=0.25,
                  veins=((0.25, 0.18, 0.1), 60.0), scale=14.0, bump=0.2),
    ch.SKIN: dict(base=(0.66, 0.56, 0.38), dark=(0.36, 0.26, 0.15), rough=0.3, scale=18.0, bump=0.25),
    ch.HORN: dict(base=(0.03, 0.025, 0.02), dark=(0.0, 0.0, 0.0), light=(0.15, 0.12, 0.1), rough=0.2,
                  scale=60.0, bump=0.2, stripes=((0.0, 0.0, 0.0), 60.0)),
    ch.EXTRA: dict(base=(0.85, 0.82, 0.72), dark=(0.6, 0.56, 0.46), rough=0.5, bump=0.05, cavity=0.3),
    ch.EYE: dict(base=(0.95, 0.95, 0.9), rough=0.1, bump=0, cavity=0, emit=(0.55, 0.55, 0.5)),
    ch.BONE: dict(base=(0.8, 0.76, 0.62), dark=(0.45, 0.4, 0.3), rough=0.3, bump=0.05),
}

FINGERS = [f % s for f in ("Finger1%s", "Finger2%s", "Finger3%s") for s in (".L", ".R")]


def animations():
    # In the frame: he holds on and stares; the head tilts slowly as if to follow the lens, the smile
    # never moves, a finger taps the frame.
    still = {"Head": (4, 0, 0)}
    fig.animate("Frame", [
        (1, {**still}),
        (60, {**still, "Head": (6, 10, 6), "Chest": (-2, 0, 0)}),
        (64, {**still, "Head": (8, 14, 8), "Finger2.L": (30, 0, 0)}),
        (68, {**still, "Head": (8, 14, 8)}),
        (130, {**still, "Head": (2, -8, -4), "Chest": (2, 0, 0), "Finger1.R": (25, 0, 0)}),
        (180, {**still}),
    ])
    fig.animate("Idle", [
        (1, {**still}),
        (45, {**still, "Chest": (-3, 0, 0), "Head": (6, 0, 3)}),
        (90, {**still, "Head": (2, -6, -2)}),
        (120, {**still}),
    ])
    # He surfaces: out of the wall's darkness into the canvas, then a jolt forward onto the frame.
    fig.animate("Arrive", [
        (1, {"Hips@": (0, -0.3, 0), "Spine": (20, 0, 0), "Head": (-10, 0, 0)}),
        (18, {"Hips@": (0, -0.08, 0), "Spine": (8, 0, 0), "Head": (-4, 0, 0)}),
        (24, {"Hips@": (0, 0.02, 0), "Spine": (-4, 0, 0), "Head": (8, 0, 0)}),
        (32, {**still}),
    ])
    # The lunge: he lets go of the frame and comes out at the lens, arms first, the smile splitting.
    reach = {"UpperArm.L": (70, 0, -20), "UpperArm.R": (70, 0, 20), "ForeArm.L": (10, 0, 40),
             "ForeArm.R": (10, 0, -40), **{f: (-20, 0, 0) for f in FINGERS}}
    fig.animate("Lunge", [
        (1, {**still}),
        (8, {**still, "Spine": (6, 0, 0), "Head": (-6, 0, 0), **{f: (20, 0, 0) for f in FINGERS}}),
        (20, {"Hips@": (0, 0.35, 0.05), **reach, "Spine": (-20, 0, 0), "Chest": (-10, 0, 0), "Head": (14, 0, 0),
              "Jaw": (-34, 0, 0)}),
        (40, {"Hips@": (0, 0.45, 0.05), **reach, "Spine": (-24, 0, 0), "Chest": (-12, 0, 0), "Head": (20, 0, 4),
              "Jaw": (-44, 0, 0), **{f: (40, 0, 0) for f in FINGERS}}),
    ])


skeleton()
picture.frame(fig)
body()
head()
collar()
hands()
fig.build(PALETTE)
animations()
fig.export()
