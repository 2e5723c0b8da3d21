"""The figures' toolkit: a body and its armature from one list of bones, a sculpted head with a mouth that
opens, hard parts, procedural materials baked to the textures the game draws with, weights, and actions
pushed to named NLA tracks.

A figure script names its proportions, declares its bones (each with the skin radius at its tail), adds
its head and its own parts, and calls `Figure.build()`, then `Figure.animate()` for each animation and
`build.export_glb`. Two meshes are made of every part: the game mesh (the skin modifier's body with one
level of subdivision, decimated to the triangle budget) and a dense copy with procedural displacement
that only the bake sees, so the baked normal map carries the sculpted detail.

Axes as art/README.md says: metres, feet on the origin, the figure faces Blender +Y, Z up.
"""
import math

import bmesh
import bpy
from mathutils import Euler, Matrix, Vector

from lib import bake, slim

SKIN_SHRINK = 1.45  # how much wider the skin modifier's cage is than the smoothed body it becomes
UV_ANGLE = 88  # the smart projection's seam angle: higher, fewer islands and fewer split vertices

# Material slots of the dense mesh, by the part of the body they paint.
SKIN, CLOTH, BONE, EYE, VOID, GUM, HORN, METAL, WOOD, CANVAS, FACE, EXTRA = range(12)
SLOTS = 12


def _link(obj):
    bpy.context.scene.collection.objects.link(obj)
    return obj


def mesh_object(name, bm):
    """A new object holding `bm` (freed afterwards)."""
    me = bpy.data.meshes.new(name)
    bm.to_mesh(me)
    bm.free()
    return _link(bpy.data.objects.new(name, me))


def evaluated_copy(obj, name):
    """A new object whose mesh is `obj` with its modifiers applied."""
    depsgraph = bpy.context.evaluated_depsgraph_get()
    me = bpy.data.meshes.new_from_object(obj.evaluated_get(depsgraph))
    me.name = name
    copy = _link(bpy.data.objects.new(name, me))
    copy.matrix_world = obj.matrix_world.copy()
    return copy


def triangles(obj):
    return sum(len(p.vertices) - 2 for p in obj.data.polygons)


def smoothstep(a, b, x):
    t = max(0.0, min(1.0, (x - a) / (b - a)))
    return t * t * (3 - 2 * t)


class Bone:
    def __init__(self, name, parent, head, tail, radius, head_radius, via, skin, roll_up):
        self.name, self.parent = name, parent
        self.head, self.tail = Vector(head), Vector(tail)
        self.radius, self.head_radius = radius, head_radius
        self.via = via
        self.skin = skin
        self.roll_up = roll_up


class Part:
    """A piece of the figure: its game mesh (with vertex groups) and the dense mesh the bake reads."""

    def __init__(self, low, high, face_share=1.0):
        self.low, self.high = low, high
        self.face_share = face_share


