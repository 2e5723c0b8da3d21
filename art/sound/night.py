"""The night itself: the office's bed of air that breathes slowly under everything without hiding a cue
(its weight kept below the cues' band and far under them), the voice that booms out of the dark behind
the armchair when the night turns, and the clock striking six at the win.

Run: python3 art/sound/night.py (scripts/art.sh runs every script)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib.soundkit import Sheet, at, done, fit, fx, loop, mix, peak_to, synth  # noqa: E402

BED_PEAK = -24.0
ANNOUNCE_PEAK = -3.0
CHIMES_PEAK = -4.0

# The bed's breath: a swell every BREATH_SECONDS (three to its loop, so the loop joins on a breath).
BED_SECONDS = 12.0
BREATH_SECONDS = 4.0


def night_bed():
    """A building at night: a low rumble of air in the walls, a thin hiss of the ventilation that swells
    and falls like a breath, and the faint tick of the building settling."""
    seconds = BED_SECONDS + 0.8
    rumble = synth(seconds, "brownnoise", effects=("lowpass", 220, "highpass", 35))
    air = synth(seconds, "pinknoise", effects=("bandpass", 650, "0.7q", "tremolo", 1 / BREATH_SECONDS, 55))
    tick = synth(0.03, "whitenoise", effects=("bandpass", 1800, "4q", "fade", "l", 0, 0.03, 0.028))
    ticks = mix(*[(at(tick, t, seconds), g) for t, g in ((1.7, 0.5), (6.3, 0.3), (9.8, 0.4))])
    bed = mix((rumble, 1.0), (air, 0.22), (fx(ticks, "reverb", 50, 50, 60), 0.2))
    return peak_to(loop(bed, BED_SECONDS, 0.8), BED_PEAK)


def god_announce():
    """A voice too big for the room: a slow low chant on an open vowel, its overtones ringing, and the
    rumble of something vast under it."""
    chant = synth(3.0, "sawtooth", "62:55", effects=("fade", "t", 0.3, 3.0, 0.8))
    vowel = mix((fx(chant, "bandpass", 700, "4q"), 1.0), (fx(chant, "bandpass", 1150, "5q"), 0.7),
                (fx(chant, "bandpass", 2600, "6q"), 0.3))
    under = synth(3.0, "brownnoise", effects=("lowpass", 160, "fade", "t", 0.5, 3.0, 1.0))
    return peak_to(fx(mix((vowel, 1.0), (under, 0.5)), "overdrive", 6, "reverb", 90, 30, 100, 0, 40), ANNOUNCE_PEAK)


def bell(hz, seconds):
    """A clock's bell: partials that are not quite harmonics, the higher ones dying first."""
    partials = ((1.0, 1.0, seconds), (2.0, 0.6, seconds * 0.8), (2.4, 0.45, seconds * 0.6),
                (3.0, 0.35, seconds * 0.5), (4.5, 0.25, seconds * 0.35), (5.4, 0.15, seconds * 0.25))
    layers = [(synth(ring, "sine", hz * ratio, effects=("fade", "l", 0.002, ring, ring * 0.98)), gain)
              for ratio, gain, ring in partials]
    strike = synth(0.02, "whitenoise", effects=("bandpass", 3000, "2q", "fade", "t", 0, 0.02, 0.018))
    return mix(*[(fit(layer, seconds), gain) for layer, gain in layers], (fit(strike, seconds), 0.2))


def six_chimes():
    """Six o'clock: six strokes of a tower clock heard from the office, a second apart, the last left to
    ring out under the win screen."""
    stroke = bell(294, 3.0)
    total = 6.5
    strokes = mix(*[(at(stroke, i * 1.0, total), 1.0) for i in range(6)])
    return peak_to(fx(fit(strokes, total), "reverb", 60, 40, 90, "fade", "t", 0, total, 1.5), CHIMES_PEAK)


sheet = Sheet("night", 16000)
sheet.add("night-bed", night_bed(), BED_PEAK)
sheet.add("god-announce", god_announce(), ANNOUNCE_PEAK)
sheet.add("six-chimes", six_chimes(), CHIMES_PEAK)
sheet.export()
done()
