"""What the office and the six camera rooms share: the game's axes, bevelled shapes placed in them, the
common materials with their procedural textures, the static room joined into one mesh with a light-map
UV set, the light maps baked by Cycles one light source at a time, and the export that embeds them.

A room script reads like this:
    scene = room.start()
    room.box((0, 1.5, 2), (4, 3, 0.1), room.material("Wall", texture="plaster", tile=1.2))  # static
    ...
    static = room.join_static("StaticRoom")
    maps = room.bake_lightmaps(static, {"night": room.Lights([sun], world=0.02)}, size=256)
    room.export("room-1", maps)

Positions and sizes are given in the game's axes (x right, y up, z forward, metres); Blender's Y and Z
are the game's Z and Y, so `at` and the shapes swap them.
"""
import math

import bmesh
import bpy
import numpy as np
from mathutils import Matrix, Vector

from lib import build, glb, textures
from lib import lightbake as bake

STATIC = "Static"
LIGHT_UV = "Light"
BASE_UV = "UVMap"

# The procedural pictures the materials may use: maker, size in pixels, JPEG quality.
PICTURES = {
    "plaster": (textures.plaster, 256, 72),
    "ceiling": (textures.ceiling_tiles, 256, 70),
    "floor": (textures.floor_tiles, 256, 74),
    "wood": (textures.wood, 256, 74),
    "leather": (textures.leather, 128, 72),
    "fabric": (textures.fabric, 128, 70),
    "metal": (textures.metal, 128, 70),
    "concrete": (textures.concrete, 256, 68),
    "brick": (textures.brick, 256, 70),
    "tiles": (textures.wall_tiles, 128, 70),
}

# Rounded edges under this width are not worth their vertices at the distances the cameras see them.
MIN_BEVEL = 0.008

_images = {}
_materials = {}
picture_limit = 1024


def at(x, y, z):
    """A point in the game's axes as a Blender vector."""
    return Vector((x, z, y))


def game_matrix(position=(0, 0, 0), yaw=0.0):
    """The Blender matrix of a game transform with a turn of `yaw` degrees about the game's up axis (the
    game turns +x towards -z for a positive yaw, which is Blender's -yaw about Z)."""
    return Matrix.Translation(at(*position)) @ Matrix.Rotation(math.radians(-yaw), 4, "Z")


def start(name="Room"):
    """An empty scene in metres, with the Static collection the room's fixed geometry goes into."""
    scene = build.reset()
    _images.clear()
    _materials.clear()
    collection = bpy.data.collections.new(STATIC)
    scene.collection.children.link(collection)
    world = bpy.data.worlds.new(name + "World")
    world.use_nodes = True
    scene.world = world
    background = world.node_tree.nodes["Background"]
    background.inputs["Color"].default_value = (0.02, 0.025, 0.04, 1)
    background.inputs["Strength"].default_value = 0.0
    return scene


# --- materials -------------------------------------------------------------------------------------------

def picture(key):
    """The image of a procedural picture, made once a run and saved as a JPEG the exporter embeds as is;
    no larger than `picture_limit` pixels across (the camera rooms keep theirs small)."""
    if key not in _images:
        maker, size, quality = PICTURES[key]
        path = bake.write_jpeg(maker(min(size, picture_limit)), key, quality)
        _images[key] = bake.load_texture(path)
    return _images[key]


def image_picture(key, rgb, quality=78):
    """A picture drawn by the script itself (a poster, a calendar), as `picture` does for the common ones."""
    if key not in _images:
        _images[key] = bake.load_texture(bake.write_jpeg(rgb, key, quality))
    return _images[key]


