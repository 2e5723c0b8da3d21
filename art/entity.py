"""The entity: what the random event sends when it kills. It has no legs and does not stand: it hangs in the
air above the floor, an ash-white torso that thins below the ribs into a tail and trails off to a point.
Six long arms open round it in a fan, three on each side, and behind its head a ring of thorns stands
like a halo. The head has no face but a crown of eight small red eyes round the brow and a mouth that
opens far too wide, full of long needle teeth. The only figure of the night whose outline is a wheel."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__))))
from lib import character as ch  # noqa: E402
import bmesh  # noqa: E402
from mathutils import Matrix, Vector  # noqa: E402

HEAD = Vector((0, 0.04, 2.02))
HEAD_SIZE = (0.1, 0.12, 0.15)
# The arms from the top pair down: where each joins the body, and its angle above the horizontal.
ARMS = [("", (0.2, 0.0, 1.78), 40), ("2", (0.17, 0.01, 1.6), 5), ("3", (0.14, 0.02, 1.42), -30)]
UPPER, FORE, HAND = 0.42, 0.44, 0.12
HALO = dict(radius=0.36, thorns=10, thorn=0.1)
EYES = [(az, 24 + 6 * math.cos(math.radians(az * 2))) for az in (-62, -42, -24, -8, 8, 24, 42, 62)]

fig = ch.Figure("entity", height=2.5)


def skeleton():
    b = fig.bone
    b("Hips", "Root", (0, 0.0, 1.05), (0, 0.0, 1.32), (0.1, 0.08), head_radius=(0.09, 0.07))
    b("Spine", "Hips", None, (0, 0.0, 1.58), (0.15, 0.1), via=[((0, 0.0, 1.45), (0.13, 0.09))])
    b("Chest", "Spine", None, (0, 0.0, 1.84), (0.12, 0.08), via=[((0, 0.01, 1.72), (0.17, 0.11))])
    b("Neck", "Chest", None, (0, 0.02, 1.9), 0.045)
    b("Head", "Neck", None, HEAD + Vector((0, 0, HEAD_SIZE[2])), skin=False)
    b("Jaw", "Head", HEAD + Vector((0, -0.03, -0.01)), HEAD + Vector((0, 0.11, -0.11)), skin=False)
    b("Tail1", "Hips", (0, 0.0, 1.05), (0, -0.03, 0.8), 0.065)
    b("Tail2", "Tail1", None, (0, -0.01, 0.58), 0.035)
    b("Tail3", "Tail2", None, (0, 0.05, 0.38), 0.004)
    for suffix, root, angle in ARMS:
        parent = "Chest" if root[2] > 1.7 else "Spine"
        a = math.radians(angle)
        out = Vector((math.cos(a), 0.0, math.sin(a)))
        # The forearms curl forwards: the fan closes round what is in front of it.
        fore = Vector((math.cos(a) * 0.75, 0.55, math.sin(a) * 0.8 - 0.15)).normalized()
        root = Vector(root)
        elbow = root + out * UPPER
        wrist = elbow + fore * FORE
        b("UpperArm%s.L" % suffix, parent, root, elbow, 0.03, head_radius=0.045)
        b("ForeArm%s.L" % suffix, "UpperArm%s.L" % suffix, None, wrist, 0.022)
        b("Hand%s.L" % suffix, "ForeArm%s.L" % suffix, None, wrist + fore * HAND, 0.012, via=[(wrist + fore * HAND * 0.4, 0.028)])
    fig.mirror("UpperArm.L")


def body():
    fig.skin_body(target_triangles=700, detail=dict(strength=0.01, size=0.04, kind="VORONOI"))


def head():
    fig.head(HEAD, HEAD_SIZE, segments=(18, 12), jaw_drop=0.45, chin=0.2, crown=0.2,
             features=[((0, 8), 40, -0.12),       # no face: the front is a smooth hollow
                       ((0, 40), 24, 0.1)] +
                      [((az, el), 7, 0.06) for az, el in EYES],
             mouth=dict(elevation=-12, width=200),
             detail=dict(kind="VORONOI", size=0.012, strength=0.002))
    fig.eyes(EYES, 0.015, depth=0.02, segments=(6, 4), share=2.2)
    fig.teeth(16, 0.055, 0.006, seed=51, jitter=0.5, inset=0.008)
    fig.mouth_cavity((0.08, 0.08, 0.06), depth=0.5)


def halo():
    """A ring of thorns behind the head, carried by the chest, so it stays still while the head turns."""
    bm = bmesh.new()
    centre = HEAD + Vector((0, -0.16, 0.04))
    r = HALO["radius"]
    ring = [centre + Vector((math.cos(t) * r, 0, math.sin(t) * r)) for t in
            (2 * math.pi * k / 14 for k in range(15))]
    ch.tube(bm, ring, [0.012] * len(ring), 4, cap=False)
    for k in range(HALO["thorns"]):
        t = 2 * math.pi * (k + 0.5) / HALO["thorns"]
        d = Vector((math.cos(t), 0, math.sin(t)))
        p = centre + d * r
        ch.tube(bm, [p, p + d * HALO["thorn"] * 0.5 + Vector((0, 0.01, 0)), p + d * HALO["thorn"]], [0.014, 0.007, 0.0], 4)
    fig.add(bm, None, ch.HORN, "Halo", share=0.5, weights=["Chest"])


def claws():
    """A hooked claw off every hand."""
    bm = bmesh.new()
    names = []
    for name in fig.order:
        if name.startswith("Hand"):
            h = fig.bones[name]
            d = (h.tail - h.head).normalized()
            ch.tube(bm, ch.curve(h.tail - d * 0.01, h.tail + d * 0.1, Vector((0, 0, -0.02)), 3), [0.01, 0.006, 0.0], 4)
            names.append(name)
    fig.add(bm, None, ch.BONE, "Claws", share=0.4, weights=names, planar=True)


PALETTE = {
    ch.SKIN: dict(base=(0.7, 0.68, 0.64), dark=(0.28, 0.26, 0.26), light=(0.9, 0.88, 0.84), rough=0.7,
                  veins=((0.08, 0.05, 0.06), 8.0), scale=7.0, bump=0.3, spots=(0.45, 0.4, 0.4)),
    ch.EYE: dict(base=(1.0, 0.1, 0.05), dark=(0.8, 0.0, 0.0), rough=0.1, bump=0, cavity=0, emit=(1.0, 0.08, 0.03)),
    ch.BONE: dict(base=(0.72, 0.7, 0.62), dark=(0.3, 0.28, 0.22), rough=0.3, bump=0.1),
    ch.HORN: dict(base=(0.12, 0.1, 0.09), dark=(0.02, 0.02, 0.02), light=(0.4, 0.35, 0.3), rough=0.4, scale=40.0,
                  bump=0.2),
}

UPPERS = ["UpperArm%s%s" % (s, side) for s, _, _ in ARMS for side in (".L", ".R")]
FORES = ["ForeArm%s%s" % (s, side) for s, _, _ in ARMS for side in (".L", ".R")]


def wave(phase, amount):
    """The arms' slow stir, each pair a little after the one above it; the left and right mirrored."""
    pose = {}
    for i, (s, _, _) in enumerate(ARMS):
        a = amount * math.sin(phase + i * 1.3)
        pose["UpperArm%s.L" % s] = (a * 0.5, 0, a)
        pose["UpperArm%s.R" % s] = (a * 0.5, 0, -a)
    return pose