class Figure:
    def __init__(self, name, height):
        from lib import build
        build.reset()
        self.name = name
        self.height = height
        self.bones = {}
        self.order = []
        self.parts = []
        self.armature = None
        self.mesh = None
        self.materials = {}
        self.bone("Root", None, (0, 0, 0), (0, 0.12, 0), skin=False)

    # ---- the skeleton -------------------------------------------------------------------------------

    def bone(self, name, parent, head, tail, radius=None, head_radius=None, via=(), skin=True, roll_up=None):
        """A bone from `head` to `tail` (head defaults to the parent's tail). `radius` is the skin's (x, y)
        at the tail (a number for a round limb), `head_radius` at the head when it does not sit on the
        parent's tail; `via` adds skin points between head and tail as (position, radius) for a bulge or
        a bend. A bone with skin=False shapes nothing (Root, Head, Jaw, the parts' own bones)."""
        if head is None:
            head = self.bones[parent].tail
        if isinstance(radius, (int, float)):
            radius = (radius, radius)
        if isinstance(head_radius, (int, float)):
            head_radius = (head_radius, head_radius)
        via = [(Vector(p), (r, r) if isinstance(r, (int, float)) else r) for p, r in via]
        self.bones[name] = Bone(name, parent, head, tail, radius, head_radius, via, skin, roll_up)
        self.order.append(name)
        return self.bones[name]

    def mirror(self, name):
        """The mirror image, across X, of every bone whose name ends in `.L`: `name` is the first of them;
        the mirrored bones take `.R` and mirrored parents."""
        names = [n for n in self.order if n.endswith(".L")]
        start = names.index(name)
        for n in names[start:]:
            b = self.bones[n]
            flip = lambda v: Vector((-v[0], v[1], v[2]))
            parent = b.parent[:-2] + ".R" if b.parent and b.parent.endswith(".L") else b.parent
            self.bone(n[:-2] + ".R", parent, flip(b.head), flip(b.tail), b.radius, b.head_radius,
                      [(flip(p), r) for p, r in b.via], b.skin, b.roll_up)

    # ---- the body: skin modifier ----------------------------------------------------------------------

    def skin_body(self, subdivide=1, detail=None, target_triangles=1500, share=1.0, material=SKIN):
        """The body: one skin-modifier mesh over every skinned bone, smoothed by subdivision. The game
        mesh is decimated to `target_triangles`; the dense mesh gets `detail` (see `displace`)."""
        points, radii, edges = [], [], []

        def point(p, r):
            for i, q in enumerate(points):
                if (q - p).length < 1e-4:
                    if r is not None:
                        radii[i] = r
                    return i
            points.append(Vector(p))
            radii.append(r if r is not None else (0.05, 0.05))
            return len(points) - 1

        for name in self.order:
            b = self.bones[name]
            if not b.skin:
                continue
            joins = b.parent and self.bones[b.parent].skin and not any((q - b.head).length < 1e-4 for q in points)
            head = point(b.head, b.head_radius)
            if joins:
                # A limb that starts off its parent's line (a hip, a shoulder) is joined to the parent's
                # nearest skin point, so the body is one piece.
                parent = self.bones[b.parent]
                ends = [parent.head, parent.tail] + [q for q, _ in parent.via]
                near = min(ends, key=lambda q: (q - b.head).length)
                edges.append((point(near, None), head))
            chain = [head] + [point(p, r) for p, r in b.via] + [point(b.tail, b.radius)]
            edges += list(zip(chain[:-1], chain[1:]))
        me = bpy.data.meshes.new(self.name + "Skeleton")
        me.from_pydata([tuple(p) for p in points], edges, [])
        obj = _link(bpy.data.objects.new(self.name + "Skeleton", me))
        skin = obj.modifiers.new("Skin", "SKIN")
        skin.branch_smoothing = 0.3
        skin.use_smooth_shade = True
        for i, v in enumerate(me.skin_vertices[0].data):
            # Subdivision pulls the skin's boxy cage inwards; the radii given are the smooth body's.
            v.radius = (radii[i][0] * SKIN_SHRINK, radii[i][1] * SKIN_SHRINK)
            v.use_root = i == 0
        sub = obj.modifiers.new("Smooth", "SUBSURF")
        sub.levels = subdivide
        sub.render_levels = subdivide
        low = evaluated_copy(obj, self.name + "Body")
        sub.levels = subdivide + 2
        high = evaluated_copy(obj, self.name + "BodyDense")
        bpy.data.objects.remove(obj)
        smooth(low)
        low["budget"] = target_triangles
        if detail:
            displace(high, **detail)
        low["heat"] = True
        set_material(high, material)
        self.parts.append(Part(low, high, share))
        return low, high

    def body_weights(self, obj, names=None):
        """Weights of a skinned part by its distance to each bone, measured in skin radii, so a hand by
        the hip follows the arm: the nearest bones share a vertex, at most four."""
        segs = []
        for name in names or self.order:
            b = self.bones[name]
            if not b.skin and names is None:
                continue
            pts = [(b.head, b.head_radius or b.radius or (0.05, 0.05))] + b.via + [(b.tail, b.radius or (0.05, 0.05))]
            for (p, r), (q, s) in zip(pts[:-1], pts[1:]):
                segs.append((name, p, q, (r[0] + r[1]) / 2, (s[0] + s[1]) / 2))
        groups = {}
        for v in obj.data.vertices:
            scores = {}
            for name, p, q, rp, rq in segs:
                d = q - p
                t = 0.0 if d.length_squared == 0 else max(0.0, min(1.0, (v.co - p).dot(d) / d.length_squared))
                r = max(0.01, rp + (rq - rp) * t)
                dist = (v.co - (p + d * t)).length / r
                scores[name] = min(scores.get(name, 1e9), dist)
            best = sorted(scores.items(), key=lambda kv: kv[1])[:4]
            top = best[0][1]
            ws = [(n, math.exp(-6.0 * (s - top))) for n, s in best]
            ws = [(n, w) for n, w in ws if w > 0.05]
            total = sum(w for _, w in ws)
            for n, w in ws:
                if n not in groups:
                    groups[n] = obj.vertex_groups.get(n) or obj.vertex_groups.new(name=n)
                groups[n].add([v.index], w / total, "REPLACE")

    # ---- the head ------------------------------------------------------------------------------------

    def head(self, center, size, features=(), mouth=None, segments=(20, 14), jaw_drop=0.0, chin=0.0,
             crown=0.0, flat_face=0.0, detail=None, share=2.2, skew=0.0, square=0.0, material=SKIN):
        """A sculpted head: a sphere of `size` (half width, half depth, half height) at `center`, shaped
        by `features` (bumps and dents: ((azimuth, elevation) in degrees from the front, spread in
        degrees, amount in head radii, + out), a mouth slit that the Jaw bone opens, the jaw dropped
        and the chin pushed forward, the crown raised. Returns the mouth's corner and lip heights so the
        figure can place teeth. The head takes `share` times its fair share of the texture."""
        bm = bmesh.new()
        bmesh.ops.create_uvsphere(bm, u_segments=segments[0], v_segments=segments[1], radius=1.0)
        rings = sorted({round(math.degrees(math.asin(max(-1, min(1, v.co.z)))), 3) for v in bm.verts})
        mouth_el = None
        if mouth:
            mouth_el = min(rings, key=lambda e: abs(e - mouth["elevation"]))
        c = Vector(center)
        sx, sy, sz = size
        info = {}
        paint = {}
        for v in bm.verts:
            n = v.co.normalized()
            az = math.degrees(math.atan2(n.x, n.y))
            el = math.degrees(math.asin(max(-1, min(1, n.z))))
            r = 1.0
            for (faz, fel), spread, amount in features:
                d = _angle(az, el, faz, fel)
                r += amount * math.exp(-(d / spread) ** 2)
            if square:
                # Towards a box with rounded edges: each axis pushed out by the power of its share.
                k = 1.0 - 0.75 * square
                n = Vector([math.copysign(abs(x) ** k, x) for x in n])
            p = n * r
            if p.z < 0:
                p.z *= 1.0 + jaw_drop
                p.y += chin * smoothstep(0, -1, p.z) * max(0.0, n.y)
            else:
                p.z *= 1.0 + crown * p.z
            if flat_face:
                p.y = p.y - flat_face * max(0.0, p.y) ** 3
            p = Vector((p.x * sx, p.y * sy, p.z * sz))
            p.x += skew * p.z
            v.co = c + p
            paint[v.index] = (az, el)
        angles_at = {tuple(round(x, 5) for x in v.co): paint[v.index] for v in bm.verts}
        slit = []
        if mouth:
            half = mouth["width"] / 2
            for e in bm.edges:
                a, b = paint[e.verts[0].index], paint[e.verts[1].index]
                if abs(a[1] - mouth_el) < 0.01 and abs(b[1] - mouth_el) < 0.01 and abs(a[0]) <= half + 0.1 and abs(b[0]) <= half + 0.1:
                    slit.append(e)
            bmesh.ops.split_edges(bm, edges=slit)
        bm.normal_update()
        low = mesh_object(self.name + "Head", bm)
        smooth(low)
        # Which vertices the jaw carries: below the slit and towards the front, fading at the sides.
        head_g = low.vertex_groups.new(name="Head")
        jaw_g = low.vertex_groups.new(name="Jaw") if mouth else None
        me = low.data
        lips_up, lips_down = [], []
        for v in me.vertices:
            az, el = angles_at[tuple(round(x, 5) for x in v.co)]
            w = 0.0
            if mouth:
                below = smoothstep(mouth_el + 0.5, mouth_el - 12, el)
                front = smoothstep(120, 60, abs(az))
                w = below * front
            if w > 0.01:
                jaw_g.add([v.index], w, "REPLACE")
            if w < 0.99:
                head_g.add([v.index], 1 - w, "REPLACE")
        if mouth:
            # The slit is the sphere's only open edge; of each pair of its vertices, the one whose faces
            # all lie below it is the lower lip's.
            count = {}
            for poly in me.polygons:
                for k in poly.edge_keys:
                    count[k] = count.get(k, 0) + 1
            rim = {i for k, n in count.items() if n == 1 for i in k}
            centres = {}
            for poly in me.polygons:
                centre = sum((me.vertices[i].co for i in poly.vertices), Vector()) / len(poly.vertices)
                for i in poly.vertices:
                    centres.setdefault(i, []).append(centre.z)
            for i in rim:
                z = me.vertices[i].co.z
                below = [cz < z for cz in centres[i]]
                if all(below):
                    lips_down.append(i)
                elif not any(below):
                    lips_up.append(i)
            plane = sum(me.vertices[i].co.z for i in rim) / max(1, len(rim))
            for i in lips_down:
                jaw_g.add([i], 1.0, "REPLACE")
                head_g.remove([i])
            info["upper_lip"] = [me.vertices[i].co.copy() for i in lips_up]
            info["lower_lip"] = [me.vertices[i].co.copy() for i in lips_down]
            info["mouth_z"] = plane
        high = evaluated_copy(low, self.name + "HeadDense")
        sub = high.modifiers.new("Smooth", "SUBSURF")
        sub.levels = 2
        if detail:
            d = dict(detail)
            d.setdefault("strength", 0.004)
            displace(high, apply=False, **d)
        high2 = evaluated_copy(high, self.name + "HeadDense2")
        bpy.data.objects.remove(high)
        set_material(high2, material)
        self.parts.append(Part(low, high2, share))
        info["center"], info["size"] = c, Vector(size)
        self.head_info = info
        return info

    def surface_point(self, azimuth, elevation, depth=0.0):
        """A point on the head's sphere (before its sculpt) at `azimuth`, `elevation` degrees from the
        front, `depth` head radii below the surface."""
        c, s = self.head_info["center"], self.head_info["size"]
        a, e = math.radians(azimuth), math.radians(elevation)
        n = Vector((math.sin(a) * math.cos(e), math.cos(a) * math.cos(e), math.sin(e)))
        r = 1.0 - depth
        return c + Vector((n.x * s.x * r, n.y * s.y * r, n.z * s.z * r))

    # ---- hard and small parts ------------------------------------------------------------------------

    def add(self, bm, bone, material, name="Part", share=1.0, bevel=0.0, dense_levels=1, detail=None,
            weights=None, planar=False):
        """A part built in `bm`, carried by `bone` (or weighted by distance among `weights`, a list of
        bones) and painted with `material`. `bevel` rounds its hard edges. A `planar` part of one even
        colour (teeth, claws, eyes) is mapped by one projection from the front: one island, so no
        vertex is split along a seam."""
        obj = mesh_object(self.name + name, bm)
        if planar:
            obj["planar"] = True
        if bevel:
            mod = obj.modifiers.new("Bevel", "BEVEL")
            mod.width = bevel
            mod.segments = 1
            mod.limit_method = "ANGLE"
            low = evaluated_copy(obj, obj.name + "Low")
            bpy.data.objects.remove(obj)
            obj = low
        smooth(obj)
        high = evaluated_copy(obj, obj.name + "Dense")
        if dense_levels:
            sub = high.modifiers.new("Smooth", "SUBSURF")
            sub.levels = dense_levels
            if bevel:
                sub.subdivision_type = "SIMPLE"
        if detail:
            displace(high, apply=False, **detail)
        dense = evaluated_copy(high, high.name + "2")
        bpy.data.objects.remove(high)
        if weights:
            self.body_weights(obj, weights)
        else:
            g = obj.vertex_groups.new(name=bone)
            g.add([v.index for v in obj.data.vertices], 1.0, "REPLACE")
        set_material(dense, material)
        self.parts.append(Part(obj, dense, share))
        return obj

    def eyes(self, spots, radius, depth=0.25, material=EYE, segments=(8, 5), share=2.0, stretch=(1, 1, 1),
             pupil=0.0):
        """Eyes set into the head at `spots` ((azimuth, elevation) in degrees), glowing; `pupil` puts a
        black pupil of that radius on the front of each."""
        bm = bmesh.new()
        dots = bmesh.new()
        for az, el in spots:
            p = self.surface_point(az, el, depth)
            m = Matrix.Translation(p) @ Matrix.Diagonal((radius * stretch[0], radius * stretch[1], radius * stretch[2], 1))
            bmesh.ops.create_uvsphere(bm, u_segments=segments[0], v_segments=segments[1], radius=1.0, matrix=m)
            if pupil:
                out = (self.surface_point(az, el, -1.0) - p).normalized()
                q = p + out * (radius - pupil * 0.4)
                m = Matrix.Translation(q) @ Matrix.Diagonal((pupil, pupil, pupil, 1))
                bmesh.ops.create_uvsphere(dots, u_segments=6, v_segments=4, radius=1.0, matrix=m)
        if pupil:
            self.add(dots, "Head", VOID, "Pupils", share=0.2, planar=True)
        else:
            dots.free()
        return self.add(bm, "Head", material, "Eyes", share=share, planar=True)

    def teeth(self, count, length, width, upper=True, lower=True, jitter=0.3, inset=0.012, seed=1,
              material=BONE, share=1.2, curve=0.0):
        """Rows of fangs along the lips: the upper row hangs from the head, the lower stands on the jaw."""
        import random
        rnd = random.Random(seed)
        info = self.head_info
        parts = []
        for row, bone, sign in (("upper_lip", "Head", -1), ("lower_lip", "Jaw", 1)):
            if (row == "upper_lip" and not upper) or (row == "lower_lip" and not lower):
                continue
            lip = sorted(info[row], key=lambda p: p.x)
            if len(lip) < 2:
                continue
            bm = bmesh.new()
            for k in range(count):
                t = (k + 0.5) / count
                i = t * (len(lip) - 1)
                a, b = lip[int(i)], lip[min(len(lip) - 1, int(i) + 1)]
                p = a.lerp(b, i - int(i))
                inward = (info["center"] - p)
                inward.z = 0
                inward = inward.normalized()
                base = p + inward * inset
                edge = 1.0 - abs(t - 0.5) * 2
                tl = length * (0.55 + 0.45 * edge) * (1 + jitter * (rnd.random() - 0.5))
                cone = bmesh.ops.create_cone(bm, cap_ends=False, segments=4, radius1=width, radius2=width * 0.08,
                                             depth=tl, matrix=Matrix.Identity(4))
                # Point the fang up or down and lean it out of the mouth a little.
                rot = Matrix.Rotation(math.radians(0 if sign > 0 else 180), 4, "X")
                lean = Matrix.Rotation(math.radians(-12 * sign + curve * (rnd.random() - 0.5)), 4, "X")
                m = Matrix.Translation(base + Vector((0, 0, sign * tl * 0.45))) @ lean @ rot
                bmesh.ops.transform(bm, matrix=m, verts=cone["verts"])
            parts.append(self.add(bm, bone, material, "Teeth" + bone, share=share, dense_levels=1, planar=True))
        return parts

    def mouth_cavity(self, radius, depth=0.45, material=VOID):
        """Darkness behind the lips, so an open mouth shows a throat and not the back of the skull."""
        bm = bmesh.new()
        info = self.head_info
        p = Vector((info["center"].x, info["center"].y + info["size"].y * (1 - depth), info["mouth_z"]))
        m = Matrix.Translation(p) @ Matrix.Diagonal((radius[0], radius[1], radius[2], 1))
        bmesh.ops.create_uvsphere(bm, u_segments=6, v_segments=4, radius=1.0, matrix=m)
        return self.add(bm, "Jaw", material, "Throat", share=0.3, planar=True)

    # ---- assembling, texturing, rigging ---------------------------------------------------------------

    def build(self, palette, resolution=512, small=256, cage=0.02, samples=4):
        """Lays out one texture atlas over every part, bakes each part's dense copy (painted from
        `palette`, see `figure_materials`) into it, joins the parts into one skinned mesh with that one
        material, and builds the armature that carries it."""
        self.materials = figure_materials(self.name, palette)
        glowing = any(isinstance(v, dict) and v.get("emit") for v in palette.values())
        images = bake_images(self.name, resolution, small, glowing)
        mat = bake.export_material(self.name, *images)
        lows = [p.low for p in self.parts]
        for p in self.parts:
            p.low.data.materials.clear()
            p.low.data.materials.append(mat)
        unwrap(lows, [p.face_share for p in self.parts])
        # The body is unwrapped while it is still clean quads, then brought to its budget: the
        # collapse keeps the seams, so its islands stay few and whole.
        for p in self.parts:
            if "budget" in p.low:
                decimate(p.low, p.low["budget"])
        self.make_armature()
        for p in self.parts:
            if p.low.get("heat"):
                self.heat_weights(p.low)
        for p in self.parts:
            p.high.data.materials.clear()
            for index in range(SLOTS):
                p.high.data.materials.append(self.materials.get(index) or self.materials[SKIN])
            if "slot" in p.high:
                for poly in p.high.data.polygons:
                    poly.material_index = p.high["slot"]
            bake_part(p.low, p.high, images, cage * p.low.get("cage", 1.0), samples)
        finish_images(images)
        mesh = join(lows, self.name)
        for p in self.parts:
            bpy.data.objects.remove(p.high)
        self.mesh = mesh
        self.bind()
        return mesh

    def heat_weights(self, obj):
        """Weights of the body by Blender's bone heat, which follows the surface, so a fat arm does not
        stay behind with the gut beside it; the distance weights are the fallback where heat fails.
        Only the bones that shape the body take part."""
        arm = self.armature
        for b in arm.data.bones:
            b.use_deform = self.bones[b.name].skin
        bpy.ops.object.select_all(action="DESELECT")
        obj.select_set(True)
        arm.select_set(True)
        bpy.context.view_layer.objects.active = arm
        bpy.ops.object.parent_set(type="ARMATURE_AUTO")
        obj.parent = None
        obj.matrix_world = Matrix.Identity(4)
        for m in list(obj.modifiers):
            obj.modifiers.remove(m)
        for b in arm.data.bones:
            b.use_deform = True
        weighted = [v for v in obj.data.vertices if any(g.weight > 0.01 for g in v.groups)]
        if len(weighted) < len(obj.data.vertices):
            print("bone heat left %d vertices unweighted: weights by distance instead"
                  % (len(obj.data.vertices) - len(weighted)))
            obj.vertex_groups.clear()
            self.body_weights(obj)

    def make_armature(self):
        arm = bpy.data.armatures.new(self.name + "Rig")
        obj = _link(bpy.data.objects.new(self.name + "Rig", arm))
        bpy.context.view_layer.objects.active = obj
        bpy.ops.object.mode_set(mode="EDIT")
        for name in self.order:
            b = self.bones[name]
            eb = arm.edit_bones.new(name)
            eb.head, eb.tail = b.head, b.tail
            if (b.tail - b.head).length < 1e-4:
                eb.tail = b.head + Vector((0, 0, 0.05))
            eb.align_roll(Vector(b.roll_up or _up_for(b.tail - b.head)))
            if b.parent:
                eb.parent = arm.edit_bones[b.parent]
            eb.use_deform = True
        bpy.ops.object.mode_set(mode="OBJECT")
        for pb in obj.pose.bones:
            pb.rotation_mode = "QUATERNION"
        self.armature = obj

    def bind(self):
        """The joined mesh on the armature, at most four weights a vertex."""
        self.mesh.parent = self.armature
        mod = self.mesh.modifiers.new("Rig", "ARMATURE")
        mod.object = self.armature
        limit_weights(self.mesh)

    # ---- animation -----------------------------------------------------------------------------------

    def animate(self, name, keys):
        """An action of `keys`, a list of (frame, pose) at 30 frames a second. A pose maps a bone to its
        turn in degrees about the figure's own axes, applied X, then Y, then Z (the figure faces +Y, so a
        negative X tips an upright bone forward, a positive X swings a hanging arm forward and a negative
        X opens the jaw), and "<bone>@" to a move in metres ("Root@" carries the whole figure). A bone
        that some key of the action names stands at rest in the keys that leave it out. The action is
        pushed to an NLA track named `name`, which the exporter writes as the animation of that name."""
        obj = self.armature
        obj.animation_data_create()
        action = bpy.data.actions.new(name)
        obj.animation_data.action = action
        used = set()
        for _, pose in keys:
            used.update(pose)
        rest = {pb.name: pb.bone.matrix_local.to_3x3() for pb in obj.pose.bones}
        for frame, pose in keys:
            for key in sorted(used):
                bone = key.rstrip("@")
                pb = obj.pose.bones[bone]
                if key.endswith("@"):
                    offset = Vector(pose.get(key, (0, 0, 0)))
                    # A location is in the bone's own rest axes.
                    pb.location = rest[bone].inverted() @ offset
                    pb.keyframe_insert("location", frame=frame, group=bone)
                else:
                    rx, ry, rz = pose.get(key, (0, 0, 0))
                    world = Euler((math.radians(rx), math.radians(ry), math.radians(rz)), "XYZ").to_matrix()
                    m = rest[bone]
                    pb.rotation_quaternion = (m.inverted() @ world @ m).to_quaternion()
                    pb.keyframe_insert("rotation_quaternion", frame=frame, group=bone)
        # Quaternions keyed one by one may flip sign between keys; keep each next to the one before.
        for fc in action.fcurves:
            fc.update()
        _fix_quaternion_signs(action)
        for fc in action.fcurves:
            for kp in fc.keyframe_points:
                kp.interpolation = "BEZIER"
                kp.easing = "AUTO"
        track = obj.animation_data.nla_tracks.new()
        track.name = name
        start = int(keys[0][0])
        track.strips.new(name, start, action)
        obj.animation_data.action = None
        for pb in obj.pose.bones:
            pb.rotation_quaternion = (1, 0, 0, 0)
            pb.location = (0, 0, 0)
        return action

    def export(self, extras=None):
        """Writes data/art/<name>.glb, slimmed, with the figure's height and joint count in its extras."""
        from lib import build
        figure_extras = {"figure": {"height": round(self.height, 3), "joints": len(self.order)}}
        if extras:
            figure_extras["figure"].update(extras)
        path = build.export_glb(self.name, extras=figure_extras, export_frame_step=2,
                                export_optimize_animation_size=True)
        slim.slim(path)
        return path


