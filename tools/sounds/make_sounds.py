#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/sounds/ as 16-bit PCM mono WAV files at 22050 Hz.

    python3 tools/sounds/make_sounds.py          # writes bgSnd.wav, clk.wav, unlck.wav, pclick.wav

Only the standard library is used, and every random choice comes from a seeded generator, so a run
always writes the same bytes. After writing, the script prints each file's length, peak level and (for
the music) the loop seam figures, which stand in for listening when the sounds change.

The music is one loop of eight bars. Every voice is mixed into a circular buffer: a note tail that runs
past the end carries on at the start, and the echo and the filters run round the loop as well, so the
last sample leads into the first exactly as any two neighbouring samples do and the loop has no seam.
"""
import math
import os
import random
import struct
import sys
import wave

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SOUNDS = os.path.join(ROOT, "assets", "sounds")

RATE = 22050
PEAK = 10 ** (-3 / 20)  # -3 dBFS
TAU = 2 * math.pi

# 105 beats a minute makes a beat exactly 12600 samples, so bars and the loop are whole sample counts.
BPM = 105
BEAT = RATE * 60 // BPM
assert BEAT * BPM == RATE * 60
BARS = 8
LOOP = BARS * 4 * BEAT


def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def rise(t, attack):
    """A soft start: a raised-cosine ramp from 0 to 1 over `attack` seconds."""
    if t >= attack:
        return 1.0
    return 0.5 - 0.5 * math.cos(math.pi * t / attack)


def fade_tail(samples, seconds):
    """Lets the last `seconds` of a note fall to zero with a raised cosine, so a cut tail does not click."""
    n = min(len(samples), int(seconds * RATE))
    for i in range(n):
        samples[len(samples) - n + i] *= 0.5 + 0.5 * math.cos(math.pi * (i + 1) / n)
    return samples


def mix(buf, start, samples, gain=1.0, wrap=False):
    """Adds `samples` into `buf` from `start`; with `wrap`, what runs past the end goes on at the start."""
    n = len(buf)
    for i, v in enumerate(samples):
        j = start + i
        if wrap:
            j %= n
        elif j >= n:
            break
        buf[j] += v * gain


def lowpass(buf, cutoff, circular=False):
    """One-pole low-pass. Round a loop it first runs once to settle, so the result is itself periodic."""
    a = 1 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    if circular:
        for v in buf:
            y += a * (v - y)
    out = []
    for v in buf:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(buf, cutoff):
    low = lowpass(buf, cutoff)
    return [v - l for v, l in zip(buf, low)]


def noise(rng, seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


# --- instruments ---------------------------------------------------------------------------------------

def bell(freq, seconds, tau, ratio=3.5, index=1.2, index_tau=0.04, attack=0.003):
    """A soft FM bell: a bright inharmonic strike that melts into a nearly pure sine as it rings."""
    out = []
    w = TAU * freq / RATE
    for i in range(int(seconds * RATE)):
        t = i / RATE
        mod = (index * math.exp(-t / index_tau) + 0.06) * math.sin(w * ratio * i)
        out.append(rise(t, attack) * math.exp(-t / tau) * math.sin(w * i + mod))
    return fade_tail(out, 0.03)


def pad(freqs, seconds, rng, release=0.35):
    """Held chord: each note two slightly detuned rounded sines (a stereo-free chorus), slow to swell."""
    total = seconds + 4 * release
    n = int(total * RATE)
    out = [0.0] * n
    for f in freqs:
        for detune in (0.9975, 1.0025):
            w = TAU * f * detune / RATE
            phase = rng.uniform(0, TAU)
            for i in range(n):
                t = i / RATE
                env = rise(t, 0.15) * (1.0 if t < seconds else math.exp(-(t - seconds) / release))
                x = w * i + phase
                out[i] += env * (math.sin(x) + 0.12 * math.sin(2 * x) + 0.03 * math.sin(3 * x))
    return fade_tail(out, 0.05)


def bass(freq, seconds):
    n = int((seconds + 0.12) * RATE)
    w = TAU * freq / RATE
    out = []
    for i in range(n):
        t = i / RATE
        env = rise(t, 0.008) * math.exp(-t / 0.9)
        if t > seconds:
            env *= 0.5 + 0.5 * math.cos(math.pi * min(1.0, (t - seconds) / 0.12))
        x = w * i
        out.append(env * (math.sin(x) + 0.22 * math.sin(2 * x)))
    return out


def keys(freq, seconds):
    """A mellow electric-piano stab: FM at ratio 1 whose brightness fades quickly."""
    out = []
    w = TAU * freq / RATE
    for i in range(int(seconds * RATE)):
        t = i / RATE
        mod = (0.9 * math.exp(-t / 0.12) + 0.15) * math.sin(w * i)
        out.append(rise(t, 0.004) * math.exp(-t / 0.35) * math.sin(w * i + mod))
    return fade_tail(out, 0.06)


def kick(seconds=0.32):
    out = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        phase += TAU * (46 + 64 * math.exp(-t / 0.03)) / RATE
        out.append(rise(t, 0.002) * math.exp(-t / 0.11) * math.sin(phase))
    return fade_tail(out, 0.03)


def shaker(rng, seconds=0.07):
    hiss = lowpass(highpass(noise(rng, seconds), 5000), 9000)
    return fade_tail([v * rise(i / RATE, 0.002) * math.exp(-i / RATE / 0.014) for i, v in enumerate(hiss)], 0.01)


def snap(rng, seconds=0.16):
    """A soft finger-snap on the back beat: band-limited noise with a little woody body."""
    hiss = lowpass(highpass(noise(rng, seconds), 900), 3500)
    out = []
    for i, v in enumerate(hiss):
        t = i / RATE
        out.append(rise(t, 0.002) * (v * math.exp(-t / 0.035) + 0.4 * math.exp(-t / 0.025) * math.sin(TAU * 210 * t)))
    return fade_tail(out, 0.02)


# --- the music -----------------------------------------------------------------------------------------

# One chord per half bar, in F major: Fmaj7 Dm7 Bbmaj7 C6 | Fmaj7 Am7 Bbmaj7-Gm7 C7sus4-C7, back to F.
CHORDS = [
    ([53, 57, 60, 64], 41), ([53, 57, 60, 64], 41),
    ([53, 57, 60, 62], 38), ([53, 57, 60, 62], 38),
    ([53, 57, 58, 62], 34), ([53, 57, 58, 62], 34),
    ([55, 60, 64, 69], 36), ([55, 60, 64, 67], 36),
    ([53, 57, 60, 64], 41), ([53, 57, 60, 64], 41),
    ([55, 57, 60, 64], 33), ([55, 57, 60, 64], 33),
    ([53, 57, 58, 62], 34), ([53, 55, 58, 62], 31),
    ([55, 58, 60, 65], 36), ([55, 58, 60, 64], 36),
]

# The music-box tune: (eighth within the loop, MIDI note), bar by bar.
MELODY = [
    (0, 84), (2, 81), (3, 84), (4, 89), (7, 88),
    (8, 86), (10, 84), (11, 81), (12, 77), (14, 81),
    (16, 86), (19, 84), (20, 81), (22, 77),
    (24, 79), (26, 81), (27, 84), (28, 88), (30, 86),
    (32, 84), (34, 81), (35, 84), (36, 89), (38, 91), (39, 93),
    (40, 91), (42, 88), (43, 84), (44, 88), (47, 86),
    (48, 86), (50, 89), (51, 86), (52, 82), (54, 86),
    (56, 89), (58, 88), (59, 86), (60, 84), (62, 82), (63, 79),
]


def music():
    rng = random.Random(1105)
    eighth = BEAT // 2
    tune = [0.0] * LOOP
    for pos, note in MELODY:
        # Higher notes get a gentler strike, so the top of the tune stays sweet rather than shrill.
        f = hz(note)
        mix(tune, pos * eighth, bell(f, 1.8, 0.45, index=min(1.0, 650 / f)), 1.0, wrap=True)
        # A quiet octave-up tine gives the music-box shimmer.
        mix(tune, pos * eighth, bell(2 * f, 0.6, 0.12, ratio=2.0, index=0.25), 0.12, wrap=True)

    # A dotted-eighth echo that darkens with each repeat, running round the loop.
    delay = 3 * BEAT // 4
    echo = [0.0] * LOOP
    for k in range(1, 6):
        g = 0.34 * 0.45 ** (k - 1)
        shift = k * delay
        for i in range(LOOP):
            echo[i] += g * tune[(i - shift) % LOOP]
    echo = lowpass(echo, 2500, circular=True)

    bed = [0.0] * LOOP
    half = 2 * BEAT
    for h, (chord, root) in enumerate(CHORDS):
        start = h * half
        mix(bed, start, pad([hz(m) for m in chord], half / RATE, rng), 0.045, wrap=True)
        # The electric piano answers on the off-beat of each half bar.
        for m in chord[1:]:
            mix(bed, start + BEAT + BEAT // 2, keys(hz(m + 12), 0.5), 0.05, wrap=True)
        # Bass: the root, a pickup on the off-beat, then the fifth leading on.
        mix(bed, start, bass(hz(root), 1.4 * BEAT / RATE), 0.32, wrap=True)
        mix(bed, start + BEAT + BEAT // 2, bass(hz(root + 7 if h % 2 else root + 12), 0.4 * BEAT / RATE), 0.2,
            wrap=True)

    beat = [0.0] * LOOP
    for b in range(BARS * 4):
        at = b * BEAT
        if b % 2 == 0:
            mix(beat, at, kick(), 0.42, wrap=True)
        else:
            mix(beat, at, snap(rng), 0.10, wrap=True)
        mix(beat, at + BEAT // 2, shaker(rng), 0.05, wrap=True)
        mix(beat, at + 3 * BEAT // 4, shaker(rng), 0.02, wrap=True)

    song = [t * 0.42 + e * 0.42 + b + d for t, e, b, d in zip(tune, echo, bed, beat)]
    return lowpass(lowpass(song, 6000, circular=True), 8000, circular=True)


# --- the effects ---------------------------------------------------------------------------------------

def click():
    """A bubbly pop: a sine gliding quickly upwards, topped with a tiny bright tick."""
    n = int(0.09 * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        phase += TAU * (520 + 1150 * (1 - math.exp(-t / 0.012))) / RATE
        pop = rise(t, 0.0015) * math.exp(-t / 0.022) * math.sin(phase)
        tick = rise(t, 0.0005) * math.exp(-t / 0.004) * (math.sin(TAU * 3300 * t) + 0.3 * math.sin(TAU * 6600 * t))
        out.append(pop + 0.35 * tick)
    return fade_tail(lowpass(out, 8000), 0.01)


def metal_click(rng, seconds, tone, body):
    """A short metallic snap: a burst of bright noise over a few inharmonic ringing partials."""
    hiss = highpass(noise(rng, seconds), 2500)
    out = []
    for i, v in enumerate(hiss):
        t = i / RATE
        ring = sum(a * math.exp(-t / d) * math.sin(TAU * tone * r * t)
                   for r, a, d in ((1.0, 0.5, 0.02), (1.58, 0.35, 0.015), (2.35, 0.25, 0.01), (3.02, 0.15, 0.008)))
        thunk = body * math.exp(-t / 0.02) * math.sin(TAU * 320 * t)
        out.append(rise(t, 0.0008) * (0.8 * v * math.exp(-t / 0.004) + ring + thunk))
    return fade_tail(out, 0.01)


def unlock():
    """A lock: the key's click and the latch's clack, then a rising sparkly chime."""
    rng = random.Random(2207)
    out = [0.0] * int(0.8 * RATE)
    mix(out, 0, metal_click(rng, 0.08, 2350, 0.2), 0.8)
    mix(out, int(0.065 * RATE), metal_click(rng, 0.1, 1850, 0.6), 1.0)
    for k, note in enumerate((84, 88, 91, 96, 100)):
        # A harmonic modulator, gentler as the notes climb, keeps the sidebands of the top notes below
        # half the sample rate, where they would fold back as grit.
        f = hz(note)
        mix(out, int((0.15 + 0.06 * k) * RATE), bell(f, 0.6, 0.22, ratio=2.0, index=min(0.9, 1200 / f)),
            0.45 + 0.05 * k)
    for _ in range(14):
        at = rng.uniform(0.2, 0.58)
        mix(out, int(at * RATE), bell(rng.uniform(3200, 6400), 0.12, 0.025, index=0.0), 0.12)
    # Let the chime ring down to nothing within the sound's length.
    fade = int(0.2 * RATE)
    for i in range(fade):
        out[len(out) - fade + i] *= 0.5 + 0.5 * math.cos(math.pi * (i + 1) / fade)
    return lowpass(out, 9000)


def shutter():
    """A camera shutter: a click as the blades open, a short rush of air, and the clack of them closing."""
    rng = random.Random(3301)
    out = [0.0] * int(0.36 * RATE)

    def clack(at, tone, low, gain):
        hiss = lowpass(highpass(noise(rng, 0.08), 1500), 8000)
        part = []
        for i, v in enumerate(hiss):
            t = i / RATE
            part.append(rise(t, 0.0008) * (v * math.exp(-t / 0.005) + 0.6 * math.exp(-t / 0.008) * math.sin(TAU * tone * t)
                                           + 0.7 * math.exp(-t / 0.02) * math.sin(TAU * low * t)))
        mix(out, int(at * RATE), fade_tail(part, 0.01), gain)

    clack(0.0, 1900, 150, 0.9)
    rush = lowpass(highpass(noise(rng, 0.09), 700), 5000)
    rush = [v * rise(i / RATE, 0.004) * math.exp(-i / RATE / 0.03) for i, v in enumerate(rush)]
    mix(out, int(0.006 * RATE), fade_tail(rush, 0.02), 0.5)
    clack(0.105, 1300, 105, 1.0)
    clack(0.128, 2100, 120, 0.25)  # a small rattle as the mechanism settles
    return fade_tail(out, 0.05)


# --- writing and checking ------------------------------------------------------------------------------

def to_pcm(samples, silent_end):
    """Scales to a -3 dBFS peak and rounds to 16 bits; an effect's last millisecond fades to zero."""
    scale = PEAK * 32767 / max(abs(v) for v in samples)
    pcm = [int(round(v * scale)) for v in samples]
    if silent_end:
        n = RATE // 1000
        for i in range(n):
            pcm[len(pcm) - n + i] = int(round(pcm[len(pcm) - n + i] * (n - 1 - i) / n))
    assert max(abs(v) for v in pcm) <= 32767
    return pcm


