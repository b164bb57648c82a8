#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace packer {

class Diagnostics;

// A sound as a text recipe (*.sound, YAML): tracks of one waveform each, playing a sequence of
// notes or chords against a tempo. Short effects use the same form with a tempo of 60, so that a
// beat is a second. SoundSynth renders it.
struct SoundRecipe {
    enum class Wave { Sine, Triangle, Square, Saw, Noise };

    // Attack and release take gentle curves that start and end at silence, so no note clicks.
    struct Envelope {
        float attack = 0.005f;   // seconds from silence to full level
        float decay = 0.1f;      // seconds from full level to the sustain level
        float sustain = 0.7f;    // level held while the note is held, 0..1
        float release = 0.08f;   // seconds from the held level back to silence
    };

    struct Note {
        double start = 0;                 // beats from the start of the sound
        double length = 1;                // beats
        std::vector<float> frequencies;   // Hz; several for a chord; one (unused) for noise
        float velocity = 1;
    };

    struct Track {
        Wave wave = Wave::Sine;
        Envelope envelope;
        float level = 1;          // linear gain of the track in the mix
        float gate = 1;           // part of each note's length held before its release begins
        float lowpass = 0;        // Hz, 0 = off
        float highpass = 0;       // Hz, 0 = off
        float resonance = 0.707f; // filter Q
        float sweep = 0;          // semitones the pitch (for noise, the low-pass) moves over a note
        float detune = 0;         // cents of a second, detuned oscillator; 0 = a single one
        float vibratoDepth = 0;   // cents
        float vibratoRate = 5;    // Hz
        float duty = 0.5f;        // pulse width of the square wave
        double echoDelay = 0;     // beats, 0 = no echo
        float echoFeedback = 0.3f;
        float echoMix = 0.25f;
        std::vector<Note> notes;
    };

    std::string file;
    int sampleRate = 44100;
    double tempo = 60;       // beats per minute
    int meter = 4;           // beats per bar, checked at each "|"
    double lengthBeats = 0;  // 0 = until the last note and its release have faded
    bool loop = false;       // the end joins the start: sounds that ring past the end wrap round
    float loudness = -16;    // dBFS: the loudest 50 ms of the sound is brought to this level
    std::vector<Track> tracks;

    double SecondsPerBeat() const { return 60.0 / tempo; }

    // Parses a recipe; problems go to the diagnostics as file:line and the result is then unusable.
    static SoundRecipe Load(const std::filesystem::path& file, Diagnostics& diagnostics);
    // Pitch of a note name such as "A4", "C#5" or "Bb2" (A4 = 440 Hz, equal temperament); 0 when not a note.
    static float NoteFrequency(const std::string& name);
};

}  // namespace packer
