"""Camera 3, the boiler room: top right on the map, down three steps from the corridor. A squat boiler
against the far wall with its flue climbing into the ceiling and the burner's orange eye still glowing,
a hot-water tank beside it, lagged pipes running along the walls and over the ceiling, a gauge board, a
workbench with a vice and a toolbox, the fuse board, crates of spares, a drum and a mop in the corner.
One bulb in a cage over the bench. The camera is high over the door, looking across at the boiler;
figures stand on the open floor.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import camera_room as cr  # noqa: E402
from lib import room  # noqa: E402
from lib.room import box, cylinder  # noqa: E402

WIDTH, DEPTH, HEIGHT = 5.0, 5.6, 3.0
CAMERA = (-2.2, 2.7, 0.2)
LOOK_AT = (0.6, 0.5, 4.2)
BOILER = (0.4, 0, 4.75)     # the boiler's foot, in front of the far wall
BURNER = (0.4, 0.45, 4.0)   # its glowing window
BULB = (-1.75, 2.3, 3.1)    # over the workbench

cr.start("BoilerRoom")
M = room.material
floor = M("Concrete", (0.5, 0.5, 0.47), "concrete", 1.6, 0.85)
wall = M("PaintedBlock", (0.55, 0.55, 0.5), "brick", 1.6, 0.9)
wall_low = M("BlockLow", (0.3, 0.32, 0.3), "brick", 1.6, 0.8)
ceiling = M("Ceiling", (0.45, 0.45, 0.43), "concrete", 2.0, 0.9)
boiler = M("BoilerGreen", (0.22, 0.3, 0.24), "metal", 1.0, 0.45, metallic=0.3)
steel = M("Steel", (0.45, 0.45, 0.45), "metal", 1.0, 0.4, metallic=0.7)
copper = M("Copper", (0.55, 0.32, 0.18), None, 1, 0.4, metallic=0.8)
lagging = M("Lagging", (0.7, 0.68, 0.6), None, 1, 0.9)
red = M("ValveRed", (0.55, 0.06, 0.04), None, 1, 0.5)
burner = M("BurnerGlow", (1, 0.5, 0.15), None, 1, 0.4, emission=(1.0, 0.42, 0.1), strength=4.0)
dial = M("Dial", (0.85, 0.84, 0.78), None, 1, 0.6)
bench = M("BenchWood", (0.42, 0.32, 0.2), "wood", 1.0, 0.7)
drum = M("DrumBlue", (0.12, 0.2, 0.4), None, 1, 0.5, metallic=0.4)
door = M("DoorGrey", (0.35, 0.37, 0.36), None, 1, 0.5)
cage = M("Cage", (0.1, 0.1, 0.1), None, 1, 0.5, metallic=0.5)
bulb = M("Bulb", (1, 0.9, 0.7), None, 1, 0.3, emission=(1.0, 0.8, 0.5), strength=1.0)
yellow = M("HazardYellow", (0.7, 0.55, 0.08), None, 1, 0.6)

cr.shell(WIDTH, DEPTH, HEIGHT, floor, wall, ceiling, openings=[("near", -1.5, 1.0, 2.1)], wall_low=wall_low,
         dado=1.2)

# The boiler: a rounded steel body on a plinth, its door with the burner window, the flue up and a
# draught hood, the hot-water tank on its right.
box((BOILER[0], 0.06, BOILER[2]), (1.5, 0.12, 1.3), M("Plinth", (0.4, 0.4, 0.38), "concrete", 1.0, 0.9), 0,
    "Plinth")
box((BOILER[0], 0.95, BOILER[2]), (1.3, 1.66, 1.1), boiler, 0.04, "Boiler")
box((BOILER[0], 0.55, BOILER[2] - 0.56), (0.5, 0.46, 0.04), steel, 0, "FireDoor")
box((BURNER[0], BURNER[1], BURNER[2] + 0.17), (0.2, 0.1, 0.02), burner, 0, "BurnerWindow")
box((BOILER[0], 1.55, BOILER[2] - 0.56), (0.9, 0.28, 0.03), M("Panel", (0.15, 0.15, 0.14), None, 1, 0.5),
    0, "ControlPanel")
for x in (-0.25, 0.0, 0.25):
    cylinder((BOILER[0] + x, 1.57, BOILER[2] - 0.585), 0.06, 0.02, dial, "z", 10, 0, "BoilerDial")
cylinder((BOILER[0], 2.2, BOILER[2]), 0.18, 0.9, steel, "y", 12, 0, "FlueHood")
cylinder((BOILER[0], 2.75, BOILER[2]), 0.12, 0.6, steel, "y", 10, 0, "Flue")
box((BOILER[0], 0.2, BOILER[2] - 0.62), (1.3, 0.02, 0.02), yellow, 0, "Kerb")
cylinder((1.85, 1.0, 4.9), 0.38, 2.0, copper, "y", 14, 0.02, "Tank")
cylinder((1.85, 2.05, 4.9), 0.3, 0.1, copper, "y", 14, 0, "TankTop")

# Pipes: two lagged runs along the right wall at head height, over the ceiling to the boiler, and
# copper down to the tank; red wheel valves where they branch.
for y in (2.3, 2.55):
    cylinder((WIDTH / 2 - 0.15, y, 2.5), 0.07, 4.8, lagging, "z", 8, 0, "PipeRun")
cylinder((0.9, 2.8, 4.7), 0.07, 3.2, lagging, "x", 8, 0, "PipeOver")
cylinder((1.05, 1.6, 4.45), 0.04, 2.4, copper, "y", 8, 0, "PipeDown")
cylinder((-0.4, 1.8, 5.45), 0.05, 2.4, copper, "y", 8, 0, "PipeDown")
cylinder((-0.4, 3.0 - 0.1, 4.3), 0.05, 2.3, copper, "z", 8, 0, "PipeOver")
for where in ((WIDTH / 2 - 0.28, 2.3, 1.4), (WIDTH / 2 - 0.28, 2.55, 3.2), (1.05, 1.2, 4.32)):
    cylinder(where, 0.11, 0.025, red, "x" if where[2] < 4 else "z", 10, 0, "ValveWheel")

# The gauge board on the left wall and the workbench under it, a vice, a toolbox, rags.
box((-WIDTH / 2 + 0.03, 1.65, 3.1), (0.04, 0.6, 0.9), M("GaugeBoard", (0.3, 0.3, 0.28), None, 1, 0.6), 0,
    "GaugeBoard")
for y, z in ((1.8, 2.85), (1.8, 3.35), (1.5, 3.1)):
    cylinder((-WIDTH / 2 + 0.07, y, z), 0.09, 0.04, dial, "x", 10, 0, "Gauge")
box((-WIDTH / 2 + 0.35, 0.86, 3.1), (0.6, 0.05, 1.8), bench, 0, "Workbench")
for z in (2.3, 3.9):
    box((-WIDTH / 2 + 0.35, 0.42, z), (0.5, 0.84, 0.05), steel, 0, "BenchLeg")
box((-WIDTH / 2 + 0.35, 0.25, 3.1), (0.55, 0.03, 1.6), bench, 0, "BenchShelf")
box((-WIDTH / 2 + 0.45, 0.96, 2.45), (0.12, 0.14, 0.22), M("ViceBlue", (0.15, 0.25, 0.45), None, 1, 0.5),
    0, "Vice")
box((-WIDTH / 2 + 0.35, 0.98, 3.6), (0.25, 0.18, 0.45), red, 0, "Toolbox")
box((-WIDTH / 2 + 0.4, 0.9, 3.0), (0.2, 0.02, 0.25), M("Rag", (0.5, 0.46, 0.4), None, 1, 1.0), 0, "Rag",
    yaw=20)

# The corner: an oil drum and a bucket with a mop; a fire extinguisher by the door.
cylinder((-1.9, 0.44, 5.1), 0.29, 0.88, drum, "y", 12, 0, "Drum")
cylinder((-1.35, 0.13, 5.2), 0.15, 0.26, M("Bucket", (0.55, 0.45, 0.1), None, 1, 0.6), "y", 10, 0, "Bucket")
cylinder((-1.3, 0.8, 5.25), 0.012, 1.4, bench, "y", 6, 0, "Mop")
cylinder((-0.7, 0.3, 0.15), 0.08, 0.55, red, "y", 10, 0, "Extinguisher")

# The right wall: the fuse board with its conduit, a return pipe along the floor, two crates of spares;
# a dark puddle under the boiler.
box((WIDTH / 2 - 0.08, 1.5, 1.3), (0.16, 0.7, 0.5), M("FuseBoard", (0.5, 0.5, 0.46), "metal", 1.0, 0.5), 0.01,
    "FuseBoard")
box((WIDTH / 2 - 0.165, 1.62, 1.3), (0.01, 0.08, 0.12), yellow, 0, "Warning")
box((WIDTH / 2 - 0.03, 2.4, 1.3), (0.04, 1.1, 0.04), steel, 0, "Conduit")
cylinder((WIDTH / 2 - 0.12, 0.12, 2.9), 0.05, 3.6, copper, "z", 8, 0, "ReturnPipe")
for i, (y, yaw) in enumerate(((0.25, 0), (0.72, 9))):
    box((1.75, y, 1.2 + 0.05 * i), (0.6, 0.46 - 0.04 * i, 0.5), bench, 0, "Crate", yaw=yaw)
room.plane_on_wall((0.2, 0.0, 3.8), 0.9, 0.6, (0, 1, 0), M("Puddle", (0.02, 0.02, 0.02), None, 1, 0.05), "Puddle",
                   0.003)

cr.closed_door((-1.5, 0, 0), "x", (0, 0, 1), door, steel, steel)
cr.caged_bulb(BULB, HEIGHT - BULB[1] - 0.045, cage, bulb)

cam, eye = cr.feed_camera(CAMERA, LOOK_AT)

cr.spot("Varnok", (0.1, 0, 3.5), CAMERA)         # in front of the boiler, in the middle of the picture
cr.spot("FatBrutan", (0.1, 0, 1.3), CAMERA)      # near, on the right of the picture
cr.spot("John", (1.6, 0, 3.4), CAMERA)           # by the tank, under the pipes
cr.spot("ScaryBrutan", (-1.1, 0, 4.5), CAMERA)   # in the dark corner by the drum
cr.spot_picture((-WIDTH / 2, 1.15, 4.7), (1, 0, 0))  # on the left wall, past the gauge board
cr.spot_area((0.2, 0, 2.8), (3.4, 0.02, 3.2))

LIGHTS = room.Lights([room.lamp_light("BulbLight", (BULB[0], BULB[1] - 0.04, BULB[2]), 30, (1.0, 0.78, 0.5)),
                      room.lamp_light("BurnerLight", (BURNER[0], BURNER[1], BURNER[2] - 0.1), 8,
                                      (1.0, 0.45, 0.12), 0.1)],
                     [(bulb, 1.0), (burner, 4.0)])
cr.build_room("room-3", cam, eye, LIGHTS)