def _angle(az1, el1, az2, el2):
    """The angle in degrees between two directions given as azimuth and elevation."""
    a1, e1, a2, e2 = map(math.radians, (az1, el1, az2, el2))
    cosd = math.sin(e1) * math.sin(e2) + math.cos(e1) * math.cos(e2) * math.cos(a1 - a2)
    return math.degrees(math.acos(max(-1.0, min(1.0, cosd))))


def _up_for(direction):
    """A roll reference for a bone pointing along `direction`: its Z axis towards the figure's front for
    an upright bone, up for a level one, so X stays the figure's right where it can."""
    d = direction.normalized()
    return (0, 1, 0) if abs(d.z) > 0.7 else (0, 0, 1)


def _fix_quaternion_signs(action):
    groups = {}
    for fc in action.fcurves:
        if fc.data_path.endswith("rotation_quaternion"):
            groups.setdefault(fc.data_path, [None] * 4)[fc.array_index] = fc
    for curves in groups.values():
        if None in curves:
            continue
        n = len(curves[0].keyframe_points)
        prev = None
        for k in range(n):
            q = [c.keyframe_points[k].co[1] for c in curves]
            if prev is not None and sum(a * b for a, b in zip(q, prev)) < 0:
                for c in curves:
                    c.keyframe_points[k].co[1] *= -1
                q = [-x for x in q]
            prev = q
        for c in curves:
            c.update()


