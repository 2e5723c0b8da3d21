"""Baking procedural materials into the textures the game draws with, for any asset: Cycles set up for a
headless CPU bake (this Blender has no denoiser, so samples instead), images of the sizes art/README.md
gives, a pass baked from dense parts onto the game mesh (or from the mesh's own material), JPEGs
written at a chosen quality and loaded back so the exporter embeds those bytes as they are, and the one
metallic-roughness material that reads them.

Also the figures' procedural surfaces (skin, cloth, bone, glowing eyes, the dark of a throat), which a
figure's palette fills in.
"""
import os
import tempfile

import bpy

_TMP = tempfile.mkdtemp(prefix="nightdesk-bake-")


def cycles(samples=4, threads=6):
    """Cycles on the CPU, no denoiser, a few threads so a shared machine keeps its other work going."""
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = samples
    scene.cycles.use_denoising = False
    scene.render.threads_mode = "FIXED"
    scene.render.threads = threads
    return scene


def new_image(name, size, data=False, color=(0, 0, 0, 1), alpha=False):
    """A byte image of `size` squared; with `alpha`, empty (alpha 0) so `bleed` can tell baked texels."""
    img = bpy.data.images.new(name, size, size, alpha=alpha, float_buffer=False)
    img.generated_color = (0, 0, 0, 0) if alpha else color
    if data:
        img.colorspace_settings.name = "Non-Color"
    return img


def bake_pass(target, image, kind, sources=(), cage=0.03, samples=4, margin=4, pass_filter=None, clear=True):
    """Bakes `kind` (DIFFUSE colour, ROUGHNESS, NORMAL, EMIT) into `image` through the image node of the
    same name in `target`'s material: from `sources` onto `target` when any are given, otherwise from
    `target`'s own material."""
    scene = cycles(samples)
    node = None
    for slot in target.material_slots:
        tree = slot.material.node_tree
        for n in tree.nodes:
            if n.type == "TEX_IMAGE" and n.image == image:
                node = n
                tree.nodes.active = n
    if node is None:
        raise RuntimeError("no image node holds " + image.name)
    bpy.ops.object.select_all(action="DESELECT")
    for s in sources:
        s.select_set(True)
    target.select_set(True)
    bpy.context.view_layer.objects.active = target
    bake = scene.render.bake
    bake.use_selected_to_active = bool(sources)
    bake.cage_extrusion = cage
    bake.max_ray_distance = cage * 3
    bake.margin = margin
    bake.margin_type = "EXTEND"
    bake.normal_space = "TANGENT"
    bake.use_clear = clear
    bake.target = "IMAGE_TEXTURES"
    options = dict(type=kind, use_selected_to_active=bool(sources), cage_extrusion=cage,
                   max_ray_distance=cage * 3, margin=margin)
    if pass_filter:
        options["pass_filter"] = pass_filter
    bpy.ops.object.bake(**options)


def bleed(image, steps=6):
    """Spreads the baked texels (alpha above 0) `steps` texels into the empty ones around them, fills
    what is still empty with the baked texels' average colour, and makes the image opaque."""
    import numpy as np
    w, h = image.size
    px = np.array(image.pixels[:], dtype=np.float32).reshape(h, w, 4)
    filled = px[..., 3] > 0.5
    rgb = px[..., :3].copy()
    if filled.any():
        mean = rgb[filled].mean(axis=0)
    else:
        mean = np.zeros(3, np.float32)
    for _ in range(steps):
        acc = np.zeros_like(rgb)
        n = np.zeros((h, w), np.float32)
        for dy, dx in ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, -1), (1, -1), (-1, 1)):
            m = np.roll(np.roll(filled, dy, 0), dx, 1)
            acc += np.roll(np.roll(rgb, dy, 0), dx, 1) * m[..., None]
            n += m
        grow = (~filled) & (n > 0)
        rgb[grow] = acc[grow] / n[grow][:, None]
        filled = filled | grow
    rgb[~filled] = mean
    px[..., :3] = rgb
    px[..., 3] = 1.0
    image.pixels = px.ravel()


def save_jpeg(image, quality=82):
    """Writes `image` as a JPEG and loads it back from the file, so the exporter embeds these bytes."""
    path = os.path.join(_TMP, image.name + ".jpg")
    scene = bpy.context.scene
    image.file_format = "JPEG"
    image.filepath_raw = path
    image.save(filepath=path, quality=quality)
    colorspace = image.colorspace_settings.name
    image.source = "FILE"
    image.filepath = path
    image.reload()
    image.colorspace_settings.name = colorspace
    return image


def export_material(name, base, normal=None, rough=None, emit=None, normal_strength=1.0):
    """The one material an asset is drawn with: base colour, a normal map, roughness read from the
    green channel (as glTF keeps it) and an emissive texture, each an image."""
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    mat.use_backface_culling = True
    nodes, links = mat.node_tree.nodes, mat.node_tree.links
    bsdf = nodes["Principled BSDF"]
    bsdf.inputs["Metallic"].default_value = 0.0

    def tex(image, x, y):
        n = nodes.new("ShaderNodeTexImage")
        n.image = image
        n.location = (x, y)
        return n

    links.new(tex(base, -600, 300).outputs["Color"], bsdf.inputs["Base Color"])
    if rough is not None:
        sep = nodes.new("ShaderNodeSeparateColor")
        sep.location = (-300, 0)
        links.new(tex(rough, -600, 0).outputs["Color"], sep.inputs["Color"])
        links.new(sep.outputs["Green"], bsdf.inputs["Roughness"])
    if normal is not None:
        nm = nodes.new("ShaderNodeNormalMap")
        nm.location = (-300, -300)
        nm.inputs["Strength"].default_value = normal_strength
        links.new(tex(normal, -600, -300).outputs["Color"], nm.inputs["Color"])
        links.new(nm.outputs["Normal"], bsdf.inputs["Normal"])
    if emit is not None:
        links.new(tex(emit, -600, -600).outputs["Color"], bsdf.inputs["Emission"])
        bsdf.inputs["Emission Strength"].default_value = 1.0
    return mat


