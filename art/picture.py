"""The plain picture: a gilded frame round an old, darkened painting of a house on a hill under a low moon,
the kind that hangs in every corridor. Picture Brutan takes its place; the two share the frame
(lib/picture.py), so on a feed the player has to look at what is in it."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__))))
from lib import character as ch, picture  # noqa: E402
import bpy  # noqa: E402

fig = ch.Figure("picture", height=picture.HEIGHT)


def painting():
    """The landscape as a material in the canvas's own coordinates (x across, z up): a sky from a
    yellowed horizon to deep blue, a moon, a dark hill with a lit window, varnish cracks over it all."""
    mat = bpy.data.materials.new("picture.painting")
    mat.use_nodes = True
    nodes, links = mat.node_tree.nodes, mat.node_tree.links
    bsdf = nodes["Principled BSDF"]
    coord = nodes.new("ShaderNodeTexCoord")
    xyz = nodes.new("ShaderNodeSeparateXYZ")
    links.new(coord.outputs["Object"], xyz.inputs["Vector"])

    def math_node(op, a, b=None):
        n = nodes.new("ShaderNodeMath")
        n.operation = op
        for sock, v in zip(n.inputs, (a, b)):
            if v is None:
                continue
            if isinstance(v, (int, float)):
                sock.default_value = v
            else:
                links.new(v, sock)
        return n.outputs[0]

    def mix(a, b, fac):
        m = nodes.new("ShaderNodeMix")
        m.data_type = "RGBA"
        links.new(fac, m.inputs["Factor"])
        for sock, v in ((m.inputs[6], a), (m.inputs[7], b)):
            if isinstance(v, tuple):
                sock.default_value = v + (1,)
            else:
                links.new(v, sock)
        return m.outputs[2]

    def step(value, edge, soft=0.01):
        r = nodes.new("ShaderNodeMapRange")
        links.new(value, r.inputs["Value"])
        r.inputs["From Min"].default_value = edge - soft
        r.inputs["From Max"].default_value = edge + soft
        return r.outputs["Result"]

    x, z = xyz.outputs["X"], xyz.outputs["Z"]
    noise = nodes.new("ShaderNodeTexNoise")
    noise.inputs["Scale"].default_value = 9.0
    noise.inputs["Detail"].default_value = 6.0
    links.new(coord.outputs["Object"], noise.inputs["Vector"])
    brush = math_node("MULTIPLY", math_node("SUBTRACT", noise.outputs["Fac"], 0.5), 0.04)
    sky = mix((0.55, 0.45, 0.22), (0.04, 0.06, 0.12), step(math_node("ADD", z, brush), 0.62, 0.18))
    # The moon, low on the right.
    moon = nodes.new("ShaderNodeVectorMath")
    moon.operation = "DISTANCE"
    links.new(coord.outputs["Object"], moon.inputs[0])
    moon.inputs[1].default_value = (0.15, 0.0, 0.68)
    moon_d = moon.outputs["Value"]
    sky = mix((0.85, 0.8, 0.6), sky, step(moon_d, 0.045, 0.004))
    # The hill's crest rises to the left; the house stands on it.
    crest = math_node("ADD", math_node("MULTIPLY", math_node("SINE", math_node("MULTIPLY", x, 5.0)), 0.05), 0.42)
    crest = math_node("SUBTRACT", crest, math_node("MULTIPLY", x, 0.2))
    crest = math_node("ADD", crest, brush)
    ground = mix((0.03, 0.05, 0.02), (0.1, 0.12, 0.05), step(noise.outputs["Fac"], 0.5, 0.1))
    colour = mix(ground, sky, step(math_node("SUBTRACT", z, crest), 0.0, 0.006))
    inside_x = math_node("MULTIPLY", step(x, -0.14, 0.002), math_node("SUBTRACT", 1.0, step(x, -0.04, 0.002)))
    house = math_node("MULTIPLY", inside_x, math_node("SUBTRACT", 1.0, step(z, 0.58, 0.002)))
    roof = math_node("SUBTRACT", 1.0, step(math_node("ADD", z, math_node("ABSOLUTE", math_node("ADD", x, 0.09))), 0.64, 0.002))
    roof = math_node("MULTIPLY", roof, step(z, 0.57, 0.002))
    colour = mix(colour, (0.015, 0.015, 0.02), math_node("MAXIMUM", house, roof))
    window = math_node("MULTIPLY", math_node("MULTIPLY", step(x, -0.1, 0.002), math_node("SUBTRACT", 1.0, step(x, -0.075, 0.002))),
                       math_node("MULTIPLY", step(z, 0.52, 0.002), math_node("SUBTRACT", 1.0, step(z, 0.545, 0.002))))
    colour = mix(colour, (0.8, 0.55, 0.2), window)
    # Varnish gone brown and cracked.
    cracks = nodes.new("ShaderNodeTexVoronoi")
    cracks.feature = "DISTANCE_TO_EDGE"
    cracks.inputs["Scale"].default_value = 90.0
    links.new(coord.outputs["Object"], cracks.inputs["Vector"])
    colour = mix((0.02, 0.015, 0.01), colour, step(cracks.outputs["Distance"], 0.012, 0.006))
    tint = nodes.new("ShaderNodeMix")
    tint.data_type = "RGBA"
    tint.blend_type = "MULTIPLY"
    tint.inputs["Factor"].default_value = 0.6
    links.new(colour, tint.inputs[6])
    tint.inputs[7].default_value = (0.85, 0.7, 0.45, 1)
    links.new(tint.outputs[2], bsdf.inputs["Base Color"])
    bsdf.inputs["Roughness"].default_value = 0.45
    bump = nodes.new("ShaderNodeBump")
    bump.inputs["Strength"].default_value = 0.15
    links.new(noise.outputs["Fac"], bump.inputs["Height"])
    links.new(bump.outputs["Normal"], bsdf.inputs["Normal"])
    return mat


picture.frame(fig, canvas_share=4.0)
fig.build({ch.WOOD: picture.GILT, ch.CANVAS: painting(), ch.SKIN: picture.GILT})
fig.export()
