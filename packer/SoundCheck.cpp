/*
 * Renders each sound recipe, measures the result and reports what breaks the limits. The work
 * takes two passes: the first loads, renders and measures the recipes, and the second judges them,
 * because the loudness limit is relative to a median that is known only after all are measured. A
 * recipe that fails to load or to read back is reported and left out of the medians. Last, the
 * audio table's rows are matched against the sounds measured from the audios folder.
 */
#include "packer/SoundCheck.h"

#include "packer/Diagnostics.h"
#include "packer/SoundRecipe.h"
#include "packer/SoundSynth.h"
#include "packer/WavFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace packer {

namespace {

// Full scale 1.0 gives 0 dB, 0.5 about -6 and 0.001 gives -60. Zero has no logarithm, so silence
// gets the floor of -200.
float Db(float linear) { return linear > 0 ? 20.0f * std::log10(linear) : -200.0f; }

// Covers the samples from `from` up to but not including `to`, and stops at the end of the data,
// so a window longer than the sound is allowed.
float PeakOf(const std::vector<float>& samples, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < to && i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

// Takes a copy because it sorts. An even count averages the middle two: -20, -18, -15 and -10 give
// -16.5.
float Median(std::vector<float> values) {
    if (values.empty()) return -200;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Resource names of the audio table's rows, music and sounds, with the row each came from.
std::map<std::string, std::string> SoundRows(const fs::path& table, std::vector<std::string>& problems) {
    std::map<std::string, std::string> rows;
    std::ifstream in(table, std::ios::binary);
    if (!in) return rows;
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        problems.push_back(fmt::format("{}: {}", table.string(), error.what()));
        return rows;
    }
    if (!parsed.is_array()) return rows;
    for (const auto& row : parsed) {
        if (!row.is_object() || !row.contains("resource") || !row["resource"].is_string()) continue;
        // emplace keeps the first row when several name the same resource, so problems cite that
        // one.
        rows.emplace(row["resource"].get<std::string>(), fmt::format("row {}", row.value("id", 0)));
    }
    return rows;
}

}  // namespace

SoundMeasure MeasureSound(const std::vector<float>& samples, int sampleRate) {
    SoundMeasure measure;
    // One 200th of a second is 5 ms: 220 samples at 44100 Hz. A sound shorter than that is
    // measured whole as both head and tail.
    const size_t edge = static_cast<size_t>(sampleRate / 200);
    measure.seconds = static_cast<double>(samples.size()) / sampleRate;
    measure.peakDb = Db(PeakOf(samples, 0, samples.size()));
    measure.headDb = Db(PeakOf(samples, 0, edge));
    measure.tailDb = Db(PeakOf(samples, samples.size() > edge ? samples.size() - edge : 0, samples.size()));
    return measure;
}

SoundCheckReport CheckSounds(const fs::path& assets, const SoundLimits& limits) {
    SoundCheckReport report;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(assets); it != fs::recursive_directory_iterator(); ++it)
        if (it->is_regular_file() && it->path().extension() == ".sound") files.push_back(it->path());
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());

    std::set<std::string> audioBundle;
    for (const fs::path& file : files) {
        // A fresh collector for each file makes the count below speak for this recipe alone.
        Diagnostics diagnostics;
        const SoundRecipe recipe = SoundRecipe::Load(file, diagnostics);
        for (const Problem& problem : diagnostics.Problems()) report.problems.push_back(problem.Text());
        if (diagnostics.Count() > 0) continue;
        std::vector<float> samples;
        int rate = 0;
        // Measures the samples after a trip through the WAV format instead of the renderer's own
        // output, so the figures include what the conversion does to them.
        if (!WavFile::Decode(WavFile::Encode(SoundSynth::Render(recipe), recipe.sampleRate), &samples, &rate)) {
            report.problems.push_back(fmt::format("{}: the rendered sound does not read back as WAV", file.string()));
            continue;
        }
        SoundMeasure measure = MeasureSound(samples, rate);
        measure.name = file.stem().string();
        measure.file = file.string();
        measure.loop = recipe.loop;
        measure.loudnessDb = SoundSynth::ShortTermLoudness(samples, rate, recipe.loop);
        if (fs::relative(file.parent_path(), assets) == "audios") audioBundle.insert(measure.name);
        report.sounds.push_back(std::move(measure));
    }

    std::vector<float> oneShots, loops;
    for (const SoundMeasure& s : report.sounds) (s.loop ? loops : oneShots).push_back(s.loudnessDb);
    report.oneShotMedian = Median(oneShots);
    report.loopMedian = Median(loops);

    for (const SoundMeasure& s : report.sounds) {
        auto problem = [&](const std::string& message) { report.problems.push_back(fmt::format("{}: {}", s.file, message)); };
        // A silent sound gets this one problem; its loudness and edge figures would only repeat
        // it.
        if (s.peakDb < limits.silence) {
            problem(fmt::format("renders as silence (peak {:.1f} dBFS)", s.peakDb));
            continue;
        }
        if (s.peakDb > limits.peakCeiling) problem(fmt::format("peak {:.2f} dBFS clips", s.peakDb));
        const float median = s.loop ? report.loopMedian : report.oneShotMedian;
        // With a median of -16 dBFS and a spread of 3, a sound at -12.5 is reported and one at -13
        // passes. The only sound of its kind is its own median and passes too.
        if (std::abs(s.loudnessDb - median) > limits.loudnessSpread)
            problem(fmt::format("loudest 50 ms at {:.1f} dBFS, more than {:.0f} dB from the {} median {:.1f}", s.loudnessDb,
                                limits.loudnessSpread, s.loop ? "loops'" : "effects'", median));
        if (s.loop) continue;
        if (s.headDb >= limits.edgeCeiling)
            problem(fmt::format("first 5 ms reach {:.1f} dBFS (must stay below {:.0f}): it clicks in", s.headDb, limits.edgeCeiling));
        if (s.tailDb >= limits.edgeCeiling)
            problem(fmt::format("last 5 ms reach {:.1f} dBFS (must stay below {:.0f}): it is cut off", s.tailDb, limits.edgeCeiling));
        if (s.seconds > limits.longestEffect + 1e-9)
            problem(fmt::format("lasts {:.3f} s, longer than {:.1f} s", s.seconds, limits.longestEffect));
    }

    const fs::path table = assets / "tables" / "audio.json";
    const std::map<std::string, std::string> rows = SoundRows(table, report.problems);
    for (const auto& [resource, row] : rows)
        if (!audioBundle.count(resource))
            report.problems.push_back(fmt::format("{}: {} plays \"{}\", which has no recipe in audios/", table.string(), row, resource));
    // Without a table there are no rows at all, and each sound in the folder would be noted for
    // nothing.
    if (fs::exists(table))
        for (const std::string& name : audioBundle)
            if (!rows.count(name)) report.notes.push_back(fmt::format("audios/{}.sound has no row in the audio table", name));
    return report;
}

}  // namespace packer