def material(name, color=(0.8, 0.8, 0.8), texture=None, tile=1.0, roughness=0.75, metallic=0.0,
             emission=None, strength=1.0, image=None):
    """A metallic-roughness material; `texture` names a picture of PICTURES (or `image` gives one) that
    `color` tints. `tile` is how many metres one repeat of the picture covers; 0 fits the picture once
    over each face it is on (posters, labels)."""
    if name in _materials:
        return _materials[name]
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    nodes, links = mat.node_tree.nodes, mat.node_tree.links
    shader = nodes["Principled BSDF"]
    shader.inputs["Roughness"].default_value = roughness
    shader.inputs["Metallic"].default_value = metallic
    shader.inputs["Specular"].default_value = 0.35
    rgba = (*color, 1.0)
    if texture or image:
        uv = nodes.new("ShaderNodeUVMap")
        uv.uv_map = BASE_UV
        tex = nodes.new("ShaderNodeTexImage")
        tex.image = image or picture(texture)
        links.new(uv.outputs["UV"], tex.inputs["Vector"])
        if tuple(color) != (1.0, 1.0, 1.0):
            mix = nodes.new("ShaderNodeMixRGB")
            mix.blend_type = "MULTIPLY"
            mix.inputs["Fac"].default_value = 1.0
            links.new(tex.outputs["Color"], mix.inputs["Color1"])
            mix.inputs["Color2"].default_value = rgba
            links.new(mix.outputs["Color"], shader.inputs["Base Color"])
        else:
            links.new(tex.outputs["Color"], shader.inputs["Base Color"])
    else:
        shader.inputs["Base Color"].default_value = rgba
    if emission:
        shader.inputs["Emission"].default_value = (*emission, 1.0)
        shader.inputs["Emission Strength"].default_value = strength
    mat["tile"] = tile
    _materials[name] = mat
    return mat


def emission_strength(mat, value):
    mat.node_tree.nodes["Principled BSDF"].inputs["Emission Strength"].default_value = value


# --- shapes ----------------------------------------------------------------------------------------------

def _object(name, bm, mat, collection=None, matrix=None):
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    if mat is not None:
        mesh.materials.append(mat)
    obj = bpy.data.objects.new(name, mesh)
    (collection or bpy.data.collections[STATIC]).objects.link(obj)
    if matrix is not None:
        obj.matrix_world = matrix
    return obj


def _bevel(bm, width, segments=1, edges=None):
    if width >= MIN_BEVEL:
        bmesh.ops.bevel(bm, geom=list(edges if edges is not None else bm.edges), offset=width,
                        segments=segments, affect="EDGES", profile=0.5, clamp_overlap=True)