def animations():
    def tail(k):
        return {"Tail1": (6 * math.sin(k), 0, 4 * math.cos(k)), "Tail2": (10 * math.sin(k + 1), 0, 0),
                "Tail3": (14 * math.sin(k + 2), 0, 0)}
    # It hangs in the air, rising and sinking a hand's breadth; the arms stir, the tail sways.
    keys = []
    for k in range(5):
        ph = 2 * math.pi * k / 4
        keys.append((1 + k * 30, {"Root@": (0, 0, 0.05 * math.sin(ph)), **wave(ph, 8), **tail(ph),
                                  "Head": (4 * math.sin(ph * 2), 6 * math.sin(ph), 0)}))
    fig.animate("Idle", keys)
    keys = []
    for k in range(5):
        ph = 2 * math.pi * k / 4
        keys.append((1 + k * 30, {"Root@": (0, 0, 0.04 * math.sin(ph)), **wave(ph, 12), **tail(ph),
                                  "Head": (14, 10 * math.sin(ph), 0), "Jaw": (-6 - 6 * math.sin(ph), 0, 0)}))
    fig.animate("Office", keys)
    # It comes down from above with the arms folded and opens them like a flower.
    folded = {u: (0, 0, (-70 if u.endswith(".L") else 70)) for u in UPPERS}
    fig.animate("Arrive", [
        (1, {"Root@": (0, 0, 0.9), **folded, "Head": (-20, 0, 0)}),
        (20, {"Root@": (0, 0, 0.15), **folded, "Head": (-5, 0, 0)}),
        (30, {"Root@": (0, 0, -0.03), **wave(0, 14), "Head": (10, 0, 0)}),
        (40, {"Root@": (0, 0, 0), **wave(0.5, 8)}),
    ])
    # The kill: every arm swings forward to close round the eye, the jaw drops open.
    embrace = {}
    for i, (s, _, _) in enumerate(ARMS):
        embrace["UpperArm%s.L" % s] = (0, 0, 55 - i * 5)
        embrace["UpperArm%s.R" % s] = (0, 0, -(55 - i * 5))
        embrace["ForeArm%s.L" % s] = (0, 0, 30)
        embrace["ForeArm%s.R" % s] = (0, 0, -30)
    opened = {u: (0, 0, (-30 if u.endswith(".L") else 30)) for u in UPPERS}
    fig.animate("Lunge", [
        (1, {**wave(0, 8)}),
        (10, {**opened, "Head": (-10, 0, 0), "Jaw": (-20, 0, 0), "Root@": (0, -0.05, 0.1)}),
        (22, {**embrace, "Root@": (0, 0.35, 0), "Chest": (-10, 0, 0), "Head": (12, 0, 0), "Jaw": (-50, 0, 0)}),
        (40, {**embrace, "Root@": (0, 0.45, -0.05), "Chest": (-12, 0, 0), "Head": (16, 0, 0), "Jaw": (-56, 0, 0),
              **tail(2)}),
    ])


skeleton()
body()
head()
halo()
claws()
fig.build(PALETTE)
animations()
fig.export()