def decimate(obj, target):
    tris = triangles(obj)
    if tris <= target:
        return
    mod = obj.modifiers.new("Budget", "DECIMATE")
    mod.ratio = target / tris
    mod.use_collapse_triangulate = True
    depsgraph = bpy.context.evaluated_depsgraph_get()
    me = bpy.data.meshes.new_from_object(obj.evaluated_get(depsgraph))
    old = obj.data
    obj.modifiers.remove(mod)
    obj.data = me
    bpy.data.meshes.remove(old)


def smooth(obj):
    for p in obj.data.polygons:
        p.use_smooth = True


def displace(obj, strength=0.01, size=0.08, kind="CLOUDS", depth=2, apply=True, second=None):
    """Sculpt-like relief on a dense mesh: a procedural texture pushes it along its normals (`kind` is a
    Blender texture type: CLOUDS for lumps, VORONOI for scales and cracks, MUSGRAVE for folds)."""
    tex = bpy.data.textures.new(obj.name + "Relief", kind)
    if kind == "VORONOI":
        tex.noise_scale = size
        tex.distance_metric = "DISTANCE"
        tex.color_mode = "INTENSITY"
    elif kind == "MUSGRAVE":
        tex.noise_scale = size
        tex.musgrave_type = "RIDGED_MULTIFRACTAL"
    else:
        tex.noise_scale = size
        tex.noise_depth = depth
    mod = obj.modifiers.new("Relief", "DISPLACE")
    mod.texture = tex
    mod.texture_coords = "LOCAL"
    mod.strength = strength
    mod.mid_level = 0.5
    if second:
        displace(obj, apply=False, **second)
    if apply:
        depsgraph = bpy.context.evaluated_depsgraph_get()
        me = bpy.data.meshes.new_from_object(obj.evaluated_get(depsgraph))
        old = obj.data
        obj.modifiers.clear()
        obj.data = me
        bpy.data.meshes.remove(old)