def box(center, size, mat, bevel=0.004, name="Box", yaw=0.0, segments=1, collection=None, matrix=None):
    """A box at `center` of `size` (game axes), its edges rounded by `bevel`, turned by `yaw` degrees."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    sx, sy, sz = size
    bmesh.ops.scale(bm, vec=Vector((sx, sz, sy)), verts=bm.verts)
    _bevel(bm, min(bevel, 0.45 * min(size)), segments)
    local = Matrix.Translation(at(*center)) @ Matrix.Rotation(math.radians(-yaw), 4, "Z")
    bmesh.ops.transform(bm, matrix=local, verts=bm.verts)
    return _object(name, bm, mat, collection, matrix)


def cylinder(center, radius, height, mat, axis="y", sides=16, bevel=0.003, name="Cylinder", radius2=None,
             collection=None, matrix=None, caps=True):
    """A cylinder (a cone when `radius2` differs) along a game axis, centred on `center`."""
    bm = bmesh.new()
    bmesh.ops.create_cone(bm, cap_ends=caps, cap_tris=False, segments=sides, radius1=radius,
                          radius2=radius if radius2 is None else radius2, depth=height)
    turn = {"y": Matrix.Identity(4), "x": Matrix.Rotation(math.pi / 2, 4, "Y"),
            "z": Matrix.Rotation(math.pi / 2, 4, "X")}[axis]
    bmesh.ops.transform(bm, matrix=turn, verts=bm.verts)
    if caps and bevel > 0:
        rims = [e for e in bm.edges if len(e.link_faces) == 2 and
                abs(e.link_faces[0].normal.dot(e.link_faces[1].normal)) < 0.5]
        _bevel(bm, bevel, 1, rims)
    bmesh.ops.translate(bm, vec=at(*center), verts=bm.verts)
    return _object(name, bm, mat, collection, matrix)


def polygon(points, mat, name="Face", collection=None, thickness=0.0):
    """A flat face through game-axis `points` (a quad for a poster on a wall), thickened if asked."""
    bm = bmesh.new()
    verts = [bm.verts.new(at(*p)) for p in points]
    face = bm.faces.new(verts)
    if thickness:
        geom = bmesh.ops.extrude_face_region(bm, geom=[face])["geom"]
        moved = [g for g in geom if isinstance(g, bmesh.types.BMVert)]
        bmesh.ops.translate(bm, vec=-face.normal * thickness, verts=moved)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _object(name, bm, mat, collection)


def plane_on_wall(center, width, height, normal, mat, name="Sheet", lift=0.004, collection=None):
    """A rectangle flat on a wall (or the floor), facing the game-axis `normal`, `lift` off the surface.
    Seen from in front, its width runs to the right and its height up (on the floor: away)."""
    n = Vector(normal).normalized()
    up = Vector((0, 1, 0)) if abs(n.y) < 0.9 else Vector((0, 0, 1))
    right = up.cross(-n).normalized()  # the game's axes are left-handed: right = up x forward
    c = Vector(center) + n * lift
    w, h = right * (width / 2), up * (height / 2)
    pts = [tuple(c - w - h), tuple(c + w - h), tuple(c + w + h), tuple(c - w + h)]
    obj = polygon(pts, mat, name, collection)
    if obj.data.polygons[0].normal.dot(at(*n)) < 0:
        obj.data.flip_normals()
    return obj


def moving_collection(name="Moving"):
    """The collection for the parts the game moves or lights itself: exported, never light-mapped."""
    if name not in bpy.data.collections:
        bpy.context.scene.collection.children.link(bpy.data.collections.new(name))
    return bpy.data.collections[name]


def part(name, pieces, origin=(0, 0, 0), matrix=None):
    """Joins `pieces` into one object named `name` whose origin is the game point `origin` (a hinge, an
    axis), or whose whole transform is `matrix`; the geometry stays where it was."""
    obj = join(pieces, name)
    target = matrix if matrix is not None else Matrix.Translation(at(*origin))
    obj.data.transform(target.inverted() @ obj.matrix_world)
    obj.matrix_world = target
    return obj


def join(objects, name):
    objects = [o for o in objects if o is not None]
    for o in objects:
        base_uv(o)
    if len(objects) > 1:
        with bpy.context.temp_override(active_object=objects[0], selected_editable_objects=objects,
                                       object=objects[0]):
            bpy.ops.object.join()
    obj = objects[0]
    obj.name = name
    obj.data.name = name
    return obj


# --- UVs -------------------------------------------------------------------------------------------------

def base_uv(obj):
    """The texture UVs: each face projected on its main axis in world metres, divided by its material's
    tile, right and up as seen from in front of it; a tile of 0 fits the picture once over the face."""
    if obj.get("uv_done"):
        return
    mesh = obj.data
    if BASE_UV not in mesh.uv_layers:
        mesh.uv_layers.new(name=BASE_UV)
    bm = bmesh.new()
    bm.from_mesh(mesh)
    layer = bm.loops.layers.uv[BASE_UV]
    world = obj.matrix_world
    normal_matrix = world.to_3x3().inverted().transposed()
    up = Vector((0, 0, 1))
    for face in bm.faces:
        mat = mesh.materials[face.material_index] if mesh.materials else None
        tile = float(mat.get("tile", 1.0)) if mat else 1.0
        n = (normal_matrix @ face.normal).normalized()
        if abs(n.z) > 0.7:
            right, vert = Vector((1, 0, 0)), Vector((0, 1 if n.z > 0 else -1, 0))
        else:
            flat = Vector((n.x, n.y, 0)).normalized()
            right, vert = (-flat).cross(up), up
        pts = [world @ loop.vert.co for loop in face.loops]
        uvs = [(p.dot(right), p.dot(vert)) for p in pts]
        if tile <= 0:
            us, vs = [u for u, _ in uvs], [v for _, v in uvs]
            du, dv = max(max(us) - min(us), 1e-6), max(max(vs) - min(vs), 1e-6)
            uvs = [((u - min(us)) / du, (v - min(vs)) / dv) for u, v in uvs]
        else:
            uvs = [(u / tile, v / tile) for u, v in uvs]
        for loop, uv in zip(face.loops, uvs):
            loop[layer].uv = uv
    bm.to_mesh(mesh)
    bm.free()
    obj["uv_done"] = True


def smooth(obj, angle=35.0):
    """Smooth shading inside `angle` degrees, hard edges beyond: bevels catch light, boxes stay boxes."""
    mesh = obj.data
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.radians(angle)
    for poly in mesh.polygons:
        poly.use_smooth = True


class Eye:
    """Where the game's camera can be, and the cone it sees: a game point, a view direction, and half
    the field of view across and up in degrees (the widest phone's)."""

    def __init__(self, position, target, half_across=62.0, half_up=36.0):
        self.position = at(*position)
        self.forward = (at(*target) - self.position).normalized()
        self.right = self.forward.cross(Vector((0, 0, 1))).normalized()
        self.up = self.right.cross(self.forward)
        self.half_across, self.half_up = math.radians(half_across), math.radians(half_up)

    def frames(self, point):
        d = point - self.position
        ahead = d.dot(self.forward)
        if ahead <= 0.01:
            return False
        return (abs(math.atan2(d.dot(self.right), ahead)) <= self.half_across and
                abs(math.atan2(d.dot(self.up), ahead)) <= self.half_up)


def keep_whole(obj):
    """Marks a piece to stay in the file even where no camera sees it (the armchair the player sits in)."""
    attribute = obj.data.attributes.new("keep", "INT", "FACE")
    for value in attribute.data:
        value.value = 1


def join_static(name="StaticRoom", eyes=(), occluders=(), margin=0.004):
    """Joins every piece of the Static collection into one object with the texture UVs and a second UV
    set, LIGHT_UV, that lays every face once over the light map. Faces that no camera of `eyes` can see
    are marked `unseen` and get no room on the map: they still shadow and bounce light in the bake, and
    `drop_unseen` takes them out before the export."""
    from mathutils.bvhtree import BVHTree
    pieces = list(bpy.data.collections[STATIC].objects)
    obj = join(pieces, name)
    obj.data.transform(obj.matrix_world)
    obj.matrix_world = Matrix.Identity(4)
    smooth(obj)
    mesh = obj.data
    light = mesh.uv_layers.new(name=LIGHT_UV)
    mesh.uv_layers.active = light
    count = len(mesh.polygons)
    keep = np.zeros(count, np.int32)
    if "keep" in mesh.attributes:
        mesh.attributes["keep"].data.foreach_get("value", keep)
    hidden = np.zeros(count, np.int32)
    if eyes:
        trees = [BVHTree.FromObject(obj, bpy.context.evaluated_depsgraph_get())]
        for other in occluders:
            bm = bmesh.new()
            bm.from_mesh(other.data)
            bm.transform(other.matrix_world)
            trees.append(BVHTree.FromBMesh(bm))
            bm.free()
        verts = mesh.vertices
        for poly in mesh.polygons:
            if keep[poly.index]:
                continue
            points = [p + poly.normal * 0.002 for p in _samples(poly, verts)]
            hidden[poly.index] = 0 if any(_sees(e, p, poly.normal, trees) for e in eyes for p in points) else 1
    mesh.attributes.new("unseen", "INT", "FACE").data.foreach_set("value", hidden)
    for o in bpy.context.view_layer.objects:
        o.select_set(False)
    obj.select_set(True)
    bpy.context.view_layer.objects.active = obj
    mesh.polygons.foreach_set("select", (hidden == 0).astype(bool))
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.uv.smart_project(angle_limit=math.radians(60), island_margin=margin, area_weight=0.0,
                             correct_aspect=True, scale_to_bounds=False)
    bpy.ops.object.mode_set(mode="OBJECT")
    light = mesh.uv_layers[LIGHT_UV]
    for poly in mesh.polygons:
        if hidden[poly.index]:
            for i in poly.loop_indices:
                light.data[i].uv = (0.0005, 0.0005)
    print(f"{name}: {int(hidden.sum())} of {count} faces unseen")
    mesh.uv_layers.active = mesh.uv_layers[BASE_UV]
    mesh.uv_layers[BASE_UV].active_render = True
    return obj


def _samples(poly, verts, spacing=0.2):
    """Points spread over a face, about `spacing` apart and drawn in a little from its edges."""
    centre = poly.center
    corners = [centre.lerp(verts[v].co, 0.92) for v in poly.vertices]
    points = [centre]
    for i in range(1, len(corners) - 1):
        a, b, c = corners[0], corners[i], corners[i + 1]
        steps = max(1, math.ceil(max((b - a).length, (c - a).length, (c - b).length) / spacing))
        for u in range(steps + 1):
            for v in range(steps + 1 - u):
                points.append(a + (b - a) * (u / steps) + (c - a) * (v / steps))
    return points


def _sees(eye, point, normal, trees):
    to_eye = eye.position - point
    distance = to_eye.length
    if normal.dot(to_eye) <= 0 or not eye.frames(point):
        return False
    direction = to_eye / distance
    return all(tree.ray_cast(point, direction, distance - 0.01)[0] is None for tree in trees)


def drop_unseen(obj):
    """Deletes the faces join_static marked unseen; returns how many went."""
    bm = bmesh.new()
    bm.from_mesh(obj.data)
    layer = bm.faces.layers.int.get("unseen")
    gone = [f for f in bm.faces if layer is not None and f[layer]]
    bmesh.ops.delete(bm, geom=gone, context="FACES")
    for name in ("unseen", "keep"):
        if bm.faces.layers.int.get(name) is not None:
            bm.faces.layers.int.remove(bm.faces.layers.int[name])
    bm.to_mesh(obj.data)
    bm.free()
    return len(gone)


# --- light maps ------------------------------------------------------------------------------------------

class Lights:
    """One light source of a light map: the lamps that make it, the emissive materials that glow with
    it (and their strengths), and how strongly the sky's faint colour counts in it."""

    def __init__(self, lamps=(), emitters=(), world=0.0):
        self.lamps, self.emitters, self.world = list(lamps), list(emitters), world


def _only(sources, groups):
    scene = bpy.context.scene
    for group in groups.values():
        for lamp in group.lamps:
            lamp.hide_render = group is not sources
        for mat, strength in group.emitters:
            emission_strength(mat, strength if group is sources else 0.0)
    background = scene.world.node_tree.nodes["Background"]
    background.inputs["Strength"].default_value = sources.world if sources else 0.0


def show_all(groups):
    """Every light source on at once (for previews)."""
    for group in groups.values():
        for lamp in group.lamps:
            lamp.hide_render = False
        for mat, strength in group.emitters:
            emission_strength(mat, strength)


def _guides(static, size):
    """The world position and normal of the surface under each texel of the light map, baked once: the
    filter that smooths the bakes' noise blends only texels of the same surface with them."""
    swap = bpy.data.materials.new("GuidePosition")
    swap.use_nodes = True
    nodes, links = swap.node_tree.nodes, swap.node_tree.links
    geometry = nodes.new("ShaderNodeNewGeometry")
    emit = nodes.new("ShaderNodeEmission")
    links.new(geometry.outputs["Position"], emit.inputs["Color"])
    links.new(emit.outputs["Emission"], nodes["Material Output"].inputs["Surface"])
    originals = [slot.material for slot in static.material_slots]
    for slot in static.material_slots:
        slot.material = swap
    scene = bpy.context.scene
    samples = scene.cycles.samples
    scene.cycles.samples = 1
    position = bake.bake([static], bake.new_image("GuidePosition", size, size), LIGHT_UV, "EMIT", ())
    normal = bake.bake([static], bake.new_image("GuideNormal", size, size), LIGHT_UV, "NORMAL", ())
    scene.cycles.samples = samples
    for slot, mat in zip(static.material_slots, originals):
        slot.material = mat
    return position[..., :3], normal[..., :3] * 2 - 1


def smooth_lightmap(light, position, normal, radius=3, reach=0.04):
    """A cross-bilateral filter: each texel becomes the mean of its neighbours within `radius` texels
    that lie within about `reach` metres of it on a surface facing the same way. Cycles' noise goes;
    edges, shadows' outlines and the seams between islands stay."""
    total = np.zeros_like(light)
    weight = np.zeros(light.shape[:2] + (1,), np.float32)
    pad = lambda a: np.pad(a, ((radius, radius), (radius, radius), (0, 0)), mode="edge")
    lp, pp, nq = pad(light), pad(position), pad(normal)
    h, w = light.shape[:2]
    for dy in range(-radius, radius + 1):
        for dx in range(-radius, radius + 1):
            sl = (slice(radius + dy, radius + dy + h), slice(radius + dx, radius + dx + w))
            d2 = np.sum((pp[sl] - position) ** 2, axis=2, keepdims=True)
            facing = np.sum(nq[sl] * normal, axis=2, keepdims=True)
            wgt = np.exp(-d2 / (reach * reach)) * (facing > 0.9) * np.exp(-(dx * dx + dy * dy) / (radius * radius))
            total += lp[sl] * wgt
            weight += wgt
    return np.where(weight > 1e-6, total / np.maximum(weight, 1e-6), light)


def bake_lightmaps(static, groups, size=512, samples=128, radius=3):
    """Bakes the diffuse light (direct and bounced, without the surface's own colour) that each light
    source of `groups` alone throws on `static`, into a float map per source: {name: (size, size, 3)}
    arrays, top row first, smoothed by `smooth_lightmap`."""
    scene = bpy.context.scene
    bake.cycles(scene, samples=samples)
    position, normal = _guides(static, size)
    reach = 2.5 * _texel(static, size)
    maps = {}
    for name, group in groups.items():
        _only(group, groups)
        image = bake.new_image("Lightmap-" + name, size, size)
        rgba = bake.bake([static], image, LIGHT_UV, "DIFFUSE", ("DIRECT", "INDIRECT"), margin=3)
        light = smooth_lightmap(rgba[..., :3], position, normal, radius, reach) if radius else rgba[..., :3]
        maps[name] = light[::-1].copy()
    show_all(groups)
    drop_unseen(static)
    return maps


def _texel(static, size):
    """About how many metres of surface one texel of the light map covers."""
    mesh = static.data
    uv = mesh.uv_layers[LIGHT_UV].data
    area_3d = area_uv = 0.0
    for poly in mesh.polygons:
        loops = list(poly.loop_indices)
        if len(loops) < 3:
            continue
        a = uv[loops[0]].uv
        for i in range(1, len(loops) - 1):
            b, c = uv[loops[i]].uv, uv[loops[i + 1]].uv
            area_uv += abs((b - a).cross(c - a)) / 2
        area_3d += poly.area
    return math.sqrt(area_3d / max(area_uv, 1e-9)) / size


def encode_lightmaps(maps, quality=80):
    """The maps as sRGB-encoded JPEG bytes under one scale: a texel decoded from sRGB to linear, times
    the scale, is the light that reached the surface (what its base colour is multiplied by)."""
    peak = max(float(np.percentile(m, 99.7)) for m in maps.values())
    scale = max(peak, 1e-4)
    encoded = {}
    for name, m in maps.items():
        path = bake.write_jpeg(bake.srgb_encode(m / scale), "lightmap-" + name, quality)
        encoded[name] = bake.jpeg_bytes(path)
    return encoded, scale


def export(name, maps, extras=None, quality=80):
    """Exports the scene to data/art/<name>.glb, then embeds the light maps and names them in
    asset.extras (`lightmaps`, `lightmapScale`). Returns the file's path."""
    path = build.export_glb(name, extras)
    encoded, scale = encode_lightmaps(maps, quality)
    doc, binary = glb.read(path)
    indices = {}
    for key, payload in encoded.items():
        indices[key], binary = glb.embed_image(doc, binary, payload, "image/jpeg", "Lightmap-" + key)
    asset_extras = doc["asset"].setdefault("extras", {})
    asset_extras["lightmaps"] = indices
    asset_extras["lightmapScale"] = round(scale, 5)
    glb.write(path, doc, binary)
    return path


# --- previews --------------------------------------------------------------------------------------------

def camera(name, position, target, fov=60.0, collection=None):
    """A camera at a game point looking at another, `fov` degrees vertically."""
    data = bpy.data.cameras.new(name)
    data.sensor_fit = "VERTICAL"
    data.angle_y = math.radians(fov)
    data.clip_start = 0.05
    obj = bpy.data.objects.new(name, data)
    (collection or bpy.context.scene.collection).objects.link(obj)
    eye = at(*position)
    obj.location = eye
    direction = at(*target) - eye
    obj.rotation_euler = direction.to_track_quat("-Z", "Y").to_euler()
    return obj


def render(cam, path, width=960, height=540, samples=64, grade=None):
    """A Cycles still from `cam` to a PNG at `path`; `grade` (a function of a linear (h, w, 3) array)
    turns it into a look, such as the feed's night vision."""
    scene = bpy.context.scene
    bake.cycles(scene, samples=samples)
    scene.camera = cam
    scene.render.resolution_x, scene.render.resolution_y = width, height
    scene.render.resolution_percentage = 100
    scene.render.image_settings.file_format = "PNG"
    scene.render.filepath = path
    bpy.ops.render.render(write_still=True)
    if grade is not None:
        image = bpy.data.images.load(path)
        rgb = bake.pixels(image)[..., :3]
        out = grade(rgb)
        rgba = np.ones((height, width, 4), np.float32)
        rgba[..., :3] = np.clip(out, 0, 1)
        image.pixels.foreach_set(rgba.ravel())
        image.filepath_raw = path
        image.file_format = "PNG"
        image.save()


def night_vision(rgb, seed=3):
    """The feed's look for previews: brightness lifted, green, grainy, dark at the edges."""
    h, w = rgb.shape[:2]
    lum = rgb @ np.array([0.3, 0.59, 0.11])
    lum = np.clip(lum * 2.2, 0, 1) ** 0.8
    rng = np.random.default_rng(seed)
    lum = lum + rng.normal(0, 0.05, lum.shape)
    y, x = np.mgrid[0:h, 0:w]
    r = np.hypot((x - w / 2) / (w / 2), (y - h / 2) / (h / 2))
    lum *= np.clip(1.15 - 0.45 * r * r, 0, 1)
    return np.stack([lum * 0.35, lum * 1.0, lum * 0.45], axis=-1)


def game_rotation(euler):
    """The Blender 4x4 rotation of the game's Euler angles in degrees (applied Z, then X, then Y, as the
    engine does), so a node can carry the very rotation the game gives its object."""
    x, y, z = (math.radians(a) for a in euler)
    # The engine's quaternions turn by the right-hand rule in the game's axes; Blender swaps Y and Z, a
    # mirror, so each turn reverses and the axes trade places.
    rx = Matrix.Rotation(-x, 4, "X")
    ry = Matrix.Rotation(-y, 4, "Z")
    rz = Matrix.Rotation(-z, 4, "Y")
    return ry @ rx @ rz


def clear_light_uv(obj):
    """A second UV set for a static piece that the light map does not cover (glass that only glows): every
    corner on the map's first texel."""
    mesh = obj.data
    base_uv(obj)
    layer = mesh.uv_layers.get(LIGHT_UV) or mesh.uv_layers.new(name=LIGHT_UV)
    for loop_uv in layer.data:
        loop_uv.uv = (0.001, 0.999)
    mesh.uv_layers.active = mesh.uv_layers[BASE_UV]


def lightmap_look(static, maps, weights):
    """Turns the static room's materials into what the game draws: the base colour times the sum of the
    light maps, each weighted as its light stands (`weights` {name: 0..1}), plus the material's own glow.
    For previews only, after the export."""
    size = next(iter(maps.values())).shape[0]
    total = sum(maps[name] * weights.get(name, 0.0) for name in maps)
    made = "LightmapLook" in bpy.data.images
    image = bpy.data.images["LightmapLook"] if made else bake.new_image("LightmapLook", size, size)
    rgba = np.ones((size, size, 4), np.float32)
    rgba[..., :3] = total[::-1]
    image.pixels.foreach_set(rgba.ravel())
    image.update()
    for slot in ([] if made else static.material_slots):
        mat = slot.material
        nodes, links = mat.node_tree.nodes, mat.node_tree.links
        shader = nodes["Principled BSDF"]
        output = nodes["Material Output"]
        base = shader.inputs["Base Color"]
        uv = nodes.new("ShaderNodeUVMap")
        uv.uv_map = LIGHT_UV
        tex = nodes.new("ShaderNodeTexImage")
        tex.image = image
        links.new(uv.outputs["UV"], tex.inputs["Vector"])
        mix = nodes.new("ShaderNodeMixRGB")
        mix.blend_type = "MULTIPLY"
        mix.inputs["Fac"].default_value = 1.0
        if base.links:
            links.new(base.links[0].from_socket, mix.inputs["Color1"])
        else:
            mix.inputs["Color1"].default_value = base.default_value
        links.new(tex.outputs["Color"], mix.inputs["Color2"])
        glow = nodes.new("ShaderNodeEmission")
        links.new(mix.outputs["Color"], glow.inputs["Color"])
        own = nodes.new("ShaderNodeEmission")
        own.inputs["Color"].default_value = shader.inputs["Emission"].default_value
        own.inputs["Strength"].default_value = shader.inputs["Emission Strength"].default_value
        add = nodes.new("ShaderNodeAddShader")
        links.new(glow.outputs["Emission"], add.inputs[0])
        links.new(own.outputs["Emission"], add.inputs[1])
        links.new(add.outputs["Shader"], output.inputs["Surface"])


def lamp_light(name, position, power, colour, radius=0.05):
    """A point light for the bake (never exported)."""
    data = bpy.data.lights.new(name, "POINT")
    data.energy, data.color, data.shadow_soft_size = power, colour, radius
    obj = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = at(*position)
    return obj


def panel_light(name, position, size, facing, power, colour):
    """A rectangular area light facing a game-axis direction (a window, a glowing machine front)."""
    data = bpy.data.lights.new(name, "AREA")
    data.shape, data.size, data.size_y = "RECTANGLE", size[0], size[1]
    data.energy, data.color = power, colour
    obj = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = at(*position)
    obj.rotation_euler = at(*facing).to_track_quat("-Z", "Y").to_euler()
    return obj
