"""Cycles baking of light, for the office and the camera rooms: the light paths on top of bake.cycles (this
Blender has no denoiser, so noise is beaten by samples), a bake onto the active image node of each
material of the chosen objects through one UV map, image pixels as numpy arrays, and JPEGs written from
them.

Textures that a material uses are saved as JPEG files and loaded back as file images, so the glTF
exporter embeds those very bytes instead of encoding the picture a second time.
"""
import os
import tempfile

import numpy as np

from lib import bake as _bake

_TEMP = tempfile.mkdtemp(prefix="nightdesk-art-")
BAKE_NODE = "BakeTarget"


def cycles(scene, samples=64, threads=6, bounces=4):
    """bake.cycles with the light paths a room's bake needs and a plain view transform; `threads` leaves
    the rest of a shared machine alone."""
    _bake.cycles(samples, threads)
    scene.cycles.use_adaptive_sampling = False
    scene.cycles.max_bounces = bounces
    scene.cycles.diffuse_bounces = bounces
    scene.cycles.glossy_bounces = 1
    scene.cycles.transmission_bounces = 2
    scene.cycles.transparent_max_bounces = 4
    scene.cycles.caustics_reflective = False
    scene.cycles.caustics_refractive = False
    scene.cycles.sample_clamp_indirect = 1.0
    scene.view_settings.view_transform = "Standard"
    scene.view_settings.look = "None"
    scene.view_settings.exposure = 0.0
    scene.view_settings.gamma = 1.0


def new_image(name, width, height, float_buffer=True):
    import bpy
    image = bpy.data.images.new(name, width, height, alpha=False, float_buffer=float_buffer)
    if float_buffer:
        image.colorspace_settings.name = "Linear"
    return image


def pixels(image):
    """The image as a (height, width, 4) float array, bottom row first as Blender keeps it."""
    width, height = image.size
    buffer = np.empty(width * height * 4, np.float32)
    image.pixels.foreach_get(buffer)
    return buffer.reshape(height, width, 4)


def target(material, image, uv_map):
    """Makes `image` the bake target of `material`: an image node, read through `uv_map`, left active."""
    nodes = material.node_tree.nodes
    node = nodes.get(BAKE_NODE) or nodes.new("ShaderNodeTexImage")
    node.name = BAKE_NODE
    node.image = image
    uv = nodes.get(BAKE_NODE + "UV") or nodes.new("ShaderNodeUVMap")
    uv.name = BAKE_NODE + "UV"
    uv.uv_map = uv_map
    material.node_tree.links.new(uv.outputs["UV"], node.inputs["Vector"])
    for other in nodes:
        other.select = False
    node.select = True
    nodes.active = node


def drop_targets(material):
    """Takes the bake nodes out again, so the exporter sees only the material itself."""
    nodes = material.node_tree.nodes
    for name in (BAKE_NODE, BAKE_NODE + "UV"):
        if name in nodes:
            nodes.remove(nodes[name])


def bake(objects, image, uv_map, kind="DIFFUSE", passes=("DIRECT", "INDIRECT"), margin=4):
    """Bakes `kind` of the chosen objects into `image` through their UV map `uv_map`. The rest of the
    scene still casts shadows and bounces light."""
    import bpy
    for obj in bpy.context.view_layer.objects:
        obj.select_set(False)
    for obj in objects:
        obj.select_set(True)
        for slot in obj.material_slots:
            target(slot.material, image, uv_map)
    bpy.context.view_layer.objects.active = objects[0]
    bake_settings = bpy.context.scene.render.bake
    bake_settings.margin = margin
    bake_settings.margin_type = "EXTEND"
    bake_settings.use_clear = True
    bpy.ops.object.bake(type=kind, pass_filter=set(passes), uv_layer=uv_map, margin=margin, use_clear=True)
    for obj in objects:
        for slot in obj.material_slots:
            drop_targets(slot.material)
    return pixels(image)


def srgb_encode(linear):
    linear = np.clip(linear, 0.0, 1.0)
    return np.where(linear <= 0.0031308, linear * 12.92, 1.055 * np.power(linear, 1 / 2.4) - 0.055)


def write_jpeg(rgb, name, quality=80):
    """Writes an (height, width, 3) array of 0..1 values, top row first, as a JPEG byte for byte (no
    colour conversion on the way); returns the file's path."""
    import bpy
    height, width = rgb.shape[:2]
    image = bpy.data.images.new(name + "-jpeg", width, height, alpha=False, float_buffer=False)
    image.colorspace_settings.name = "Non-Color"
    rgba = np.ones((height, width, 4), np.float32)
    rgba[..., :3] = np.clip(rgb[::-1], 0.0, 1.0)
    image.pixels.foreach_set(rgba.ravel())
    path = os.path.join(_TEMP, name + ".jpg")
    image.filepath_raw = path
    image.file_format = "JPEG"
    image.save(quality=quality)
    bpy.data.images.remove(image)
    return path


def load_texture(path, colour=True):
    """A JPEG from write_jpeg as a file image for a material: colour textures are sRGB, data is not."""
    import bpy
    image = bpy.data.images.load(path, check_existing=True)
    image.colorspace_settings.name = "sRGB" if colour else "Non-Color"
    return image


def jpeg_bytes(path):
    with open(path, "rb") as f:
        return f.read()
