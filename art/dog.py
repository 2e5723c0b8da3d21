"""The office dog: a short-haired brown mutt asleep on its bed right of the desk, chin on its front
paws. Tapped, it lifts its head and barks for three seconds.

In the Dog object's own frame (scenes/OfficeBuilder.cpp turns and places it): origin on the floor under
the dog, the head towards -x of the game as OfficeBuilder lays it out, y up. One skinned mesh grown from
a skin modifier over a stick figure, weights painted by distance to the bones, `Idle` (breathing, an
ear that twitches, the tail's tip) and `Bark` (three seconds) as NLA tracks.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__))))

import bmesh  # noqa: E402
import bpy  # noqa: E402
import numpy as np  # noqa: E402
from mathutils import Vector  # noqa: E402

from lib import build, textures  # noqa: E402
from lib import room  # noqa: E402
from lib.room import at  # noqa: E402

# --- proportions (metres, the dog's frame: x towards the tail, y up, z to its left side) ---------------
# Stick figure: name -> (point, radius across, radius up). Lying down, so the belly is on the cushion.
JOINTS = {
    "nose": ((-0.415, 0.255, 0.0), 0.024, 0.022),
    "muzzle": ((-0.37, 0.255, 0.0), 0.04, 0.036),
    "skull": ((-0.285, 0.285, 0.0), 0.072, 0.068),
    "neck": ((-0.19, 0.235, 0.0), 0.075, 0.07),
    "chest": ((-0.08, 0.18, 0.0), 0.115, 0.105),
    "belly": ((0.08, 0.165, 0.01), 0.11, 0.09),
    "rump": ((0.24, 0.15, 0.02), 0.105, 0.09),
    "tail1": ((0.33, 0.1, 0.05), 0.03, 0.03),
    "tail2": ((0.4, 0.075, 0.12), 0.022, 0.022),
    "tail3": ((0.37, 0.07, 0.2), 0.014, 0.014),
    "fore_l_top": ((-0.1, 0.12, 0.075), 0.04, 0.045),
    "fore_l_elbow": ((-0.15, 0.06, 0.08), 0.032, 0.03),
    "fore_l_paw": ((-0.32, 0.045, 0.075), 0.03, 0.022),
    "fore_r_top": ((-0.1, 0.12, -0.075), 0.04, 0.045),
    "fore_r_elbow": ((-0.15, 0.06, -0.08), 0.032, 0.03),
    "fore_r_paw": ((-0.31, 0.045, -0.06), 0.03, 0.022),
    "hind_top": ((0.2, 0.12, 0.085), 0.07, 0.06),
    "hind_knee": ((0.1, 0.07, 0.14), 0.04, 0.035),
    "hind_hock": ((0.22, 0.05, 0.16), 0.025, 0.022),
    "hind_paw": ((0.12, 0.04, 0.19), 0.026, 0.02),
    "hind2_top": ((0.2, 0.1, -0.07), 0.06, 0.05),
    "hind2_knee": ((0.12, 0.06, -0.11), 0.035, 0.03),
    "hind2_paw": ((0.04, 0.04, -0.1), 0.026, 0.02),
    "ear_l_root": ((-0.27, 0.34, 0.045), 0.022, 0.012),
    "ear_l_tip": ((-0.25, 0.29, 0.095), 0.03, 0.008),
    "ear_r_root": ((-0.27, 0.34, -0.045), 0.022, 0.012),
    "ear_r_tip": ((-0.25, 0.29, -0.095), 0.03, 0.008),
}
LIMBS = [
    ("nose", "muzzle"), ("muzzle", "skull"), ("skull", "neck"), ("neck", "chest"), ("chest", "belly"),
    ("belly", "rump"), ("rump", "tail1"), ("tail1", "tail2"), ("tail2", "tail3"),
    ("chest", "fore_l_top"), ("fore_l_top", "fore_l_elbow"), ("fore_l_elbow", "fore_l_paw"),
    ("chest", "fore_r_top"), ("fore_r_top", "fore_r_elbow"), ("fore_r_elbow", "fore_r_paw"),
    ("rump", "hind_top"), ("hind_top", "hind_knee"), ("hind_knee", "hind_hock"), ("hind_hock", "hind_paw"),
    ("rump", "hind2_top"), ("hind2_top", "hind2_knee"), ("hind2_knee", "hind2_paw"),
    ("skull", "ear_l_root"), ("ear_l_root", "ear_l_tip"), ("skull", "ear_r_root"), ("ear_r_root", "ear_r_tip"),
]

# Bones: name -> (head joint, tail point, parent). The jaw hangs under the muzzle.
BONES = {
    "Root": ((0, 0, 0), (0, 0.08, 0), None),
    "Body": ((0.24, 0.15, 0.02), (-0.08, 0.18, 0.0), "Root"),
    "Chest": ((-0.08, 0.18, 0.0), (-0.19, 0.235, 0.0), "Body"),
    "Neck": ((-0.19, 0.235, 0.0), (-0.285, 0.285, 0.0), "Chest"),
    "Head": ((-0.285, 0.285, 0.0), (-0.415, 0.27, 0.0), "Neck"),
    "Jaw": ((-0.3, 0.245, 0.0), (-0.41, 0.235, 0.0), "Head"),
    "EarL": ((-0.27, 0.34, 0.045), (-0.25, 0.29, 0.095), "Head"),
    "EarR": ((-0.27, 0.34, -0.045), (-0.25, 0.29, -0.095), "Head"),
    "Tail": ((0.26, 0.13, 0.03), (0.4, 0.075, 0.12), "Body"),
    "TailTip": ((0.4, 0.075, 0.12), (0.37, 0.07, 0.2), "Tail"),
    "ForeL": ((-0.1, 0.12, 0.075), (-0.32, 0.045, 0.075), "Chest"),
    "ForeR": ((-0.1, 0.12, -0.075), (-0.31, 0.045, -0.06), "Chest"),
    "Hind": ((0.2, 0.12, 0.085), (0.12, 0.04, 0.19), "Body"),
    "Hind2": ((0.2, 0.1, -0.07), (0.04, 0.04, -0.1), "Body"),
}
IDLE_SECONDS = 4.0
BARK_SECONDS = 3.0
BARKS = (0.35, 0.85, 1.45, 1.95, 2.5)  # each bark's moment, seconds into the Bark


def body_mesh():
    """The skin modifier's tube over the stick figure, smoothed once and applied."""
    names = list(JOINTS)
    mesh = bpy.data.meshes.new("Dog")
    mesh.from_pydata([at(*JOINTS[n][0]) for n in names], [(names.index(a), names.index(b)) for a, b in LIMBS], [])
    obj = bpy.data.objects.new("Dog", mesh)
    bpy.context.scene.collection.objects.link(obj)
    skin = obj.modifiers.new("Skin", "SKIN")
    skin.use_smooth_shade = True
    skin.branch_smoothing = 0.6
    for i, n in enumerate(names):
        _, across, up = JOINTS[n]
        obj.data.skin_vertices[0].data[i].radius = (across, up)
    obj.data.skin_vertices[0].data[names.index("chest")].use_root = True
    obj.modifiers.new("Smooth", "SUBSURF").levels = 1
    bpy.context.view_layer.objects.active = obj
    for modifier in list(obj.modifiers):
        bpy.ops.object.modifier_apply(modifier=modifier.name)
    return obj


