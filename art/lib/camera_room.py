"""What the six camera rooms share beyond lib/room.py: the shell of walls with doorways, the feed camera
that the monitor's picture is seen through (and that culls what it cannot see), the spots where the
figures stand, a few props every building has, previews in the feed's night vision, and the bake and
export of a room with its one light map.
"""
import math
import os

import bpy
from mathutils import Vector

from lib import room
from lib.room import Eye, at, box, camera, cylinder, export, join_static, bake_lightmaps, material, \
    moving_collection, night_vision, render

# --- camera rooms ----------------------------------------------------------------------------------------
FEED_ASPECT = 0.64 / 0.40  # the monitor's screen
FEED_FOV = 58.0            # vertical degrees: a wide security lens


def shell(width, depth, height, floor, wall, ceiling, openings=(), wall_low=None, dado=1.0):
    """A room's floor, ceiling and four walls round a floor from x -width/2 .. width/2, z 0 .. depth.
    `openings` cut doorways: (side, centre along the wall, width, height) with side one of "left",
    "right", "near", "far"; a fifth number, the sill's height, makes it a window. `wall_low` paints the
    walls below `dado` in a second coat."""
    t = 0.1
    box((0, -0.05, depth / 2), (width + 2 * t, 0.1, depth + 2 * t), floor, 0, "Floor")
    box((0, height + 0.05, depth / 2), (width + 2 * t, 0.1, depth + 2 * t), ceiling, 0, "Ceiling")
    sides = {
        "near": (lambda u, v, su, sv: box((u, v, -t / 2), (su, sv, t), *_coat(v, wall, wall_low, dado), "Wall"),
                 -width / 2, width / 2),
        "far": (lambda u, v, su, sv: box((u, v, depth + t / 2), (su, sv, t), *_coat(v, wall, wall_low, dado),
                                         "Wall"), -width / 2, width / 2),
        "left": (lambda u, v, su, sv: box((-width / 2 - t / 2, v, u), (t, sv, su), *_coat(v, wall, wall_low, dado),
                                          "Wall"), 0, depth),
        "right": (lambda u, v, su, sv: box((width / 2 + t / 2, v, u), (t, sv, su), *_coat(v, wall, wall_low, dado),
                                           "Wall"), 0, depth),
    }
    for side, (make, lo, hi) in sides.items():
        cuts = sorted((o[1] - o[2] / 2, o[1] + o[2] / 2, o[3], o[4] if len(o) > 4 else 0.0)
                      for o in openings if o[0] == side)
        edge = lo
        for a, b, h, sill in cuts:
            if a > edge:
                _wall_run(make, edge, a, 0, height, wall_low, dado)
            _wall_run(make, a, b, h, height, wall_low, dado)
            if sill > 0:
                _wall_run(make, a, b, 0, sill, wall_low, dado)
            edge = b
        if edge < hi:
            _wall_run(make, edge, hi, 0, height, wall_low, dado)


def _coat(v, wall, wall_low, dado):
    return (wall_low if wall_low is not None and v < dado else wall, 0)


def _wall_run(make, a, b, y0, y1, wall_low, dado):
    """One stretch of wall from a to b along it and y0 to y1 up, in two coats when asked."""
    if wall_low is not None and y0 < dado < y1:
        make((a + b) / 2, (y0 + dado) / 2, b - a, dado - y0)
        make((a + b) / 2, (dado + y1) / 2, b - a, y1 - dado)
    else:
        make((a + b) / 2, (y0 + y1) / 2, b - a, y1 - y0)


def feed_camera(position, target, fov=FEED_FOV):
    """The `FeedCamera` the monitor's picture of this room is seen through, and the Eye that culls what it
    cannot see. The scene's resolution gives the exported aspect ratio."""
    scene = bpy.context.scene
    scene.render.resolution_x, scene.render.resolution_y = 640, 400
    cam = camera("FeedCamera", position, target, fov)
    cam.data.clip_end = 40.0
    half_up = fov / 2
    half_across = math.degrees(math.atan(math.tan(math.radians(half_up)) * FEED_ASPECT))
    return cam, Eye(position, target, half_across + 4, half_up + 4)


