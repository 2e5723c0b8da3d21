"""Thin Brutan: comes only into a dark office and stands in its far corner, breathing. Taller than the
door and as thin as a rake, chalk-white, rigid as a post; a long narrow head lolls on one shoulder, the
eyes are black pits with an ember in each, and the jaw hangs open on a scream he has not let out yet.
His arms hang straight to his knees and end in fingers longer than a hand."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__))))
from lib import character as ch  # noqa: E402

# Proportions, metres.
P = dict(
    hip_z=1.30, hip_r=(0.085, 0.06), waist_z=1.56, waist_r=(0.055, 0.045),
    chest_z=1.82, chest_r=(0.10, 0.065), chest_via=[((0, 0.03, 1.95), (0.095, 0.06))],
    shoulder_z=2.03, shoulder_width=0.19, shoulder_r=0.032, stoop=0.03,
    neck_len=0.17, neck_forward=0.03, neck_r=0.028, neck_base_r=0.04,
    head_size=(0.075, 0.09, 0.17), head_forward=0.02, head_lift=0.15,
    upper_arm=0.55, forearm=0.56, hand=0.12, finger=0.19, fingers=3, finger_r=0.007, finger_spread=0.02,
    upper_arm_r=0.026, elbow_r=0.022, wrist_r=0.017, hand_r=0.02,
    arm_out=4, arm_forward=2, elbow_bend=2,
    hip_width=0.065, knee_z=0.68, knee_forward=0.02, knee_r=0.03, thigh_r=0.045,
    ankle_z=0.06, ankle_r=0.022, foot=0.17, toe_r=0.02,
)
TILT = 34  # how far the head lolls onto his right shoulder, degrees

fig = ch.Figure("thin-brutan", height=2.52)


def body():
    fig.skin_body(target_triangles=800, detail=dict(strength=0.006, size=0.03, kind="MUSGRAVE"))


def head(points):
    fig.head(points["head_center"], P["head_size"], segments=(18, 14), jaw_drop=0.8, chin=0.05, crown=0.05,
             features=[((26, 18), 12, -0.28),     # the pits
                       ((-26, 18), 12, -0.28),
                       ((45, -25), 16, -0.16),    # cheeks sucked in
                       ((-45, -25), 16, -0.16),
                       ((0, 0), 7, 0.05)],
             mouth=dict(elevation=-10, width=120),
             detail=dict(kind="MUSGRAVE", size=0.01, strength=0.002))
    fig.eyes([(26, 18), (-26, 18)], 0.021, depth=0.22, material=ch.VOID, share=0.5)
    fig.eyes([(26, 18), (-26, 18)], 0.005, depth=0.04, segments=(6, 4), share=0.4)
    fig.teeth(8, 0.02, 0.005, seed=9, jitter=0.6, inset=0.006)
    fig.mouth_cavity((0.05, 0.06, 0.09))


PALETTE = {
    ch.SKIN: dict(base=(0.84, 0.84, 0.82), dark=(0.52, 0.53, 0.56), light=(0.97, 0.97, 0.95), rough=0.65,
                  veins=((0.42, 0.48, 0.62), 5.0), scale=9.0, bump=0.2),
    ch.EYE: dict(base=(0.6, 0.05, 0.03), rough=0.2, bump=0, cavity=0, emit=(0.55, 0.03, 0.02)),
    ch.BONE: dict(base=(0.62, 0.6, 0.5), dark=(0.3, 0.28, 0.22), rough=0.4, bump=0.1),
}

FINGERS = [f % s for f in ("Finger1%s", "Finger2%s", "Finger3%s") for s in (".L", ".R")]


def animations():
    loll = {"Neck": (0, TILT * 0.3, 0), "Head": (4, TILT, 0), "Jaw": (-14, 0, 0)}
    fig.animate("Idle", [
        (1, {**loll}),
        (45, {**loll, "Chest": (-3, 0, 0), "Jaw": (-20, 0, 0)}),
        (90, {**loll}),
        (120, {**loll, "Head": (4, TILT + 6, 0), **{f: (25, 0, 0) for f in FINGERS}}),
        (123, {**loll, "Head": (0, TILT - 4, 6), **{f: (5, 0, 0) for f in FINGERS}}),
        (165, {**loll}),
    ])
    # In the corner: he leans into it, the head lolled against the wall, one hand's fingers on it.
    corner = {**loll, "Hips": (0, 3, 0), "UpperArm.L": (8, 0, -12), "ForeArm.L": (10, 0, -5)}
    fig.animate("Corner", [
        (1, {**corner}),
        (50, {**corner, "Chest": (-3, 0, 0), "Jaw": (-22, 0, 0)}),
        (100, {**corner}),
        (130, {**corner, **{f: (30, 0, 0) for f in FINGERS[::2]}}),
        (150, {**corner}),
    ])
    fig.animate("Arrive", [
        (1, {"Head": (0, 0, 0), "Jaw": (0, 0, 0)}),
        (10, {"Head": (0, 5, 0)}),
        (13, {**loll, "Head": (6, TILT + 8, 0)}),
        (30, {**loll}),
    ])
    spread = {"UpperArm.L": (70, 0, -55), "UpperArm.R": (70, 0, 55), "ForeArm.L": (20, 0, 0), "ForeArm.R": (20, 0, 0),
              **{f: (-30, 0, 0) for f in FINGERS}}
    fig.animate("Lunge", [
        (1, {**loll}),
        (6, {"Neck": (0, 5, 0), "Head": (0, 6, 0), "Jaw": (-30, 0, 0)}),
        (16, {"Root@": (0, 0.3, 0), **spread, "Chest": (-16, 0, 0), "Neck": (-14, 0, 0), "Head": (24, 0, 0),
              "Jaw": (-58, 0, 0)}),
        (40, {"Root@": (0, 0.42, 0), **spread, "Chest": (-20, 0, 0), "Neck": (-16, 0, 0), "Head": (30, -4, 0),
              "Jaw": (-62, 0, 0), **{f: (-40, 0, 0) for f in FINGERS}}),
    ])


points = ch.humanoid(fig, P)
body()
head(points)
fig.build(PALETTE)
animations()
fig.export()