def paint(obj):
    """Materials by place: brown fur, a darker saddle and ears, a pale muzzle and chest, a black nose,
    closed eyes as dark slits."""
    fur_picture = room.image_picture("dog-fur", fur(128), 72)
    fur_mat = room.material("DogFur", (0.58, 0.38, 0.22), image=fur_picture, tile=0.12, roughness=0.8)
    dark = room.material("DogDark", (0.26, 0.16, 0.09), image=fur_picture, tile=0.12, roughness=0.8)
    pale = room.material("DogPale", (0.8, 0.66, 0.5), image=fur_picture, tile=0.12, roughness=0.8)
    nose = room.material("DogNose", (0.03, 0.025, 0.025), roughness=0.25)
    for mat in (fur_mat, dark, pale, nose):
        obj.data.materials.append(mat)
    bm = bmesh.new()
    bm.from_mesh(obj.data)
    for face in bm.faces:
        c = face.calc_center_median()
        x, y, z = c.x, c.z, c.y  # back to the dog's frame
        if x < -0.395:
            face.material_index = 3
        elif (x < -0.33 and y < 0.27) or (-0.2 < x < 0.0 and y < 0.12 and abs(z) < 0.06):
            face.material_index = 2
        elif (abs(z) > 0.04 and y > 0.3 and x < -0.22) or (y > 0.22 and -0.05 < x < 0.25) or x > 0.3:
            face.material_index = 1
        else:
            face.material_index = 0
    bm.to_mesh(obj.data)
    bm.free()
    room.base_uv(obj)