def set_material(obj, index):
    """Marks every face of a dense part with the material slot it is painted with (kept on the object
    too: the slots are laid out at the bake)."""
    obj["slot"] = index
    for p in obj.data.polygons:
        p.material_index = index


def join(objs, name):
    """One object of `objs` (their vertex groups merged by name)."""
    bpy.ops.object.select_all(action="DESELECT")
    for o in objs:
        o.select_set(True)
    bpy.context.view_layer.objects.active = objs[0]
    if len(objs) > 1:
        bpy.ops.object.join()
    obj = bpy.context.view_layer.objects.active
    obj.name = name
    obj.data.name = name
    return obj


def unwrap(objs, shares):
    """One clean UV layout over all `objs` together: islands cut at sharp angles, each scaled to its 3D
    size times its part's share (the face takes more), packed with room between them for the bleed."""
    bpy.ops.object.select_all(action="DESELECT")
    for o in objs:
        o.select_set(True)
    bpy.context.view_layer.objects.active = objs[0]
    bpy.context.scene.tool_settings.use_uv_select_sync = True
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=math.radians(UV_ANGLE), island_margin=0.01, area_weight=0.0)
    bpy.ops.object.mode_set(mode="OBJECT")
    for o in objs:
        if o.get("planar"):
            # Seen from the front: x across, z up.
            uv = o.data.uv_layers.active.data
            for loop in o.data.loops:
                co = o.data.vertices[loop.vertex_index].co
                uv[loop.index].uv = (co.x, co.z)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.uv.average_islands_scale()
    bpy.ops.object.mode_set(mode="OBJECT")
    for o, share in zip(objs, shares):
        if abs(share - 1.0) < 1e-3:
            continue
        k = math.sqrt(share)
        for loop_uv in o.data.uv_layers.active.data:
            loop_uv.uv = loop_uv.uv * k
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.pack_islands(rotate=True, margin=0.01)
    bpy.ops.object.mode_set(mode="OBJECT")


