"""Camera 6, the break room: bottom right on the map. A small kitchen for the night staff: a table with
four chairs (one pushed back), a run of cupboards on the right with a sink, a microwave whose clock
still glows, a kettle and mugs, a tall fridge in the far corner, a drinks machine humming against the
far wall with its lit front the brightest thing in the room, a window with half-closed blinds beside
it, a notice board on the left and a bin. The camera is high in the near left corner, looking across
the table at the kitchen.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import camera_room as cr  # noqa: E402
from lib import room  # noqa: E402
from lib.room import box, cylinder  # noqa: E402

WIDTH, DEPTH, HEIGHT = 4.6, 5.0, 2.7
CAMERA = (-2.05, 2.45, 0.15)
LOOK_AT = (0.7, 0.5, 4.0)
TABLE = (-0.5, 0, 2.6)
VENDING = (-0.9, 0, DEPTH - 0.45)
WINDOW = (0.55, 1.5, DEPTH)   # the middle of the window in the far wall
WINDOW_W, WINDOW_H = 1.1, 1.1

cr.start("BreakRoom")
M = room.material
floor = M("Lino", (0.5, 0.45, 0.36), "floor", 1.0, 0.45)
wall = M("Paint", (0.7, 0.68, 0.58), "plaster", 1.5, 0.85)
ceiling = M("Ceiling", (0.6, 0.6, 0.56), "ceiling", 1.2, 0.9)
wood = M("TableTop", (0.55, 0.42, 0.28), "wood", 1.0, 0.5)
steel = M("Steel", (0.55, 0.55, 0.55), None, 1, 0.35, metallic=0.8)
seat = M("ChairRed", (0.45, 0.1, 0.08), None, 1, 0.5)
cupboard = M("Cupboard", (0.72, 0.72, 0.66), None, 1, 0.5)
worktop = M("Worktop", (0.25, 0.24, 0.22), None, 1, 0.4)
white = M("Appliance", (0.85, 0.85, 0.82), None, 1, 0.35)
black = M("Black", (0.04, 0.04, 0.04), None, 1, 0.3)
clock = M("ClockGreen", (0.2, 1.0, 0.4), None, 1, 0.4, emission=(0.2, 1.0, 0.4), strength=2.0)
machine_front = M("MachineFront", (0.5, 0.6, 0.7), None, 1, 0.3, emission=(0.55, 0.75, 0.95), strength=1.5)
machine = M("MachineRed", (0.5, 0.06, 0.05), None, 1, 0.4)
blinds = M("Blinds", (0.75, 0.74, 0.68), None, 1, 0.6)
night = M("NightGlass", (0.02, 0.02, 0.03), None, 1, 0.1, emission=(0.1, 0.14, 0.25), strength=0.5)
cork = M("Cork", (0.45, 0.33, 0.2), None, 1, 0.9)
paper = M("Notice", (0.85, 0.83, 0.75), None, 1, 0.9)
mug = M("MugBlue", (0.15, 0.3, 0.55), None, 1, 0.3)

cr.shell(WIDTH, DEPTH, HEIGHT, floor, wall, ceiling, openings=[("near", 1.5, 0.9, 2.1),
                  ("far", WINDOW[0], WINDOW_W, WINDOW[1] + WINDOW_H / 2, WINDOW[1] - WINDOW_H / 2)])

# The table and its four chairs, one pushed back and turned towards the camera; mugs left on it.
cr.table(TABLE, (1.2, 0.75, 0.8), wood, steel)
for dx, dz, yaw in ((-0.3, -0.65, 0), (0.3, -0.62, 5), (-0.3, 0.62, 180)):
    cr.chair((TABLE[0] + dx, 0, TABLE[2] + dz), yaw, seat, steel)
cr.chair((TABLE[0] + 0.95, 0, TABLE[2] + 0.5), -120, seat, steel)
for x, z in ((-0.7, 2.5), (-0.3, 2.75)):
    cylinder((x, 0.8, z), 0.04, 0.1, mug, "y", 8, 0, "Mug")

# The window in the far wall: the night behind the glass, the blinds half down, slats askew.
box((WINDOW[0], WINDOW[1], DEPTH + 0.06), (WINDOW_W, WINDOW_H, 0.02), night, 0, "Window")
box((WINDOW[0], WINDOW[1] - WINDOW_H / 2 - 0.02, DEPTH - 0.05), (WINDOW_W + 0.1, 0.04, 0.14), cupboard, 0,
    "Sill")
for i in range(8):
    box((WINDOW[0], WINDOW[1] + WINDOW_H / 2 - 0.06 - i * 0.065, DEPTH - 0.04), (WINDOW_W - 0.04, 0.005, 0.04),
        blinds, 0, "Slat")

# The kitchen run down the right wall: base cupboards, worktop, sink, microwave, kettle; wall cupboards.
rx = WIDTH / 2 - 0.3
box((rx, 0.43, 2.6), (0.6, 0.86, 2.6), cupboard, 0, "Cupboards")
for z in (1.62, 2.27, 2.93, 3.58):
    box((rx - 0.305, 0.43, z), (0.01, 0.8, 0.62), cupboard, 0, "CupboardDoor")
    box((rx - 0.32, 0.72, z + 0.22), (0.02, 0.02, 0.1), steel, 0, "Knob")
box((rx, 0.88, 2.6), (0.62, 0.04, 2.62), worktop, 0, "Worktop")
box((rx - 0.02, 0.885, 3.3), (0.42, 0.02, 0.5), steel, 0, "Sink")
cylinder((rx + 0.2, 1.0, 3.3), 0.015, 0.22, steel, "y", 8, 0, "Tap")
box((rx + 0.02, 1.05, 1.8), (0.4, 0.3, 0.5), white, 0.01, "Microwave")
box((rx - 0.185, 1.06, 1.74), (0.01, 0.22, 0.32), black, 0, "MicrowaveDoor")
box((rx - 0.185, 1.12, 1.98), (0.01, 0.04, 0.08), clock, 0, "MicrowaveClock")
cylinder((rx, 0.99, 2.45), 0.08, 0.18, white, "y", 10, 0, "Kettle")
box((rx + 0.12, 1.75, 2.6), (0.36, 0.7, 2.6), cupboard, 0, "WallCupboards")

# The fridge in the far right corner and the drinks machine against the far wall.
box((WIDTH / 2 - 0.35, 0.9, DEPTH - 0.38), (0.66, 1.8, 0.66), white, 0.02, "Fridge")
box((WIDTH / 2 - 0.69, 1.3, DEPTH - 0.5), (0.02, 0.04, 0.3), steel, 0, "FridgeHandle")
box((VENDING[0], 0.95, VENDING[2]), (0.9, 1.9, 0.8), machine, 0.02, "Machine")
box((VENDING[0] - 0.1, 1.15, VENDING[2] - 0.405), (0.6, 1.2, 0.01), machine_front, 0, "MachineFront")
box((VENDING[0] + 0.33, 1.1, VENDING[2] - 0.41), (0.12, 0.3, 0.02), black, 0, "CoinSlot")
box((VENDING[0], 0.3, VENDING[2] - 0.41), (0.5, 0.15, 0.02), black, 0, "Tray")

# The notice board on the left wall, a bin by the door.
box((-WIDTH / 2 + 0.01, 1.5, 3.6), (0.02, 0.6, 0.9), cork, 0, "NoticeBoard")
for y, z in ((1.6, 3.35), (1.45, 3.65), (1.6, 3.9)):
    box((-WIDTH / 2 + 0.025, y, z), (0.005, 0.26, 0.2), paper, 0, "Notice")
cylinder((0.9, 0.25, 0.35), 0.17, 0.5, steel, "y", 10, 0, "Bin")

cam, eye = cr.feed_camera(CAMERA, LOOK_AT)

cr.spot("Varnok", (0.45, 0, 3.4), CAMERA)       # between the table and the kitchen run
cr.spot("FatBrutan", (0.9, 0, 1.9), CAMERA)     # near, just in from the door
cr.spot("John", (-1.6, 0, 3.9), CAMERA)         # by the notice board, past the table
cr.spot("ScaryBrutan", (-0.9, 0, 3.5), CAMERA)  # past the table, near enough for the lamp by the lens
cr.spot_picture((1.5, 1.3, DEPTH), (0, 0, -1))  # on the far wall, between the window and the fridge
cr.spot_area((-0.1, 0, 2.9), (2.6, 0.02, 3.6))

LIGHTS = room.Lights([room.panel_light("MachineGlow", (VENDING[0] - 0.1, 1.15, VENDING[2] - 0.45), (0.6, 1.2),
                                       (0, 0, -1), 30, (0.6, 0.8, 1.0)),
                      room.panel_light("Moon", (WINDOW[0], WINDOW[1], DEPTH + 0.03), (WINDOW_W, WINDOW_H),
                                       (-0.2, -0.3, -1), 25, (0.55, 0.7, 1.0))],
                     [(machine_front, 1.5), (clock, 2.0), (night, 0.5)])
cr.build_room("room-6", cam, eye, LIGHTS)
