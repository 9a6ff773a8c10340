"""Sounds: synthesised in Python (square and saw tones, seeded noise), encoded to small mono MP3s with lame."""

import math
import os
import struct
import subprocess
import tempfile
import wave
import zlib

from .catalogue import GAME_LOOK
from .colours import seeded

RATE = 16000


def note_freq(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12.0)


class Track:
    def __init__(self, seconds):
        self.samples = [0.0] * int(RATE * seconds)

    def tone(self, start, length, freq, volume=0.3, waveform="square", slide=0.0):
        n0, n = int(start * RATE), int(length * RATE)
        phase = 0.0
        for i in range(n):
            if n0 + i >= len(self.samples):
                break
            t = i / float(n)
            f = freq * (1 + slide * t)
            phase += f / RATE
            frac = phase - math.floor(phase)
            if waveform == "square":
                v = 1.0 if frac < 0.5 else -1.0
            elif waveform == "saw":
                v = 2 * frac - 1
            else:
                v = math.sin(2 * math.pi * frac)
            env = min(1.0, i / (0.01 * RATE)) * (1 - t) ** 1.5
            self.samples[n0 + i] += v * volume * env

    def noise(self, start, length, volume=0.3, seed=1, decay=3.0, smooth=0.0):
        state, last = seed & 0x7FFFFFFF or 1, 0.0
        n0, n = int(start * RATE), int(length * RATE)
        for i in range(n):
            if n0 + i >= len(self.samples):
                break
            state = (1103515245 * state + 12345) & 0x7FFFFFFF
            v = state / float(0x3FFFFFFF) - 1.0
            last = smooth * last + (1 - smooth) * v
            self.samples[n0 + i] += last * volume * (1 - i / float(n)) ** decay

    def write_mp3(self, out):
        peak = max(1e-6, max(abs(v) for v in self.samples))
        gain = min(1.0, 0.9 / peak)
        frames = b"".join(struct.pack("<h", int(max(-1, min(1, v * gain)) * 32000)) for v in self.samples)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, "sound.wav")
            with wave.open(wav, "wb") as w:
                w.setnchannels(1)
                w.setsampwidth(2)
                w.setframerate(RATE)
                w.writeframes(frames)
            subprocess.run(["lame", "--quiet", "-m", "m", "-b", "16", "--noreplaygain", wav, out], check=True)


SCALES = {"city": [0, 3, 5, 7, 10], "versus": [0, 2, 3, 7, 8], "moon": [0, 2, 3, 7, 8], "space": [0, 2, 4, 7, 9]}


def tune(track, seed, motif, start, bars, base=-12, tempo=0.16, waveform="square"):
    rnd = seeded(seed)
    scale = SCALES[motif]
    t = start
    for bar in range(bars):
        root = base + rnd.choice((0, 5, 7, -2))
        track.tone(t, tempo * 4, note_freq(root - 12), 0.22, "saw")
        for step in range(4):
            degree = rnd.choice(scale) + 12 * rnd.choice((0, 0, 1))
            track.tone(t + step * tempo, tempo * 0.9, note_freq(root + degree), 0.16, waveform)
            if step % 2 == 0:
                track.noise(t + step * tempo, 0.05, 0.25, seed=bar * 7 + step + 3, decay=6)
        t += tempo * 4
    return t


def game_sound(parent, out):
    tr = Track(2.2)
    tune(tr, "game" + parent, GAME_LOOK[parent][2], 0.0, 3, base=-9 + len(parent) % 5)
    tr.write_mp3(out)


def stage_music(parent, picture, out):
    tr = Track(3.0)
    tune(tr, "stage" + parent + picture, GAME_LOOK[parent][2], 0.0, 4, base=-14 + len(picture) % 7,
         tempo=0.18, waveform="sine" if GAME_LOOK[parent][2] == "moon" else "square")
    tr.write_mp3(out)


def voice_sound(stem, out):
    rnd = seeded("voice" + stem)
    tr = Track(0.8)
    pitch = rnd.uniform(140, 320)
    tr.noise(0.0, 0.12, 0.5, seed=zlib.crc32(stem.encode()), decay=2, smooth=0.6)
    tr.tone(0.04, 0.55, pitch, 0.4, "saw", slide=-0.35)
    tr.tone(0.04, 0.55, pitch * 1.5, 0.15, "sine", slide=-0.35)
    tr.write_mp3(out)


def move_sound(stem, move, out):
    seed = zlib.crc32((stem + move).encode())
    tr = Track(0.9)
    tr.noise(0.0, 0.45, 0.35, seed=seed, decay=0.8, smooth=0.85)
    tr.tone(0.0, 0.4, 200 + seed % 300, 0.25, "square", slide=1.5)
    tr.noise(0.42, 0.25, 0.7, seed=seed + 1, decay=4, smooth=0.3)
    tr.tone(0.42, 0.3, 70, 0.5, "sine", slide=-0.5)
    tr.write_mp3(out)


def intro_sound(out):
    tr = Track(3.0)
    for i, chord in enumerate(([0, 4, 7], [5, 9, 12], [7, 11, 14], [12, 16, 19])):
        for n in chord:
            tr.tone(i * 0.5, 0.8 if i < 3 else 1.4, note_freq(n - 9), 0.14, "square")
        tr.noise(i * 0.5, 0.08, 0.3, seed=i + 11, decay=5)
    tr.write_mp3(out)