def limit_weights(obj, limit=4):
    """At most four weights a vertex, normalised, as the renderer's skinning takes them."""
    groups = obj.vertex_groups
    for v in obj.data.vertices:
        ws = sorted(((g.group, g.weight) for g in v.groups), key=lambda t: -t[1])
        keep = [(g, w) for g, w in ws[:limit] if w > 0.001]
        drop = [g for g, _ in ws if g not in [k for k, _ in keep]]
        for g in drop:
            groups[g].remove([v.index])
        total = sum(w for _, w in keep) or 1.0
        for g, w in keep:
            groups[g].add([v.index], w / total, "REPLACE")


def figure_materials(name, palette):
    """The dense parts' materials by slot: each palette entry is the keywords of `bake.surface` (or a
    material of the figure's own); the throat's dark is there unless the palette names one."""
    mats = {}
    defaults = {VOID: dict(base=(0.01, 0.0, 0.0), dark=(0.0, 0.0, 0.0), rough=0.9, bump=0, cavity=0),
                GUM: dict(base=(0.25, 0.03, 0.03), dark=(0.08, 0.0, 0.0), rough=0.3, bump=0.1)}
    for slot, look in {**defaults, **palette}.items():
        if isinstance(look, bpy.types.Material):
            mats[slot] = look
        else:
            mats[slot] = bake.surface("%s.%d" % (name, slot), **look)
    return mats