def write(name, pcm):
    path = os.path.join(SOUNDS, name + ".wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack("<%dh" % len(pcm), *pcm))
    return path


def dbfs(v):
    return 20 * math.log10(max(abs(v), 1) / 32768)


def report(name, pcm, loop):
    peak = max(abs(v) for v in pcm)
    line = f"{name}.wav: {len(pcm)} samples, {len(pcm) / RATE * 1000:.1f} ms, peak {peak} ({dbfs(peak):.2f} dBFS)"
    if loop:
        inner = max(abs(b - a) for a, b in zip(pcm, pcm[1:]))
        w = RATE // 50  # 20 ms either side of the seam
        around = max(abs(b - a) for side in (pcm[-w:], pcm[:w]) for a, b in zip(side, side[1:]))
        seam = abs(pcm[0] - pcm[-1])
        line += (f", {len(pcm) // (4 * BEAT)} bars at {BPM} bpm; seam jump {seam} (largest jump within 20 ms"
                 f" of the seam {around}, anywhere {inner}); slopes end {pcm[-1] - pcm[-2]} / start"
                 f" {pcm[1] - pcm[0]}; ends {pcm[-1]} / {pcm[0]}")
        assert seam <= around
    else:
        onset = next(i for i, v in enumerate(pcm) if abs(v) >= 328)  # -40 dBFS
        tail = max(abs(v) for v in pcm[-RATE // 100:])
        line += f", onset {onset / RATE * 1000:.2f} ms, last 10 ms peak {tail}, last sample {pcm[-1]}"
        assert onset <= RATE * 5 // 1000 and pcm[-1] == 0
    print(line)


def main():
    os.makedirs(SOUNDS, exist_ok=True)
    for name, make, loop in (("clk", click, False), ("unlck", unlock, False), ("pclick", shutter, False),
                             ("bgSnd", music, True)):
        pcm = to_pcm(make(), silent_end=not loop)
        write(name, pcm)
        report(name, pcm, loop)
    return 0


if __name__ == "__main__":
    sys.exit(main())
