#!/usr/bin/env python3
"""The pursuers' voice lines and footsteps.

    python3 tools/pursuer_sounds.py           # writes them into assets/Resources/Sounds
    python3 tools/pursuer_sounds.py --check   # exits 1 when a checked-in file differs

Voices (Sounds/Voices/*.wav, 22050 Hz, 16-bit mono): espeak-ng speaks a line into a scratch file and
sox shapes it (pitch, filters, grit, tremolo, a small room); breaths, the hum and the growl are sox's
own oscillators and noise. The Ruv is a low, rough man; the Zelvra whispers; the girl in the well
shrieks. Both programs are
deterministic (sox runs with -R, so its noise is the same each run, and without dither), so the same
Debian packages write the same bytes; `tools/setup --sounds` installs them. Footsteps
(Sounds/PursuerStep*.json) are SoundRecipe records that the engine synthesises when they are first
played: a heavy heel, a scuff and a creak of the boards, four variations.

tools/house_pursuers.py imports `PHRASES` and `FOOTSTEPS` to write the pursuers' phrase records and
to give their footstep systems the clips.
"""

import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

RATE = 22050
SOUNDS = Path(__file__).resolve().parent.parent / "assets" / "Resources" / "Sounds"
VOICES = "Voices"

# --- Lines ----------------------------------------------------------------------------------------
# A line is a list of parts joined end to end ("concat") or laid over each other ("mix"), then the
# line's own effects. A part is ("say", espeak voice, pitch 0-99, words a minute, text, sox effects)
# or ("synth", seconds, sox synth arguments, sox effects). Every line starts and ends in silence.

RUV_SPEECH = "pitch -500 lowpass 3000 overdrive 6"  # a big man's low, rough voice
RUV_GROWL = "pitch -600 overdrive 14 tremolo 32 45 lowpass 3000"  # the same, snarled
ZELVRA_WHISPER = "highpass 250 lowpass 6500"