def bake_images(name, size, small, glowing):
    """The images a figure is baked into, empty (alpha 0) until a part fills them: base colour, normal,
    roughness and, for a figure whose eyes shine, glow."""
    base = bake.new_image(name + "Colour", size, alpha=True)
    normal = bake.new_image(name + "Normal", small, data=True, alpha=True)
    rough = bake.new_image(name + "Roughness", small, data=True, alpha=True)
    glow = bake.new_image(name + "Glow", small, alpha=True) if glowing else None
    return base, normal, rough, glow


def bake_part(low, dense, images, cage, samples):
    """Bakes one part's dense copy into its own islands of the atlas (no margin: the islands of the
    other parts stay as they are; `finish_images` bleeds the edges once every part is in)."""
    base, normal, rough, glow = images
    bake.bake_pass(low, base, "DIFFUSE", [dense], cage, samples, margin=0, pass_filter={"COLOR"}, clear=False)
    bake.bake_pass(low, rough, "ROUGHNESS", [dense], cage, 1, margin=0, clear=False)
    bake.bake_pass(low, normal, "NORMAL", [dense], cage, samples, margin=0, clear=False)
    if glow:
        bake.bake_pass(low, glow, "EMIT", [dense], cage, 1, margin=0, clear=False)


JPEG_QUALITY = (55, 60, 50, 70)  # base colour, normal, roughness, glow


def finish_images(images):
    """Bleeds every baked island a few texels into the empty space around it (so filtering and mipmaps
    never reach the empty colour), fills the rest with the image's average, and writes the JPEGs. The
    glow is not bled: a tooth too thin to cover a texel of it would take the glow of the eye beside it,
    so what the bake did not reach stays dark."""
    quality = JPEG_QUALITY
    for k, (image, q) in enumerate(zip(images, quality)):
        if image is None:
            continue
        if k == 3:
            _darken_unbaked(image)
        bake.bleed(image)
        bake.save_jpeg(image, q)


def _darken_unbaked(image):
    import numpy as np
    w, h = image.size
    px = np.array(image.pixels[:], dtype=np.float32).reshape(h, w, 4)
    empty = px[..., 3] <= 0.5
    px[empty] = (0.0, 0.0, 0.0, 1.0)
    image.pixels = px.ravel()


def _arm_direction(out_deg, forward_deg, side):
    """A unit vector down the arm: `out_deg` away from the body sideways, `forward_deg` to the front."""
    o, f = math.radians(out_deg), math.radians(forward_deg)
    return Vector((side * math.sin(o) * math.cos(f), math.sin(f), -math.cos(o) * math.cos(f))).normalized()