# ---- the figures' surfaces ---------------------------------------------------------------------------

def surface(name, base, dark=None, light=None, rough=0.6, scale=18.0, bump=0.25, cavity=0.6,
            spots=None, spot_scale=6.0, veins=None, emit=None, gloss_spread=0.06, stripes=None, detail=3.0):
    """A procedural surface for a dense part: `base` mottled towards `dark` by noise, ridges lifted
    towards `light` and cavities darkened by the mesh's pointiness (the look of a sculpt), optional
    `spots` (blotches of another colour), `veins` (a fine voronoi net), `stripes` (a colour and a
    count, a cloth's weave or a suit's stripes), and bumps of the same noise. `emit` makes it shine."""
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    nodes, links = mat.node_tree.nodes, mat.node_tree.links
    bsdf = nodes["Principled BSDF"]
    bsdf.inputs["Metallic"].default_value = 0.0
    coord = nodes.new("ShaderNodeTexCoord")
    noise = nodes.new("ShaderNodeTexNoise")
    noise.inputs["Scale"].default_value = scale
    noise.inputs["Detail"].default_value = detail
    noise.inputs["Roughness"].default_value = 0.6
    links.new(coord.outputs["Object"], noise.inputs["Vector"])

    def mix(a, b, fac, blend="MIX"):
        m = nodes.new("ShaderNodeMix")
        m.data_type = "RGBA"
        m.blend_type = blend
        if isinstance(fac, float):
            m.inputs["Factor"].default_value = fac
        else:
            links.new(fac, m.inputs["Factor"])
        for sock, v in ((m.inputs[6], a), (m.inputs[7], b)):
            if isinstance(v, tuple):
                sock.default_value = v + (1,) if len(v) == 3 else v
            else:
                links.new(v, sock)
        return m.outputs[2]

    def ramp(fac, lo, hi):
        r = nodes.new("ShaderNodeMapRange")
        links.new(fac, r.inputs["Value"])
        r.inputs["From Min"].default_value = lo
        r.inputs["From Max"].default_value = hi
        return r.outputs["Result"]

    colour = mix(dark or tuple(c * 0.5 for c in base), base, ramp(noise.outputs["Fac"], 0.35, 0.65))
    if spots:
        vor = nodes.new("ShaderNodeTexNoise")
        vor.inputs["Scale"].default_value = spot_scale
        vor.inputs["Detail"].default_value = 3.0
        links.new(coord.outputs["Object"], vor.inputs["Vector"])
        colour = mix(colour, spots, ramp(vor.outputs["Fac"], 0.55, 0.7))
    if veins:
        v = nodes.new("ShaderNodeTexVoronoi")
        v.feature = "DISTANCE_TO_EDGE"
        v.inputs["Scale"].default_value = veins[1]
        links.new(coord.outputs["Object"], v.inputs["Vector"])
        colour = mix(veins[0], colour, ramp(v.outputs["Distance"], 0.0, 0.04))
    if stripes:
        w = nodes.new("ShaderNodeTexWave")
        w.wave_type = "BANDS"
        w.bands_direction = "X"
        w.inputs["Scale"].default_value = stripes[1]
        w.inputs["Distortion"].default_value = 0.5
        links.new(coord.outputs["Object"], w.inputs["Vector"])
        colour = mix(colour, stripes[0], ramp(w.outputs["Fac"], 0.85, 0.95))
    geo = nodes.new("ShaderNodeNewGeometry")
    point = geo.outputs["Pointiness"]
    if light:
        colour = mix(colour, light, ramp(point, 0.52, 0.62))
    if cavity:
        colour = mix(colour, mix((0.0, 0.0, 0.0), colour, ramp(point, 0.4, 0.5)), cavity)
    links.new(colour, bsdf.inputs["Base Color"])
    # Roughness varies slowly (oily patches, dry patches), so its map stays smooth and small.
    patches = nodes.new("ShaderNodeTexNoise")
    patches.inputs["Scale"].default_value = scale * 0.25
    patches.inputs["Detail"].default_value = 1.0
    links.new(coord.outputs["Object"], patches.inputs["Vector"])
    r = nodes.new("ShaderNodeMapRange")
    links.new(patches.outputs["Fac"], r.inputs["Value"])
    r.inputs["To Min"].default_value = max(0.05, rough - gloss_spread)
    r.inputs["To Max"].default_value = min(1.0, rough + gloss_spread)
    links.new(r.outputs["Result"], bsdf.inputs["Roughness"])
    if bump:
        b = nodes.new("ShaderNodeBump")
        b.inputs["Strength"].default_value = bump
        b.inputs["Distance"].default_value = 0.02
        links.new(noise.outputs["Fac"], b.inputs["Height"])
        links.new(b.outputs["Normal"], bsdf.inputs["Normal"])
    if emit:
        bsdf.inputs["Emission"].default_value = emit + (1,)
        bsdf.inputs["Emission Strength"].default_value = 1.0
    return mat