LINES = {
    # Ruv, on his round: a backwards mutter, a question, a slow breath, a groan.
    "RuvMurmur": ("concat", [
        ("say", "en+m3", 0, 120, "I know you are in here. I can smell you.",
         "reverse pitch -300 lowpass 1100 tremolo 5 25 trim 0 2.1"),
    ], "reverb 30 gain -n -6"),
    "RuvWhereAreYou": ("concat", [
        ("say", "en+m3", 0, 85, "Where are you?", RUV_SPEECH),
    ], "reverb 35 gain -n -3"),
    "RuvBreath": ("concat", [
        ("synth", 0.9, "brownnoise", "highpass 300 lowpass 1600 fade q 0.6 0.9 0.3"),
        ("synth", 0.15, "sine 1", "vol 0"),
        ("synth", 1.3, "brownnoise", "lowpass 900 tremolo 18 30 fade q 0.1 1.3 1.0"),
    ], "reverb 20 gain -n -8"),
    "RuvGroan": ("concat", [
        ("synth", 1.8, "sawtooth 92:68", "lowpass 650 equalizer 500 1.5q 8 tremolo 7 35 overdrive 4 "
                                         "fade q 0.25 1.8 0.8"),
    ], "reverb 25 gain -n -4"),
    # Ruv, when he sees the player: "found you", "there you are", a snarl.
    "RuvFoundYou": ("concat", [
        ("say", "en+m3", 0, 95, "Found you.", RUV_GROWL),
    ], "reverb 15 gain -n -1"),
    "RuvThereYouAre": ("concat", [
        ("say", "en+m3", 5, 100, "There you are.", RUV_GROWL),
    ], "reverb 15 gain -n -1"),
    "RuvGrowl": ("mix", [
        ("synth", 1.1, "sawtooth 75:58", "lowpass 1200"),
        ("synth", 1.1, "brownnoise", "lowpass 1500 vol 0.6"),
    ], "tremolo 27 60 overdrive 12 fade q 0.05 1.1 0.4 reverb 10 gain -n -1"),

    # Zelvra, wandering: two whispers, a lullaby hummed under the breath, a shaking breath.
    "ZelvraComeOut": ("concat", [
        ("say", "en+whisperf", 70, 110, "Come out... come out...", ZELVRA_WHISPER),
    ], "reverb 45 gain -n -4"),
    "ZelvraWhereAreYou": ("concat", [
        ("say", "en+whisperf", 75, 95, "Where are you?", ZELVRA_WHISPER + " tremolo 4 20"),
    ], "reverb 50 gain -n -4"),
    "ZelvraHum": ("concat", [
        ("synth", 0.45, "sine 659", "fade q 0.08 0.45 0.12"),
        ("synth", 0.45, "sine 587", "fade q 0.08 0.45 0.12"),
        ("synth", 0.45, "sine 494", "fade q 0.08 0.45 0.12"),
        ("synth", 0.9, "sine 523", "fade q 0.1 0.9 0.5"),
    ], "tremolo 5.5 25 lowpass 1800 reverb 60 gain -n -9"),
    "ZelvraBreath": ("concat", [
        ("synth", 0.7, "whitenoise", "highpass 900 lowpass 5000 fade q 0.5 0.7 0.15"),
        ("synth", 0.1, "sine 1", "vol 0"),
        ("synth", 0.9, "whitenoise", "highpass 700 lowpass 4000 tremolo 9 40 fade q 0.05 0.9 0.7"),
    ], "reverb 30 gain -n -8"),
    # Zelvra, when she sees the player: "I see you", "found you" half sung over the whisper, a hiss.
    "ZelvraISeeYou": ("concat", [
        ("say", "en+whisperf", 85, 120, "I see you.", ZELVRA_WHISPER + " overdrive 3"),
    ], "reverb 20 gain -n -1"),
    "ZelvraFoundYou": ("mix", [
        ("say", "en+whisperf", 80, 100, "Found you.", ZELVRA_WHISPER),
        ("say", "en+f4", 95, 100, "Found you.", "pitch 300 tremolo 6 40 lowpass 3500 vol 0.35"),
    ], "reverb 25 gain -n -1"),
    "ZelvraHiss": ("concat", [
        ("synth", 0.9, "whitenoise", "bandpass 2600 1.2q tremolo 11 30 fade q 0.02 0.9 0.6"),
    ], "reverb 15 gain -n -2"),

    # The girl in the well: a shriek that rises out of the shaft, over a rasping breath.
    "GirlScream": ("mix", [
        ("say", "en+f4", 99, 140, "Aaaaaaah!", "pitch 700 tremolo 9 35 overdrive 8 lowpass 7000"),
        ("synth", 1.2, "sawtooth 900:1500", "tremolo 13 50 overdrive 10 lowpass 5000 vol 0.4 fade q 0.05 1.2 0.5"),
        ("synth", 1.2, "whitenoise", "bandpass 3000 1q vol 0.3 fade q 0.05 1.2 0.6"),
    ], "reverb 40 gain -n -1"),
}

# The phrase records' lists: the clips each pursuer's voice chooses from.
PHRASES = {
    "Ruv": {"PatrolClips": ["RuvMurmur", "RuvWhereAreYou", "RuvBreath", "RuvGroan"],
            "PlayerDetectedClips": ["RuvFoundYou", "RuvThereYouAre", "RuvGrowl"]},
    "Zelvra": {"PatrolClips": ["ZelvraComeOut", "ZelvraWhereAreYou", "ZelvraHum", "ZelvraBreath"],
               "PlayerDetectedClips": ["ZelvraISeeYou", "ZelvraFoundYou", "ZelvraHiss"]},
}


def voice_clip(name):
    """The resource path a scene or record names the line by."""
    return "Sounds/%s/%s" % (VOICES, name)


# --- Footsteps ------------------------------------------------------------------------------------
# (seed, heel Hz from, heel Hz to, scuff low-pass, creak Hz or 0): a heavy step on boards.
STEPS = [(41, 120, 62, 1500, 0), (42, 108, 55, 1300, 340), (43, 132, 66, 1700, 0), (44, 115, 58, 1200, 290)]
FOOTSTEPS = ["PursuerStep%d" % (i + 1) for i in range(len(STEPS))]


