"""The office: a night watchman's room at the end of two corridors. Two-tone institutional paint gone
grey, worn vinyl tiles, a dead fluorescent fitting, a barred window with the night behind it; the desk
with a tube monitor, a desk lamp, a phone and the shop's tablet among papers and a cold coffee; the
generator rattling on the floor to the left, the dog's bed to the right, a filing cabinet, a calendar
with the days crossed off, a clock that stopped.

Every part the game moves or uses stands where scenes/OfficeBuilder.cpp puts it (given here in the
game's axes), under the node names of art/README.md. The static room is one mesh lit by three light
maps: the night (moonlight through the window, the exit signs, the sky), the lamp, the monitor's glow.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__))))

import numpy as np  # noqa: E402
from mathutils import Matrix  # noqa: E402
from lib import room, textures  # noqa: E402
from lib.room import at, box, cylinder  # noqa: E402

# --- the room (OfficeBuilder: half width 2.25, floor z -1.5 .. 3.5, ceiling 3.0) ------------------------
HALF = 2.25
NEAR, FAR = -1.5, 3.5
HEIGHT = 3.0
WALL = 0.1
DOOR_NEAR, DOOR_FAR, DOOR_HEIGHT = 2.3, 3.3, 2.1
WAINSCOT = 1.0
WINDOW = dict(left=-0.25, right=1.15, bottom=1.55, top=2.45)

# --- the parts the game places -----------------------------------------------------------------------
DESK = dict(width=1.5, near=0.8, far=1.6, top=0.78, thick=0.05)
ARMCHAIR = (0.0, -0.95)
MONITOR = (0.0, 1.15, 1.3)       # the screen's centre; the screen is 0.64 x 0.4
SCREEN = (0.64, 0.40)
LAMP = (0.6, 0.78, 0.98)         # the lamp's foot on the desk
LAMP_LIGHT = 0.26                # the bulb's light above the foot
VENT = (-1.3, 2.6, 3.45)        # the grille the vent's sounds come out of, high in the back wall
GENERATOR = (-1.45, 0.24, 1.45)  # the body's centre; 0.7 x 0.48 x 0.5
ROTOR = 0.29                     # the fan's axis above the body's centre
INDICATOR = (0.2, 0.04, -0.28)   # the lamp on its front, from the body's centre
PHONE = (-0.55, 0.81, 1.1)
SHOP = (-0.22, 0.79, 0.98)
DOG = (1.5, 0.0, 1.5)
DOG_YAW = -30.0
DOOR_CLOSED = (-90.0, 0.0, -133.0)  # the door objects' own turn; the panels hang along the walls

scene = room.start("Office")
moving = room.moving_collection()

# --- materials ------------------------------------------------------------------------------------------
M = room.material
wall_upper = M("WallUpper", (0.60, 0.61, 0.52), "plaster", 1.3, 0.85)
wall_lower = M("WallLower", (0.27, 0.35, 0.31), "plaster", 1.1, 0.7)
ceiling = M("Ceiling", (0.62, 0.6, 0.55), "ceiling", 1.2, 0.9)
floor = M("Floor", (0.85, 0.85, 0.8), "floor", 1.2, 0.55)
trim = M("Trim", (0.42, 0.34, 0.27), "wood", 0.8, 0.5)
desk_wood = M("DeskWood", (0.78, 0.62, 0.5), "wood", 0.9, 0.42)
door_paint = M("DoorPaint", (0.30, 0.36, 0.34), "metal", 1.0, 0.5)
steel = M("Steel", (0.62, 0.62, 0.6), "metal", 0.5, 0.38, metallic=0.85)
brass = M("Brass", (0.62, 0.5, 0.3), None, 1.0, 0.32, metallic=0.9)
plastic = M("DarkPlastic", (0.05, 0.05, 0.055), None, 1.0, 0.45)
beige = M("BeigePlastic", (0.55, 0.52, 0.44), "metal", 0.4, 0.5)
rubber = M("Rubber", (0.02, 0.02, 0.02), None, 1.0, 0.8)
leather = M("Leather", (0.36, 0.07, 0.06), "leather", 0.5, 0.5)
generator_paint = M("GeneratorPaint", (0.78, 0.56, 0.12), "metal", 0.6, 0.5)
cabinet_paint = M("CabinetPaint", (0.42, 0.45, 0.43), "metal", 0.7, 0.45)
paper = M("Paper", (0.85, 0.83, 0.74), None, 1.0, 0.9)
cardboard = M("Cardboard", (0.52, 0.39, 0.25), "fabric", 0.6, 0.9)
bed_cloth = M("BedCloth", (0.30, 0.24, 0.40), "fabric", 0.3, 0.9)
extinguisher = M("ExtinguisherRed", (0.55, 0.05, 0.04), None, 1.0, 0.3)
lamp_metal = M("LampMetal", (0.16, 0.22, 0.18), "metal", 0.3, 0.35, metallic=0.6)
lamp_shade = M("LampShade", (0.22, 0.30, 0.24), "metal", 0.3, 0.45, metallic=0.4)
bulb = M("LampBulb", (1.0, 0.95, 0.85), None, 1.0, 0.2, emission=(1.0, 0.82, 0.55), strength=1.0)
screen = M("MonitorScreen", (0.02, 0.03, 0.025), None, 1.0, 0.15, emission=(0.0, 0.0, 0.0))
tablet_screen = M("ShopScreen", (0.02, 0.02, 0.03), None, 1.0, 0.15,
                  emission=(0.10, 0.18, 0.28), strength=1.0)
indicator = M("GeneratorIndicator", (0.1, 0.1, 0.1), None, 1.0, 0.2, emission=(0.0, 1.0, 0.0))
glass = M("WindowGlass", (0.0, 0.0, 0.0), None, 1.0, 0.08, emission=(0.012, 0.018, 0.03), strength=1.0)
exit_sign = M("ExitSign", (0.1, 0.5, 0.2), None, 1.0, 0.4, emission=(0.15, 1.0, 0.35), strength=2.0)
led_red = M("LedRed", (0.5, 0.0, 0.0), None, 1.0, 0.3, emission=(1.0, 0.05, 0.02), strength=1.0)
dead_tube = M("DeadTube", (0.7, 0.72, 0.72), None, 1.0, 0.3)
mug_glaze = M("MugGlaze", (0.55, 0.16, 0.1), None, 1.0, 0.25)
coffee = M("Coffee", (0.05, 0.025, 0.01), None, 1.0, 0.1)
black_paint = M("BlackPaint", (0.03, 0.03, 0.03), None, 1.0, 0.5)


# --- the pictures on the walls, drawn here ------------------------------------------------------------
def calendar_picture(n=256):
    """A wall calendar: a dark photo of a lake and hills above, the month's grid below, every day up to
    tonight crossed out in red."""
    img = np.ones((n, n, 3)) * np.array([0.88, 0.86, 0.8])
    top = n * 9 // 20
    sky = textures.noise(n, 41, beta=3.0)[:top]
    y = np.linspace(0, 1, top)[:, None]
    hills = (0.55 + 0.12 * np.sin(np.linspace(0, 7, n)) + 0.08 * textures.noise(n, 42, beta=3.5)[0])[None]
    photo = textures.tint(0.25 + 0.35 * sky * (1 - y), (0.05, 0.08, 0.12), (0.45, 0.55, 0.65))
    land = y > hills
    photo[land] = (photo[land] * 0.25 + np.array([0.05, 0.08, 0.05]))
    img[8:top, 8:n - 8] = photo[8:, 8:n - 8]
    img[top + 6:top + 18, 20:n - 20] = 0.2  # the month's name
    rows, cols = 5, 7
    gx0, gy0, gw, gh = 12, top + 26, n - 24, n - top - 36
    for r in range(rows + 1):
        img[gy0 + r * gh // rows, gx0:gx0 + gw] = 0.45
    for c in range(cols + 1):
        img[gy0:gy0 + gh, gx0 + c * gw // cols] = 0.45
    crossed = 26
    for day in range(rows * cols):
        r, c = divmod(day, cols)
        x0, y0 = gx0 + c * gw // cols, gy0 + r * gh // rows
        cw, ch = gw // cols, gh // rows
        img[y0 + 3:y0 + 7, x0 + 3:x0 + 7] = 0.25  # the date
        if day < crossed:
            for t in np.linspace(0.15, 0.85, 40):
                for xx, yy in ((t, t), (t, 1 - t)):
                    px, py = int(x0 + xx * cw), int(y0 + yy * ch)
                    img[py:py + 2, px:px + 2] = (0.6, 0.06, 0.05)
    return img


def poster_picture(n=256):
    """A safety notice gone yellow: a red band, a warning triangle, lines of small print."""
    img = textures.tint(textures.noise(n, 51, beta=3.0), (0.72, 0.66, 0.5), (0.86, 0.82, 0.68))
    img[10:46, 10:n - 10] = (0.55, 0.07, 0.06)
    img[22:34, 30:n - 30] = (0.9, 0.85, 0.75)
    cy, cx, s = 112, n // 2, 62
    y, x = np.mgrid[0:n, 0:n]
    inside = (y > cy - s) & (y < cy + s * 0.7) & (np.abs(x - cx) < (y - (cy - s)) * 0.62)
    inner = (y > cy - s + 16) & (y < cy + s * 0.7 - 8) & (np.abs(x - cx) < (y - (cy - s + 16)) * 0.62 - 4)
    img[inside] = (0.1, 0.08, 0.06)
    img[inner] = (0.85, 0.7, 0.15)
    img[(np.abs(x - cx) < 5) & (y > cy - 22) & (y < cy + 14)] = (0.1, 0.08, 0.06)
    img[(np.abs(x - cx) < 5) & (y > cy + 22) & (y < cy + 31)] = (0.1, 0.08, 0.06)
    for i, line in enumerate(range(190, n - 14, 11)):
        img[line:line + 4, 24:n - 24 - (i * 37) % 60] = 0.3
    stain = textures.noise(n, 52, beta=3.4)
    return img * (1 - 0.35 * np.clip(stain - 0.6, 0, 1) * 2.5)[..., None]


def clock_picture(n=128):
    """A plain wall clock's face: hour marks round a pale dial."""
    img = np.ones((n, n, 3)) * np.array([0.86, 0.84, 0.78])
    y, x = (np.mgrid[0:n, 0:n] + 0.5) / n * 2 - 1
    r, a = np.hypot(x, y), np.arctan2(y, x)
    marks = (r > 0.72) & (r < 0.86) & (np.abs(((a / (2 * np.pi) * 12) + 0.5) % 1 - 0.5) < 0.06)
    img[marks] = 0.1
    img[r > 0.92] = 0.15
    return img


