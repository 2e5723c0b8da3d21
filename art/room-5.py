"""Camera 5, the entrance hall: bottom middle on the map, the last room before the office's corridor. A
wide, high hall: glass entrance doors in the far wall with the car park's night behind them and a green
exit sign over them, a reception counter on the right with its dead screen and a bell, a row of joined
waiting seats along the left wall with a table of old magazines, a big potted plant, a doormat, a notice
stand, a clock that stopped. The ceiling lights
are off; the moon through the doors and the exit sign light it. The camera is high in the near corner,
looking over the hall towards the doors.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from mathutils import Matrix  # noqa: E402

from lib import camera_room as cr  # noqa: E402
from lib import room  # noqa: E402
from lib.room import box, cylinder  # noqa: E402

WIDTH, DEPTH, HEIGHT = 6.4, 6.6, 3.3
CAMERA = (2.9, 3.0, 0.2)
LOOK_AT = (-0.4, 0.6, 5.0)
DOORS = (-0.6, DEPTH)   # the middle of the glass doors on the far wall
DOOR_W, DOOR_H = 2.0, 2.4

cr.start("EntranceHall")
M = room.material
floor = M("Terrazzo", (0.62, 0.6, 0.56), "floor", 1.6, 0.3)
wall = M("Paint", (0.6, 0.58, 0.52), "plaster", 1.5, 0.85)
wall_low = M("Panelling", (0.35, 0.26, 0.18), "wood", 1.2, 0.6)
ceiling = M("Ceiling", (0.6, 0.6, 0.56), "ceiling", 1.2, 0.9)
counter = M("CounterWood", (0.42, 0.3, 0.2), "wood", 1.0, 0.55)
top = M("CounterTop", (0.2, 0.2, 0.2), None, 1, 0.3)
seat = M("SeatBlue", (0.12, 0.2, 0.35), "fabric", 0.5, 0.8)
steel = M("Steel", (0.55, 0.55, 0.55), None, 1, 0.35, metallic=0.8)
glass = M("DoorGlass", (0.02, 0.02, 0.03), None, 1, 0.1, emission=(0.12, 0.18, 0.3), strength=0.4)
exit_sign = M("ExitSign", (0.2, 1.0, 0.5), None, 1, 0.4, emission=(0.2, 1.0, 0.5), strength=2.0)
screen = M("DeadScreen", (0.03, 0.03, 0.03), None, 1, 0.2)
pot = M("Pot", (0.45, 0.25, 0.15), None, 1, 0.7)
leaf = M("Leaves", (0.15, 0.3, 0.12), None, 1, 0.7)
mat = M("Doormat", (0.2, 0.18, 0.15), "fabric", 0.3, 1.0)
paper = M("Notice", (0.85, 0.83, 0.75), None, 1, 0.9)

cr.shell(WIDTH, DEPTH, HEIGHT, floor, wall, ceiling,
         openings=[("far", DOORS[0], DOOR_W, DOOR_H), ("near", -1.2, 1.4, 2.2)], wall_low=wall_low, dado=1.0)

# The glass entrance doors: two leaves in a steel frame, the night beyond, the exit sign over them.
x0 = DOORS[0]
box((x0, DOOR_H / 2, DEPTH + 0.02), (DOOR_W, DOOR_H, 0.02), glass, 0, "Glass")
for x in (x0 - DOOR_W / 2, x0, x0 + DOOR_W / 2):
    box((x, DOOR_H / 2, DEPTH - 0.02), (0.07, DOOR_H, 0.08), steel, 0, "DoorFrame")
box((x0, DOOR_H - 0.03, DEPTH - 0.02), (DOOR_W, 0.07, 0.08), steel, 0, "DoorFrame")
for x in (x0 - 0.12, x0 + 0.12):
    box((x, 1.05, DEPTH - 0.08), (0.03, 0.6, 0.03), steel, 0, "PushBar")
box((x0, DOOR_H + 0.25, DEPTH - 0.06), (0.4, 0.16, 0.1), exit_sign, 0, "ExitSign")
box((x0, 0.01, DEPTH - 0.7), (1.6, 0.02, 1.0), mat, 0, "Doormat")

# The reception counter on the right: a front panel, a top, the screen and the bell; a chair behind.
rx = WIDTH / 2 - 0.9
box((rx - 0.4, 0.55, 3.4), (0.06, 1.1, 2.6), counter, 0, "CounterFront")
box((rx - 0.4, 1.12, 3.4), (0.36, 0.04, 2.7), top, 0, "CounterTop")
box((rx + 0.3, 0.74, 3.4), (0.9, 0.03, 2.6), counter, 0, "Desk")
box((rx - 0.4 + 1.05, 0.55, 4.75), (1.4, 1.1, 0.06), counter, 0, "CounterEnd")
box((rx + 0.25, 1.0, 3.0), (0.08, 0.32, 0.45), screen, 0, "Screen", yaw=-20)
cylinder((rx - 0.38, 1.17, 3.9), 0.05, 0.05, steel, "y", 10, 0, "Bell")
cr.chair((rx + 0.5, 0, 3.6), -90, M("Office", (0.12, 0.12, 0.12), None, 1, 0.7), steel)

# A row of five joined waiting seats along the left wall on one beam; a magazine left on one.
lx = -WIDTH / 2 + 0.35
box((lx, 0.3, 2.6), (0.06, 0.06, 2.6), steel, 0, "SeatBeam")
for i in range(5):
    z = 1.6 + i * 0.5
    box((lx, 0.44, z), (0.44, 0.06, 0.46), seat, 0, "Seat")
    box((lx - 0.2, 0.72, z), (0.05, 0.5, 0.46), seat, 0, "SeatBack")
for z in (1.4, 3.8):
    box((lx, 0.15, z), (0.3, 0.3, 0.05), steel, 0, "SeatLeg")
box((lx + 0.05, 0.48, 2.1), (0.22, 0.01, 0.3), paper, 0, "Magazine", yaw=12)

# The potted plant in the far left corner, the notice stand by the doors.
cylinder((-WIDTH / 2 + 0.5, 0.3, DEPTH - 0.5), 0.28, 0.6, pot, "y", 12, 0, "Pot", radius2=0.22)
for i, (dx, dz, h) in enumerate(((0, 0, 1.5), (0.15, 0.1, 1.2), (-0.12, 0.08, 1.3), (0.05, -0.15, 1.1))):
    cylinder((-WIDTH / 2 + 0.5 + dx, 0.6 + h / 2, DEPTH - 0.5 + dz), 0.22 - 0.03 * i, h, leaf, "y", 7, 0, "Leaves",
             radius2=0.0)
box((0.9, 0.6, DEPTH - 0.5), (0.04, 1.2, 0.04), steel, 0, "StandPole")
box((0.9, 1.35, DEPTH - 0.5), (0.6, 0.8, 0.03), paper, 0, "Notice", yaw=15)
box((0.9, 0.02, DEPTH - 0.5), (0.35, 0.03, 0.35), steel, 0, "StandFoot")

# A low table of old magazines in front of the seats; a clock over the doors' right, stopped; two dead
# ceiling panels; a bin by the counter.
cr.table((-1.95, 0, 2.6), (0.5, 0.4, 1.1), counter, steel)
for i, (z, yaw) in enumerate(((2.3, 8), (2.55, -14), (2.95, 30))):
    box((-1.95, 0.405 + 0.004 * i, z), (0.22, 0.006, 0.3), paper, 0, "Magazine", yaw=yaw)
cylinder((1.0, 2.7, DEPTH - 0.025), 0.2, 0.05, M("ClockRim", (0.05, 0.05, 0.05), None, 1, 0.5), "z", 16, 0,
         "Clock")
cylinder((1.0, 2.7, DEPTH - 0.052), 0.17, 0.004, paper, "z", 16, 0, "ClockFace")
for degrees, length in ((200, 0.12), (95, 0.15)):
    turn = room.game_matrix((1.0, 2.7, DEPTH - 0.06)) @ Matrix.Rotation(math.radians(degrees), 4, "Y")
    box((0, length / 2 - 0.02, 0), (0.012, length, 0.004), steel, 0, "ClockHand", matrix=turn)
for x in (-1.6, 1.0):
    box((x, HEIGHT - 0.03, 2.6), (0.6, 0.06, 0.6), M("Panel", (0.7, 0.7, 0.66), None, 1, 0.6), 0, "CeilingPanel")
cylinder((1.45, 0.3, 5.1), 0.16, 0.6, steel, "y", 10, 0, "Bin")

cam, eye = cr.feed_camera(CAMERA, LOOK_AT)

cr.spot("Varnok", (-1.0, 0, 2.8), CAMERA)        # in the middle of the hall, by the seats
cr.spot("FatBrutan", (1.2, 0, 2.4), CAMERA)      # near, in front of the counter
cr.spot("John", (-2.2, 0, 5.0), CAMERA)          # past the waiting seats, by the plant
cr.spot("ScaryBrutan", (1.6, 0, 3.8), CAMERA)   # by the counter, near enough for the lamp by the lens
cr.spot_picture((-WIDTH / 2, 1.15, 2.6), (1, 0, 0))  # over the waiting seats
cr.spot_area((-0.4, 0, 3.4), (3.6, 0.02, 5.0))

LIGHTS = room.Lights([room.panel_light("Moon", (DOORS[0], DOOR_H / 2, DEPTH + 0.3), (DOOR_W, DOOR_H), (0.3, -0.35, -1),
                                       60, (0.55, 0.7, 1.0)),
                      room.lamp_light("ExitGlow", (DOORS[0], DOOR_H + 0.25, DEPTH - 0.25), 6, (0.3, 1.0, 0.55), 0.1)],
                     [(glass, 0.4), (exit_sign, 2.0)], world=4.0)
cr.build_room("room-5", cam, eye, LIGHTS)