def fur(n):
    """Short fur: fine streaks along the body over a soft mottle."""
    streak = textures.noise(n, 61, beta=1.2, stretch=(0.12, 1.0))
    mottle = textures.noise(n, 62, beta=3.0)
    return textures.grey(np.clip(0.72 + 0.18 * streak + 0.12 * mottle, 0, 1))


def eyes_and_mouth(obj):
    """Closed eyelids (dark slits) set on the skull's surface, and the inside of the mouth, which shows
    when the jaw drops."""
    from mathutils.bvhtree import BVHTree
    inside = room.material("DogMouth", (0.25, 0.04, 0.05), roughness=0.5)
    lids = room.material("DogLids", (0.06, 0.04, 0.03), roughness=0.4)
    tree = BVHTree.FromObject(obj, bpy.context.evaluated_depsgraph_get())
    here = bpy.context.scene.collection
    pieces = []
    skull = at(*JOINTS["skull"][0])
    for side in (-1, 1):
        direction = at(-0.85, 0.3, side * 0.45).normalized()
        hit = tree.ray_cast(skull + direction * 0.2, -direction, 0.2)[0]
        point = hit + direction * 0.002
        pieces.append(room.box((point.x, point.z, point.y), (0.026, 0.006, 0.01), lids, 0, "Lid", yaw=side * 25,
                               collection=here))
    pieces.append(room.box((-0.35, 0.246, 0), (0.07, 0.014, 0.032), inside, 0, "Mouth", collection=here))
    for p in pieces:
        room.base_uv(p)
    with bpy.context.temp_override(active_object=obj, selected_editable_objects=[obj] + pieces, object=obj):
        bpy.ops.object.join()


def rig(obj):
    arm_data = bpy.data.armatures.new("DogRig")
    arm = bpy.data.objects.new("DogRig", arm_data)
    bpy.context.scene.collection.objects.link(arm)
    bpy.context.view_layer.objects.active = arm
    bpy.ops.object.mode_set(mode="EDIT")
    for name, (head, tail, parent) in BONES.items():
        bone = arm_data.edit_bones.new(name)
        bone.head, bone.tail = at(*head), at(*tail)
        if parent:
            bone.parent = arm_data.edit_bones[parent]
    bpy.ops.object.mode_set(mode="OBJECT")
    weigh(obj, arm)
    obj.parent = arm
    modifier = obj.modifiers.new("Rig", "ARMATURE")
    modifier.object = arm
    return arm


def _segment_distance(p, a, b):
    ab = b - a
    t = max(0.0, min(1.0, (p - a).dot(ab) / max(ab.length_squared, 1e-9)))
    return (p - (a + ab * t)).length


def weigh(obj, arm):
    """Each vertex follows its nearest bones, weighted by inverse distance to the fourth power, at most
    three of them; the jaw takes the muzzle below the mouth line and nothing else."""
    groups = {name: obj.vertex_groups.new(name=name) for name in BONES if name != "Root"}
    segments = {name: (at(*h), at(*t)) for name, (h, t, _) in BONES.items() if name != "Root"}
    for v in obj.data.vertices:
        p = v.co
        x, y = p.x, p.z
        candidates = dict(segments)
        mouth_line = 0.249 + (x + 0.3) * -0.1
        if not (x < -0.31 and y < mouth_line):
            candidates.pop("Jaw")
        elif y < mouth_line - 0.004:
            groups["Jaw"].add([v.index], 1.0, "REPLACE")
            continue
        scores = sorted(((1.0 / max(_segment_distance(p, a, b), 0.004) ** 4, name)
                         for name, (a, b) in candidates.items()), reverse=True)[:3]
        total = sum(s for s, _ in scores)
        for s, name in scores:
            if s / total > 0.04:
                groups[name].add([v.index], s / total, "REPLACE")


