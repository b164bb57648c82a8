/*
 * Turns a recipe into one buffer of samples. Render sizes the mix, then takes the tracks one by
 * one: RenderNote adds the track's notes into a buffer of its own, Echo runs over that buffer, and
 * the result is added to the mix. Oscillators and filters live inside one voice of one note, so
 * nothing carries over between notes but the seed. Loudness is measured after the end fade, on the
 * finished mix, and one gain is then applied to the whole sound.
 */
#include "packer/SoundSynth.h"

#include "packer/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace packer {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The loudest sample may reach this (-1 dBFS), leaving room for the decoder's rounding.
constexpr float kPeakCeiling = 0.891f;

// A second-order filter section (the usual low- and high-pass forms), applied per note so that
// every note starts from rest.
class Biquad {
public:
    void LowPass(double cutoff, double q, double rate) { Design(cutoff, q, rate, false); }
    void HighPass(double cutoff, double q, double rate) { Design(cutoff, q, rate, true); }
    float Step(float x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    // Replaces the coefficients but leaves the stored samples alone, so RenderNote can move the
    // cutoff in the middle of a note without restarting the filter.
    void Design(double cutoff, double q, double rate, bool high) {
        // Keeps the angle w between 0 and pi, where its sine is positive: at 44100 Hz a cutoff of
        // 30000 becomes 19845.
        cutoff = std::clamp(cutoff, 10.0, rate * 0.45);
        const double w = 2 * kPi * cutoff / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double c = std::cos(w);
        const double a0 = 1 + alpha;
        if (high) {
            b0_ = (1 + c) / 2 / a0;
            b1_ = -(1 + c) / a0;
        } else {
            b0_ = (1 - c) / 2 / a0;
            b1_ = (1 - c) / a0;
        }
        b2_ = b0_;
        a1_ = -2 * c / a0;
        a2_ = (1 - alpha) / a0;
    }

    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The step that band-limits a saw or square edge; removes most of the aliasing that makes naive
// waveforms sound harsh.
double PolyBlep(double phase, double increment) {
    // Phase and increment are in cycles. The correction climbs from 0 to 1 in the last step before
    // the edge, jumps to -1 at the edge and is back at 0 one step later; with an increment of
    // 0.01, phase 0.005 gives t = 0.5 and -0.25.
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1;
    }
    if (phase > 1 - increment) {
        const double t = (phase - 1) / increment;
        return t * t + t + t + 1;
    }
    return 0;
}

class Oscillator {
public:
    // The shifts and xors in Step would hold a noise state of zero at zero, so the lowest bit is
    // set to rule it out.
    Oscillator(SoundRecipe::Wave wave, float duty, std::uint32_t seed) : wave_(wave), duty_(duty), noise_(seed | 1) {}