calendar = M("Calendar", (1, 1, 1), None, 0.0, 0.85, image=room.image_picture("calendar", calendar_picture(), 70))
poster = M("Poster", (1, 1, 1), None, 0.0, 0.85, image=room.image_picture("poster", poster_picture(), 66))
clock_face = M("ClockDial", (1, 1, 1), None, 0.0, 0.5, image=room.image_picture("clock", clock_picture(), 80))


# --- the shell ------------------------------------------------------------------------------------------
def walls():
    depth = FAR - NEAR
    mid_z = (FAR + NEAR) / 2
    box((0, -0.05, mid_z), (2 * HALF + 2 * WALL, 0.1, depth + 2 * WALL), floor, 0, "Floor")
    box((0, HEIGHT + 0.05, mid_z), (2 * HALF + 2 * WALL, 0.1, depth + 2 * WALL), ceiling, 0, "Ceiling")
    # Back wall round the window; front wall plain. Each wall in two coats: the dark band below.
    w = WINDOW
    for (x0, x1, y0, y1) in ((-HALF, w["left"], 0, HEIGHT), (w["right"], HALF, 0, HEIGHT),
                             (w["left"], w["right"], 0, w["bottom"]), (w["left"], w["right"], w["top"], HEIGHT)):
        painted_wall_z(FAR + WALL / 2, x0, x1, y0, y1, facing=-1)
    painted_wall_z(NEAR - WALL / 2, -HALF, HALF, 0, HEIGHT, facing=1)
    for side in (-1, 1):
        x = side * (HALF + WALL / 2)
        for (z0, z1, y0, y1) in ((NEAR, DOOR_NEAR, 0, HEIGHT), (DOOR_FAR, FAR, 0, HEIGHT),
                                 (DOOR_NEAR, DOOR_FAR, DOOR_HEIGHT, HEIGHT)):
            painted_wall_x(x, z0, z1, y0, y1, facing=-side)