def humanoid(fig, p):
    """The usual bones of a standing figure from its proportions `p` (a dict of named measurements, see
    any figure script): hips, a spine of three with a stoop, neck, head and jaw, arms of shoulder, upper
    arm, forearm, hand and up to three fingers, legs of thigh, shin and foot. Left bones end in .L and
    are mirrored. Returns the points a script places its head and parts by."""
    g = lambda k, d=None: p.get(k, d)
    hip_z = g("hip_z")
    stoop = g("stoop", 0.0)  # how far forward the chest and neck lean, metres
    hips = Vector((0, g("hip_back", 0.0), hip_z))
    waist = Vector((0, g("waist_forward", 0.0) + stoop * 0.2, g("waist_z")))
    chest = Vector((0, stoop * 0.6, g("chest_z")))
    neck_base = Vector((0, stoop + g("neck_forward", 0.0) * 0.3, g("shoulder_z") + 0.02))
    neck_top = neck_base + Vector((0, g("neck_forward", 0.0), g("neck_len")))
    fig.bone("Hips", "Root", hips, waist, g("waist_r"), head_radius=g("hip_r"), via=g("hip_via", ()))
    fig.bone("Spine", "Hips", None, chest, g("chest_r"), via=g("belly_via", ()))
    fig.bone("Chest", "Spine", None, neck_base, g("neck_base_r", g("neck_r")), via=g("chest_via", ()))
    fig.bone("Neck", "Chest", None, neck_top, g("neck_r"))
    hs = g("head_size")
    head_c = neck_top + Vector((0, g("head_forward", 0.0), g("head_lift", hs[2] * 0.7)))
    fig.bone("Head", "Neck", None, head_c + Vector((0, 0, hs[2])), skin=False)
    fig.bone("Jaw", "Head", head_c + Vector((0, -hs[1] * 0.3, -hs[2] * 0.1)),
             head_c + Vector((0, hs[1] * 0.9, -hs[2] * 0.8)), skin=False)
    # Arms.
    sh = Vector((g("shoulder_width"), stoop + g("shoulder_forward", 0.0), g("shoulder_z")))
    fig.bone("Shoulder.L", "Chest", Vector((0.05, neck_base.y, g("shoulder_z") - 0.02)), sh, g("shoulder_r"),
             head_radius=g("shoulder_r"))
    d1 = _arm_direction(g("arm_out", 10), g("arm_forward", 0), 1)
    d2 = _arm_direction(g("arm_out", 10) * 0.6, g("arm_forward", 0) + g("elbow_bend", 10), 1)
    elbow = sh + d1 * g("upper_arm")
    wrist = elbow + d2 * g("forearm")
    fig.bone("UpperArm.L", "Shoulder.L", None, elbow, g("elbow_r"), head_radius=g("upper_arm_r"))
    fig.bone("ForeArm.L", "UpperArm.L", None, wrist, g("wrist_r"))
    knuckles = wrist + d2 * g("hand")
    fig.bone("Hand.L", "ForeArm.L", None, knuckles, g("hand_r"))
    fingers = g("fingers", 3)
    spread = g("finger_spread", 0.035)
    for k in range(fingers):
        off = Vector((0, (k - (fingers - 1) / 2) * spread, 0))
        tip = knuckles + d2 * g("finger") + off * 1.6 + Vector((0, g("finger_curl", 0.0), 0))
        fig.bone("Finger%d.L" % (k + 1), "Hand.L", knuckles + off, tip, g("finger_r"),
                 head_radius=g("finger_r") * 1.3)
    if not g("legs", True):
        fig.mirror("Shoulder.L")
        return dict(neck_top=neck_top, head_center=head_c, shoulder=sh, wrist=wrist, knuckles=knuckles,
                    chest=chest, hips=hips)
    # Legs.
    hipj = Vector((g("hip_width"), hips.y, hip_z - 0.02))
    knee = Vector((g("knee_width", g("hip_width")), hips.y + g("knee_forward", 0.03), g("knee_z")))
    ankle = Vector((g("ankle_width", g("hip_width")), hips.y + g("ankle_back", 0.0), g("ankle_z", 0.08)))
    fig.bone("Thigh.L", "Hips", hipj, knee, g("knee_r"), head_radius=g("thigh_r"), via=g("thigh_via", ()))
    fig.bone("Shin.L", "Thigh.L", None, ankle, g("ankle_r"), via=g("shin_via", ()))
    toe = ankle + Vector((0, g("foot"), -ankle.z + g("toe_z", 0.03)))
    fig.bone("Foot.L", "Shin.L", None, toe, g("toe_r"))
    fig.mirror("Shoulder.L")
    return dict(neck_top=neck_top, head_center=head_c, shoulder=sh, wrist=wrist, knuckles=knuckles,
                chest=chest, hips=hips)


def tube(bm, points, radii, segments=6, cap=True):
    """A tapering tube through `points` (a horn, a claw, a tendril, a cable) into `bm`; a radius of 0
    ends it in a point."""
    rings = []
    pts = [Vector(p) for p in points]
    for i, p in enumerate(pts):
        d = (pts[min(i + 1, len(pts) - 1)] - pts[max(i - 1, 0)]).normalized()
        side = d.cross(Vector((0, 0, 1)) if abs(d.z) < 0.9 else Vector((1, 0, 0))).normalized()
        up = side.cross(d).normalized()
        r = radii[i]
        if r <= 1e-5:
            rings.append([bm.verts.new(p)])
            continue
        rings.append([bm.verts.new(p + (side * math.cos(2 * math.pi * k / segments) +
                                        up * math.sin(2 * math.pi * k / segments)) * r) for k in range(segments)])
    for a, b in zip(rings[:-1], rings[1:]):
        if len(b) == 1:
            for k in range(len(a)):
                bm.faces.new((a[k], a[(k + 1) % len(a)], b[0]))
        elif len(a) == 1:
            for k in range(len(b)):
                bm.faces.new((a[0], b[(k + 1) % len(b)], b[k]))
        else:
            for k in range(len(a)):
                bm.faces.new((a[k], a[(k + 1) % len(a)], b[(k + 1) % len(b)], b[k]))
    if cap and len(rings[0]) > 2:
        bm.faces.new(list(reversed(rings[0])))
    if cap and len(rings[-1]) > 2:
        bm.faces.new(rings[-1])
    return bm


def curve(a, b, bend, n=5):
    """`n` points from `a` to `b` bowed by `bend` (the bow's offset at the middle)."""
    a, b, bend = Vector(a), Vector(b), Vector(bend)
    return [a.lerp(b, t) + bend * (4 * t * (1 - t)) for t in (i / (n - 1) for i in range(n))]


def claws(fig, side, length, radius, material=BONE, hook=0.4):
    """A claw from every fingertip of one hand, hooked towards the palm."""
    bm = bmesh.new()
    names = []
    for name in fig.order:
        if name.startswith("Finger") and name.endswith(side):
            b = fig.bones[name]
            d = (b.tail - b.head).normalized()
            tip = b.tail + d * length
            tube(bm, curve(b.tail - d * 0.01, tip, Vector((0, length * hook * 0.5, 0)), 3), [radius, radius * 0.6, 0], 4)
            names.append(name)
    return fig.add(bm, None, material, "Claws" + side, share=0.4, weights=names, planar=True)
