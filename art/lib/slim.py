"""Slims an exported .glb, as glTF itself allows, so a figure fits its budget.

- Animations: the exporter samples every joint on every step, so a figure's few moving joints drown in
  channels that never leave the rest pose. Each channel that holds its node's rest value throughout is
  dropped (glTF leaves an unanimated node at rest), and the keys of the rest are thinned to those that
  linear interpolation cannot stand in for.
- Vertex data: texture coordinates become unsigned shorts and skin weights unsigned bytes, both
  normalised (core glTF 2.0 types), a third of what the floats took.
- The binary buffer is laid out again without what is no longer used.

Plain Python, so it runs inside Blender and outside it alike.
"""
import math
import struct

from lib import glb

_COMPONENTS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
_REST = {"translation": (0, 0, 0), "rotation": (0, 0, 0, 1), "scale": (1, 1, 1)}


def _floats(doc, binary, index):
    acc = doc["accessors"][index]
    if acc["componentType"] != 5126:
        raise ValueError("animation data that is not float")
    view = doc["bufferViews"][acc["bufferView"]]
    n = _COMPONENTS[acc["type"]]
    start = view.get("byteOffset", 0) + acc.get("byteOffset", 0)
    stride = view.get("byteStride", 4 * n)
    return [struct.unpack_from("<%df" % n, binary, start + i * stride) for i in range(acc["count"])]


def _close(a, b, tol):
    return all(abs(x - y) <= tol for x, y in zip(a, b))


def _lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def _thin(times, values, tol):
    """The keys that linear interpolation between their neighbours cannot replace within `tol`."""
    keep = [0]
    for i in range(1, len(times) - 1):
        a = keep[-1]
        # Would dropping i (interpolating from the last kept key to i + 1) stray from any key between?
        ok = True
        for j in range(a + 1, i + 1):
            t = (times[j] - times[a]) / (times[i + 1] - times[a])
            if not _close(_lerp(values[a], values[i + 1], t), values[j], tol):
                ok = False
                break
        if not ok:
            keep.append(i)
    keep.append(len(times) - 1)
    return keep


def _quantize(doc, binary, index, kind):
    """Rewrites float accessor `index` as normalised unsigned shorts (texture coordinates) or unsigned
    bytes whose four add up to 255 exactly (weights), in a buffer view of its own."""
    values = _floats(doc, binary, index)
    acc = doc["accessors"][index]
    if kind == "uv":
        flat = [max(0, min(65535, round(x * 65535))) for v in values for x in v]
        payload = struct.pack("<%dH" % len(flat), *flat)
        acc["componentType"] = 5123
    else:
        flat = []
        for v in values:
            q = [max(0, min(255, round(x * 255))) for x in v]
            q[q.index(max(q))] += 255 - sum(q)
            flat += q
        payload = struct.pack("<%dB" % len(flat), *flat)
        acc["componentType"] = 5121
    acc["normalized"] = True
    acc.pop("min", None)
    acc.pop("max", None)
    acc.pop("byteOffset", None)
    target = doc["bufferViews"][acc["bufferView"]].get("target")
    view, binary = glb.append_view(doc, binary, payload)
    if target:
        doc["bufferViews"][view]["target"] = target
    acc["bufferView"] = view
    return binary


def _clear_unweighted(doc, binary, joints, weights):
    """Joint indices whose weight came out 0 are set to 0 too, as the validator asks."""
    jacc, wacc = doc["accessors"][joints], doc["accessors"][weights]
    if jacc["componentType"] != 5121:
        return binary
    jv, wv = doc["bufferViews"][jacc["bufferView"]], doc["bufferViews"][wacc["bufferView"]]
    jo = jv.get("byteOffset", 0) + jacc.get("byteOffset", 0)
    wo = wv.get("byteOffset", 0) + wacc.get("byteOffset", 0)
    out = bytearray(binary)
    for i in range(jacc["count"] * 4):
        if out[wo + i] == 0:
            out[jo + i] = 0
    return bytes(out)


