/*
 * Reads a YAML sound recipe into a SoundRecipe: the settings of the whole sound first, then each
 * track, whose notes or chords text is split into tokens and turned into timed notes with
 * frequencies in hertz. Beats are the unit of time for notes, and each track counts them from its
 * own start. There are two ways to fail: a problem added to the diagnostics lets reading continue,
 * while a thrown PackError ends it and is recorded by Load. Either way a recipe is returned, so
 * callers must check the diagnostics before they use it.
 */
#include "packer/SoundRecipe.h"

#include "packer/Diagnostics.h"
#include "packer/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace packer {

namespace {

// Semitones above C in the same octave. Only capitals are notes, which leaves lower-case "b" free
// to mean a flat.
int Semitone(char letter) {
    switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
    }
}

// MIDI note 69 is the A at 440 Hz, and 12 semitones double the frequency: 81 gives 880 Hz and 60
// about 261.6 Hz.
float MidiFrequency(int midi) { return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0)); }

// Reads a root letter with an optional sharp or flat; returns its semitone or -1.
int Root(const std::string& text, size_t* position) {
    if (text.empty()) return -1;
    int semitone = Semitone(text[0]);
    if (semitone < 0) return -1;
    *position = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        semitone += text[1] == '#' ? 1 : -1;
        *position = 2;
    }
    return semitone;
}

// Intervals above the root for the chord qualities a song here uses.
bool ChordIntervals(const std::string& quality, std::vector<int>* intervals) {
    static const std::pair<const char*, std::vector<int>> kQualities[] = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},       {"7", {0, 4, 7, 10}},   {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},   {"sus2", {0, 2, 7}},    {"sus4", {0, 5, 7}},    {"dim", {0, 3, 6}},
        {"aug", {0, 4, 8}},      {"add9", {0, 4, 7, 14}}, {"6", {0, 4, 7, 9}},   {"m6", {0, 3, 7, 9}}};
    // The quality must match a name in full, and the empty name is the major triad, so a bare "C"
    // is a chord. "add9" reaches 14 semitones, past the octave.
    for (const auto& [name, steps] : kQualities)
        if (quality == name) {
            *intervals = steps;
            return true;
        }
    return false;
}

// Fills the recipe it was given in place. Both references must outlive the reader, and what was
// read before an exception stays in the recipe.
class RecipeReader {
public:
    RecipeReader(SoundRecipe& recipe, Diagnostics& diagnostics) : recipe_(recipe), diagnostics_(diagnostics) {}

    // The order of reading matters. The meter comes before bars, which multiply by it, and the
    // tracks come last because their checks use the meter, the loop flag and the length.
    void Read(const YAML::Node& root) {
        const std::string& file = recipe_.file;
        if (!root.IsMap()) throw PackError(file, yaml::Line(root), "a sound recipe is a mapping of keys");
        yaml::CheckKeys(root, {"tempo", "meter", "bars", "length", "loop", "loudness", "tracks"}, file, diagnostics_);
        if (root["tempo"]) recipe_.tempo = Positive(root["tempo"], "tempo");
        if (root["meter"]) recipe_.meter = static_cast<int>(Positive(root["meter"], "meter"));
        if (root["bars"]) recipe_.lengthBeats = Positive(root["bars"], "bars") * recipe_.meter;
        // Overrides bars when both are given. With a meter of 4, 8 bars set 32 beats, and a length
        // of 30 then replaces that.
        if (root["length"]) recipe_.lengthBeats = Positive(root["length"], "length");
        if (root["loop"]) recipe_.loop = yaml::Bool(root["loop"], file, "loop");
        if (root["loudness"]) recipe_.loudness = static_cast<float>(yaml::Number(root["loudness"], file, "loudness"));
        if (recipe_.loudness > -3 || recipe_.loudness < -40)
            diagnostics_.Add(file, yaml::Line(root["loudness"]), "loudness is in dBFS, between -40 and -3");
        if (recipe_.loop && recipe_.lengthBeats <= 0)
            diagnostics_.Add(file, yaml::Line(root["loop"]), "a loop needs bars or length, so that its end is known");
        const YAML::Node tracks = root["tracks"];
        if (!tracks || !tracks.IsSequence() || tracks.size() == 0)
            throw PackError(file, yaml::Line(root), "a sound recipe needs a list of tracks");
        for (const auto& track : tracks) recipe_.tracks.push_back(Track(track));
        // Tests where notes start; Sequence tests where a track's text ends. The small margin lets
        // a start that rounding left just under the loop's end count as being at the end.
        for (const auto& track : recipe_.tracks)
            for (const auto& note : track.notes)
                if (recipe_.loop && note.start + 1e-9 >= recipe_.lengthBeats)
                    diagnostics_.Add(file, yaml::Line(root["tracks"]),
                                     fmt::format("a note starts at beat {} after the loop's end (beat {})", note.start, recipe_.lengthBeats));
    }

private:
    // Throws instead of adding a problem, so a tempo, meter, bars or length of zero or less ends
    // the recipe before later steps calculate with it.
    double Positive(const YAML::Node& node, std::string_view what) {
        const double value = yaml::Number(node, recipe_.file, what);
        if (value <= 0) throw PackError(recipe_.file, yaml::Line(node), fmt::format("{} must be above 0", what));
        return value;
    }
    // Serves every track value that may be zero but not negative, levels and filter settings
    // included, not just times. Upper limits, where there are any, are checked by the caller.
    float Seconds(const YAML::Node& node, std::string_view what) {
        const double value = yaml::Number(node, recipe_.file, what);
        if (value < 0) throw PackError(recipe_.file, yaml::Line(node), fmt::format("{} must be 0 or more", what));
        return static_cast<float>(value);
    }