def painted_wall_z(z, x0, x1, y0, y1, facing):
    if y0 < WAINSCOT:
        box(((x0 + x1) / 2, (y0 + min(y1, WAINSCOT)) / 2, z), (x1 - x0, min(y1, WAINSCOT) - y0, WALL),
            wall_lower, 0, "WallLow")
    if y1 > WAINSCOT:
        lo = max(y0, WAINSCOT)
        box(((x0 + x1) / 2, (lo + y1) / 2, z), (x1 - x0, y1 - lo, WALL), wall_upper, 0, "WallHigh")
    inner = z + facing * WALL / 2
    if y0 == 0:  # skirting and the rail that divides the two coats
        box(((x0 + x1) / 2, 0.05, inner + facing * 0.01), (x1 - x0, 0.1, 0.02), trim, 0.004, "Skirting")
        box(((x0 + x1) / 2, WAINSCOT, inner + facing * 0.012), (x1 - x0, 0.05, 0.024), trim, 0.006, "Rail")


def painted_wall_x(x, z0, z1, y0, y1, facing):
    if y0 < WAINSCOT:
        box((x, (y0 + WAINSCOT) / 2, (z0 + z1) / 2), (WALL, WAINSCOT - y0, z1 - z0), wall_lower, 0, "WallLow")
    lo = max(y0, WAINSCOT)
    box((x, (lo + y1) / 2, (z0 + z1) / 2), (WALL, y1 - lo, z1 - z0), wall_upper, 0, "WallHigh")
    inner = x + facing * WALL / 2
    if y0 == 0:
        box((inner + facing * 0.01, 0.05, (z0 + z1) / 2), (0.02, 0.1, z1 - z0), trim, 0.004, "Skirting")
        box((inner + facing * 0.012, WAINSCOT, (z0 + z1) / 2), (0.024, 0.05, z1 - z0), trim, 0.006, "Rail")


def doorways():
    """Casings round both doorways, the reveals lined, an exit sign over each, and a stub of the dark
    corridor beyond, so an open door shows somewhere to go."""
    for side in (-1, 1):
        inner = side * HALF
        f = -side  # towards the room
        for z in (DOOR_NEAR - 0.035, DOOR_FAR + 0.035):
            box((inner + f * 0.012, DOOR_HEIGHT / 2 + 0.035, z), (0.024, DOOR_HEIGHT + 0.07, 0.07), trim, 0.006,
                "Casing")
        box((inner + f * 0.012, DOOR_HEIGHT + 0.035, (DOOR_NEAR + DOOR_FAR) / 2),
            (0.024, 0.07, DOOR_FAR - DOOR_NEAR + 0.14), trim, 0.006, "Casing")
        # Exit sign above the casing.
        sx = inner + f * 0.05
        box((sx, DOOR_HEIGHT + 0.25, 2.8), (0.08, 0.16, 0.36), plastic, 0.01, "ExitBox")
        box((sx + f * 0.041, DOOR_HEIGHT + 0.25, 2.8), (0.004, 0.1, 0.3), exit_sign, 0, "ExitFace")
        # The corridor stub outside: floor, ceiling, far wall and two side walls, 2 m long.
        out = side * (HALF + WALL)
        far_x = out + side * 1.6
        cx = (out + far_x) / 2
        box((cx, -0.05, 2.8), (1.6, 0.1, 2.6), floor, 0, "CorridorFloor")
        box((cx, 2.45, 2.8), (1.6, 0.1, 2.6), ceiling, 0, "CorridorCeiling")
        box((far_x + side * 0.05, 1.2, 2.8), (0.1, 2.4, 2.6), wall_lower, 0, "CorridorEnd")
        for z in (1.45, 4.15):
            box((cx, 1.2, z), (1.6, 2.4, 0.1), wall_upper, 0, "CorridorSide")


def window():
    """A steel-framed window with a cross bar and bars outside; the glass only glows with the night."""
    w = WINDOW
    cx, cy = (w["left"] + w["right"]) / 2, (w["bottom"] + w["top"]) / 2
    width, height = w["right"] - w["left"], w["top"] - w["bottom"]
    z = FAR
    for (x, y, sx, sy) in ((cx, w["bottom"] + 0.02, width, 0.04), (cx, w["top"] - 0.02, width, 0.04),
                           (w["left"] + 0.02, cy, 0.04, height), (w["right"] - 0.02, cy, 0.04, height),
                           (cx, cy, 0.03, height), (cx, cy, width, 0.03)):
        box((x, y, z + 0.03), (sx, sy, 0.06), steel, 0.005, "WindowFrame")
    box((cx, w["bottom"] - 0.03, z - 0.05), (width + 0.1, 0.03, 0.12), trim, 0.006, "Sill")
    for i in range(6):
        x = w["left"] + width * (i + 0.5) / 6
        cylinder((x, cy, z + 0.11), 0.011, height, steel, "y", 6, 0, "Bar")
    # The reveals: the wall's thickness round the hole.
    box((cx, w["bottom"] - 0.005, z + 0.05), (width, 0.01, 0.1), wall_upper, 0, "Reveal")
    box((cx, w["top"] + 0.005, z + 0.05), (width, 0.01, 0.1), wall_upper, 0, "Reveal")
    pane = room.polygon([(w["left"], w["bottom"], z + 0.08), (w["right"], w["bottom"], z + 0.08),
                         (w["right"], w["top"], z + 0.08), (w["left"], w["top"], z + 0.08)], glass,
                        "StaticWindowGlass", collection=scene.collection)
    pane.visible_shadow = False
    return pane


