#!/usr/bin/env python3
"""Writes the audio demo's sounds (content/Resources/Audios/AudioDemo/*.wav), the audio settings
asset (content/Resources/AudioSystemSetting.json) and the scene content/Scenes/AudioDemo.json.

    python3 scripts/make-audio-demo.py
"""
import json
import math
import os
import struct
import wave

from ui_content import ROOT

RATE = 22050


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


def tone(freq, seconds, level=0.4, decay=0.0):
    n = int(seconds * RATE)
    return [level * math.sin(2 * math.pi * freq * i / RATE) * math.exp(-decay * i / RATE) for i in range(n)]


def pop(freq):
    # A short plucked blip that falls in pitch.
    n = int(0.15 * RATE)
    return [0.5 * math.sin(2 * math.pi * freq * (1 - 0.4 * i / n) * i / RATE) * math.exp(-20 * i / RATE) for i in range(n)]


def tune(notes, beat=0.25):
    out = []
    for f in notes:
        note = tone(f, beat, 0.25, 6) if f else [0.0] * int(beat * RATE)
        out.extend(note)
    return out


audios = os.path.join(ROOT, "Resources", "Audios", "AudioDemo")
write_wav(os.path.join(audios, "PopHigh.wav"), pop(880))
write_wav(os.path.join(audios, "PopLow.wav"), pop(660))
write_wav(os.path.join(audios, "TuneA.wav"), tune([523, 659, 784, 659, 587, 698, 880, 0, 523, 659, 784, 1047, 784, 0, 523, 0]))
write_wav(os.path.join(audios, "TuneB.wav"), tune([392, 0, 494, 587, 494, 0, 392, 440, 0, 349, 440, 523, 0, 392, 0, 0]))

setting = {
    "type": "AudioSystemSetting",
    "fields": {
        "gcFrameRate": 300,
        "maxAudioPool": 16,
        "audioParams": [
            {"audioId": "demo_pop", "name": "Demo blip", "volume": 0.8, "audioPath": "AudioDemo/PopHigh",
             "randomAudios": ["AudioDemo/PopLow"]},
            {"audioId": "demo_tune", "name": "Demo tune", "volume": 0.6, "isLongAudio": True, "audioPath": "AudioDemo/TuneA"},
            {"audioId": "demo_tune_b", "name": "Demo tune B", "volume": 0.6, "isLongAudio": True, "audioPath": "AudioDemo/TuneB"},
        ],
        "audioMaterials": [
            {"matchAudioId": "demo_pop", "materials": ["Wood"]},
        ],
    },
}
with open(os.path.join(ROOT, "Resources", "AudioSystemSetting.json"), "w") as f:
    json.dump(setting, f, indent=2, ensure_ascii=False)
    f.write("\n")


def label(name, text, y, size):
    return {
        "name": name,
        "rectTransform": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [0, y], "sizeDelta": [0, 120]},
        "components": [{"type": "Text", "fields": {"text": text, "fontSize": size, "color": "#F0F0F0",
                                                    "alignment": "MiddleCenter", "raycastTarget": False}}],
    }


scene = {
    "objects": [
        {
            "name": "AudioDemoCanvas",
            "rectTransform": {},
            "components": [
                {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 10}},
                {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                    "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}},
            ],
            "children": [
                {"name": "Backdrop",
                 "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 "components": [{"type": "Image", "fields": {"color": "#1E2A3A", "raycastTarget": False}}]},
                label("Title", "Audio", 120, 72),
                label("Caption", "an ambient tune on its own source, and a blip a quarter second after the scene opens", -20, 32),
            ],
        },
        {
            "name": "AudioDemoMusic",
            "components": [
                {"type": "AudioSource", "id": 11, "fields": {"playOnAwake": False, "loop": True}},
                {"type": "BgAudioControl", "fields": {"audioSource": {"ref": 11}, "audioId": "demo_tune", "windowRate": 1}},
            ],
        },
        {
            "name": "AudioDemoEffects",
            "components": [
                {"type": "AudioSource", "id": 21, "fields": {"playOnAwake": False}},
                {"type": "LoopAudioControl", "fields": {"audioSource": {"ref": 21}, "audioId": "demo_pop", "delay": 0.25}},
            ],
        },
    ]
}
with open(os.path.join(ROOT, "Scenes", "AudioDemo.json"), "w") as f:
    json.dump(scene, f, indent=2)
    f.write("\n")
