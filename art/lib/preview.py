"""Preview renders of built figures, to judge them as a player would see them; not an asset script.

    blender -b -noaudio --factory-startup --python art/lib/preview.py -- OUT-DIR NAME [ANIMATION [SECONDS]]
    blender -b -noaudio --factory-startup --python art/lib/preview.py -- OUT-DIR --lineup NAME ...

Renders data/art/NAME.glb, posed at the animation's time, with Cycles (few samples, no denoiser) in a
dark room: from the armchair's distance by a desk lamp (NAME-office.png), from a camera's height with a
grainy green night-vision look (NAME-feed.png), and the face close up as at the end of a lunge
(NAME-face.png). --lineup puts figures side by side as black outlines on grey (lineup.png).
"""
import math
import os
import sys

import bpy
import numpy as np

# The importer of this Blender still names numpy aliases that newer numpy dropped.
for _alias, _type in (("bool", bool), ("int", int), ("float", float), ("object", object)):
    if not hasattr(np, _alias):
        setattr(np, _alias, _type)
from mathutils import Vector

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def args():
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    return argv


def load(name):
    before = set(bpy.data.objects)
    bpy.ops.import_scene.gltf(filepath=os.path.join(ROOT, "data", "art", name + ".glb"))
    objs = [o for o in bpy.data.objects if o not in before]
    arm = next((o for o in objs if o.type == "ARMATURE"), None)
    return objs, arm


def pose(arm, animation, seconds):
    if arm is None or not animation:
        return
    action = bpy.data.actions.get(animation)
    if action is None:
        for a in bpy.data.actions:
            if a.name.startswith(animation):
                action = a
    if action is None:
        print("no animation", animation)
        return
    arm.animation_data_create()
    for t in arm.animation_data.nla_tracks:
        t.mute = True
    # As the game does: every joint back to rest first, so a joint this animation leaves out does not
    # keep the pose another one gave it.
    for pb in arm.pose.bones:
        pb.location = (0, 0, 0)
        pb.rotation_quaternion = (1, 0, 0, 0)
        pb.scale = (1, 1, 1)
    arm.animation_data.action = action
    bpy.context.scene.frame_set(int(round(seconds * bpy.context.scene.render.fps)) + int(action.frame_range[0]))


def room():
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.samples = 24
    scene.cycles.use_denoising = False
    scene.render.threads_mode = "FIXED"
    scene.render.threads = 6
    scene.view_settings.view_transform = "Standard"
    world = bpy.data.worlds.new("Night")
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.004, 0.005, 0.008, 1)
    scene.world = world
    mat = bpy.data.materials.new("Room")
    mat.use_nodes = True
    mat.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (0.12, 0.11, 0.1, 1)
    mat.node_tree.nodes["Principled BSDF"].inputs["Roughness"].default_value = 0.9
    for loc, rot, size in (((0, 0, 0), (0, 0, 0), 12), ((0, -1.2, 2), (math.pi / 2, 0, 0), 12),
                           ((-2.2, 0, 2), (0, math.pi / 2, 0), 12)):
        bpy.ops.mesh.primitive_plane_add(size=size, location=loc, rotation=rot)
        bpy.context.object.data.materials.append(mat)


def camera(loc, target, lens=35):
    cam = bpy.data.cameras.new("Cam")
    cam.lens = lens
    obj = bpy.data.objects.new("Cam", cam)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = loc
    d = Vector(target) - Vector(loc)
    obj.rotation_euler = d.to_track_quat("-Z", "Y").to_euler()
    bpy.context.scene.camera = obj
    return obj


def light(kind, loc, energy, color=(1, 1, 1), size=0.1, target=None):
    data = bpy.data.lights.new("L", kind)
    data.energy = energy
    data.color = color
    if kind in ("POINT", "SPOT"):
        data.shadow_soft_size = size
    obj = bpy.data.objects.new("L", data)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = loc
    if target:
        d = Vector(target) - Vector(loc)
        obj.rotation_euler = d.to_track_quat("-Z", "Y").to_euler()
    return obj


def render(path, w, h, grade=None):
    scene = bpy.context.scene
    scene.render.resolution_x, scene.render.resolution_y = w, h
    scene.render.filepath = path
    bpy.ops.render.render(write_still=True)
    if grade:
        img = bpy.data.images.load(path)
        px = np.array(img.pixels[:]).reshape(h, w, 4)
        px[..., :3] = grade(px[..., :3], w, h)
        img.pixels = px.ravel()
        img.filepath_raw = path
        img.save()


