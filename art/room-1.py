"""Camera 1, the storeroom: the far corner of the building, top left on the map. Steel shelving down
both long walls, cartons sagging on every board, a pallet of stock by the door to room 2, a stepladder
leaning on the shelves, one caged bulb burning over the aisle. The camera looks down the aisle from the
corner by the door; figures stand in the aisle, none behind another.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np  # noqa: E402
from lib import camera_room as cr  # noqa: E402
from lib import room  # noqa: E402
from lib.room import box, cylinder  # noqa: E402

WIDTH, DEPTH, HEIGHT = 4.2, 7.0, 2.8
CAMERA = (1.95, 2.45, 0.15)
LOOK_AT = (-0.5, 0.5, 5.5)

cr.start("Storeroom")
M = room.material
floor = M("Concrete", (0.55, 0.55, 0.52), "concrete", 1.6, 0.85)
wall = M("Block", (0.6, 0.6, 0.56), "brick", 1.6, 0.9)
ceiling = M("Ceiling", (0.5, 0.5, 0.48), "concrete", 2.0, 0.9)
steel = M("ShelfSteel", (0.3, 0.34, 0.36), None, 1, 0.5, metallic=0.6)
board = M("Chipboard", (0.5, 0.42, 0.3), None, 1, 0.8)
cartons = [M("Carton", (0.5, 0.38, 0.24), None, 1, 0.9), M("CartonPale", (0.62, 0.52, 0.36), None, 1, 0.9),
           M("CartonDark", (0.36, 0.27, 0.17), None, 1, 0.9)]
wood = M("PalletWood", (0.45, 0.36, 0.24), None, 1, 0.85)
door = M("DoorGrey", (0.35, 0.37, 0.36), None, 1, 0.5)
cage = M("Cage", (0.1, 0.1, 0.1), None, 1, 0.5, metallic=0.5)
bulb = M("Bulb", (1, 0.9, 0.7), None, 1, 0.3, emission=(1.0, 0.8, 0.5), strength=1.0)
yellow = M("LadderYellow", (0.7, 0.55, 0.1), None, 1, 0.5)

cr.shell(WIDTH, DEPTH, HEIGHT, floor, wall, ceiling,
           openings=[("right", 1.2, 1.0, 2.1), ("far", 1.2, 1.0, 2.1)])
rng = np.random.default_rng(7)
cr.shelving(-2.08, -1.6, 0.4, 6.8, 5, steel, board, rng, cartons)   # down the left wall
cr.shelving(1.6, 2.08, 2.2, 6.8, 5, steel, board, rng, cartons)     # down the right wall, past the door

# The pallet of stock left in the aisle by the door, cartons dumped by the left shelves.
for i in range(3):
    box((1.0, 0.05, 0.9 + i * 0.4), (1.0, 0.1, 0.1), wood, 0, "PalletBoard")
for i, (h, yaw) in enumerate(((0.45, 3), (0.35, -5))):
    box((1.0, 0.1 + 0.42 * i + h / 2, 1.3), (0.9 - 0.12 * i, h, 0.8 - 0.1 * i), cartons[i], 0, "Stock", yaw=yaw)
box((-1.25, 0.17, 1.0), (0.45, 0.34, 0.4), cartons[1], 0, "Dumped", yaw=25)
box((-1.3, 0.1, 0.45), (0.35, 0.2, 0.3), cartons[2], 0, "Dumped", yaw=-15)

# A stepladder leaning on the left shelves.
for s in (-1, 1):
    box((-1.42, 0.8, 4.0 + s * 0.2), (0.04, 1.6, 0.04), yellow, 0, "LadderRail")
for i in range(4):
    box((-1.42, 0.3 + i * 0.38, 4.0), (0.04, 0.03, 0.4), yellow, 0, "LadderStep")

cr.closed_door((1.2, 0, DEPTH), "x", (0, 0, -1), door, steel, steel)

# The caged bulb on its flex over the middle of the aisle.
BULB = (-0.2, HEIGHT - 0.62, 3.1)
cr.caged_bulb(BULB, 0.575, cage, bulb)

cam, eye = cr.feed_camera(CAMERA, LOOK_AT)

# Where the figures stand: in the aisle, clear of the shelves, none hiding another from the camera.
cr.spot("Varnok", (-0.35, 0, 3.1), CAMERA)       # right under the bulb, in the middle of the picture
cr.spot("FatBrutan", (-0.55, 0, 2.1), CAMERA)    # near, by the dumped cartons
cr.spot("Dominik", (0.9, 0, 4.4), CAMERA)        # against the right shelves
cr.spot("John", (-1.0, 0, 5.3), CAMERA)          # past the ladder on the left
cr.spot("ScaryBrutan", (1.25, 0, 5.0), CAMERA)   # clear of the far wall's picture, nearer the lamp by the lens than the far door
cr.spot_picture((-0.7, 1.1, DEPTH), (0, 0, -1))  # on the bare far wall
cr.spot_area((0.0, 0, 3.6), (3.0, 0.02, 5.6))

LIGHTS = room.Lights([room.lamp_light("BulbLight", (BULB[0], BULB[1] - 0.04, BULB[2]), 40, (1.0, 0.78, 0.5))],
                     [(bulb, 1.0)], world=0.0)
cr.build_room("room-1", cam, eye, LIGHTS)
