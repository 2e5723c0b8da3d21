"""What every sound script shares: sox run the same way every time, the pieces a designed sound is made
of (synthesized layers, effects, mixes, loops), the measures a script checks its sound against, and the
export to data/sound/ as Ogg Vorbis with the record of the files under art/sound/ that made it.

A script runs as `python3 art/sound/<name>.py`; scripts/art.sh runs them all. It makes its sounds from
sox's synthesizer and effects (and, for voices, a speech synthesizer), then calls `export(...)` once
per sound. Each exported file carries, as Vorbis comments `SOURCE=<path>:<sha256>`, every file under
art/sound/ that the script loaded, so a changed script or module shows as drift until the sound is made
again. Nothing random but sox's own noise, which `-R` seeds the same every run.
"""
import array
import hashlib
import math
import os
import shutil
import subprocess
import sys
import tempfile
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
ART = os.path.join(ROOT, "art", "sound")
OUT = os.path.join(ROOT, "data", "sound")

# The rate everything is made at; each sound is stored at the rate its content needs.
RATE = 48000

_work = tempfile.mkdtemp(prefix="nightdesk-sound-")
_count = [0]


def temp(tag="part"):
    """A fresh WAV path in this run's scratch folder."""
    _count[0] += 1
    return os.path.join(_work, f"{_count[0]:04d}-{tag}.wav")


def sox(*args):
    """Runs sox repeatably (-R: the same noise every run), quietly, failing loudly."""
    cmd = ["sox", "-R", "-V1"] + [str(a) for a in args]
    done = subprocess.run(cmd, capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError("sox failed: " + " ".join(cmd) + "\n" + done.stderr)


def synth(seconds, *generator, effects=()):
    """A mono layer of sox's synthesizer (`synth` arguments after the length), then effects."""
    out = temp("synth")
    sox("-n", "-r", RATE, "-c", 1, "-b", 16, out, "synth", seconds, *generator, *effects)
    return out


def fx(source, *effects):
    """`source` through sox effects, as a new layer."""
    out = temp("fx")
    sox(source, "-b", 16, out, *effects)
    return out


def silence(seconds):
    return synth(seconds, "sine", 0, effects=("vol", 0))


def at(source, seconds, total=None):
    """The layer delayed to start at `seconds`, padded to `total` seconds when given."""
    effects = ["pad", seconds]
    out = fx(source, *effects)
    if total is not None:
        out = fit(out, total)
    return out


def fit(source, seconds):
    """Cut or padded to exactly `seconds`."""
    length = duration(source)
    if length < seconds:
        return fx(source, "pad", 0, seconds - length)
    return fx(source, "trim", 0, seconds)


def mix(*layers):
    """Layers played together at their own levels: (path, gain) pairs or paths; the longest sets the length."""
    paths = []
    for layer in layers:
        path, gain = layer if isinstance(layer, tuple) else (layer, 1.0)
        paths += ["-v", gain, path]
    if len(paths) == 3:
        return fx(paths[2], "vol", paths[1])
    out = temp("mix")
    sox("-m", *paths, "-b", 16, out)
    return out


def chain(*parts):
    """Parts one after the other."""
    out = temp("chain")
    sox(*parts, "-b", 16, out)
    return out


def duration(path):
    with wave.open(path) as w:
        return w.getnframes() / w.getframerate()


def samples(path):
    with wave.open(path) as w:
        data = array.array("h", w.readframes(w.getnframes()))
    return data


def write(path, data, rate=RATE):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())
    return path


def loop(source, seconds, overlap=0.5):
    """A seamless loop of `seconds`: the layer (at least `seconds` + `overlap` long) with its tail faded
    into its head, so its end runs into its start without a seam."""
    data = samples(source)
    n, fade = int(seconds * RATE), int(overlap * RATE)
    if len(data) < n + fade:
        raise ValueError(f"a loop of {seconds} s needs {seconds + overlap} s of sound")
    out = array.array("h", data[:n])
    for i in range(fade):
        t = i / fade
        out[i] = int(max(-32768, min(32767, data[i] * t + data[n + i] * (1.0 - t))))
    return write(temp("loop"), out)


def peak_db(path):
    peak = max(1, max(abs(s) for s in samples(path)))
    return 20.0 * math.log10(peak / 32768.0)


def rms_db(path):
    data = samples(path)
    energy = sum(s * s for s in data) / max(1, len(data))
    return 20.0 * math.log10(max(math.sqrt(energy), 1e-3) / 32768.0)