def footstep_recipe(seed, heel_from, heel_to, scuff, creak):
    layers = [
        {"wave": "Sine", "frequency": heel_from, "frequencyEnd": heel_to, "volume": 0.9, "attack": 0.002,
         "decay": 16, "release": 0.04},
        {"wave": "Noise", "volume": 0.7, "highPass": 120, "lowPass": scuff, "attack": 0.001, "decay": 26,
         "release": 0.03},
        {"wave": "Noise", "volume": 0.25, "highPass": 900, "lowPass": 3500, "start": 0.05, "length": 0.12,
         "attack": 0.01, "decay": 18, "release": 0.04},
    ]
    if creak:
        layers.append({"wave": "Saw", "frequency": creak, "frequencyEnd": int(creak * 0.8), "vibratoRate": 30,
                       "vibratoDepth": 0.05, "volume": 0.12, "lowPass": 2200, "start": 0.04, "length": 0.22,
                       "attack": 0.03, "release": 0.08})
    return {"type": "SoundRecipe", "fields": {"length": 0.4, "seed": seed, "peak": 0.85, "layers": layers}}


def recipe_text(value):
    """The recipes' file form: the house's JSON style, one layer a line."""
    fields = value["fields"]
    head = {k: v for k, v in fields.items() if k != "layers"}
    lines = ["{", '  "type": "SoundRecipe",', '  "fields": {']
    lines += ['    "%s": %s,' % (k, json.dumps(v)) for k, v in head.items()]
    lines.append('    "layers": [')
    layers = [json.dumps(layer) for layer in fields["layers"]]
    lines += ["      " + layer + ("," if i + 1 < len(layers) else "") for i, layer in enumerate(layers)]
    lines += ["    ]", "  }", "}"]
    return "\n".join(lines) + "\n"


# --- Rendering ------------------------------------------------------------------------------------

def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def sox(inputs, output, effects, combine=None):
    """sox, repeatable and without dither, to 22050 Hz 16-bit mono."""
    args = ["sox", "-R", "-D"]
    if combine:
        args.append("--combine=" + combine)
    args += inputs + ["-r", str(RATE), "-b", "16", "-c", "1", str(output)] + effects.split()
    run(args)


def render_part(part, scratch, index):
    out = scratch / ("part%d.wav" % index)
    if part[0] == "say":
        _, voice, pitch, speed, text, effects = part
        raw = scratch / ("raw%d.wav" % index)
        run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "-w", str(raw), text])
        # Trim espeak's silence at both ends before shaping, and leave room for the effects' tails.
        trim = "silence 1 0.01 -50d reverse silence 1 0.01 -50d reverse"
        sox([str(raw)], out, "%s %s" % (trim, effects))
    else:
        _, seconds, synth, effects = part
        sox(["-n"], out, "synth %g %s %s" % (seconds, synth, effects))
    return out


def render_line(name):
    combine, parts, effects = LINES[name]
    with tempfile.TemporaryDirectory() as folder:
        scratch = Path(folder)
        inputs = [str(render_part(part, scratch, i)) for i, part in enumerate(parts)]
        joined = scratch / "joined.wav"
        sox(inputs, joined, "", combine="mix" if combine == "mix" else "concatenate")
        final = scratch / "final.wav"
        # The room's tail rings out; then the silence after it is cut and the end fades over 0.15 s
        # (backwards, where the start is known), and the start rises over 10 ms.
        sox([str(joined)], final,
            "pad 0 0.3 %s reverse silence 1 0.01 -50d fade t 0.15 reverse fade t 0.01" % effects)
        return final.read_bytes()


def outputs():
    """Every file this writes, by its path under Sounds, with a function that makes its bytes."""
    out = {}
    for name in LINES:
        out["%s/%s.wav" % (VOICES, name)] = lambda name=name: render_line(name)
    for name, step in zip(FOOTSTEPS, STEPS):
        out[name + ".json"] = lambda step=step: recipe_text(footstep_recipe(*step)).encode()
    return out


def main():
    missing = [tool for tool in ("espeak-ng", "sox") if not shutil.which(tool)]
    if missing:
        sys.exit("pursuer_sounds: needs %s (tools/setup --sounds installs them)" % " and ".join(missing))
    check = "--check" in sys.argv[1:]
    stale = []
    for relative, make in outputs().items():
        target = SOUNDS / relative
        data = make()
        if check:
            if not target.exists() or target.read_bytes() != data:
                stale.append(relative)
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
    if stale:
        sys.exit("pursuer_sounds: out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