def ceiling_fittings():
    """The dead fluorescent fitting, a smoke detector with its red dot, one tile gone."""
    box((0, HEIGHT - 0.04, 1.6), (0.62, 0.08, 1.22), beige, 0.01, "Fitting")
    box((0, HEIGHT - 0.081, 1.6), (0.56, 0.004, 1.16), plastic, 0, "FittingHole")
    for x in (-0.12, 0.12):
        cylinder((x, HEIGHT - 0.06, 1.6), 0.014, 1.12, dead_tube, "z", 8, 0, "Tube")
    cylinder((0.9, HEIGHT - 0.015, 2.4), 0.07, 0.03, beige, "y", 16, 0.008, "Detector")
    cylinder((0.9, HEIGHT - 0.032, 2.4), 0.006, 0.006, led_red, "y", 6, 0, "DetectorLed")
    # The missing tile: a dark hole into the void above.
    box((-1.5, HEIGHT + 0.2, 3.2), (0.6, 0.02, 0.6), black_paint, 0, "VoidTop")
    for (x, z, sx, sz) in ((-1.8, 3.2, 0.02, 0.6), (-1.2, 3.2, 0.02, 0.6), (-1.5, 2.9, 0.6, 0.02),
                           (-1.5, 3.5, 0.6, 0.02)):
        box((x, HEIGHT + 0.1, z), (sx, 0.2, sz), black_paint, 0, "VoidSide")


# --- furniture ------------------------------------------------------------------------------------------
def desk():
    d = DESK
    w, cz = d["width"], (d["near"] + d["far"]) / 2
    depth = d["far"] - d["near"]
    box((0, d["top"] - d["thick"] / 2, cz), (w, d["thick"], depth), desk_wood, 0.012, "DeskTop", segments=2)
    leg_h = d["top"] - d["thick"]
    box((w / 2 - 0.03, leg_h / 2, cz), (0.04, leg_h, depth - 0.04), desk_wood, 0.006, "DeskSide")
    box((0, 0.42, d["far"] - 0.04), (w - 0.1, 0.56, 0.025), desk_wood, 0.004, "DeskModesty")
    # The drawer pedestal on the left.
    px0, px1 = -w / 2 + 0.02, -w / 2 + 0.44
    box(((px0 + px1) / 2, leg_h / 2, cz), (px1 - px0, leg_h, depth - 0.04), desk_wood, 0.006, "Pedestal")
    for i, (y0, y1) in enumerate(((0.48, 0.68), (0.26, 0.46), (0.04, 0.24))):
        box(((px0 + px1) / 2, (y0 + y1) / 2, d["near"] + 0.012), (px1 - px0 - 0.03, y1 - y0, 0.02), desk_wood,
            0.004, "Drawer")
        box(((px0 + px1) / 2, y1 - 0.04, d["near"] - 0.005), (0.12, 0.015, 0.02), brass, 0.004, "Pull")
    box((-w / 2 + 0.47, 0.52, d["near"] + 0.3), (0.02, 0.02, 0.02), brass, 0, "Key")


def armchair():
    """The player's seat: never in view, but it is there (and keeps the moon off the floor behind)."""
    x, z = ARMCHAIR
    first = len(room.bpy.data.collections[room.STATIC].objects)
    for i in range(5):
        a = math.radians(i * 72 + 18)
        box((x + 0.2 * math.sin(a), 0.05, z + 0.2 * math.cos(a)), (0.05, 0.04, 0.4), plastic, 0.01, "ChairLeg",
            yaw=-i * 72 - 18)
        cylinder((x + 0.36 * math.sin(a), 0.025, z + 0.36 * math.cos(a)), 0.025, 0.035, rubber, "x", 8, 0,
                 "Castor")
    cylinder((x, 0.25, z), 0.03, 0.35, steel, "y", 12, 0.004, "ChairColumn")
    box((x, 0.46, z + 0.02), (0.56, 0.12, 0.52), leather, 0.04, "Seat", segments=2)
    box((x, 0.82, z - 0.3), (0.54, 0.62, 0.12), leather, 0.045, "Back", segments=2, yaw=0)
    for side in (-1, 1):
        box((x + side * 0.31, 0.66, z + 0.02), (0.07, 0.05, 0.42), leather, 0.02, "Armrest")
        box((x + side * 0.31, 0.57, z - 0.05), (0.03, 0.14, 0.04), steel, 0.006, "ArmPost")
    for piece in list(room.bpy.data.collections[room.STATIC].objects)[first:]:
        room.keep_whole(piece)


def filing_cabinet():
    """Four drawers of case files against the left wall, a box of more on the floor beside it. Nothing
    stands on top: from the armchair the cabinet's top is the line under the left doorway, where Fat
    Brutan's face must show."""
    x0, x1, z0, z1 = -HALF, -HALF + 0.62, 1.7, 2.17
    h = 1.32
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    box((cx, h / 2, cz), (x1 - x0, h, z1 - z0), cabinet_paint, 0.01, "Cabinet")
    for i in range(4):
        y = 0.05 + (i + 0.5) * (h - 0.08) / 4
        box((x1 + 0.008, y, cz), (0.016, (h - 0.08) / 4 - 0.02, z1 - z0 - 0.04), cabinet_paint, 0.004, "FileDrawer")
        box((x1 + 0.025, y + 0.06, cz), (0.02, 0.02, 0.12), steel, 0.004, "FilePull")
        box((x1 + 0.017, y + 0.11, cz), (0.004, 0.03, 0.07), paper, 0, "FileLabel")
    bx, bz = x0 + 0.24, z0 - 0.55
    box((bx, 0.13, bz), (0.4, 0.26, 0.36), cardboard, 0.01, "FileBox", yaw=8)
    for i in range(5):
        box((bx, 0.27 + i * 0.004, bz + i * 0.01), (0.3, 0.003, 0.22), paper, 0, "Folder", yaw=4 + 7 * i)


