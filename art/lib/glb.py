"""Reads and writes glTF 2.0 binary files (.glb): the JSON document and its one binary buffer.

The art scripts use it after Blender's exporter has written a model, to add what the exporter cannot:
the record of the sources that made the file, and images that no material uses (the office's light maps).
Plain Python, so it runs inside Blender and outside it alike.
"""
import json
import struct

_MAGIC = 0x46546C67  # "glTF"
_JSON = 0x4E4F534A
_BIN = 0x004E4942


def read(path):
    """The document (a dict) and the binary buffer (bytes) of the file at `path`."""
    with open(path, "rb") as f:
        data = f.read()
    magic, version, length = struct.unpack_from("<III", data, 0)
    if magic != _MAGIC or version != 2 or length != len(data):
        raise ValueError(f"{path}: not a glTF 2.0 binary file")
    doc, binary, offset = None, b"", 12
    while offset < length:
        size, kind = struct.unpack_from("<II", data, offset)
        chunk = data[offset + 8:offset + 8 + size]
        if kind == _JSON:
            doc = json.loads(chunk.decode("utf-8"))
        elif kind == _BIN:
            binary = bytes(chunk)
        offset += 8 + size
    if doc is None:
        raise ValueError(f"{path}: no JSON chunk")
    return doc, binary


def write(path, doc, binary):
    """Writes `doc` and `binary` as one .glb, each chunk padded to four bytes as the format asks."""
    text = json.dumps(doc, separators=(",", ":"), sort_keys=True).encode("utf-8")
    text += b" " * (-len(text) % 4)
    binary = bytes(binary) + b"\0" * (-len(binary) % 4)
    if doc.get("buffers"):
        doc_buffer = doc["buffers"][0]
        if doc_buffer.get("byteLength", 0) > len(binary):
            raise ValueError("the binary chunk is shorter than the buffer it holds")
    chunks = struct.pack("<II", len(text), _JSON) + text
    if binary:
        chunks += struct.pack("<II", len(binary), _BIN) + binary
    with open(path, "wb") as f:
        f.write(struct.pack("<III", _MAGIC, 2, 12 + len(chunks)) + chunks)


def append_view(doc, binary, payload):
    """Appends `payload` to the binary buffer as a buffer view of its own; returns (index, new binary)."""
    binary = bytearray(binary)
    binary += b"\0" * (-len(binary) % 4)
    if not doc.get("buffers"):
        doc["buffers"] = [{"byteLength": 0}]
    view = {"buffer": 0, "byteOffset": len(binary), "byteLength": len(payload)}
    binary += payload
    doc["buffers"][0]["byteLength"] = len(binary)
    doc.setdefault("bufferViews", []).append(view)
    return len(doc["bufferViews"]) - 1, bytes(binary)


def embed_image(doc, binary, payload, mime, name):
    """Adds an image (PNG or JPEG bytes) to the file under `name`; returns (image index, new binary)."""
    view, binary = append_view(doc, binary, payload)
    doc.setdefault("images", []).append({"bufferView": view, "mimeType": mime, "name": name})
    return len(doc["images"]) - 1, binary