    // Keys that are absent leave the defaults of SoundRecipe::Track in place. An unknown wave is
    // reported and the default wave stays, so the rest of the track is still checked.
    SoundRecipe::Track Track(const YAML::Node& node) {
        const std::string& file = recipe_.file;
        if (!node.IsMap()) throw PackError(file, yaml::Line(node), "a track is a mapping of keys");
        yaml::CheckKeys(node, {"name", "wave", "envelope", "level", "gate", "filter", "sweep", "detune", "vibrato", "duty",
                               "echo", "octave", "start", "notes", "chords"},
                        file, diagnostics_);
        SoundRecipe::Track track;
        const std::string wave = node["wave"] ? yaml::Text(node["wave"], file, "wave") : "sine";
        if (wave == "sine") track.wave = SoundRecipe::Wave::Sine;
        else if (wave == "triangle") track.wave = SoundRecipe::Wave::Triangle;
        else if (wave == "square") track.wave = SoundRecipe::Wave::Square;
        else if (wave == "saw") track.wave = SoundRecipe::Wave::Saw;
        else if (wave == "noise") track.wave = SoundRecipe::Wave::Noise;
        else diagnostics_.Add(file, yaml::Line(node["wave"]), fmt::format("wave '{}' is not sine, triangle, square, saw or noise", wave));
        if (const YAML::Node envelope = node["envelope"]) {
            yaml::CheckKeys(envelope, {"attack", "decay", "sustain", "release"}, file, diagnostics_);
            if (envelope["attack"]) track.envelope.attack = Seconds(envelope["attack"], "attack");
            if (envelope["decay"]) track.envelope.decay = Seconds(envelope["decay"], "decay");
            if (envelope["sustain"]) track.envelope.sustain = Seconds(envelope["sustain"], "sustain");
            if (envelope["release"]) track.envelope.release = Seconds(envelope["release"], "release");
            if (track.envelope.sustain > 1) diagnostics_.Add(file, yaml::Line(envelope["sustain"]), "sustain is a level from 0 to 1");
        }
        // Without some attack and release a note starts or stops on a step, which is heard as a click.
        if (track.envelope.attack < 0.001f) diagnostics_.Add(file, yaml::Line(node), "attack must be at least 0.001 s, or notes click");
        // Both limits are tested outside the envelope block, so they hold for a track that gives
        // no envelope as well.
        if (track.envelope.release < 0.003f) diagnostics_.Add(file, yaml::Line(node), "release must be at least 0.003 s, or notes click");
        if (node["level"]) track.level = Seconds(node["level"], "level");
        if (node["gate"]) track.gate = Seconds(node["gate"], "gate");
        if (node["sweep"]) track.sweep = static_cast<float>(yaml::Number(node["sweep"], file, "sweep"));
        if (node["detune"]) track.detune = Seconds(node["detune"], "detune");
        if (node["duty"]) track.duty = Seconds(node["duty"], "duty");
        if (const YAML::Node filter = node["filter"]) {
            yaml::CheckKeys(filter, {"lowpass", "highpass", "resonance"}, file, diagnostics_);
            if (filter["lowpass"]) track.lowpass = Seconds(filter["lowpass"], "lowpass");
            if (filter["highpass"]) track.highpass = Seconds(filter["highpass"], "highpass");
            if (filter["resonance"]) track.resonance = Seconds(filter["resonance"], "resonance");
        }
        if (const YAML::Node vibrato = node["vibrato"]) {
            yaml::CheckKeys(vibrato, {"depth", "rate"}, file, diagnostics_);
            if (vibrato["depth"]) track.vibratoDepth = Seconds(vibrato["depth"], "depth");
            if (vibrato["rate"]) track.vibratoRate = Seconds(vibrato["rate"], "rate");
        }
        if (const YAML::Node echo = node["echo"]) {
            yaml::CheckKeys(echo, {"delay", "feedback", "mix"}, file, diagnostics_);
            if (echo["delay"]) track.echoDelay = Seconds(echo["delay"], "delay");
            if (echo["feedback"]) track.echoFeedback = Seconds(echo["feedback"], "feedback");
            if (echo["mix"]) track.echoMix = Seconds(echo["mix"], "mix");
            if (track.echoFeedback >= 0.95f) diagnostics_.Add(file, yaml::Line(echo["feedback"]), "echo feedback must stay below 0.95");
        }
        // Used by chords alone, since chord names carry no octave; each pitch in notes states its
        // own.
        const int octave = node["octave"] ? static_cast<int>(yaml::Number(node["octave"], file, "octave")) : 4;
        const double start = node["start"] ? Seconds(node["start"], "start") : 0.0;
        // With both present the problem is reported and the notes are read, so their mistakes show
        // up in the same run.
        if (node["notes"] && node["chords"]) diagnostics_.Add(file, yaml::Line(node), "a track plays notes or chords, not both");
        if (node["notes"]) Sequence(node["notes"], start, octave, false, track);
        else if (node["chords"]) Sequence(node["chords"], start, octave, true, track);
        else diagnostics_.Add(file, yaml::Line(node), "a track needs notes or chords");
        return track;
    }