def wall_things():
    # The calendar on the right wall, a poster at the back, the clock stopped at twenty to four.
    room.plane_on_wall((HALF, 1.55, 1.95), 0.34, 0.46, (-1, 0, 0), calendar, "Calendar", 0.003)
    cylinder((HALF - 0.003, 1.82, 1.95), 0.006, 0.004, steel, "x", 6, 0, "Nail")
    room.plane_on_wall((1.75, 1.55, FAR), 0.5, 0.7, (0, 0, -1), poster, "Poster", 0.003)
    for (x, y) in ((1.52, 1.88), (1.98, 1.88), (1.52, 1.22), (1.98, 1.22)):
        box((x, y, FAR - 0.005), (0.025, 0.025, 0.004), steel, 0, "Tack")
    cx, cy = -0.65, 2.4
    cylinder((cx, cy, FAR - 0.025), 0.17, 0.05, black_paint, "z", 24, 0.01, "Clock")
    room.plane_on_wall((cx, cy, FAR - 0.051), 0.3, 0.3, (0, 0, -1), clock_face, "ClockDial", 0.001)
    for degrees, length, width in ((110, 0.08, 0.014), (240, 0.12, 0.008)):  # twenty to four
        turn = Matrix.Translation(at(cx, cy, FAR - 0.058)) @ Matrix.Rotation(math.radians(degrees), 4, "Y")
        box((0, length / 2 - 0.015, 0), (width, length, 0.004), black_paint, 0, "Hand", matrix=turn)
    # The vent's grille high in the back wall, where the sounds in the ducts come from: a steel frame,
    # slats over the dark of the duct, one corner screw gone so it hangs a little askew.
    vx, vy, _ = VENT
    box((vx, vy, FAR - 0.004), (0.4, 0.26, 0.008), black_paint, 0, "Duct")
    turn = Matrix.Translation(at(vx, vy, FAR - 0.012)) @ Matrix.Rotation(math.radians(-3), 4, "Y")
    for (x, y, sx, sy) in ((0, 0.12, 0.44, 0.03), (0, -0.12, 0.44, 0.03), (-0.205, 0, 0.03, 0.27),
                           (0.205, 0, 0.03, 0.27)):
        box((x, y, 0), (sx, sy, 0.016), steel, 0.004, "VentFrame", matrix=turn)
    for i in range(6):
        box((0, -0.085 + i * 0.034, -0.004), (0.38, 0.012, 0.022), steel, 0, "VentSlat", matrix=turn)
    # Conduit and a switch by the right doorway; an extinguisher on its bracket.
    box((HALF - 0.02, 1.9, 2.15), (0.02, 2.2, 0.03), beige, 0.005, "Conduit")
    box((HALF - 0.015, 1.3, 2.15), (0.03, 0.12, 0.08), beige, 0.008, "Switch")
    cylinder((HALF - 0.12, 0.38, 1.92), 0.075, 0.5, extinguisher, "y", 16, 0.02, "Extinguisher")
    cylinder((HALF - 0.12, 0.66, 1.92), 0.025, 0.06, steel, "y", 10, 0.004, "ExtinguisherValve")
    box((HALF - 0.03, 0.5, 1.92), (0.05, 0.04, 0.1), steel, 0.004, "Bracket")
    # A coat hook by the left door with the watchman's cap hung on it.
    box((-HALF + 0.02, 1.7, 1.55), (0.03, 0.05, 0.02), steel, 0.004, "Hook")
    cylinder((-HALF + 0.08, 1.62, 1.55), 0.095, 0.08, black_paint, "y", 16, 0.03, "Cap")


def floor_things():
    """Cables from the generator to the desk, a bin, papers dropped and a bed for the dog."""
    gx, _, gz = GENERATOR
    pts = [(gx + 0.36, 0.012, gz + 0.05), (gx + 0.55, 0.012, gz + 0.15), (-0.85, 0.012, 1.45),
           (-0.6, 0.012, 1.62), (-0.2, 0.012, 1.64), (0.05, 0.012, 1.62)]
    for a, b in zip(pts, pts[1:]):
        cable(a, b, 0.012)
    box((0.1, 0.02, 1.5), (0.3, 0.04, 0.06), beige, 0.006, "PowerStrip", yaw=80)
    cylinder((0.95, 0.16, 1.7), 0.13, 0.32, steel, "y", 16, 0, "Bin", radius2=0.15, caps=False)
    cylinder((0.95, 0.005, 1.7), 0.13, 0.01, steel, "y", 16, 0, "BinBase")
    for i, (x, z, yaw) in enumerate(((-0.95, 2.15, 20), (-0.75, 2.0, -35), (0.5, 2.2, 60), (1.05, 1.95, 12))):
        box((x, 0.002 + i * 0.0005, z), (0.21, 0.002, 0.297), paper, 0, "DroppedPaper", yaw=yaw)
    dog_bed()


def dog_bed():
    """An oval cushion with a rim, under the dog, turned as the game turns the dog."""
    matrix = room.game_matrix(DOG, DOG_YAW)
    base = cylinder((0, 0.03, 0), 0.36, 0.06, bed_cloth, "y", 20, 0.02, "DogBed")
    base.data.transform(Matrix.Diagonal((1.0, 0.7, 1.0, 1.0)))
    rim = []
    for i in range(14):
        a = i / 14 * 2 * math.pi
        rim.append(box((0.38 * math.cos(a), 0.08, 0.27 * math.sin(a)), (0.16, 0.1, 0.11), bed_cloth, 0.04, "Rim",
                       yaw=-math.degrees(a) + 90, segments=2))
    for piece in [base] + rim:
        piece.matrix_world = matrix @ piece.matrix_world