    float Step(double frequency, double rate) {
        const double increment = std::min(frequency / rate, 0.5);
        double value = 0;
        switch (wave_) {
        case SoundRecipe::Wave::Sine:
            value = std::sin(2 * kPi * phase_);
            break;
        case SoundRecipe::Wave::Triangle:
            value = phase_ < 0.5 ? 4 * phase_ - 1 : 3 - 4 * phase_;
            break;
        case SoundRecipe::Wave::Saw:
            value = 2 * phase_ - 1 - PolyBlep(phase_, increment);
            break;
        case SoundRecipe::Wave::Square: {
            value = phase_ < duty_ ? 1 : -1;
            value += PolyBlep(phase_, increment);
            // Moves the falling edge to phase 0, where PolyBlep expects it: with a duty of 0.25,
            // phase 0.25 becomes 1 and wraps to 0.
            double shifted = phase_ + 1 - duty_;
            if (shifted >= 1) shifted -= 1;
            value -= PolyBlep(shifted, increment);
            break;
        }
        case SoundRecipe::Wave::Noise:
            noise_ ^= noise_ << 13;
            noise_ ^= noise_ >> 17;
            noise_ ^= noise_ << 5;
            value = static_cast<double>(noise_) / 2147483648.0 - 1.0;
            break;
        }
        phase_ += increment;
        if (phase_ >= 1) phase_ -= 1;
        return static_cast<float>(value);
    }

private:
    SoundRecipe::Wave wave_;
    double duty_;
    double phase_ = 0;
    std::uint32_t noise_;
};

// Level of a note's envelope `t` seconds after it starts, held for `hold` seconds. The attack and
// release are half-cosines, so the level leaves and returns to silence without a corner.
double EnvelopeAt(const SoundRecipe::Envelope& envelope, double t, double hold) {
    auto held = [&](double time) {
        // An attack of 0 fails this test, so the division is not reached; the decay and release
        // checks below guard theirs in the same way.
        if (time < envelope.attack) return 0.5 - 0.5 * std::cos(kPi * time / envelope.attack);
        const double d = time - envelope.attack;
        if (envelope.decay <= 0 || d >= envelope.decay) return static_cast<double>(envelope.sustain);
        // Exponential fall that lands exactly on the sustain level.
        const double shape = (std::exp(-5 * d / envelope.decay) - std::exp(-5.0)) / (1 - std::exp(-5.0));
        return envelope.sustain + (1 - envelope.sustain) * shape;
    };
    if (t < hold) return held(t);
    const double r = t - hold;
    if (r >= envelope.release) return 0;
    // The release starts from the level reached at the end of the hold, so a note let go during
    // its attack fades from there rather than from the sustain level.
    return held(hold) * (0.5 + 0.5 * std::cos(kPi * r / envelope.release));
}

double Cents(double cents) { return std::pow(2.0, cents / 1200.0); }

// Adds one note of a track into `out` at `startSample`; sample indices wrap round when looping.
void RenderNote(const SoundRecipe& recipe, const SoundRecipe::Track& track, const SoundRecipe::Note& note,
                std::uint32_t seed, std::vector<float>& out, bool wrap) {
    const double rate = recipe.sampleRate;
    const double hold = note.length * recipe.SecondsPerBeat() * track.gate;
    const double duration = hold + track.envelope.release;
    const long long startSample = std::llround(note.start * recipe.SecondsPerBeat() * rate);
    const long long count = static_cast<long long>(std::ceil(duration * rate));
    // Dividing by the root of the voice count keeps a chord about as loud as a single note: four
    // voices play at half level each.
    const double voiceGain = track.level * note.velocity / std::sqrt(static_cast<double>(note.frequencies.size()));
    const bool noise = track.wave == SoundRecipe::Wave::Noise;
    for (size_t voice = 0; voice < note.frequencies.size(); ++voice) {
        const int oscillators = track.detune > 0 && !noise ? 2 : 1;
        for (int o = 0; o < oscillators; ++o) {
            Oscillator oscillator(track.wave, track.duty, seed + static_cast<std::uint32_t>(voice * 7919 + o * 104729));
            Biquad low, high;
            if (track.highpass > 0) high.HighPass(track.highpass, track.resonance, rate);
            const double spread = oscillators == 2 ? Cents(o == 0 ? -track.detune / 2 : track.detune / 2) : 1.0;
            const double gain = voiceGain / oscillators;
            for (long long i = 0; i < count; ++i) {
                const double t = i / rate;
                const double progress = std::min(1.0, t / duration);
                const double bend = std::pow(2.0, track.sweep * progress / 12.0);
                const double vibrato = track.vibratoDepth > 0
                                           ? Cents(track.vibratoDepth * std::sin(2 * kPi * track.vibratoRate * t) *
                                                   std::min(1.0, t / 0.25))
                                           : 1.0;
                // The cutoff is redesigned every 32 samples to spare the trigonometry; i = 0 is
                // among them, so the filter is set before its first Step.
                if (track.lowpass > 0 && (i % 32 == 0))
                    low.LowPass(noise ? track.lowpass * bend : track.lowpass, track.resonance, rate);
                float sample = oscillator.Step(note.frequencies[voice] * spread * bend * vibrato, rate);
                if (track.lowpass > 0) sample = low.Step(sample);
                if (track.highpass > 0) sample = high.Step(sample);
                const double value = sample * EnvelopeAt(track.envelope, t, hold) * gain;
                long long index = startSample + i;
                // Taking the remainder lets a note longer than the loop lie over itself. Without
                // wrapping, samples past the end are dropped by the check below.
                if (wrap) index %= static_cast<long long>(out.size());
                if (index >= 0 && index < static_cast<long long>(out.size())) out[index] += static_cast<float>(value);
            }
        }
    }
}

// A feedback echo. In a loop the delay line reads round the end, so the echoes of the last bar
// sound over the first, as they would when the loop plays on.
void Echo(const SoundRecipe& recipe, const SoundRecipe::Track& track, std::vector<float>& dry) {
    const long long delay = std::llround(track.echoDelay * recipe.SecondsPerBeat() * recipe.sampleRate);
    if (delay <= 0 || dry.empty()) return;
    const long long size = static_cast<long long>(dry.size());
    std::vector<float> wet(dry.size(), 0.0f);
    // wet[n] = dry[n - d] + feedback * wet[n - d]; around a loop this settles after a few turns.
    const int turns = recipe.loop ? 1 + static_cast<int>(std::ceil(std::log(1e-5) / std::log(std::max(track.echoFeedback, 0.01f)))) : 1;
    // With a feedback of 0.3 a loop takes 11 turns, by when what is left of the first is below
    // 0.00001 of it.
    for (int turn = 0; turn < turns; ++turn) {
        for (long long n = 0; n < size; ++n) {
            long long from = n - delay;
            if (from < 0) {
                if (!recipe.loop) continue;
                // The delay may be longer than the loop: with 100 samples and a delay of 250,
                // sample 0 reads from -250, which comes to 50.
                from = ((from % size) + size) % size;
            }
            wet[n] = dry[from] + track.echoFeedback * wet[from];
        }
    }
    for (long long n = 0; n < size; ++n) dry[n] += track.echoMix * wet[n];
}

double TrackEndSeconds(const SoundRecipe& recipe, const SoundRecipe::Track& track) {
    double end = 0;
    for (const auto& note : track.notes)
        end = std::max(end, (note.start + note.length * track.gate) * recipe.SecondsPerBeat() + track.envelope.release);
    if (track.echoDelay > 0 && track.echoFeedback > 0 && track.echoMix > 0) {
        // Echoes ring until they fall below -60 dB.
        const double repeats = std::ceil(std::log(1e-3 / track.echoMix) / std::log(std::max(track.echoFeedback, 0.01f)));
        // A mix of 0.25 and a feedback of 0.3 need 5 repeats; a delay of half a beat at tempo 60
        // then adds 2.5 s.
        end += std::max(1.0, repeats) * track.echoDelay * recipe.SecondsPerBeat();
    }
    return end;
}

}  // namespace

