"""The voices: the menu's voice lines, one for each night, and the family answering when the player
calls home, spoken in every language the game has from the locale's own words
(data/locale/<language>.json: "Voice/voice <night>/Words", "Caption/FamilyCall/Words"). espeak-ng speaks
them, slow and low; the lines are treated like an old answering-machine tape played down a phone line
(the line's narrow band, its hiss and hum, the tape's wow, a little of a small room's echo), the family
like a voice in the handset on the desk after the line has rung twice.

espeak-ng rather than festival: Debian's festival comes with no German voice, and one synthesizer for
both languages keeps the two sounding like the same man.

Each sheet records, besides its scripts, the SHA-256 of every line's words
(`WORDS=<term>:<sha256>`), so changed words show as drift until the lines are spoken again.

Run: python3 art/sound/voices.py (scripts/art.sh runs every script)."""
import hashlib
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib.soundkit import ROOT, Sheet, at, done, duration, fit, fx, mix, peak_to, synth, temp  # noqa: E402

VOICE_PEAK = -3.0
NIGHTS = 5
# Each night's line plays inside its clip (scenes/MenuSounds.cpp): it must end before the clip does.
CLIP_SECONDS = {1: 6.0, 2: 6.5, 3: 7.0, 4: 7.5, 5: 8.0}
# Quiet before the words start and after they end, inside the clip.
LEAD_IN, TAIL = 0.35, 0.3
# The family call's clip (scenes/NightSounds.cpp), and the line ringing before they answer.
CALL_SECONDS = 6.0
RINGING_SECONDS = 2.1

# espeak-ng's voice per language, its pitch (0-99) and its words a minute at most: an older man,
# speaking slowly and low, tired rather than robotic.
LANGUAGES = {
    "en": {"voice": "en-gb-x-rp+m3", "pitch": 32, "speed": 138},
    "de": {"voice": "de+m3", "pitch": 30, "speed": 140},
}


def speak(words, voice, pitch, speed):
    out = temp("speech")
    subprocess.run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "-g", "4", "-a", "150",
                    "-w", out, words], check=True, capture_output=True)
    return fx(out, "rate", "-v", 48000)


def spoken(words, language, seconds):
    """The words, at the voice's own pace if they fit in `seconds`, else as much faster as they need."""
    settings = LANGUAGES[language]
    speed = settings["speed"]
    for _ in range(6):
        speech = speak(words, settings["voice"], settings["pitch"], speed)
        if duration(speech) <= seconds:
            return speech
        speed = int(speed * duration(speech) / seconds) + 4
    raise ValueError(f"{language}: '{words}' does not fit in {seconds} s")


def phone_tape(speech, seconds):
    """An old tape down a phone line: the voice warmed and roughened (its robot's edges rounded off by a
    little chorus of itself), squeezed like a cheap recorder's level control, the tape's slow wow, the
    line's band of 300 Hz to 3.4 kHz, its hiss and a faint mains hum, a small room's echo."""
    warm = fx(speech, "chorus", 0.7, 0.9, 25, 0.35, 0.4, 2, "-s", "overdrive", 6, 40)
    squeezed = fx(warm, "compand", "0.01,0.25", "6:-60,-60,-30,-12,-10,-6,0,-4", "-2", "-60", "0.02")
    wow = fx(squeezed, "tremolo", 0.7, 12)
    placed = fit(fx(wow, "pad", LEAD_IN, 0), seconds)
    hiss = synth(seconds, "pinknoise", effects=("highpass", 1200, "vol", 0.05))
    hum = synth(seconds, "sine", 50, effects=("vol", 0.03))
    line = mix((fx(placed, "reverb", 15, 60, 20), 1.0), (hiss, 1.0), (hum, 1.0))
    return fx(line, "sinc", "300-3400", "fade", "t", 0.05, seconds, 0.15)


def ringing():
    """The line ringing at the other end, heard in the handset: two long purrs of the ringing tone."""
    purr = synth(0.8, "sine", 425, effects=("tremolo", 25, 30, "fade", "t", 0.02, 0.8, 0.05))
    return fit(mix(fit(purr, RINGING_SECONDS), at(purr, 1.2, RINGING_SECONDS)), RINGING_SECONDS)


def family_call(words, language):
    """Ringing, a click as they pick up, and their words down the line, close to the ear."""
    seconds = CALL_SECONDS - 0.05
    talk = seconds - RINGING_SECONDS
    speech = spoken(words, language, talk - 0.2 - TAIL)
    pick_up = synth(0.03, "whitenoise", effects=("bandpass", 1500, "2q", "fade", "t", 0, 0.03, 0.025))
    voice = fx(speech, "pad", 0.2, 0, "chorus", 0.7, 0.9, 25, 0.35, 0.4, 2, "-s", "overdrive", 4, 30)
    hiss = synth(seconds, "pinknoise", effects=("highpass", 1200, "vol", 0.03))
    # The ringing is quieter in the ear than their voice, as a line's tone is.
    line = mix((fit(ringing(), seconds), 0.2), (at(pick_up, RINGING_SECONDS, seconds), 0.6),
               at(voice, RINGING_SECONDS, seconds), (hiss, 1.0))
    return fx(fit(line, seconds), "sinc", "300-3400", "fade", "t", 0.02, seconds, 0.15)


def locale(language):
    with open(os.path.join(ROOT, "data", "locale", language + ".json"), encoding="utf-8") as f:
        return json.load(f)


def record_words(sheet, term, words):
    sheet.record(f"WORDS={term}:{hashlib.sha256(words.encode('utf-8')).hexdigest()}")


for language in LANGUAGES:
    terms = locale(language)
    # The phone's line carries nothing above 3.4 kHz: 8 kHz keeps all of it.
    sheet = Sheet("voices-" + language, 8000, quality=-1)
    for night in range(1, NIGHTS + 1):
        term = f"Voice/voice {night}/Words"
        seconds = CLIP_SECONDS[night] - 0.05
        speech = spoken(terms[term], language, seconds - LEAD_IN - TAIL)
        sheet.add(f"voice-{night}-{language}", peak_to(phone_tape(speech, seconds), VOICE_PEAK), VOICE_PEAK)
        record_words(sheet, term, terms[term])
    term = "Caption/FamilyCall/Words"
    sheet.add(f"family-call-{language}", peak_to(family_call(terms[term], language), VOICE_PEAK), VOICE_PEAK)
    record_words(sheet, term, terms[term])
    sheet.export()
done()
