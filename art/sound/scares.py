"""The scares, the loudest things in a night: Thin Brutan's scream in the player's face, each killer's
own scream as it lunges, the sting of a kill and the kill screen's own sound while it is up. Dense and
driven, with their weight where a phone's speaker plays, and never a clipped sample: each peaks a
little under full scale (SCREAM_PEAK) so the mix under it has room.

Run: python3 art/sound/scares.py (scripts/art.sh runs every script)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib.soundkit import Sheet, at, done, fit, fx, loop, mix, peak_to, synth  # noqa: E402

SCREAM_PEAK = -2.5
STING_PEAK = -7.0
KILL_BED_PEAK = -10.0


def waver(hz):
    """A throat's wavering: a chorus whose delay swings `hz` times a second (sox's chorus swings at most
    five), a little off the voice's own pitch."""
    return ("chorus", 0.6, 0.9, 20, 0.5, min(hz, 5.0), 2.5, "-s")


def throat(seconds, low, high, rise, vibrato, second, rasp, voices=1):
    """A screaming throat: a voice tearing up from `low` to `high` Hz over `rise` s, wavering at
    `vibrato` Hz, a second voice at `second` times its pitch, `rasp` of torn breath, `voices` of them a
    little apart. Overdriven, so it is loud by being dense."""
    layers = []
    for v in range(voices):
        detune = 1.0 + 0.013 * v
        sweep = f"{low * detune:.0f}:{high * detune:.0f}"
        voice = synth(seconds, "sawtooth", sweep, effects=waver(vibrato))
        upper = synth(seconds, "square", f"{low * second * detune:.0f}:{high * second * detune:.0f}",
                      effects=waver(vibrato * 1.3))
        layers += [(voice, 0.6 / voices), (upper, 0.35 / voices)]
    breath = synth(seconds, "whitenoise", effects=("bandpass", 2500, "0.8q"))
    layers.append((breath, rasp))
    mouth = fx(mix(*layers), "bandpass", 1600, "0.5q", "overdrive", 18, "highpass", 250)
    return fx(mouth, "fade", "t", 0.015, seconds, min(0.5, seconds * 0.3), "reverb", 20, 50, 40)


def thin_scream():
    return peak_to(throat(2.0, 700, 1700, 0.3, 7, 1.5, 0.5), SCREAM_PEAK)


def varnok_scream():
    """A roar that tears up into a shriek."""
    return peak_to(throat(1.6, 180, 900, 0.6, 9, 1.007, 0.5, voices=2), SCREAM_PEAK)


def john_scream():
    """A thin, high screech."""
    return peak_to(throat(1.6, 1000, 2300, 0.2, 13, 1.5, 0.3), SCREAM_PEAK)


def quorrin_scream():
    """A howl that drones and wavers."""
    return peak_to(throat(1.6, 300, 620, 0.9, 5, 2.0, 0.3, voices=2), SCREAM_PEAK)


def dominik_scream():
    """A rasping scream, more breath than voice."""
    return peak_to(throat(1.6, 380, 1250, 0.4, 7, 1.26, 1.1), SCREAM_PEAK)


def entity_scream():
    """A hundred voices at once, a fourth apart."""
    return peak_to(throat(1.6, 520, 1500, 0.5, 3, 1.335, 0.4, voices=4), SCREAM_PEAK)


def kill_sting():
    """The moment of a kill: a hit of clustered low notes under a stab of high strings, ringing out."""
    hit = synth(2.5, "brownnoise", effects=("lowpass", 600, "fade", "l", 0, 2.5, 2.4))
    low = mix(*[(synth(2.5, "sawtooth", hz, effects=("lowpass", 900)), 0.3) for hz in (55, 58.3, 82.4, 110)])
    high = mix(*[(synth(2.5, "sawtooth", hz, effects=waver(4)), 0.2) for hz in (1244, 1318, 1864)])
    strings = fx(high, "bandpass", 1500, "1q", "fade", "l", 0.005, 2.5, 2.2)
    body = fx(mix((hit, 0.9), (fx(low, "fade", "l", 0.005, 2.5, 2.4), 0.8), (strings, 0.7)), "reverb", 60, 40, 80)
    return peak_to(body, STING_PEAK)


def kill_bed():
    """What the kill screen sounds like while it is up: a low cluster that never settles, a slow heart
    and a far radio hiss, eight seconds looping."""
    drone = mix(*[(synth(8.8, "sawtooth", hz, effects=("lowpass", 1400, "tremolo", 0.25 * (i + 1), 40)), 0.3)
                  for i, hz in enumerate((49, 52, 73.4))])
    beat = synth(0.25, "sine", "70-45", effects=("fade", "l", 0, 0.25, 0.24))
    heart = mix(*[(at(beat, t, 8.8), g) for t, g in ((0.0, 1.0), (0.28, 0.6), (1.1, 1.0), (1.38, 0.6), (2.2, 1.0),
                                                     (2.48, 0.6), (3.3, 1.0), (3.58, 0.6), (4.4, 1.0), (4.68, 0.6),
                                                     (5.5, 1.0), (5.78, 0.6), (6.6, 1.0), (6.88, 0.6), (7.7, 1.0),
                                                     (7.98, 0.6))])
    hiss = synth(8.8, "pinknoise", effects=("bandpass", 2000, "1q", "tremolo", 0.125, 80))
    return peak_to(loop(mix((drone, 0.8), (heart, 0.9), (hiss, 0.3)), 8.0, 0.8), KILL_BED_PEAK)


sheet = Sheet("scares", 22050)
sheet.add("thin-scream", thin_scream(), SCREAM_PEAK)
sheet.add("varnok-scream", varnok_scream(), SCREAM_PEAK)
sheet.add("john-scream", john_scream(), SCREAM_PEAK)
sheet.add("quorrin-scream", quorrin_scream(), SCREAM_PEAK)
sheet.add("dominik-scream", dominik_scream(), SCREAM_PEAK)
sheet.add("entity-scream", entity_scream(), SCREAM_PEAK)
sheet.add("kill-sting", kill_sting(), STING_PEAK)
sheet.add("kill-bed", kill_bed(), KILL_BED_PEAK)
sheet.export()
done()