float SoundSynth::ShortTermLoudness(const std::vector<float>& samples, int sampleRate, bool loop) {
    if (samples.empty()) return -200;
    const long long size = static_cast<long long>(samples.size());
    const long long window = std::min<long long>(size, sampleRate / 20);
    const long long hop = std::max<long long>(1, sampleRate / 200);
    double loudest = 0;
    // A loop lets windows start up to the last sample and read round the end. Otherwise the last
    // start is where a full window still fits; the window is at most the whole sound, so there is
    // at least one.
    const long long last = loop ? size : size - window + 1;
    for (long long start = 0; start < last; start += hop) {
        double sum = 0;
        for (long long i = 0; i < window; ++i) {
            const float s = samples[(start + i) % size];
            sum += static_cast<double>(s) * s;
        }
        loudest = std::max(loudest, sum / window);
    }
    return loudest > 0 ? static_cast<float>(10 * std::log10(loudest)) : -200.0f;
}

std::vector<float> SoundSynth::Render(const SoundRecipe& recipe) {
    double seconds = recipe.lengthBeats * recipe.SecondsPerBeat();
    if (recipe.lengthBeats <= 0)
        for (const auto& track : recipe.tracks) seconds = std::max(seconds, TrackEndSeconds(recipe, track));
    std::vector<float> mix(std::max<size_t>(1, static_cast<size_t>(std::llround(seconds * recipe.sampleRate))), 0.0f);
    std::uint32_t seed = 0x9e3779b9u;
    for (const auto& track : recipe.tracks) {
        std::vector<float> buffer(mix.size(), 0.0f);
        // The seed moves on before each note, across tracks too, so noise notes differ from one
        // another; adding a note changes the noise of those after it.
        for (const auto& note : track.notes) RenderNote(recipe, track, note, seed += 0x6d2b79f5u, buffer, recipe.loop);
        Echo(recipe, track, buffer);
        for (size_t i = 0; i < mix.size(); ++i) mix[i] += buffer[i];
    }
    if (!recipe.loop && recipe.lengthBeats > 0) {
        // A length set shorter than the sound cuts it; fade the cut over 5 ms so it does not click.
        const size_t fade = std::min<size_t>(mix.size(), recipe.sampleRate / 200);
        for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fade));
    }
    const float loudness = ShortTermLoudness(mix, recipe.sampleRate, recipe.loop);
    // A silent mix measures -200 and is left alone; a gain worked out from that would be enormous.
    if (loudness > -150) {
        float gain = std::pow(10.0f, (recipe.loudness - loudness) / 20.0f);
        float peak = 0;
        for (float s : mix) peak = std::max(peak, std::abs(s));
        // The ceiling wins over the loudness: a peak of 0.5 with a gain of 2 would reach 1, so the
        // gain is cut to 1.782 and the sound ends quieter than asked.
        if (peak * gain > kPeakCeiling) gain = kPeakCeiling / peak;
        for (float& s : mix) s *= gain;
    }
    return mix;
}

}  // namespace packer