def spot(kind, position, facing):
    """An empty `Spot.<kind>` on the floor at a game point, its +Y (a figure's front) turned towards the
    game point `facing`."""
    obj = bpy.data.objects.new("Spot." + kind, None)
    obj.empty_display_type = "SINGLE_ARROW"
    bpy.context.scene.collection.objects.link(obj)
    obj.location = at(*position)
    d = at(*facing) - obj.location
    obj.rotation_euler = (0, 0, math.atan2(-d.x, d.y))
    return obj


def spot_picture(position, normal):
    """`Spot.Picture` on a wall: the middle of the framed picture's lower edge on the wall's face (where
    picture.glb has its origin), +Y out of the wall along the game-axis `normal`."""
    obj = bpy.data.objects.new("Spot.Picture", None)
    obj.empty_display_type = "SINGLE_ARROW"
    bpy.context.scene.collection.objects.link(obj)
    obj.location = at(*position)
    n = at(*normal)
    obj.rotation_euler = (0, 0, math.atan2(-n.x, n.y))
    return obj


def spot_area(centre, size):
    """`SpotArea`: a cube empty over the floor the camera sees, for a figure without a spot of its own."""
    obj = bpy.data.objects.new("SpotArea", None)
    obj.empty_display_type = "CUBE"
    bpy.context.scene.collection.objects.link(obj)
    obj.location = at(*centre)
    sx, sy, sz = size
    obj.scale = (sx / 2, sz / 2, sy / 2)
    return obj


# Rough stand-ins for the figures in previews: height, width. The real ones come from their own files.
STAND_INS = {"Varnok": (2.0, 0.5), "Dominik": (1.75, 0.5), "John": (1.9, 0.4), "FatBrutan": (1.85, 0.85),
             "ScaryBrutan": (2.2, 0.55), "Picture": (0.92, 0.72)}


def preview_feed(cam, path, samples=48):
    """The feed as the night-vision monitor would show it: the empty room at `path` with "-empty" before
    its extension, then with grey stand-ins at every spot at `path`."""
    render(cam, path.replace(".png", "-empty.png"), 640, 400, samples, night_vision)
    mat = material("StandIn", (0.5, 0.5, 0.5), roughness=0.8)
    here = moving_collection("Preview")
    for obj in list(bpy.data.objects):
        if obj.name.startswith("Spot.") and obj.type == "EMPTY":
            kind = obj.name[5:]
            h, w = STAND_INS.get(kind, (1.8, 0.5))
            if kind == "Picture":
                frame = box((0, h / 2, 0.02), (w, h, 0.04), mat, 0, "StandIn", collection=here)
                frame.matrix_world = obj.matrix_world @ frame.matrix_world
            else:
                body = cylinder((0, h * 0.42, 0), w / 2, h * 0.84, mat, "y", 12, 0, "StandIn", collection=here)
                head = cylinder((0, h * 0.92, 0), w * 0.22, h * 0.16, mat, "y", 12, 0, "StandIn", collection=here)
                for piece in (body, head):
                    piece.matrix_world = obj.matrix_world @ piece.matrix_world
    check_spots(cam)
    render(cam, path, 640, 400, samples, night_vision)


def start(name):
    """A camera room's empty scene; its pictures stay small, as a feed shows them."""
    room.picture_limit = 128
    return room.start(name)


def build_room(name, cam, eye, lights, size=256):
    """Joins, bakes and exports a camera room with its one light map, `lights` being its night's sources
    (NIGHTDESK_SAMPLES sets the bake's samples), then previews it when NIGHTDESK_PREVIEW names a folder."""
    static = join_static("Static" + name.replace("-", "").title(), [eye])
    maps = bake_lightmaps(static, {"night": lights}, size=size,
                          samples=int(os.environ.get("NIGHTDESK_SAMPLES", 192)))
    print(name, "written to", export(name, maps, quality=74))
    if os.environ.get("NIGHTDESK_PREVIEW"):
        room.lightmap_look(static, maps, {"night": 1})
        preview_feed(cam, os.path.join(os.environ["NIGHTDESK_PREVIEW"], name + ".png"))