def cable(a, b, radius):
    ax, ay, az = a
    bx, by, bz = b
    length = math.dist(a, b)
    yaw = math.degrees(math.atan2(bx - ax, bz - az))
    box(((ax + bx) / 2, (ay + by) / 2, (az + bz) / 2), (radius * 2, radius * 2, length + radius), rubber, 0.004,
        "Cable", yaw=-yaw)


def desk_things():
    """What lies on the desk around the devices: the log on a clipboard, a mug, papers, a pen, a torch,
    the monitor's cable going over the back edge."""
    top = DESK["top"]
    box((0.22, top + 0.006, 1.0), (0.23, 0.012, 0.32), cardboard, 0.003, "Clipboard", yaw=-8)
    box((0.22, top + 0.013, 0.99), (0.21, 0.002, 0.28), paper, 0, "LogSheet", yaw=-8)
    box((0.22, top + 0.02, 1.14), (0.08, 0.016, 0.03), steel, 0.004, "Clip", yaw=-8)
    box((0.33, top + 0.018, 0.93), (0.008, 0.008, 0.14), black_paint, 0.002, "Pen", yaw=30)
    cylinder((0.38, top + 0.05, 1.32), 0.042, 0.1, mug_glaze, "y", 16, 0.006, "Mug", caps=True)
    cylinder((0.38, top + 0.095, 1.32), 0.036, 0.004, coffee, "y", 16, 0, "CoffeeLevel")
    box((0.43, top + 0.05, 1.32), (0.02, 0.06, 0.012), mug_glaze, 0.005, "MugHandle")
    for i in range(6):
        box((-0.45 + 0.006 * i, top + 0.002 + i * 0.003, 1.42 - 0.004 * i), (0.21, 0.003, 0.297), paper, 0,
            "PaperStack", yaw=5 - 4 * i)
    cylinder((-0.28, top + 0.022, 1.45), 0.022, 0.2, black_paint, "x", 10, 0.003, "Torch")
    cylinder((-0.17, top + 0.022, 1.45), 0.028, 0.04, steel, "x", 12, 0.003, "TorchHead")
    for a, b in (((0.08, 1.0, 1.56), (0.1, 0.79, 1.58)), ((0.1, 0.79, 1.58), (0.12, 0.79, 1.62)),
                 ((0.12, 0.79, 1.62), (0.12, 0.2, 1.64))):
        cable(a, b, 0.008)


# --- the parts the game moves and lights itself ---------------------------------------------------------
def doors():
    for name, hinge, yaw in (("LeftDoor", (-HALF, 0, DOOR_FAR), 90.0), ("RightDoor", (HALF, 0, DOOR_NEAR), -90.0)):
        panel = room.game_matrix(hinge, yaw)  # the panel's frame: x from the hinge along the door, y up
        pieces = [
            box((0.5, 1.05, 0), (0.99, 2.09, 0.045), door_paint, 0.006, name + "Panel", collection=moving,
                matrix=panel),
            box((0.5, 0.14, 0), (0.9, 0.24, 0.05), steel, 0.003, "KickPlate", collection=moving, matrix=panel),
            box((0.5, 1.55, 0), (0.24, 0.34, 0.05), black_paint, 0.003, "VisionFrame", collection=moving,
                matrix=panel),
            box((0.5, 1.55, 0), (0.2, 0.3, 0.052), glass, 0, "VisionGlass", collection=moving, matrix=panel),
        ]
        for face in (-1, 1):
            pieces.append(box((0.9, 1.0, face * 0.045), (0.05, 0.08, 0.02), steel, 0.006, "Rose",
                              collection=moving, matrix=panel))
            pieces.append(box((0.84, 1.0, face * 0.06), (0.14, 0.022, 0.025), steel, 0.008, "Lever",
                              collection=moving, matrix=panel))
        for y in (0.25, 1.05, 1.85):
            pieces.append(cylinder((0.0, y, 0), 0.012, 0.1, steel, "y", 8, 0.002, "Hinge", collection=moving,
                                   matrix=panel))
        rotation = room.game_rotation(DOOR_CLOSED)
        room.part(name, pieces, matrix=room.game_matrix(hinge) @ rotation)


def generator():
    gx, gy, gz = GENERATOR
    c = moving
    base = gy - 0.24
    body = [
        box((gx, base + 0.25, gz), (0.64, 0.4, 0.44), generator_paint, 0.02, "Housing", collection=c),
        box((gx, base + 0.45, gz), (0.66, 0.06, 0.48), generator_paint, 0.015, "Deck", collection=c),
    ]
    for sx in (-1, 1):  # the frame's rails and feet
        for sz in (-1, 1):
            body.append(box((gx + sx * 0.32, base + 0.24, gz + sz * 0.22), (0.035, 0.48, 0.035), black_paint, 0,
                            "Rail", collection=c))
            body.append(box((gx + sx * 0.32, base + 0.015, gz + sz * 0.22), (0.06, 0.03, 0.06), rubber, 0.008,
                            "Foot", collection=c))
        body.append(box((gx + sx * 0.32, base + 0.05, gz), (0.035, 0.035, 0.48), black_paint, 0, "Skid",
                        collection=c))
    front = gz - 0.21
    for i in range(6):  # cooling slots on the front, left of the lamp
        body.append(box((gx - 0.18, base + 0.12 + i * 0.04, front - 0.002), (0.2, 0.014, 0.006), black_paint, 0,
                        "Slot", collection=c))
    ix, iy, iz = gx + INDICATOR[0], gy + INDICATOR[1], gz + INDICATOR[2]
    body.append(box((ix, iy, front - 0.008), (0.2, 0.2, 0.02), black_paint, 0.01, "IndicatorBezel", collection=c))
    body.append(box((ix, iy - 0.15, front - 0.01), (0.06, 0.04, 0.03), steel, 0.005, "Switch", collection=c))
    body.append(cylinder((gx + 0.02, base + 0.32, front - 0.01), 0.035, 0.02, steel, "z", 14, 0.003, "Gauge",
                         collection=c))
    body.append(cylinder((gx - 0.22, base + 0.58, gz + 0.14), 0.025, 0.2, steel, "y", 10, 0.003, "Exhaust",
                         collection=c))
    body.append(cylinder((gx + 0.18, base + 0.51, gz + 0.16), 0.045, 0.04, black_paint, "y", 12, 0.005, "FuelCap",
                         collection=c))
    # The fan's shroud: a ring round the rotor, on four posts.
    for i in range(12):
        a = i / 12 * 2 * math.pi
        body.append(box((gx + 0.3 * math.cos(a), base + 0.5, gz + 0.3 * math.sin(a)), (0.03, 0.04, 0.162), black_paint,
                        0, "Shroud", yaw=-math.degrees(a), collection=c))
    body.append(cylinder((gx, gy + 0.255, gz), 0.05, 0.03, black_paint, "y", 12, 0.004, "Hub", collection=c))
    room.part("GeneratorBody", body, origin=GENERATOR)
    rotor_at = (gx, gy + ROTOR, gz)
    blades = []
    for i in range(4):
        blades.append(box((0.14, 0, 0), (0.26, 0.008, 0.07), steel, 0.003, "Blade", collection=c,
                          matrix=room.game_matrix(rotor_at, i * 90) @ Matrix.Rotation(math.radians(18), 4, "X")))
    blades.append(box((0.25, 0.005, 0), (0.05, 0.012, 0.075), M("BladeTip", (0.9, 0.25, 0.1), None, 1, 0.5), 0.003,
                      "Tip", collection=c, matrix=room.game_matrix(rotor_at)))
    room.part("GeneratorRotor", blades, origin=rotor_at)
    lens = cylinder((ix, iy, front - 0.02), 0.06, 0.02, indicator, "z", 16, 0.006, "Lens", collection=c)
    room.part("GeneratorIndicator", [lens], origin=(ix, iy, iz))