    // A sequence is tokens "PITCH:BEATS" ("E5:1", "r:0.5" a rest, "x:0.25" a hit of noise,
    // "C4+E4+G4:2" notes together, "@0.8" after the beats a softer note), with "|" between bars.
    void Sequence(const YAML::Node& node, double start, int octave, bool chords, SoundRecipe::Track& track) {
        const std::string& file = recipe_.file;
        const std::string text = yaml::Text(node, file, chords ? "chords" : "notes");
        // A block scalar begins on the line after its key.
        const int firstLine = yaml::Line(node) + (text.find('\n') != std::string::npos ? 1 : 0);
        // `beat` is where the next token begins and `barStart` where the current bar began. A
        // track with a later start shifts both, so its bars still measure from zero.
        double beat = start;
        double barStart = start;
        int line = firstLine;
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') ++line;
            if (std::isspace(static_cast<unsigned char>(text[i]))) {
                ++i;
                continue;
            }
            if (text[i] == '|') {
                // With a meter of 4, "E5:1 C5:2 |" is reported as holding 3 beats. The margin
                // absorbs rounding, since lengths such as 0.1 do not add up exactly. The next bar
                // is measured from here even after a wrong one, so one mistake does not spread to
                // later bars. Text after the last "|" is not measured.
                if (std::abs(beat - barStart - recipe_.meter) > 1e-6)
                    diagnostics_.Add(file, line, fmt::format("a bar holds {} beats, not {}", recipe_.meter, beat - barStart));
                barStart = beat;
                ++i;
                continue;
            }
            // A token also ends at "|", so a bar line needs no space before it.
            size_t end = i;
            while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '|') ++end;
            const std::string token = text.substr(i, end - i);
            i = end;
            SoundRecipe::Note note;
            std::string pitch = token;
            const size_t colon = token.find(':');
            if (colon != std::string::npos) {
                pitch = token.substr(0, colon);
                std::string rest = token.substr(colon + 1);
                const size_t at = rest.find('@');
                if (at != std::string::npos) {
                    note.velocity = std::strtof(rest.c_str() + at + 1, nullptr);
                    rest.resize(at);
                }
                char* parsed = nullptr;
                note.length = std::strtod(rest.c_str(), &parsed);
                // strtod leaves `parsed` at the first character it did not use: at the start when
                // there is no number, at the "x" in "1.5x". A refused token takes no time, so its
                // bar may be reported as short too.
                if (parsed == rest.c_str() || *parsed != '\0' || note.length <= 0) {
                    diagnostics_.Add(file, line, fmt::format("'{}': the beats after ':' must be a number above 0", token));
                    continue;
                }
            }
            note.start = beat;
            // Time moves on before the pitch is looked at, so rests and unknown pitches still take
            // up their beats and later notes keep their places. From 0, "E5:1 r:0.5 G5:1" puts G5
            // at 1.5 and ends at 2.5.
            beat += note.length;
            if (pitch == "r") continue;
            if (pitch == "x") {
                // A hit has no pitch of its own; a fixed frequency gives its note one entry, as a
                // single pitch would have.
                note.frequencies.push_back(440);
            } else if (chords) {
                size_t position = 0;
                const int root = Root(pitch, &position);
                std::vector<int> intervals;
                if (root < 0 || !ChordIntervals(pitch.substr(position), &intervals)) {
                    diagnostics_.Add(file, line, fmt::format("unknown chord '{}'", pitch));
                    continue;
                }
                // "Am7" in octave 4 has root 9 and intervals 0, 3, 7 and 10, so its MIDI notes are
                // 69, 72, 76 and 79. The octave is raised by one because MIDI note 0 lies in
                // octave -1.
                for (int interval : intervals) note.frequencies.push_back(MidiFrequency(12 * (octave + 1) + root + interval));
            } else {
                std::stringstream parts(pitch);
                std::string part;
                // Each part is judged alone: in "C4+H4" the second is reported and the first still
                // sounds.
                while (std::getline(parts, part, '+')) {
                    const float frequency = SoundRecipe::NoteFrequency(part);
                    if (frequency <= 0) diagnostics_.Add(file, line, fmt::format("unknown note '{}'", part));
                    else note.frequencies.push_back(frequency);
                }
                // Keeps a note without any frequency out of the track.
                if (note.frequencies.empty()) continue;
            }
            track.notes.push_back(std::move(note));
        }
        // Measures to the end of the last token, rests included. In a loop of 16 beats, a note
        // that starts at 15 and lasts 2 passes the start test in Read but is reported here, since
        // it ends at 17.
        if (recipe_.loop && beat - 1e-6 > recipe_.lengthBeats)
            diagnostics_.Add(file, firstLine, fmt::format("the notes run {} beats, past the loop's {}", beat, recipe_.lengthBeats));
    }

    SoundRecipe& recipe_;
    Diagnostics& diagnostics_;
};

}  // namespace

// Returns 0 for anything that is not a letter, an optional sharp or flat, and an octave from 0 to
// 9. "A4" is 12 * 5 + 9 = 69, which is 440 Hz. "C" alone fails because the octave is required, and
// "C4x" fails because strtol must use up the whole text.
float SoundRecipe::NoteFrequency(const std::string& name) {
    size_t position = 0;
    const int semitone = Root(name, &position);
    if (semitone < 0 || position >= name.size()) return 0;
    char* end = nullptr;
    const long octave = std::strtol(name.c_str() + position, &end, 10);
    if (*end != '\0' || octave < 0 || octave > 9) return 0;
    return MidiFrequency(static_cast<int>(12 * (octave + 1) + semitone));
}

// A PackError does not leave this function: it becomes a problem in the diagnostics and the partly
// filled recipe is returned. The file name is set first because the reader puts it in its
// problems.
SoundRecipe SoundRecipe::Load(const std::filesystem::path& file, Diagnostics& diagnostics) {
    SoundRecipe recipe;
    recipe.file = file.string();
    try {
        RecipeReader(recipe, diagnostics).Read(yaml::Load(file));
    } catch (const PackError& error) {
        diagnostics.Add(error.problem());
    }
    return recipe;
}

}  // namespace packer
