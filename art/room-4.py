"""Camera 4, the washroom: bottom left on the map. White tiles gone grey to the ceiling, three stalls
down the left wall (the middle door hanging open), three basins under one long mirror down the right,
a hand dryer, a bin, a wet floor sign left out; a small frosted window high in the far wall lets in the
moon, and one tube over the basins still burns. The camera is in the corner over the entrance, looking
down the room between stalls and basins.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from mathutils import Matrix  # noqa: E402

from lib import camera_room as cr  # noqa: E402
from lib import room  # noqa: E402
from lib.room import box, cylinder  # noqa: E402

WIDTH, DEPTH, HEIGHT = 3.8, 5.4, 2.7
CAMERA = (1.55, 2.45, 0.15)
LOOK_AT = (-0.3, 0.5, 4.2)
STALL = 0.95          # the width of a stall
STALLS_FROM = 1.3     # where the first stall starts, metres from the entrance wall
TUBE = (1.2, HEIGHT, 2.8)
WINDOW = (0.2, 2.1, DEPTH)

cr.start("Washroom")
M = room.material
floor = M("FloorTiles", (0.55, 0.58, 0.58), "floor", 0.6, 0.35)
tiles = M("WallTiles", (0.9, 0.9, 0.88), "tiles", 1.2, 0.3)
ceiling = M("Ceiling", (0.7, 0.7, 0.68), "ceiling", 1.2, 0.9)
partition = M("Partition", (0.45, 0.52, 0.56), None, 1, 0.45)
porcelain = M("Porcelain", (0.92, 0.92, 0.9), None, 1, 0.2)
chrome = M("Chrome", (0.7, 0.7, 0.72), None, 1, 0.2, metallic=1.0)
mirror = M("Mirror", (0.12, 0.14, 0.15), None, 1, 0.05, metallic=1.0)
housing = M("Housing", (0.75, 0.75, 0.72), None, 1, 0.6)
lit = M("LitTube", (1, 1, 1), None, 1, 0.3, emission=(0.85, 0.95, 1.0), strength=2.0)
frosted = M("Frosted", (0.3, 0.35, 0.4), None, 1, 0.4, emission=(0.35, 0.45, 0.6), strength=1.0)
yellow = M("SignYellow", (0.8, 0.65, 0.1), None, 1, 0.5)
grey = M("DryerGrey", (0.6, 0.6, 0.6), None, 1, 0.5)

cr.shell(WIDTH, DEPTH, HEIGHT, floor, tiles, ceiling, openings=[("near", 1.4, 0.9, 2.1)])

# Three stalls down the left wall: partitions standing off the floor, fronts with doors, bowls inside.
left = -WIDTH / 2
front = left + 1.45
for i in range(4):
    box((left + 0.72, 1.05, STALLS_FROM + i * STALL), (1.45, 1.8, 0.03), partition, 0, "StallWall")
for i in range(3):
    z = STALLS_FROM + (i + 0.5) * STALL
    cylinder((left + 0.45, 0.2, z), 0.19, 0.4, porcelain, "y", 12, 0, "Bowl")
    box((left + 0.12, 0.6, z), (0.2, 0.35, 0.42), porcelain, 0, "Cistern")
    if i == 1:
        # The middle door hangs open into the room.
        box((front + 0.38, 1.05, z - STALL / 2 + 0.05 + 0.3), (0.75, 1.8, 0.03), partition, 0, "StallDoor",
            yaw=-70)
    else:
        box((front, 1.05, z), (0.03, 1.8, STALL - 0.04), partition, 0, "StallDoor")
        box((front + 0.03, 1.0, z - STALL * 0.3), (0.03, 0.04, 0.08), chrome, 0, "Latch")
box((front, 2.0, STALLS_FROM + 1.5 * STALL), (0.04, 0.05, 3 * STALL), chrome, 0, "HeadRail")

# The basins down the right wall under one long mirror, their traps beneath; the dryer and the bin.
right = WIDTH / 2
for i in range(3):
    z = 2.0 + i * 0.9
    box((right - 0.25, 0.82, z), (0.46, 0.14, 0.5), porcelain, 0.02, "Basin")
    cylinder((right - 0.25, 0.5, z), 0.03, 0.5, chrome, "y", 8, 0, "Trap")
    cylinder((right - 0.06, 1.0, z), 0.015, 0.12, chrome, "x", 8, 0, "Tap")
box((right - 0.01, 1.5, 2.9), (0.02, 0.8, 2.6), mirror, 0, "Mirror")
box((right - 0.07, 1.25, 4.55), (0.14, 0.3, 0.28), grey, 0.02, "HandDryer")
cylinder((right - 0.25, 0.3, 1.2), 0.18, 0.6, grey, "y", 12, 0, "Bin")

# A wet floor sign left open in the aisle, a drain in the floor.
for s in (-1, 1):  # the A of its two boards, feet apart, tops together
    tilt = room.game_matrix((0.1, 0, 3.6)) @ Matrix.Rotation(math.radians(s * 12), 4, "X")
    box((0, 0.32, s * 0.13), (0.28, 0.64, 0.02), yellow, 0, "WetFloor", matrix=tilt)
box((0.1, 0.005, 2.6), (0.2, 0.01, 0.2), chrome, 0, "Drain")

# The frosted window high in the far wall and the one burning tube.
box((WINDOW[0], WINDOW[1], DEPTH - 0.02), (0.9, 0.45, 0.03), frosted, 0, "Window")
box((WINDOW[0], WINDOW[1] - 0.25, DEPTH - 0.06), (1.0, 0.04, 0.1), porcelain, 0, "Sill")
cr.tube_fitting(TUBE, 1.2, housing, lit)

cam, eye = cr.feed_camera(CAMERA, LOOK_AT)

cr.spot("Varnok", (0.15, 0, 2.9), CAMERA)       # in the aisle between stalls and basins
cr.spot("FatBrutan", (-0.1, 0, 1.6), CAMERA)    # near, at the first stall
cr.spot("John", (0.9, 0, 4.2), CAMERA)          # at the far basin, his back to the mirror
cr.spot("ScaryBrutan", (-0.3, 0, 4.85), CAMERA)  # at the end, under the window
cr.spot_picture((1.2, 1.15, DEPTH), (0, 0, -1))   # on the far wall, right of the window
cr.spot_area((0.35, 0, 3.1), (1.5, 0.02, 3.6))

LIGHTS = room.Lights([room.panel_light("TubeLight", (TUBE[0], HEIGHT - 0.1, TUBE[2]), (0.12, 1.1), (0, -1, 0), 40,
                                       (0.85, 0.95, 1.0)),
                      room.panel_light("Moon", (WINDOW[0], WINDOW[1], DEPTH - 0.05), (0.85, 0.4), (0, -0.4, -1), 12,
                                       (0.55, 0.7, 1.0))],
                     [(lit, 2.0), (frosted, 1.0)])
cr.build_room("room-4", cam, eye, LIGHTS)