# --- animation -----------------------------------------------------------------------------------------
def key(arm, frame, poses):
    """Keys the given bones' rotations (degrees about the bone's own x, y, z) at a frame; bones not named
    go back to rest."""
    for name in BONES:
        bone = arm.pose.bones[name]
        bone.rotation_mode = "XYZ"
        rx, ry, rz, s = poses.get(name, (0, 0, 0, 1))
        bone.rotation_euler = (math.radians(rx), math.radians(ry), math.radians(rz))
        bone.scale = (s, s, s) if name == "Body" else (1, 1, 1)
        bone.keyframe_insert("rotation_euler", frame=frame)
        bone.keyframe_insert("scale", frame=frame)


def idle_pose(t):
    breath = math.sin(2 * math.pi * t / IDLE_SECONDS * 2)  # two slow breaths a loop
    twitch = math.exp(-((t - 2.6) / 0.08) ** 2)
    return {
        "Body": (0, 0, 0, 1 + 0.025 * breath),
        "Chest": (breath * 1.2, 0, 0, 1),
        "Head": (breath * -0.8, 0, 0, 1),
        "EarL": (twitch * 25, 0, twitch * 10, 1),
        "TailTip": (0, 0, 8 * math.sin(2 * math.pi * t / IDLE_SECONDS), 1),
    }


def bark_pose(t):
    up = min(1.0, t / 0.25) * min(1.0, (BARK_SECONDS - t) / 0.35)  # lift the head, lay it down at the end
    open_jaw = sum(math.exp(-((t - b) / 0.07) ** 2) for b in BARKS)
    heave = sum(math.exp(-((t - b + 0.03) / 0.09) ** 2) for b in BARKS)
    wag = math.sin(2 * math.pi * t * 3.0) * up
    return {
        "Body": (0, 0, 0, 1 + 0.03 * heave),
        "Chest": (-10 * up, 0, 0, 1),
        "Neck": (-22 * up - 4 * heave, 0, 0, 1),
        "Head": (8 * up + 6 * heave, 0, 0, 1),
        "Jaw": (28 * open_jaw, 0, 0, 1),
        "EarL": (-15 * up, 0, 0, 1),
        "EarR": (-15 * up, 0, 0, 1),
        "Tail": (0, 0, 25 * wag, 1),
        "TailTip": (0, 0, 20 * wag, 1),
        "ForeL": (4 * up, 0, 0, 1),
        "ForeR": (4 * up, 0, 0, 1),
    }


def action(arm, name, seconds, pose, step=3):
    fps = bpy.context.scene.render.fps
    arm.animation_data_create()
    act = bpy.data.actions.new(name)
    arm.animation_data.action = act
    frames = int(round(seconds * fps))
    for frame in range(0, frames + 1, step):
        key(arm, frame + 1, pose(min(frame / fps, seconds)))
    track = arm.animation_data.nla_tracks.new()
    track.name = name
    track.strips.new(name, 1, act)
    arm.animation_data.action = None


def main():
    scene = build.reset()
    room._images.clear()
    room._materials.clear()
    obj = body_mesh()
    paint(obj)
    eyes_and_mouth(obj)
    obj.name = obj.data.name = "Dog"
    room.smooth(obj, 60)
    arm = rig(obj)
    action(arm, "Idle", IDLE_SECONDS, idle_pose)
    action(arm, "Bark", BARK_SECONDS, bark_pose)
    scene.frame_start, scene.frame_end = 1, int(BARK_SECONDS * scene.render.fps) + 1
    path = build.export_glb("dog", export_frame_step=2, export_optimize_animation_size=True)
    print("dog written to", path, "triangles", sum(len(p.vertices) - 2 for p in obj.data.polygons))
    if os.environ.get("NIGHTDESK_PREVIEW"):
        preview(scene, arm)


def preview(scene, arm):
    out = os.environ["NIGHTDESK_PREVIEW"]
    sun = bpy.data.objects.new("Key", bpy.data.lights.new("Key", "SUN"))
    sun.data.energy = 3
    scene.collection.objects.link(sun)
    sun.rotation_euler = (math.radians(50), 0, math.radians(-30))
    cam = room.camera("Look", (-0.5, 0.7, -0.9), (-0.05, 0.15, 0), 35)
    for name, frame in (("dog-idle", 1), ("dog-bark", int(0.85 * 30) + 1)):
        track = arm.animation_data.nla_tracks["Bark" if "bark" in name else "Idle"]
        for t in arm.animation_data.nla_tracks:
            t.mute = t is not track
        scene.frame_set(frame)
        room.render(cam, os.path.join(out, name + ".png"), 480, 360, 16)


main()
