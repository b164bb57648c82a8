// The designers' statistics: the bot plays every chosen level many times, headless, and the
// report rates each level's measured win rate against the level table's. With --jobs the levels
// are shared among worker processes of this same binary, each printing one JSON line per run;
// the process itself plays the same lines with --jobs 1, so the report does not depend on jobs.

#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/Progress.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "game/config/QTableManager.h"
#include "game/config/TableBundle.h"
#include "game/config/tables/QTableLevel.h"
#include "game/match3/headless/HeadlessLevels.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/tools/bot/QBotStatsReport.h"
#include "game/tools/bot/QBotStatsRunner.h"

extern char** environ;

namespace app {
namespace {

// The same options serve the process that reports and the workers it starts. In a worker, runs is
// the size of its chunk rather than the runs per level.
struct StatsOptions {
    bool allLevels = false;
    std::vector<std::string> levels;  // ids of the level table, or level files on disk
    int runs = 200;
    std::uint32_t seed = 1;
    // hardware_concurrency may answer 0 when the count is unknown, hence the floor of 1.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string out = "build/reports/bot";
    bool noEasy = false;
    bool recommend = false;
    bool strict = false;
    std::string gate;  // "RHO,POINTS"
    bool worker = false;
    int firstRun = 0;  // a worker plays runs firstRun .. firstRun + runs - 1
    std::string dataDir;
};

// Errors go to stderr because a worker's stdout is read as run lines. Success is judged by one
// table, M3Element, having entries; other tables may be absent.
bool LoadTables(const std::string& dataDir) {
    // The folder has to be set before any bundle is opened, as the path of the bundle follows from
    // it.
    if (!dataDir.empty()) engine::AssetLibrary::SetDataFolder(dataDir);
    auto bundle = engine::AssetLibrary::OpenBundle(TableBundle::bundleName);
    if (!bundle) {
        std::cerr << "no tables bundle at "
                  << engine::AssetLibrary::BundleFile(TableBundle::bundleName).string() << "\n";
        return false;
    }
    QTableManager& manager = QTableManager::Instance();
    manager.SetSources({TableBundle::FromBundle(bundle), [] { return std::string("EN"); }});
    for (const auto& entry : manager.Tables()) {
        std::string key(entry.key);
        // A table without a text asset in the bundle is passed over instead of being loaded.
        if (bundle->Find(manager.AssetName(key), engine::AssetKind::Text) != nullptr)
            manager.LoadOneTable(key);
    }
    return !manager.GetM3Element().entries().empty();
}

bool AllDigits(std::string_view text) {
    // Tells a table id from a path: "15" is an id, while "15_bonus", "-3" and the empty string are
    // not. The unsigned char parameter matters because isdigit is undefined for negative values.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The main page of a level's text: a file holds one page or an array of pages in play order.
std::shared_ptr<const QEraseMapData> MainPage(const std::string& text, const std::string& name) {
    // The main page is the last one in play order, so for an array of three pages the third is
    // taken. This relies on PagesFromText answering at least one page.
    return std::make_shared<const QEraseMapData>(HeadlessLevels::PagesFromText(text, name).back());
}

// The levels asked for, in the order asked (the level table's order for --all-levels); the
// reason on stderr for each that cannot be read.
std::vector<QBotStatsLevel> ChooseLevels(const StatsOptions& options, int& unreadable) {
    // --all-levels and --level add up: table levels come first, then the named ones, and a level
    // asked for twice is listed twice. Failures are only counted here, so that every bad level is
    // named before RunStats gives up.
    std::vector<QBotStatsLevel> levels;
    auto bundle = engine::AssetLibrary::OpenBundle("levels");
    auto fromTable = [&](int id) {
        auto row = QTableManager::Instance().GetLevelByID(id);
        if (!row || !bundle || !bundle->Find(row->LevelFile(), engine::AssetKind::Text)) {
            std::cerr << "level " << id << ": no level row or no file in bundle levels\n";
            ++unreadable;
            return;
        }
        auto text = bundle->LoadText(row->LevelFile());
        try {
            levels.push_back({id, row->LevelFile(), row->WinRate(),
                              MainPage(std::string(text->Text()), row->LevelFile())});
        } catch (const std::exception& error) {
            std::cerr << "level " << id << ": " << error.what() << "\n";
            ++unreadable;
        }
    };
    if (options.allLevels)
        for (const auto& row : QTableManager::Instance().GetLevel().entries()) fromTable(row->Id());
    // All digits means a table id, anything else a path. A level from a path gets id 0 and win
    // rate 0, having no table row; SpawnWorker later uses that id to decide whether to pass the
    // number or the path.
    for (const std::string& what : options.levels) {
        if (AllDigits(what)) {
            fromTable(std::stoi(what));
            continue;
        }
        std::ifstream in(what, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        try {
            // Thrown only to reach the catch below, so that a file that cannot be opened and one
            // that cannot be parsed are reported and counted alike.
            if (!in) throw std::runtime_error("cannot be read");
            levels.push_back({0, what, 0.0f, MainPage(text.str(), what)});
        } catch (const std::exception& error) {
            std::cerr << what << ": " << error.what() << "\n";
            ++unreadable;
        }
    }
    return levels;
}

// Every line of one level's runs: its own limit, then with --recommend the generous limit.
std::vector<std::string> PlayLevel(const QBotStatsLevel& level, const StatsOptions& options) {
    std::vector<std::string> lines;
    // In order: seed, runs, easy mode, and whether this is a run under the generous limit.
    QBotStatsRunner::Options run{options.seed, options.runs, !options.noEasy, false};
    // Run numbers are absolute within the level, so a chunk with firstRun 50 and 25 runs plays 50
    // to 74. PlayOne gets the same number whichever process plays it.
    const int end = options.firstRun + options.runs;
    for (int i = options.firstRun; i < end; ++i)
        lines.push_back(
            QBotStatsRunner::ToJsonLine(level, QBotStatsRunner::PlayOne(level, i, run), run.easyMode, false));
    // The same run numbers are played again, doubling the lines. The last argument of ToJsonLine
    // marks them, and RunStats separates the two sets by that mark.
    if (options.recommend) {
        run.moveLimitRun = true;
        for (int i = options.firstRun; i < end; ++i)
            lines.push_back(QBotStatsRunner::ToJsonLine(level, QBotStatsRunner::PlayOne(level, i, run),
                                                        run.easyMode, true));
    }
    return lines;
}

// Runs a program with these arguments, no shell between, and answers its exit code (-1 when it
// could not be started or did not exit).
int RunProcess(std::vector<std::string> args) {
    // The pointers lead into the strings of args, which is taken by value so that they stay valid
    // and writable until the spawn. The list must end in a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, args.front().c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    // A process ended by a signal has no exit code and so also gives -1.
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A worker's share: some consecutive runs of one level, so that a slow level does not hold up
// the end of the batch.
struct Chunk {
    // An index into the chosen levels, not a table id; it also selects the slot in which the lines
    // are collected.
    std::size_t level = 0;
    int firstRun = 0;
    int runs = 0;
};
// With 200 runs a level is cut into 8 chunks.
constexpr int CHUNK_RUNS = 25;

// One worker process playing one chunk; its lines arrive on a pipe.
struct Worker {
    // Owns a child process and the read end of its pipe. Nothing is released on destruction:
    // PlayInWorkers closes fd and waits for pid.
    pid_t pid = -1;
    int fd = -1;
    std::size_t level = 0;
    // The start of a line whose newline has not arrived yet, kept between reads.
    std::string pending;
};

std::optional<Worker> SpawnWorker(const Chunk& chunk, const QBotStatsLevel& level,
                                  const StatsOptions& options) {
    // The worker loads its level afresh from the id or path, and a relative path still works
    // because the child inherits the working directory. Only options that shape the run lines are
    // handed on. Report, gate and strict options are left out, as a worker returns before they are
    // used.
    std::vector<std::string> args{"/proc/self/exe", "bot",
                                  "stats",          "--worker",
                                  "--first-run",    std::to_string(chunk.firstRun),
                                  "--runs",         std::to_string(chunk.runs),
                                  "--seed",         std::to_string(options.seed),
                                  "--level",        level.id > 0 ? std::to_string(level.id) : level.file};
    if (options.noEasy) args.push_back("--no-easy");
    if (options.recommend) args.push_back("--recommend");
    if (!options.dataDir.empty()) {
        args.push_back("--assets-dir");
        args.push_back(options.dataDir);
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The write end has to become stdout before the original descriptors are closed; the actions
    // run in the child in the order they are added. Stderr is left alone, so messages of a worker
    // appear directly.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    // The spawned binary is this very program, so it reads the same bundles the same way.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its copy of the write end. While it stayed open, read would never
    // report the end of the worker's output and PlayInWorkers would wait forever.
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        return std::nullopt;
    }
    // The caller takes over both the descriptor and the duty to wait for the process.
    return Worker{pid, pipeFds[0], chunk.level, {}};
}

// The lines of every level, by level, played by up to `jobs` workers at once; false when a
// worker could not be started or failed.
bool PlayInWorkers(const std::vector<QBotStatsLevel>& levels, const StatsOptions& options,
                   std::vector<std::vector<std::string>>& lines, Progress& progress) {
    // With 60 runs, each level gives chunks starting at 0, 25 and 50, with 25, 25 and 10 runs.
    // Levels are queued one after another, but their chunks may finish in any order.
    std::deque<Chunk> queue;
    for (std::size_t i = 0; i < levels.size(); ++i)
        for (int first = 0; first < options.runs; first += CHUNK_RUNS)
            queue.push_back({i, first, std::min(CHUNK_RUNS, options.runs - first)});
    std::vector<Worker> running;
    bool ok = true;
    while (!queue.empty() || !running.empty()) {
        // Refills the free places. After a failure no further chunk is started, yet the loop goes
        // on until the running workers have ended, so that none is left unread or unreaped.
        while (ok && !queue.empty() && static_cast<int>(running.size()) < options.jobs) {
            auto worker = SpawnWorker(queue.front(), levels[queue.front().level], options);
            if (!worker) {
                std::cerr << "could not start a worker\n";
                ok = false;
                break;
            }
            queue.pop_front();
            running.push_back(std::move(*worker));
        }
        if (!ok && running.empty()) break;
        std::vector<pollfd> fds;
        for (const Worker& w : running) fds.push_back({w.fd, POLLIN, 0});
        // Waits without a time limit. A failed call, such as one interrupted by a signal, is
        // simply repeated with a freshly built list.
        if (poll(fds.data(), fds.size(), -1) < 0) continue;
        // fds[i] belongs to running[i]. Going from the back keeps that true, because erasing entry
        // i only moves entries that were already handled.
        for (std::size_t i = running.size(); i-- > 0;) {
            if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
            Worker& w = running[i];
            char buffer[65536];
            // One read per wake is enough, since poll reports any data left over on the next
            // round. A hang-up can arrive with data still in the pipe, so a worker is retired only
            // once read yields nothing more.
            const ssize_t n = read(w.fd, buffer, sizeof buffer);
            if (n > 0) {
                w.pending.append(buffer, static_cast<std::size_t>(n));
                std::size_t end;
                // A read may stop in the middle of a line or hold several: from "ab\ncd" the line
                // "ab" is stored and "cd" stays pending until its newline comes.
                while ((end = w.pending.find('\n')) != std::string::npos) {
                    lines[w.level].push_back(w.pending.substr(0, end));
                    w.pending.erase(0, end + 1);
                    progress.Advance();
                }
                continue;
            }
            close(w.fd);
            int status = 0;
            // The pipe has closed, so this wait is for a process that is ending. It also reaps the
            // child and yields the exit code, which is nonzero when a worker could not read its
            // level.
            waitpid(w.pid, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                std::cerr << "the worker of level " << levels[w.level].file << " failed\n";
                ok = false;
            }
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return ok;
}

// "RHO,POINTS", such as "0.8,15".
bool ParseGate(const std::string& text, double& minRho, double& points) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return false;
    try {
        std::size_t used = 0;
        minRho = std::stod(text.substr(0, comma), &used);
        // stod stops at the first character it cannot use, so the count shows whether the whole
        // part was a number: "0.8x,15" uses 3 characters with the comma at 4 and is refused. Text
        // with no number at all throws and ends in the catch.
        if (used != comma) return false;
        const std::string rest = text.substr(comma + 1);
        points = std::stod(rest, &used);
        return used == rest.size() && points >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

int RunStats(const StatsOptions& options) {
    // Answers 0 for success, 1 when the gate or --strict fails, and 2 when the statistics could
    // not be made. The gate is parsed ahead of everything else, so that a mistyped one ends the
    // command before hours of play.
    double minRho = 0, points = 0;
    if (!options.gate.empty() && !ParseGate(options.gate, minRho, points)) {
        std::cerr << "--gate takes RHO,POINTS, such as 0.8,15\n";
        return 2;
    }
    if (!LoadTables(options.dataDir)) return 2;
    int unreadable = 0;
    std::vector<QBotStatsLevel> levels = ChooseLevels(options, unreadable);
    if (options.worker) {
        // A worker's stdout carries its runs; anything the game logs goes to stderr.
        for (const auto& level : levels)
            for (const std::string& line : PlayLevel(level, options)) std::cout << line << "\n";
        // The exit code is how the parent learns of a failure, as PlayInWorkers treats anything
        // but 0 as one.
        std::cout.flush();
        return unreadable > 0 ? 2 : 0;
    }
    if (levels.empty() || unreadable > 0) {
        std::cerr << (levels.empty() ? "no level to play\n" : "some levels cannot be read\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    // One slot per chosen level, in the same order. Both ways of playing fill it with the same
    // kind of text line, so all that follows is shared.
    std::vector<std::vector<std::string>> lines(levels.size());
    bool ok = true;
    {
        // The inner block ends the life of the progress display before any result is printed.
        Progress progress("bot stats", static_cast<long>(levels.size()) * options.runs);
        if (options.jobs <= 1) {
            for (std::size_t i = 0; i < levels.size(); ++i) {
                lines[i] = PlayLevel(levels[i], options);
                progress.Advance(options.runs);
            }
        } else {
            ok = PlayInWorkers(levels, options, lines, progress);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ok) return 2;

    std::vector<QBotStatsReport::Row> rows;
    std::string jsonl;
    int plays = 0, stuck = 0, errorLines = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Chunks come back in any order; the report and runs.jsonl read the runs in run order,
        // those of the level's own limit first.
        struct Parsed {
            bool moveLimitRun = false;
            QBotStatsRunner::Run run;
            const std::string* text = nullptr;
        };
        std::vector<Parsed> parsed;
        for (const std::string& text : lines[i]) {
            int levelId = 0;
            Parsed p;
            // Points into lines, which is not changed from here on. The original text can thus be
            // written to runs.jsonl without being formatted again.
            p.text = &text;
            if (!QBotStatsRunner::FromJsonLine(text, levelId, p.moveLimitRun, p.run)) {
                std::cerr << "a worker wrote a line that is no run: " << text << "\n";
                return 2;
            }
            parsed.push_back(std::move(p));
        }
        // false sorts before true, so (generous, 0), (own, 25), (own, 0) becomes (own, 0), (own,
        // 25), (generous, 0).
        std::stable_sort(parsed.begin(), parsed.end(), [](const Parsed& a, const Parsed& b) {
            return std::pair(a.moveLimitRun, a.run.run) < std::pair(b.moveLimitRun, b.run.run);
        });
        std::vector<QBotStatsRunner::Run> own, generous;
        for (const Parsed& p : parsed) {
            (p.moveLimitRun ? generous : own).push_back(p.run);
            if (p.run.result.isStuck) ++stuck;
            errorLines += p.run.errors;
            ++plays;
            jsonl += *p.text + "\n";
        }
        // Catches output that broke off: with 200 runs asked for, 199 own lines stop the report,
        // since a rate over fewer runs would not compare with the others.
        if (static_cast<int>(own.size()) != options.runs) {
            std::cerr << "level " << levels[i].file << ": " << own.size() << " runs came back of "
                      << options.runs << "\n";
            return 2;
        }
        // A null pointer tells MakeRow that no generous runs were played.
        rows.push_back(QBotStatsReport::MakeRow(levels[i], own, options.recommend ? &generous : nullptr));
    }
    // The rate counts every play, including those under the generous limit, and is 0 if no time
    // was measured.
    QBotStatsReport::Header header{options.seed, options.runs, std::max(1, options.jobs),
                                   seconds > 0 ? static_cast<double>(plays) / seconds : 0.0,
                                   QBotStatsReport::RankAgreement(rows)};
    const std::filesystem::path out(options.out);
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    try {
        base::WriteAtomically(out / "levels.csv", QBotStatsReport::Csv(rows, options.recommend));
        base::WriteAtomically(out / "levels.md", QBotStatsReport::Markdown(rows, header, options.recommend));
        base::WriteAtomically(out / "report.svg", QBotStatsReport::Svg(rows));
        base::WriteAtomically(out / "runs.jsonl", jsonl);
    } catch (const std::exception& error) {
        std::cerr << "cannot write the report to " << out.string() << ": " << error.what() << "\n";
        return 2;
    }
    // The picture goes through the packer, which alone links the SVG renderer.
    const auto packer = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "packer";
    if (std::filesystem::exists(packer)) {
        if (RunProcess({packer.string(), "render-svg", "--in", (out / "report.svg").string(), "--out",
                        (out / "report.png").string()}) != 0)
            std::cerr << "report.png was not written\n";
    } else {
        std::cerr << "no packer beside this binary: report.png was not written\n";
    }
    std::cout << fmt::format(
        "seed {} runs {} jobs {} levels {} plays {} in {:.1f} s ({:.1f} plays/s) stuck {} "
        "spearman {:.3f}\n",
        options.seed, options.runs, header.jobs, levels.size(), plays, seconds, header.playsPerSecond, stuck,
        header.spearman);
    std::cout << "report in " << out.string() << "\n";
    // The report is already written at this point, so a failed gate still leaves the figures to
    // look at. It also returns before the strict check, whose line is then not printed.
    if (!options.gate.empty()) {
        const auto failures = QBotStatsReport::Gate(rows, minRho, points);
        for (const auto& failure : failures) std::cout << "gate: " << failure << "\n";
        std::cout << fmt::format("gate {},{}: {}\n", minRho, points,
                                 failures.empty() ? "pass" : fmt::format("{} failure(s)", failures.size()));
        if (!failures.empty()) return 1;
    }
    if (options.strict && (stuck > 0 || errorLines > 0)) {
        std::cout << "strict: " << stuck << " stuck runs, " << errorLines << " error lines\n";
        return 1;
    }
    return 0;
}

void AddBotStatsCommand(CLI::App& root) {
    CLI::App* bot = nullptr;
    try {
        bot = root.get_subcommand("bot");
    } catch (const CLI::OptionNotFound&) {
        bot = root.add_subcommand("bot", "the bot player's batches and statistics");
        bot->require_subcommand(1);
    }
    // Shared with the callback for the same reason as in the batch command: parsing writes into
    // these fields after this function has returned.
    auto options = std::make_shared<StatsOptions>();
    auto* stats = bot->add_subcommand(
        "stats", "play levels with the bot many times and rate them against the level table");
    stats->add_flag("--all-levels", options->allLevels, "every level of the level table");
    stats->add_option("--level", options->levels, "a level id or level file (repeatable)");
    stats->add_option("--runs", options->runs, "runs per level")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    stats->add_option("--seed", options->seed, "the batch's seed")->capture_default_str();
    stats->add_option("--jobs", options->jobs, "worker processes (default: one a core)")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    stats->add_option("--out", options->out, "the report folder")->capture_default_str();
    stats->add_flag("--no-easy", options->noEasy, "play without easy mode");
    stats->add_flag("--recommend", options->recommend, "also measure the moves needed and recommend a limit");
    stats->add_flag("--strict", options->strict, "exit 1 when a run got stuck or an error was logged");
    stats->add_option("--gate", options->gate,
                      "RHO,POINTS: exit 1 when rho is below RHO, a level off time lies more than POINTS from its table "
                      "rate, or a timed level below it");
    AddAssetsDirOption(*stats, options->dataDir);
    // An empty group name keeps an option out of the help. SpawnWorker passes this flag and
    // --first-run by name, so renaming either means changing both places.
    stats->add_flag("--worker", options->worker, "play and print runs only (used by --jobs)")->group("");
    stats->add_option("--first-run", options->firstRun, "the first run a worker plays")->group("");
    stats->callback([options] { CommandLine::SetExitCode(RunStats(*options)); });
}

}  // namespace
}  // namespace app

POMVALE_COMMAND("bot stats", app::AddBotStatsCommand)