def lamp():
    lx, ly, lz = LAMP
    c = moving
    stand = [
        cylinder((lx, ly + 0.012, lz), 0.085, 0.024, lamp_metal, "y", 20, 0.008, "LampFoot", collection=c),
        cylinder((lx, ly + 0.19, lz + 0.02), 0.008, 0.34, steel, "y", 8, 0.002, "LampStem", collection=c),
        cylinder((lx, ly + 0.36, lz + 0.01), 0.02, 0.05, lamp_metal, "y", 10, 0.003, "Socket", collection=c),
        box((lx + 0.045, ly + 0.03, lz - 0.02), (0.02, 0.012, 0.03), black_paint, 0.003, "LampSwitch", collection=c),
    ]
    room.part("Lamp", stand, origin=LAMP)
    outer = cylinder((lx, ly + 0.37, lz), 0.13, 0.16, lamp_shade, "y", 24, 0, "Shade", radius2=0.06, caps=False,
                     collection=c)
    inner = cylinder((lx, ly + 0.37, lz), 0.126, 0.158, M("ShadeInside", (0.85, 0.82, 0.7), None, 1, 0.6), "y",
                     24, 0, "ShadeInside", radius2=0.057, caps=False, collection=c)
    inner.data.flip_normals()
    room.part("LampShade", [outer, inner], origin=(lx, ly + 0.38, lz))
    glow = cylinder((lx, ly + LAMP_LIGHT + 0.05, lz), 0.03, 0.07, bulb, "y", 12, 0.02, "Bulb", collection=c)
    room.part("LampBulb", [glow], origin=(lx, ly + LAMP_LIGHT, lz))


def monitor():
    mx, my, mz = MONITOR
    c = moving
    front = mz + 0.005
    case = [
        box((mx, my, front + 0.015), (0.72, 0.47, 0.03), beige, 0.012, "Bezel", collection=c, segments=2),
        box((mx, my + 0.01, front + 0.13), (0.6, 0.4, 0.2), beige, 0.03, "Tube", collection=c),
        box((mx, my + 0.02, front + 0.25), (0.4, 0.28, 0.06), beige, 0.03, "Neck", collection=c),
        box((mx, 0.87, mz + 0.08), (0.07, 0.16, 0.06), beige, 0.006, "MonitorNeck", collection=c),
        box((mx, 0.79, mz + 0.08), (0.3, 0.02, 0.2), beige, 0.008, "MonitorFoot", collection=c),
        box((mx + 0.27, my - 0.205, front - 0.002), (0.03, 0.015, 0.006), plastic, 0.002, "PowerButton",
            collection=c),
        box((mx + 0.22, my - 0.205, front - 0.002), (0.012, 0.006, 0.004), led_red, 0, "PowerLed", collection=c),
    ]
    for i in range(6):
        case.append(box((mx - 0.2 + i * 0.08, my + 0.21, front + 0.2), (0.03, 0.004, 0.15), plastic, 0, "Vents",
                        collection=c))
    # The screen's dark inset round the picture.
    case.append(box((mx, my, front - 0.001), (0.67, 0.43, 0.004), plastic, 0.002, "ScreenRim", collection=c))
    room.part("MonitorCase", case, origin=(mx, my, mz + 0.035))
    w, h = SCREEN
    quad = room.polygon([(mx - w / 2, my - h / 2, mz), (mx + w / 2, my - h / 2, mz), (mx + w / 2, my + h / 2, mz),
                         (mx - w / 2, my + h / 2, mz)], screen, "MonitorScreen", collection=c)
    screen_uv(quad)
    room.part("MonitorScreen", [quad], origin=MONITOR)


def screen_uv(quad):
    """UVs 0..1 over a screen, left to right and bottom to top as seen from in front (the exporter turns
    them into glTF's top-left origin), so the picture shown on it stands the right way up."""
    room.base_uv(quad)
    mesh = quad.data
    layer = mesh.uv_layers[room.BASE_UV]
    us = [d.uv[0] for d in layer.data]
    vs = [d.uv[1] for d in layer.data]
    for d in layer.data:
        d.uv = ((d.uv[0] - min(us)) / (max(us) - min(us)), (d.uv[1] - min(vs)) / (max(vs) - min(vs)))
    quad["uv_done"] = True


