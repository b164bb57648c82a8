// The start-up to the home screen as a player at level 17 meets it: the game runs headless on the
// manual clock (no frame waits for its slot) from the main scene's first frame, through the
// loading screen's queue and the login, to the frame that sends ShowHomeDone, and stops there.
// "cpu_ms" is the processor time of that whole process (user and system), launch and bundle
// reading included, so it bounds the start-up's own share from above; "frames" is the frame of
// ShowHomeDone. At 60 frames a second a player waits frames / 60 s for it, plus the splash's 2 s.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kGame = std::string(POMVALE_BINARY_DIR) + "/pomvale";

// The output of a command, and the processor seconds its children used meanwhile.
std::string Run(const std::string& command, double& cpuSeconds) {
    rusage before{}, after{};
    getrusage(RUSAGE_CHILDREN, &before);
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
        pclose(pipe);
    }
    getrusage(RUSAGE_CHILDREN, &after);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    cpuSeconds = seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) -
                 seconds(before.ru_stime);
    return output;
}

struct Profile {
    fs::path folder = fs::temp_directory_path() / ("pomvale_bench_home_" + std::to_string(::getpid()));
    Profile() {
        fs::remove_all(folder);
        fs::create_directories(folder);
        double ignored = 0.0;
        Run(kGame + " playerdata new --level 17 --out '" + folder.string() + "' 2>/dev/null", ignored);
    }
    ~Profile() { fs::remove_all(folder); }
};

void BM_StartupToHome(benchmark::State& state) {
    Profile profile;
    const std::string base = kGame + " run --headless --scene Main --data-dir '" + profile.folder.string() +
                             "' --trace flow --frames ";
    // A first run finds the frame of ShowHomeDone; the measured runs stop on it.
    double cpu = 0.0;
    const std::string probe = Run(base + "600 2>/dev/null", cpu);
    std::smatch match;
    if (!std::regex_search(probe, match, std::regex(R"(flow ShowHomeDone frame (\d+))"))) {
        state.SkipWithError("the home screen never opened (is the game built and packed?)");
        return;
    }
    const long frame = std::stol(match[1]);
    const std::string measured = base + std::to_string(frame + 1) + " >/dev/null 2>&1";
    for (auto _ : state) {
        Run(measured, cpu);
        state.SetIterationTime(cpu);
    }
    state.counters["frames"] = static_cast<double>(frame);
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000.0);
}
BENCHMARK(BM_StartupToHome)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