def peak_to(source, db):
    """Scaled so its loudest sample stands at `db` dB of full scale (below 0: never a clipped sample)."""
    return fx(source, "gain", "-n", db)


def _sources():
    """Every file under art/sound/ that made this sound: the script run and each module of art/sound it
    loaded, relative to the repository, with its SHA-256."""
    files = {os.path.abspath(sys.argv[0])}
    for module in list(sys.modules.values()):
        path = getattr(module, "__file__", None)
        if path and os.path.abspath(path).startswith(ART + os.sep):
            files.add(os.path.abspath(path))
    record = {}
    for path in sorted(files):
        with open(path, "rb") as f:
            record[os.path.relpath(path, ROOT).replace(os.sep, "/")] = hashlib.sha256(f.read()).hexdigest()
    return record


class Sheet:
    """The sounds of one script, stored one after the other in one Ogg Vorbis file, data/sound/<name>.ogg,
    mono at the rate their content needs (a phone voice 8 kHz, the night's bed 16 kHz, effects 22.05
    kHz) and sox's quality (-C, -1 to 10): a file's codebooks cost some 3 KB, paid once per sheet rather
    than once per sound. Its Vorbis comments say where each sound is (`SOUND=<name>:<first>:<count>`,
    in samples) and record its sources (`SOURCE=<path>:<sha256>`)."""

    # Silence between two sounds, so that neither's coding smears into the other.
    GAP = 0.1

    def __init__(self, name, rate, quality=0):
        self.name, self.rate, self.quality = name, rate, quality
        self.parts = []  # (sound name, path at the sheet's rate, samples, peak limit)
        self.records = []  # further comments: what else the sounds were made from

    def add(self, name, source, peak=None):
        """A sound of the sheet; `peak`: its loudest sample in dB of full scale once it is stored, which
        the export keeps to (resampling and coding can push a dense sound's peaks up)."""
        stored = fx(source, "rate", "-v", self.rate, "dither", "-s")
        if peak is not None:
            stored = fx(stored, "gain", "-n", peak)
        with wave.open(stored) as w:
            count = w.getnframes()
        self.parts.append([name, stored, count, peak])
        print(f"  {name:18s} {count / self.rate:5.2f} s  peak {peak_db(stored):6.1f} dB  rms {rms_db(stored):6.1f} dB")

    def record(self, comment):
        """A comment of the sheet's own, `KEY=value`: what the sounds were made from besides the scripts."""
        self.records.append(comment)

    def _encode(self):
        gap = fx(silence(self.GAP), "rate", self.rate)
        gap_samples = int(round(self.GAP * self.rate))
        comments, pieces, first, starts = [], [], 0, []
        for name, stored, count, _ in self.parts:
            comments.append(f"SOUND={name}:{first}:{count}")
            starts.append(first)
            pieces += [stored, gap]
            first += count + gap_samples
        comments += [f"SOURCE={path}:{digest}" for path, digest in _sources().items()] + self.records
        whole = temp("sheet")
        sox(*pieces, "-r", self.rate, "-b", 16, whole)
        path = os.path.join(OUT, self.name + ".ogg")
        sox(whole, "-C", self.quality, "--comment", "\n".join(comments), path)
        return path, starts, first

    def export(self):
        """Writes the sheet; a sound that peaks over its limit once coded is turned down by as much and
        the sheet coded again."""
        os.makedirs(OUT, exist_ok=True)
        for attempt in range(4):
            path, starts, length = self._encode()
            decoded = temp("check")
            sox(path, "-b", 16, decoded)
            data = samples(decoded)
            over = False
            for part, begin in zip(self.parts, starts):
                name, stored, count, peak = part
                if peak is None:
                    continue
                loudest = 20.0 * math.log10(max(1, max(abs(v) for v in data[begin:begin + count])) / 32768.0)
                if loudest > peak + 0.2:
                    over = True
                    part[1] = fx(stored, "gain", peak - loudest - 0.1)
            if not over:
                break
        else:
            raise ValueError(f"{self.name}: a sound still peaks over its limit once coded")
        print(f"{self.name}.ogg  {len(self.parts)} sounds, {length / self.rate:5.1f} s at {self.rate} Hz, "
              f"{os.path.getsize(path) / 1024:5.1f} KB")
        return path


def done():
    shutil.rmtree(_work, ignore_errors=True)
