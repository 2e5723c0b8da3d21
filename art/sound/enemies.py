"""What tells the player someone is there: Varnok's steps in a camera's corridor, coming closer; Thin
Brutan's breath in the dark corner and his going up the vent; Quorrin's breath at the armchair; Dominik
dragging himself up behind the desk; John's weight on the boards by the door; Important Brutan's knock.
Every one of them keeps most of its weight between 300 Hz and 4 kHz, where a phone's speaker plays.

Run: python3 art/sound/enemies.py (scripts/art.sh runs every script)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib.soundkit import Sheet, at, done, fit, fx, loop, mix, peak_to, synth  # noqa: E402

STEPS_PEAK = -2.0
BREATH_PEAK = -5.0
LEAVE_PEAK = -4.0
QUORRIN_PEAK = -5.0
RISE_PEAK = -4.0
CREAK_PEAK = -4.0
KNOCK_PEAK = -3.0

# Varnok's walk: one step every STEP_SECONDS, each nearer than the last by STEP_NEARER dB, in a long
# hard corridor whose echo stays while the dry step grows.
STEPS = 5
STEP_SECONDS = 0.46
STEP_NEARER = 2.0


def step(weight):
    """A heavy shoe: the heel's knock on a hard floor, the sole's scuff after it."""
    heel = synth(0.06, "brownnoise", effects=("highpass", 250, "lowpass", 3500, "fade", "l", 0, 0.06, 0.055))
    knock = synth(0.09, "sine", "140-90", effects=("fade", "l", 0, 0.09, 0.085))
    grit = synth(0.22, "whitenoise", effects=("bandpass", 1800, "1.2q", "fade", "l", 0.01, 0.22, 0.2))
    shoe = fx(mix((heel, 1.0), (knock, 0.6), (at(grit, 0.03), 0.6 * weight)), "bandpass", 900, "0.6q", "gain", 6)
    # Squeezed so the step carries: a heel strike is all peak and little body otherwise.
    return fx(shoe, "compand", "0.002,0.08", "6:-50,-50,-36,-14,-20,-7,0,-4", "-3", "-60", "0.005")


def varnok_steps():
    total = 2.5
    dry, wet = [], []
    for i in range(STEPS):
        gain = 10 ** (-(STEPS - 1 - i) * STEP_NEARER / 20)
        one = step(1.0 if i % 2 == 0 else 0.8)
        dry.append((at(one, i * STEP_SECONDS, total), gain))
        wet.append((at(one, i * STEP_SECONDS, total), 0.55))
    echo = fx(mix(*wet), "reverb", "-w", 80, 30, 100, 0, 20)
    return peak_to(fit(mix(mix(*dry), (echo, 1.0)), total), STEPS_PEAK)


def breath_cycle(seconds, low, high, rasp):
    """One breath in and a heavier one out, through a throat: noise shaped by the mouth."""
    air = synth(seconds, "pinknoise", effects=("bandpass", (low + high) / 2, "1.2q"))
    throat = synth(seconds, "sawtooth", 85, effects=("bandpass", 700, "3q"))
    inhale = fx(mix((air, 0.8), (throat, rasp * 0.5)), "fade", "h", seconds * 0.4, seconds * 0.45, seconds * 0.05)
    exhale = fx(mix((air, 1.0), (throat, rasp)), "fade", "h", seconds * 0.1, seconds * 0.5, seconds * 0.35)
    return mix(fit(inhale, seconds * 2), at(exhale, seconds * 0.5, seconds * 2))


def thin_breath():
    """Slow and wet, close to the floor in the corner: two breaths in five seconds, looping."""
    cycle = breath_cycle(1.25, 600, 2400, 0.4)
    two = mix(fit(cycle, 5.6), at(fx(cycle, "vol", 0.85), 2.5, 5.6))
    return peak_to(loop(fx(two, "reverb", 30, 70, 30), 5.0, 0.5), BREATH_PEAK)


def thin_leave():
    """Limbs in a tin duct: scrabbling that rattles up and away into the vent."""
    scrabble = synth(1.5, "whitenoise", effects=("tremolo", 19, 100, "bandpass", 1500, "3q"))
    duct = synth(1.5, "whitenoise", effects=("tremolo", 11, 100, "bandpass", 700, "6q"))
    away = fx(mix((scrabble, 0.8), (duct, 0.6)), "fade", "t", 0.02, 1.5, 1.2, "reverb", 40, 30, 20)
    return peak_to(away, LEAVE_PEAK)


def quorrin_breath():
    """A huge chest breathing beside the armchair, a growl caught in it, six seconds looping."""
    growl = synth(6.6, "sawtooth", 58, effects=("tremolo", 6, 40, "bandpass", 520, "2q", "overdrive", 10))
    chest = mix(fit(breath_cycle(1.6, 300, 1400, 0.9), 6.6), at(breath_cycle(1.5, 300, 1400, 0.9), 3.2, 6.6))
    return peak_to(loop(mix((growl, 0.35), (chest, 1.0)), 6.0, 0.6), QUORRIN_PEAK)


def dominik_rise():
    """Something dragged up out of the floor: boards grinding, a body scraping up the desk's back."""
    grind = synth(2.0, "brownnoise", effects=("tremolo", 23, 80, "bandpass", 500, "2q"))
    scrape = synth(2.0, "sawtooth", "60:190", effects=("bandpass", 1100, "4q", "tremolo", 31, 70))
    cracks = synth(2.0, "whitenoise", effects=("tremolo", 4, 100, "highpass", 1800, "vol", 0.5))
    up = mix((grind, 0.8), (scrape, 0.6), (cracks, 0.3))
    return peak_to(fx(up, "fade", "t", 0.3, 2.0, 0.4), RISE_PEAK)


def john_creak():
    """A board taking a great weight, slowly, just in from the right doorway."""
    pulses = synth(2.0, "square", "9-22", effects=("highpass", 250))
    wood = mix((fx(pulses, "bandpass", 520, "9q"), 1.0), (fx(pulses, "bandpass", 1240, "10q"), 0.5))
    return peak_to(fx(wood, "overdrive", 6, "fade", "t", 0.2, 2.0, 0.5, "reverb", 25, 50, 30), CREAK_PEAK)


def knock_once():
    body = mix(synth(0.2, "sine", 180, effects=("fade", "l", 0, 0.2, 0.19)),
               (synth(0.12, "sine", 560, effects=("fade", "l", 0, 0.12, 0.115)), 0.8),
               (synth(0.01, "whitenoise", effects=("highpass", 1500, "fade", "t", 0, 0.01, 0.009)), 0.8))
    return fx(body, "bandpass", 700, "0.7q")


def important_knock():
    """Three slow raps on the wood of the desk, the last the hardest."""
    rap = knock_once()
    raps = mix(fit(fx(rap, "vol", 0.7), 1.0), at(fx(rap, "vol", 0.8), 0.3, 1.0), at(rap, 0.6, 1.0))
    return peak_to(fx(raps, "reverb", 20, 50, 30), KNOCK_PEAK)


sheet = Sheet("enemies", 22050)
sheet.add("varnok-steps", varnok_steps(), STEPS_PEAK)
sheet.add("thin-breath", thin_breath(), BREATH_PEAK)
sheet.add("thin-leave", thin_leave(), LEAVE_PEAK)
sheet.add("quorrin-breath", quorrin_breath(), QUORRIN_PEAK)
sheet.add("dominik-rise", dominik_rise(), RISE_PEAK)
sheet.add("john-creak", john_creak(), CREAK_PEAK)
sheet.add("important-knock", important_knock(), KNOCK_PEAK)
sheet.export()
done()
