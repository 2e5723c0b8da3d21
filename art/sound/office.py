"""The office's own sounds: the doors, the generator (its hum, its spin-up, its failing), the lamp (its
click and the buzz of its bulb), the dog, the monitor's switch and its lost signal.

Run: python3 art/sound/office.py (scripts/art.sh runs every script)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib.soundkit import Sheet, at, chain, done, fit, fx, loop, mix, peak_to, silence, synth  # noqa: E402

# How loud each thing is where it stands, as the loudest sample in dB of full scale; the player's
# distance and the walls come on top of it in the game.
DOOR_PEAK = -4.0
HUM_PEAK = -19.0
GENERATOR_PEAK = -7.0
# Its failing is what the player hears of a dead generator: it must stand over the bed where a phone plays.
FAILING_PEAK = -4.0
LAMP_PEAK = -8.0
BUZZ_PEAK = -30.0
BARK_PEAK = -3.0
CLICK_PEAK = -10.0
STATIC_PEAK = -9.0


def creak(seconds, slow_hz, fast_hz, body_hz):
    """Wood that sticks and slips: a pulse train that speeds up as the hinge gives, ringing in the
    panel's resonances."""
    pulses = synth(seconds, "square", f"{slow_hz}-{fast_hz}", effects=("highpass", 300))
    ring = mix((fx(pulses, "bandpass", body_hz, "6q"), 1.0), (fx(pulses, "bandpass", body_hz * 2.3, "8q"), 0.6))
    return fx(ring, "overdrive", 8, "fade", "t", 0.05, seconds, 0.25)


def thud(seconds=0.45):
    """A heavy door meeting its frame: a low knock and the panel's shiver."""
    knock = synth(seconds, "sine", "95-55", effects=("fade", "l", 0, seconds, seconds - 0.005))
    shiver = synth(seconds, "brownnoise", effects=("lowpass", 900, "highpass", 120, "fade", "l", 0, seconds, seconds - 0.01))
    return mix((knock, 0.9), (shiver, 0.7))


def door():
    swing = creak(0.95, 28, 55, 780)
    whole = mix(fit(swing, 1.2), (at(thud(), 0.82, 1.2), 1.0))
    return peak_to(fx(whole, "reverb", 25, 60, 40), DOOR_PEAK)


def motor(seconds, hz):
    """The generator's motor: a buzzing fundamental with its harmonics, the fan's whoosh beating at
    the blades' rate, and the rattle of its housing."""
    body = mix((synth(seconds, "sawtooth", hz), 0.5), (synth(seconds, "square", hz * 2, effects=("lowpass", 1500)), 0.25))
    fan = synth(seconds, "pinknoise", effects=("bandpass", 900, "1q", "tremolo", 12, 60))
    rattle = synth(seconds, "whitenoise", effects=("bandpass", 2400, "4q", "tremolo", hz / 2, 90))
    return mix((body, 0.6), (fan, 0.5), (rattle, 0.15))


def hum():
    return peak_to(loop(motor(4.6, 50), 4.0), HUM_PEAK)


def spin_up():
    """The pull cord, a cough, and the motor running up to speed."""
    cord = synth(0.25, "brownnoise", effects=("highpass", 400, "bandpass", 1200, "2q", "fade", "t", 0.01, 0.25, 0.1))
    rising = synth(1.75, "sawtooth", "12:50", effects=("lowpass", 2500, "fade", "t", 0.6, 1.75, 0))
    fan = synth(1.75, "pinknoise", effects=("bandpass", 900, "1q", "tremolo", 9, 60, "fade", "t", 1.2, 1.75, 0))
    return peak_to(chain(cord, mix((rising, 0.7), (fan, 0.5))), GENERATOR_PEAK)


def spin_down():
    """The motor failing: it stutters, runs down and dies with a clunk."""
    falling = synth(2.0, "sawtooth", "50:8", effects=("lowpass", 2000, "tremolo", 7, 70, "fade", "t", 0, 2.0, 1.6))
    fan = synth(2.0, "pinknoise", effects=("bandpass", 700, "1q", "fade", "t", 0, 2.0, 1.9))
    clunk = thud(0.4)
    return peak_to(mix(fit(mix((falling, 0.7), (fan, 0.4)), 2.5), (at(clunk, 2.0, 2.5), 0.8)), FAILING_PEAK)


def lamp_click():
    """The switch's two clicks: its spring, then the catch."""
    snap = synth(0.012, "whitenoise", effects=("highpass", 1800, "fade", "t", 0, 0.012, 0.011))
    ping = synth(0.04, "sine", 3200, effects=("fade", "l", 0, 0.04, 0.039))
    click = mix(snap, (ping, 0.5))
    return peak_to(fit(mix(click, at(fx(click, "vol", 0.6), 0.07)), 0.2), LAMP_PEAK)


def lamp_buzz():
    """The bulb's filament singing at twice the mains, thin and close."""
    buzz = synth(2.6, "square", 100, effects=("highpass", 400, "lowpass", 3500, "tremolo", 0.5, 20))
    return peak_to(loop(buzz, 2.0), BUZZ_PEAK)


def bark_once(pitch):
    """One bark: a throat that tears open and drops, through the dog's mouth."""
    throat = synth(0.18, "sawtooth", f"{pitch}-{pitch * 0.62}", effects=("overdrive", 12))
    breath = synth(0.18, "pinknoise", effects=("highpass", 800))
    mouth = mix((fx(throat, "bandpass", 900, "2q"), 1.0), (fx(throat, "bandpass", 2200, "3q"), 0.6), (breath, 0.25))
    return fx(mouth, "fade", "t", 0.004, 0.18, 0.12)


def bark():
    """Two barks, a gruff one and a higher one after it, in the office's small room."""
    first, second = bark_once(520), bark_once(600)
    pair = mix(fit(first, 1.5), at(second, 0.42, 1.5))
    return peak_to(fx(pair, "reverb", 20, 50, 30), BARK_PEAK)


def switch_click():
    """The camera switch: a relay's tick in the monitor."""
    tick = synth(0.02, "whitenoise", effects=("highpass", 1200, "fade", "t", 0, 0.02, 0.019))
    body = synth(0.05, "sine", 1700, effects=("fade", "l", 0, 0.05, 0.049))
    return peak_to(fit(mix(tick, (body, 0.4)), 0.15), CLICK_PEAK)


def lost_signal():
    """The picture dropping out: static that stutters as the signal breaks up."""
    hiss = synth(0.5, "whitenoise", effects=("highpass", 500, "tremolo", 33, 100))
    whine = synth(0.5, "square", "2100-1400", effects=("lowpass", 5000, "tremolo", 17, 100))
    return peak_to(fx(mix((hiss, 0.8), (whine, 0.2)), "fade", "t", 0.01, 0.5, 0.1), STATIC_PEAK)


sheet = Sheet("office", 22050)
sheet.add("door", door(), DOOR_PEAK)
sheet.add("generator-hum", hum())
sheet.add("generator-start", spin_up())
sheet.add("generator-stop", spin_down())
sheet.add("lamp-click", lamp_click())
sheet.add("lamp-buzz", lamp_buzz())
sheet.add("dog-bark", bark(), BARK_PEAK)
sheet.add("camera-click", switch_click())
sheet.add("camera-lag", lost_signal())
sheet.export()
done()