# --- props the rooms share -----------------------------------------------------------------------------
def closed_door(centre, along, wall_normal, mat, frame, handle, width=0.9, height=2.05):
    """A closed door set in a wall: the leaf a little back from the wall's face, its frame and a lever
    handle. `centre` is the foot of the door on the wall's face (game axes); `along` is "x" or "z"."""
    n = Vector(wall_normal)
    cx, _, cz = centre
    depth_of = (lambda d: (d, height, width)) if along == "z" else (lambda d: (width, height, d))
    inset = Vector(centre) - n * 0.03
    box((inset.x, height / 2, inset.z), depth_of(0.04), mat, 0, "Door")
    for s in (-1, 1):
        off = (0, 0, s * (width / 2 + 0.03)) if along == "z" else (s * (width / 2 + 0.03), 0, 0)
        box((cx + off[0] + n.x * 0.01, height / 2 + 0.03, cz + off[2] + n.z * 0.01),
            depth_of(0.02)[:1] + (height + 0.06,) + (0.06,) if along == "z" else (0.06, height + 0.06, 0.02),
            frame, 0, "DoorFrame")
    top = (cx + n.x * 0.01, height + 0.03, cz + n.z * 0.01)
    box(top, (0.02, 0.06, width + 0.12) if along == "z" else (width + 0.12, 0.06, 0.02), frame, 0, "DoorFrame")
    side = (0, 0, width * 0.4) if along == "z" else (width * 0.4, 0, 0)
    box((cx + side[0] + n.x * 0.01, 1.0, cz + side[2] + n.z * 0.01),
        (0.05, 0.025, 0.14) if along == "z" else (0.14, 0.025, 0.05), handle, 0, "Handle")


def tube_fitting(centre, length, housing, tube, along="z"):
    """A ceiling fluorescent fitting with one tube; `tube` is lit or dead as its material says."""
    x, y, z = centre
    size = (0.16, 0.06, length) if along == "z" else (length, 0.06, 0.16)
    box((x, y - 0.03, z), size, housing, 0, "Fitting")
    cylinder((x, y - 0.075, z), 0.016, length - 0.06, tube, along, 8, 0, "Tube")


def shelving(x0, x1, z0, z1, levels, frame, board, rng, box_mats, height=2.0, fill=0.7):
    """A steel shelving unit with `levels` boards and cardboard boxes of mixed sizes on them."""
    for x in (x0, x1):
        for z in (z0, z1):
            box((x, height / 2, z), (0.04, height, 0.04), frame, 0, "Upright")
    for i in range(levels):
        y = 0.12 + i * (height - 0.2) / (levels - 1)
        box(((x0 + x1) / 2, y, (z0 + z1) / 2), (x1 - x0, 0.025, z1 - z0), board, 0, "Shelf")
        if i == levels - 1:
            continue
        along_x = (x1 - x0) > (z1 - z0)
        length = (x1 - x0) if along_x else (z1 - z0)
        depth = (z1 - z0) if along_x else (x1 - x0)
        at_ = 0.05
        while at_ < length - 0.2:
            w = rng.uniform(0.22, 0.5)
            if at_ + w > length - 0.03:
                break
            if rng.random() < fill:
                h = rng.uniform(0.18, min(0.42, (height - 0.2) / (levels - 1) - 0.06))
                d = depth * rng.uniform(0.6, 0.9)
                mat = box_mats[rng.integers(len(box_mats))]
                u = at_ + w / 2
                if along_x:
                    box((x0 + u, y + 0.0125 + h / 2, (z0 + z1) / 2), (w - 0.02, h, d), mat, 0, "Carton",
                        yaw=rng.uniform(-6, 6))
                else:
                    box(((x0 + x1) / 2, y + 0.0125 + h / 2, z0 + u), (d, h, w - 0.02), mat, 0, "Carton",
                        yaw=rng.uniform(-6, 6))
            at_ += w