def phone():
    px, py, pz = PHONE
    c = moving
    base = py - 0.03
    pieces = [
        box((px, base + 0.025, pz), (0.2, 0.05, 0.16), plastic, 0.015, "PhoneBody", collection=c, segments=2),
        box((px, base + 0.045, pz - 0.035), (0.14, 0.02, 0.07), plastic, 0.01, "Keys", collection=c),
        box((px, base + 0.085, pz + 0.03), (0.22, 0.035, 0.055), plastic, 0.015, "Handset", collection=c,
            segments=2),
    ]
    for side in (-1, 1):
        pieces.append(box((px + side * 0.09, base + 0.07, pz + 0.03), (0.05, 0.04, 0.06), plastic, 0.012,
                          "Cradle", collection=c))
    for i in range(12):
        r, col = divmod(i, 3)
        pieces.append(box((px - 0.03 + col * 0.03, base + 0.056, pz - 0.06 + r * 0.018), (0.02, 0.004, 0.012),
                          beige, 0, "Key", collection=c))
    for i in range(5):  # the coiled cord down the side
        pieces.append(cylinder((px - 0.12, base + 0.03, pz + 0.06 - i * 0.02), 0.012, 0.006, rubber, "z", 8, 0,
                               "Coil", collection=c))
    room.part("Phone", pieces, origin=PHONE)


def shop():
    sx, sy, sz = SHOP
    c = moving
    body = [box((sx, sy, sz), (0.3, 0.02, 0.2), plastic, 0.008, "Tablet", collection=c, segments=2),
            box((sx + 0.03, sy - 0.012, sz + 0.08), (0.12, 0.006, 0.03), rubber, 0.002, "Stand", collection=c)]
    room.part("Shop", body, origin=SHOP)
    quad = room.polygon([(sx - 0.13, sy + 0.0105, sz - 0.08), (sx + 0.13, sy + 0.0105, sz - 0.08),
                         (sx + 0.13, sy + 0.0105, sz + 0.08), (sx - 0.13, sy + 0.0105, sz + 0.08)], tablet_screen,
                        "ShopScreen", collection=c)
    screen_uv(quad)
    room.part("ShopScreen", [quad], origin=(sx, sy + 0.012, sz))


# --- light ---------------------------------------------------------------------------------------------
def moon():
    """Moonlight through the window: a cold sun from behind the back wall, high and a little from the
    right, that lays the window's panes and bars on the floor."""
    import bpy
    data = bpy.data.lights.new("Moon", "SUN")
    data.energy, data.color, data.angle = 4.0, (0.62, 0.72, 1.0), math.radians(1.5)
    obj = bpy.data.objects.new("Moon", data)
    scene.collection.objects.link(obj)
    obj.rotation_euler = at(0.62, -1.3, -1.0).to_track_quat("-Z", "Y").to_euler()
    return obj


LIGHTS = {
    "night": room.Lights([moon()], [(exit_sign, 2.0), (led_red, 1.0), (glass, 1.0), (tablet_screen, 1.0)],
                         world=18.0),
    "lamp": room.Lights([room.lamp_light("LampLight", (LAMP[0], LAMP[1] + LAMP_LIGHT, LAMP[2]), 28.0,
                                     (1.0, 0.74, 0.46), 0.02)], [(bulb, 1.0)]),
    "monitor": room.Lights([room.panel_light("MonitorGlow", (MONITOR[0], MONITOR[1], MONITOR[2] - 0.01), SCREEN,
                                              (0, 0, -1), 3.0, (0.5, 0.92, 0.8))]),
}


def build():
    walls()
    doorways()
    pane = window()
    ceiling_fittings()
    desk()
    armchair()
    filing_cabinet()
    wall_things()
    floor_things()
    desk_things()
    doors()
    generator()
    lamp()
    monitor()
    phone()
    shop()
    for obj in moving.objects:
        room.smooth(obj)
    pitch = math.tan(math.radians(9))
    eyes = [room.Eye((0, 1.3, -0.75), (0, 1.3 - pitch, 0.25)),
            room.Eye((0.035, 1.235, -0.015), (0.035, 1.235 - pitch / 2, 0.985)),
            room.Eye((0.07, 1.17, 0.72), (0.07, 1.17, 1.72))]
    occluders = [o for o in moving.objects if not o.name.endswith("Door")]
    static = room.join_static("StaticOffice", eyes, occluders)
    room.clear_light_uv(pane)
    return static


if __name__ == "__main__":
    static = build()
    maps = room.bake_lightmaps(static, LIGHTS, size=int(os.environ.get("NIGHTDESK_LIGHTMAP", 512)),
                               samples=int(os.environ.get("NIGHTDESK_SAMPLES", 160)))
    path = room.export("office", maps)
    print("office written to", path)
    if os.environ.get("NIGHTDESK_PREVIEW"):
        out = os.environ["NIGHTDESK_PREVIEW"]
        pitch = math.tan(math.radians(9))
        chair = room.camera("ArmchairEye", (0, 1.3, -0.75), (0, 1.3 - pitch, 0.25), 60)
        desk_view = room.camera("MonitorEye", (0.07, 1.17, 0.72), (0.07, 1.17, 1.72), 60)
        room.lightmap_look(static, maps, {"night": 1, "monitor": 1})
        room.emission_strength(screen, 1.0)
        screen.node_tree.nodes["Principled BSDF"].inputs["Emission"].default_value = (0.15, 0.35, 0.2, 1)
        LIGHTS["lamp"].lamps[0].hide_render = True
        room.emission_strength(bulb, 0.0)
        room.render(chair, os.path.join(out, "office-lamp-off.png"), samples=48)
        room.render(desk_view, os.path.join(out, "office-monitor.png"), samples=48)
        room.lightmap_look(static, maps, {"night": 1, "monitor": 1, "lamp": 1})
        LIGHTS["lamp"].lamps[0].hide_render = False
        room.emission_strength(bulb, 1.0)
        room.render(chair, os.path.join(out, "office-lamp-on.png"), samples=48)
