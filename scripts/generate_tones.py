#!/usr/bin/env python3
"""Writes the game's few short sounds into content/audio/: tones made from sine waves, so
the shipped content has no sound from elsewhere. Run once; the files are kept in the repo.

The effects are 16-bit mono WAV (the standard `wave` module). The menu loop is Ogg Vorbis,
written through the system's libsndfile (ctypes), the same library the game decodes with.
"""

import ctypes
import ctypes.util
import math
import pathlib
import struct
import sys
import wave

RATE = 44100
OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "audio"


def tone(freq_start, freq_end, seconds, volume, attack=0.005, release=0.05, harmonics=(1.0,)):
    """A sine glide from freq_start to freq_end with a short attack and a linear release."""
    count = int(RATE * seconds)
    phase = 0.0
    out = []
    for i in range(count):
        t = i / RATE
        freq = freq_start + (freq_end - freq_start) * (i / max(count - 1, 1))
        phase += 2.0 * math.pi * freq / RATE
        envelope = min(1.0, t / attack) if attack > 0 else 1.0
        envelope *= min(1.0, (seconds - t) / release) if release > 0 else 1.0
        value = sum(weight * math.sin(phase * (n + 1)) for n, weight in enumerate(harmonics))
        out.append(volume * envelope * value / sum(harmonics))
    return out


def concat(*parts):
    return [s for part in parts for s in part]


def write_wav(name, samples):
    path = OUT / name
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples))
    print("wrote", path.relative_to(OUT.parent.parent))


class SfInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int), ("channels", ctypes.c_int),
                ("format", ctypes.c_int), ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


def write_ogg(name, samples):
    library = ctypes.util.find_library("sndfile")
    if not library:
        print("libsndfile not found; skipped", name, file=sys.stderr)
        return False
    sndfile = ctypes.CDLL(library)
    sndfile.sf_open.restype = ctypes.c_void_p
    sndfile.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(SfInfo)]
    sndfile.sf_writef_float.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_float), ctypes.c_int64]
    sndfile.sf_writef_float.restype = ctypes.c_int64
    sndfile.sf_close.argtypes = [ctypes.c_void_p]
    sndfile.sf_strerror.restype = ctypes.c_char_p
    sndfile.sf_strerror.argtypes = [ctypes.c_void_p]
    SFM_WRITE, SF_FORMAT_OGG, SF_FORMAT_VORBIS = 0x20, 0x200000, 0x0060
    info = SfInfo(0, RATE, 1, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0, 0)
    path = OUT / name
    handle = sndfile.sf_open(str(path).encode(), SFM_WRITE, ctypes.byref(info))
    if not handle:
        print("cannot write", path, sndfile.sf_strerror(None).decode(), file=sys.stderr)
        return False
    data = (ctypes.c_float * len(samples))(*samples)
    written = sndfile.sf_writef_float(handle, data, len(samples))
    sndfile.sf_close(handle)
    if written != len(samples):
        print("short write of", path, file=sys.stderr)
        return False
    print("wrote", path.relative_to(OUT.parent.parent))
    return True


def menu_loop():
    """Four bars of a calm arpeggio (C, A minor, F, G) that loops without a seam."""
    chords = [(261.63, 329.63, 392.00), (220.00, 261.63, 329.63), (174.61, 220.00, 261.63), (196.00, 246.94, 293.66)]
    note = 0.25
    parts = []
    for chord in chords:
        for freq in chord + (chord[1],):
            parts.append(tone(freq, freq, note, 0.35, attack=0.01, release=0.2, harmonics=(1.0, 0.3, 0.1)))
    return concat(*parts)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write_wav("click.wav", tone(1200.0, 900.0, 0.04, 0.6, attack=0.002, release=0.035))
    write_wav("chime.wav", concat(tone(880.0, 880.0, 0.15, 0.5, release=0.1, harmonics=(1.0, 0.25)),
                                  tone(1318.5, 1318.5, 0.3, 0.5, release=0.25, harmonics=(1.0, 0.25))))
    write_wav("meow.wav", concat(tone(500.0, 820.0, 0.18, 0.5, attack=0.03, release=0.01, harmonics=(1.0, 0.5, 0.25)),
                                 tone(820.0, 420.0, 0.32, 0.5, attack=0.01, release=0.2, harmonics=(1.0, 0.5, 0.25))))
    return 0 if write_ogg("menu_loop.ogg", menu_loop()) else 1


if __name__ == "__main__":
    sys.exit(main())