def check_spots(cam):
    """Prints where each figure's stand-in falls in the feed's picture (0..1 across and up) and every pair
    that overlaps or any that leaves the picture, so a room's spots can be set by eye and by numbers."""
    from bpy_extras.object_utils import world_to_camera_view
    scene = bpy.context.scene
    boxes = {}
    for obj in bpy.data.objects:
        if not (obj.name.startswith("Spot.") and obj.type == "EMPTY") or obj.name == "Spot.Picture":
            continue
        h, w = STAND_INS.get(obj.name[5:], (1.8, 0.5))
        base = obj.matrix_world.translation
        right = cam.matrix_world.to_3x3() @ Vector((1, 0, 0))
        right.z = 0
        right = right.normalized() * (w / 2)
        pts = [world_to_camera_view(scene, cam, base + right * s + Vector((0, 0, z))) for s in (-1, 1)
               for z in (0, h)]
        boxes[obj.name[5:]] = (min(p.x for p in pts), max(p.x for p in pts), min(p.y for p in pts),
                               max(p.y for p in pts), min(p.z for p in pts))
    for kind, (x0, x1, y0, y1, depth) in sorted(boxes.items(), key=lambda kv: kv[1][4]):
        flag = "" if 0 <= x0 and x1 <= 1 and 0 <= y0 and y1 <= 1.05 else "  LEAVES THE PICTURE"
        print(f"spot {kind:12s} across {x0:.2f}..{x1:.2f} up {y0:.2f}..{y1:.2f} at {depth:.1f} m{flag}")
    names = list(boxes)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            A, B = boxes[a], boxes[b]
            if A[0] < B[1] and B[0] < A[1] and A[2] < B[3] and B[2] < A[3]:
                print(f"spot overlap: {a} and {b}")


def chair(position, yaw, seat, frame, name="Chair"):
    """A plain stacking chair standing at a game point, its front turned by `yaw` degrees from +z."""
    m = room.game_matrix(position, yaw)
    box((0, 0.45, 0), (0.42, 0.03, 0.42), seat, 0, name + "Seat", matrix=m)
    box((0, 0.72, -0.2), (0.42, 0.3, 0.025), seat, 0, name + "Back", matrix=m)
    for x in (-0.19, 0.19):
        for z in (-0.19, 0.19):
            box((x, 0.22, z), (0.025, 0.44, 0.025), frame, 0, name + "Leg", matrix=m)
        box((x, 0.6, -0.2), (0.02, 0.3, 0.02), frame, 0, name + "Upright", matrix=m)


def table(position, size, top, frame, yaw=0.0, name="Table"):
    """A table on four legs: `size` is its width, height and depth."""
    w, h, d = size
    m = room.game_matrix(position, yaw)
    box((0, h - 0.015, 0), (w, 0.03, d), top, 0, name + "Top", matrix=m)
    for x in (-w / 2 + 0.05, w / 2 - 0.05):
        for z in (-d / 2 + 0.05, d / 2 - 0.05):
            box((x, (h - 0.03) / 2, z), (0.04, h - 0.03, 0.04), frame, 0, name + "Leg", matrix=m)


def caged_bulb(position, hang, flex, glass, name="Bulb"):
    """A bare bulb in a wire cage on `hang` metres of flex from the ceiling above `position`."""
    x, y, z = position
    cylinder((x, y + hang / 2 + 0.045, z), 0.006, hang, flex, "y", 6, 0, name + "Flex")
    cylinder(position, 0.045, 0.09, glass, "y", 10, 0, name)
    for i in range(4):
        box(position, (0.11, 0.12, 0.008), flex, 0, name + "Cage", yaw=i * 45)
