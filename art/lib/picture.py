"""The framed picture on the walls of the office and the camera rooms, which Picture Brutan takes the place
of: a carved, gilded frame round a canvas, hung flat on a wall. Its origin is the middle of the frame's
lower edge on the wall's face; it stands out towards Blender +Y, the room it hangs in."""
import math

import bmesh
from mathutils import Vector

from lib import character as ch

WIDTH, HEIGHT = 0.72, 0.92  # the frame's outside, metres
MOULDING = 0.07  # the frame's width
DEPTH = 0.045  # how far its front stands off the wall
CANVAS_Y = 0.012  # the canvas's face, a little in front of the wall
INNER = (WIDTH / 2 - MOULDING, MOULDING, HEIGHT - MOULDING)  # the canvas: half width, bottom, top


def frame(fig, canvas_share=1.0):
    """Adds the frame (WOOD) and its canvas (CANVAS) to `fig`, both carried by the Root."""
    bm = bmesh.new()
    hx, hz = WIDTH / 2, HEIGHT
    ix, iz0, iz1 = INNER
    # The moulding in section: from the wall at the outside edge, up over a rounded lip, down to the
    # canvas at the inside edge; swept round the four sides.
    section = [(0.0, 0.0), (0.0, 0.03), (0.012, DEPTH), (0.035, DEPTH * 0.8), (0.05, DEPTH * 0.95),
               (MOULDING, CANVAS_Y + 0.004)]
    corners = [(-hx, 0.0), (hx, 0.0), (hx, hz), (-hx, hz)]
    rings = []
    for cx, cz in corners:
        inward = Vector((-math.copysign(1, cx), 0, -math.copysign(1, cz - hz / 2)))
        ring = []
        for d, y in section:
            ring.append(bm.verts.new((cx + inward.x * d, y, cz + inward.z * d)))
        rings.append(ring)
    for a, b in zip(rings, rings[1:] + rings[:1]):
        for k in range(len(section) - 1):
            bm.faces.new((a[k], b[k], b[k + 1], a[k + 1]))
    fig.add(bm, "Root", ch.WOOD, "Frame", share=0.8, dense_levels=1,
            detail=dict(kind="MUSGRAVE", size=0.015, strength=0.002))
    bm = bmesh.new()
    quad = [bm.verts.new((x, CANVAS_Y, z)) for x, z in ((-ix - 0.005, iz0 - 0.005), (ix + 0.005, iz0 - 0.005),
                                                        (ix + 0.005, iz1 + 0.005), (-ix - 0.005, iz1 + 0.005))]
    bm.faces.new(quad)
    bmesh.ops.subdivide_edges(bm, edges=list(bm.edges), cuts=3, use_grid_fill=True)
    fig.add(bm, "Root", ch.CANVAS, "Canvas", share=canvas_share, dense_levels=1, planar=True)


GILT = dict(base=(0.42, 0.3, 0.12), dark=(0.12, 0.07, 0.03), light=(0.85, 0.7, 0.35), rough=0.35, scale=40.0,
            bump=0.3, cavity=0.9, stripes=((0.2, 0.13, 0.05), 30.0))
