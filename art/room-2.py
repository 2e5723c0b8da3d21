"""Camera 2, the long corridor: the spine of the building, top middle on the map, running from the
storeroom and the stairwell down towards the office. Twelve metres of two-tone paint and vinyl, shut
office doors down both sides, a bench, a fire hose cabinet, a drinking fountain; of the ceiling tubes
only one still burns, halfway down, and the far end is dark. The camera hangs from the ceiling over
the near end, looking down the length.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import camera_room as cr  # noqa: E402
from lib import room  # noqa: E402
from lib.room import box, cylinder  # noqa: E402

WIDTH, DEPTH, HEIGHT = 2.6, 12.0, 2.7
CAMERA = (0.35, 2.5, 0.15)
LOOK_AT = (0.0, 0.6, 7.0)
LIT_TUBE = 5.2  # the one tube that burns, metres down the corridor

cr.start("Corridor")
M = room.material
floor = M("Vinyl", (0.8, 0.8, 0.76), "floor", 1.2, 0.5)
wall = M("PaintHigh", (0.62, 0.62, 0.54), "plaster", 1.5, 0.85)
wall_low = M("PaintLow", (0.26, 0.34, 0.3), "plaster", 1.2, 0.7)
ceiling = M("Ceiling", (0.6, 0.6, 0.56), "ceiling", 1.2, 0.9)
door = M("DoorWood", (0.2, 0.15, 0.1), "wood", 1.0, 0.6)
frame = M("Frame", (0.6, 0.6, 0.55), None, 1, 0.5)
steel = M("Steel", (0.55, 0.55, 0.55), None, 1, 0.4, metallic=0.8)
housing = M("Housing", (0.7, 0.7, 0.66), None, 1, 0.6)
dead = M("DeadTube", (0.6, 0.62, 0.62), None, 1, 0.3)
lit = M("LitTube", (1, 1, 1), None, 1, 0.3, emission=(0.85, 0.95, 1.0), strength=2.0)
red = M("HoseRed", (0.5, 0.05, 0.04), None, 1, 0.4)
bench = M("BenchWood", (0.45, 0.32, 0.2), None, 1, 0.6)
board = M("Cork", (0.45, 0.33, 0.2), None, 1, 0.9)
paper = M("Notice", (0.85, 0.83, 0.75), None, 1, 0.9)

DOORS = {"left": (2.4, 6.8, 10.4), "right": (4.0, 8.6)}  # the shut office doors, metres down each side
cr.shell(WIDTH, DEPTH, HEIGHT, floor, wall, ceiling,
         openings=[("far", 0.0, 1.6, 2.2), ("near", -0.4, 1.2, 2.2)] +
         [(side, z, 0.9, 2.05) for side, along in DOORS.items() for z in along], wall_low=wall_low)
# A dark doorway at the far end: the corridor goes on into blackness.
box((0.0, 1.1, DEPTH + 1.2), (1.8, 2.2, 0.1), M("Void", (0.01, 0.01, 0.01), None, 1, 1.0), 0, "Beyond")
for side, x in (("left", -WIDTH / 2), ("right", WIDTH / 2)):
    n = (1, 0, 0) if side == "left" else (-1, 0, 0)
    for z in DOORS[side]:
        cr.closed_door((x, 0, z), "z", n, door, frame, steel)
    # The dado rail, broken at each door's frame.
    edges = [0.0] + [e for z in DOORS[side] for e in (z - 0.51, z + 0.51)] + [DEPTH]
    for z0, z1 in zip(edges[::2], edges[1::2]):
        box((x + n[0] * 0.012, 1.0, (z0 + z1) / 2), (0.024, 0.05, z1 - z0), frame, 0, "Rail")
for i in range(5):
    z = 1.4 + i * 2.4
    cr.tube_fitting((0, HEIGHT, z), 1.2, housing, lit if abs(z - LIT_TUBE) < 0.1 else dead)

# Left wall: a bench and a notice board. Right wall: the hose cabinet and the fountain.
box((-1.1, 0.42, 8.8), (0.35, 0.05, 1.4), bench, 0, "BenchSeat")
for z in (8.2, 9.4):
    box((-1.1, 0.2, z), (0.3, 0.4, 0.05), steel, 0, "BenchLeg")
box((-WIDTH / 2 + 0.01, 1.55, 8.6), (0.02, 0.7, 1.1), board, 0, "NoticeBoard")
for y, z in ((1.7, 8.3), (1.45, 8.55), (1.65, 8.85), (1.4, 9.0)):
    box((-WIDTH / 2 + 0.025, y, z), (0.005, 0.28, 0.2), paper, 0, "Notice")
box((WIDTH / 2 - 0.1, 1.3, 6.2), (0.2, 0.8, 0.6), red, 0, "HoseCabinet")
box((WIDTH / 2 - 0.2, 1.3, 6.2), (0.005, 0.6, 0.45), M("HoseGlass", (0.1, 0.1, 0.1), None, 1, 0.1), 0,
    "HoseGlass")
box((WIDTH / 2 - 0.18, 0.8, 10.0), (0.36, 0.1, 0.4), steel, 0, "Fountain")
box((WIDTH / 2 - 0.05, 0.45, 10.0), (0.1, 0.7, 0.12), steel, 0, "FountainPipe")
cylinder((WIDTH / 2 - 0.25, 0.12, 2.9), 0.16, 0.24, M("Bucket", (0.25, 0.3, 0.45), None, 1, 0.6), "y", 12, 0,
         "MopBucket")
cylinder((WIDTH / 2 - 0.25, 0.75, 2.9), 0.012, 1.3, bench, "y", 6, 0, "Mop")

cam, eye = cr.feed_camera(CAMERA, LOOK_AT)

room_spots = {
    "FatBrutan": (-0.6, 0, 2.9),     # near, filling the left half
    "John": (0.85, 0, 3.7),          # by the first door on the right
    "Varnok": (-0.3, 0, 5.2),        # right under the one lit tube, in the middle of the picture
    "Dominik": (-0.9, 0, 6.3),       # on the left, in front of the second door
    "ScaryBrutan": (0.4, 0, 4.3),     # mid-corridor, near enough for the lamp by the lens to light his face
}
for kind, where in room_spots.items():
    cr.spot(kind, where, CAMERA)
cr.spot_picture((-WIDTH / 2, 1.1, 5.0), (1, 0, 0))  # on the left wall between two doors
cr.spot_area((0.0, 0, 6.5), (2.0, 0.02, 10.0))

LIGHTS = room.Lights([room.panel_light("TubeLight", (0, HEIGHT - 0.1, LIT_TUBE), (0.12, 1.1), (0, -1, 0), 60,
                                       (0.85, 0.95, 1.0))], [(lit, 2.0)])
cr.build_room("room-2", cam, eye, LIGHTS)