def night_vision(rgb, w, h):
    rng = np.random.default_rng(7)
    lum = rgb @ np.array([0.3, 0.59, 0.11])
    lum = np.clip(lum * 2.2, 0, 1) ** 0.8
    lum = lum + rng.normal(0, 0.07, lum.shape)
    yy, xx = np.mgrid[0:h, 0:w]
    vig = 1 - 0.6 * (((xx - w / 2) / (w / 2)) ** 2 + ((yy - h / 2) / (h / 2)) ** 2)
    lum = np.clip(lum * vig, 0, 1)
    out = np.stack([lum * 0.35, lum * 1.0, lum * 0.4], axis=-1)
    out[::3] *= 0.85
    return out


def clear_lights_and_cameras():
    for o in list(bpy.data.objects):
        if o.type in ("LIGHT", "CAMERA"):
            bpy.data.objects.remove(o)


def head_of(arm, objs):
    if arm and "Head" in arm.pose.bones:
        pb = arm.pose.bones["Head"]
        return arm.matrix_world @ pb.head, arm.matrix_world @ pb.tail
    top = max((o.matrix_world @ Vector(c)).z for o in objs if o.type == "MESH" for c in o.bound_box)
    return Vector((0, 0, top - 0.2)), Vector((0, 0, top))


def preview(out, name, animation, seconds):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    room()
    objs, arm = load(name)
    pose(arm, animation or "Idle", seconds)
    bpy.context.view_layer.update()
    head, tip = head_of(arm, objs)
    h = max(1.0, head.z + 0.3)
    # From the armchair: about three metres, seated eye height, the desk lamp to the right.
    camera((0.0, 3.2, 1.15), (0, 0, h * 0.55), lens=28)
    light("POINT", (0.9, 2.4, 0.95), 25, (1.0, 0.75, 0.45), 0.15)
    light("POINT", (-1.5, 1.0, 2.6), 6, (0.45, 0.55, 1.0), 0.5)
    render(os.path.join(out, name + "-office.png"), 360, 480)
    clear_lights_and_cameras()
    # From a camera high in a corner, lit by its own infrared, graded green and grainy.
    camera((1.6, 4.2, 2.7), (0, 0, h * 0.5), lens=30)
    light("SPOT", (1.6, 4.2, 2.7), 220, (1, 1, 1), 0.05, target=(0, 0, h * 0.5)).data.spot_size = 1.2
    render(os.path.join(out, name + "-feed.png"), 480, 360, night_vision)
    clear_lights_and_cameras()
    # The face close up, as the end of a lunge shows it.
    pose(arm, "Lunge", 1.4 if animation is None else seconds)
    bpy.context.view_layer.update()
    head, tip = head_of(arm, objs)
    face = head + (tip - head) * 0.3
    camera((face.x, face.y + 0.75, face.z + 0.02), face, lens=35)
    light("POINT", (face.x + 0.3, face.y + 0.6, face.z - 0.3), 8, (1.0, 0.8, 0.6), 0.1)
    light("POINT", (face.x - 0.4, face.y - 0.2, face.z + 0.5), 4, (0.5, 0.6, 1.0), 0.3)
    render(os.path.join(out, name + "-face.png"), 400, 400)
    clear_lights_and_cameras()
    camera((face.x + 0.9, face.y + 0.5, face.z + 0.1), face, lens=35)
    light("POINT", (face.x + 0.6, face.y + 0.6, face.z + 0.2), 10, (1.0, 0.85, 0.7), 0.2)
    render(os.path.join(out, name + "-side.png"), 300, 300)


def lineup(out, names):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "BLENDER_WORKBENCH"
    scene.display.shading.light = "FLAT"
    scene.display.shading.color_type = "SINGLE"
    scene.display.shading.single_color = (0, 0, 0)
    scene.display.shading.background_type = "VIEWPORT"
    scene.display.shading.background_color = (0.6, 0.6, 0.6)
    world = bpy.data.worlds.new("W")
    scene.world = world
    x = 0.0
    for name in names:
        objs, arm = load(name)
        pose(arm, "Feed", 0.5)
        for o in objs:
            if o.parent is None:
                o.location.x += x
        x += 1.6
    camera(((x - 1.6) / 2, 14, 1.2), ((x - 1.6) / 2, 0, 1.2), lens=50)
    render(os.path.join(out, "lineup.png"), 1400, 500)


def main():
    a = args()
    out = a[0]
    os.makedirs(out, exist_ok=True)
    if a[1] == "--lineup":
        lineup(out, a[2:])
    else:
        preview(out, a[1], a[2] if len(a) > 2 else None, float(a[3]) if len(a) > 3 else 1.0)


main()