def slim(path, tolerance=0.004):
    doc, binary = glb.read(path)
    for mesh in doc.get("meshes", []):
        for prim in mesh["primitives"]:
            for name, index in prim["attributes"].items():
                if doc["accessors"][index]["componentType"] != 5126:
                    continue
                if name.startswith("TEXCOORD_"):
                    binary = _quantize(doc, binary, index, "uv")
                elif name.startswith("WEIGHTS_"):
                    binary = _quantize(doc, binary, index, "weights")
                    joints = prim["attributes"].get("JOINTS_" + name.split("_")[1])
                    if joints is not None:
                        binary = _clear_unweighted(doc, binary, joints, index)
    doc.setdefault("animations", [])
    nodes = doc.get("nodes", [])
    new_anim_data = []  # (times, values, type) per kept channel, in order
    for anim in doc["animations"]:
        channels = []
        for ch in anim["channels"]:
            sampler = anim["samplers"][ch["sampler"]]
            target = ch["target"]
            times = [t[0] for t in _floats(doc, binary, sampler["input"])]
            values = _floats(doc, binary, sampler["output"])
            rest = tuple(nodes[target["node"]].get(target["path"], _REST[target["path"]]))
            if target["path"] == "rotation":
                # q and -q are one rotation: keep the signs continuous and compare with the rest either way.
                fixed = [values[0]]
                for v in values[1:]:
                    fixed.append(v if sum(a * b for a, b in zip(v, fixed[-1])) >= 0 else tuple(-x for x in v))
                values = fixed
                if all(_close(v, rest, tolerance) or _close(v, tuple(-x for x in rest), tolerance) for v in values):
                    continue
            elif all(_close(v, rest, tolerance * 2) for v in values):
                continue
            keep = _thin(times, values, tolerance)
            channels.append((ch, [times[i] for i in keep], [values[i] for i in keep],
                             sampler.get("interpolation", "LINEAR")))
        new_anim_data.append(channels)

    # Lay the buffer out again: every view that is not animation data, then the new animation data.
    anim_accessors = {s[k] for a in doc.get("animations", []) for s in a["samplers"] for k in ("input", "output")}
    old_accessors = doc.get("accessors", [])
    keep_acc = [i for i in range(len(old_accessors)) if i not in anim_accessors]
    acc_map = {old: new for new, old in enumerate(keep_acc)}
    used_views = sorted({old_accessors[i]["bufferView"] for i in keep_acc if "bufferView" in old_accessors[i]} |
                        {img["bufferView"] for img in doc.get("images", []) if "bufferView" in img})
    view_map = {}
    out = bytearray()
    views = []
    for old in used_views:
        v = dict(doc["bufferViews"][old])
        start = v.get("byteOffset", 0)
        chunk = binary[start:start + v["byteLength"]]
        out += b"\0" * (-len(out) % 4)
        v["byteOffset"] = len(out)
        out += chunk
        view_map[old] = len(views)
        views.append(v)
    accessors = []
    for old in keep_acc:
        a = dict(old_accessors[old])
        if "bufferView" in a:
            a["bufferView"] = view_map[a["bufferView"]]
        accessors.append(a)

    def add_accessor(values, kind, with_bounds):
        n = _COMPONENTS[kind]
        flat = [x for v in values for x in (v if isinstance(v, tuple) else (v,))]
        payload = struct.pack("<%df" % len(flat), *flat)
        nonlocal out
        out += b"\0" * (-len(out) % 4)
        views.append({"buffer": 0, "byteOffset": len(out), "byteLength": len(payload)})
        out += payload
        acc = {"bufferView": len(views) - 1, "componentType": 5126, "count": len(values), "type": kind}
        if with_bounds:
            cols = [[(v if isinstance(v, tuple) else (v,))[k] for v in values] for k in range(n)]
            acc["min"] = [min(c) for c in cols]
            acc["max"] = [max(c) for c in cols]
        accessors.append(acc)
        return len(accessors) - 1

    time_cache = {}
    for anim, channels in zip(doc["animations"], new_anim_data):
        anim["channels"], anim["samplers"] = [], []
        for ch, times, values, interpolation in channels:
            key = tuple(round(t, 5) for t in times)
            if key not in time_cache:
                time_cache[key] = add_accessor(list(times), "SCALAR", True)
            kind = "VEC4" if len(values[0]) == 4 else "VEC3"
            output = add_accessor(values, kind, False)
            anim["samplers"].append({"input": time_cache[key], "output": output, "interpolation": interpolation})
            anim["channels"].append({"sampler": len(anim["samplers"]) - 1, "target": ch["target"]})
    doc["animations"] = [a for a in doc["animations"] if a["channels"]]
    if not doc["animations"]:
        del doc["animations"]

    for mesh in doc.get("meshes", []):
        for prim in mesh["primitives"]:
            prim["attributes"] = {k: acc_map[v] for k, v in prim["attributes"].items()}
            if "indices" in prim:
                prim["indices"] = acc_map[prim["indices"]]
    for skin in doc.get("skins", []):
        if "inverseBindMatrices" in skin:
            skin["inverseBindMatrices"] = acc_map[skin["inverseBindMatrices"]]
    for img in doc.get("images", []):
        if "bufferView" in img:
            img["bufferView"] = view_map[img["bufferView"]]
    doc["accessors"] = accessors
    doc["bufferViews"] = views
    # The exporter writes every transform with all of a double's digits; a micrometre is plenty.
    for node in doc.get("nodes", []):
        for key in ("translation", "rotation", "scale"):
            if key in node:
                node[key] = [round(x, 6) + 0.0 for x in node[key]]
        if node.get("scale") == [1.0, 1.0, 1.0]:
            del node["scale"]
    out += b"\0" * (-len(out) % 4)
    doc["buffers"] = [{"byteLength": len(out)}]
    glb.write(path, doc, bytes(out))
