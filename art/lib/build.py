"""What every art script shares: an empty scene to start from, the export to data/art/, and the record
of the sources that made each file, which a test checks against the scripts as they stand.

A script runs as `blender -b -noaudio --factory-startup --python art/<name>.py`; scripts/art.sh runs them
all. It builds its scene with bpy, then calls `export_glb("<name>")` (or `record_sources` for a file it
wrote itself). Every file under art/ that the script loaded is recorded with its SHA-256, so a change
to the script or to a module it uses shows as drift until the asset is built again.
"""
import hashlib
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "art")
OUT = os.path.join(ROOT, "data", "art")

if ART not in sys.path:
    sys.path.insert(0, ART)

from lib import glb  # noqa: E402


def script_path():
    """The art script Blender was asked to run (the file after --python), as an absolute path."""
    argv = sys.argv
    for i, arg in enumerate(argv[:-1]):
        if arg in ("--python", "-P"):
            return os.path.abspath(argv[i + 1])
    main = sys.modules.get("__main__")
    if main is not None and getattr(main, "__file__", None):
        return os.path.abspath(main.__file__)
    raise RuntimeError("cannot tell which art script is running")


def sources():
    """Every file under art/ that made this asset: the script and each module of art/ it loaded, by
    path relative to the repository, with its SHA-256."""
    files = {script_path()}
    for module in list(sys.modules.values()):
        path = getattr(module, "__file__", None)
        if path and os.path.abspath(path).startswith(ART + os.sep):
            files.add(os.path.abspath(path))
    record = {}
    for path in sorted(files):
        with open(path, "rb") as f:
            record[os.path.relpath(path, ROOT).replace(os.sep, "/")] = hashlib.sha256(f.read()).hexdigest()
    return record


def record_sources(path, extras=None):
    """Writes the sources record (and any `extras`) into the asset's glTF `asset.extras`."""
    doc, binary = glb.read(path)
    asset_extras = doc.setdefault("asset", {}).setdefault("extras", {})
    asset_extras["sources"] = sources()
    if extras:
        asset_extras.update(extras)
    glb.write(path, doc, binary)


def reset():
    """An empty scene in metres, nothing from a start-up file."""
    import bpy
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.unit_settings.system = "METRIC"
    scene.unit_settings.scale_length = 1.0
    scene.render.fps = 30
    return scene


def export_glb(name, extras=None, **options):
    """Exports the scene to data/art/<name>.glb with the settings every asset shares, then records its
    sources. `options` override the exporter's settings (for example `use_selection=True`)."""
    import bpy
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".glb")
    settings = dict(
        filepath=path,
        export_format="GLB",
        export_image_format="JPEG",
        export_texcoords=True,
        export_normals=True,
        export_tangents=False,
        export_materials="EXPORT",
        export_colors=False,
        export_cameras=True,
        export_lights=False,
        export_extras=True,
        export_yup=True,
        export_apply=True,
        export_animations=True,
        export_frame_range=False,
        export_force_sampling=True,
        export_nla_strips=True,
        export_def_bones=True,
        export_skins=True,
        export_all_influences=False,
        export_morph=False,
    )
    settings.update(options)
    bpy.ops.export_scene.gltf(**settings)
    record_sources(path, extras)
    return path
