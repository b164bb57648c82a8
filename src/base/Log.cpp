/*
 * Funnels each log call into Write, which drops the entry when logging is off, prints it to stderr
 * unless the console is off, then calls the listeners on the logging thread. Switches, listeners
 * and logger share one state object, built on first use. Both switches are atomics, read without
 * taking the mutex.
 */
#include "base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cxxabi.h>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace base {
namespace {

struct LogState {
    std::atomic<bool> enabled{true};
    std::atomic<bool> console{true};
    std::mutex mutex;  // guards listeners and nextId
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("pomvale");
};

LogState& State() {
    static LogState state;
    return state;
}

// The demangler returns a malloc'd buffer, hence free, which also accepts null. If demangling
// fails, the raw type name is used.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace

void Log::Info(std::string_view message) { Write({LogLevel::Info, std::string(message), {}}); }
void Log::Warning(std::string_view message) { Write({LogLevel::Warning, std::string(message), {}}); }
void Log::Error(std::string_view message) { Write({LogLevel::Error, std::string(message), {}}); }

void Log::Exception(std::string_view context, const std::exception& error) {
    Write({LogLevel::Exception, std::string(context),
           fmt::format("{}: {}", TypeName(typeid(error)), error.what())});
}

void Log::Exception(std::string_view context) {
    try {
        // Rethrows the exception being handled to recover its type. With none being handled, a
        // bare throw calls std::terminate.
        throw;
    } catch (const std::exception& error) {
        Exception(context, error);
    } catch (...) {
        Write({LogLevel::Exception, std::string(context), "unknown exception"});
    }
}

bool Log::Enabled() { return State().enabled.load(std::memory_order_relaxed); }
void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
void Log::SetConsole(bool console) { State().console = console; }

int Log::AddListener(Listener listener) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.listeners.emplace_back(state.nextId, std::move(listener));
    // Ids count up from 1 and are not reused after a removal, so removing with an old id does
    // nothing.
    return state.nextId++;
}

void Log::RemoveListener(int id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::Write(LogEntry entry) {
    auto& state = State();
    if (!state.enabled) return;
    if (state.console) {
        // The text is passed as an argument, not as the format string, so braces in a message
        // print unchanged.
        switch (entry.level) {
            case LogLevel::Info: state.logger->info("{}", entry.message); break;
            case LogLevel::Warning: state.logger->warn("{}", entry.message); break;
            case LogLevel::Error: state.logger->error("{}", entry.message); break;
            case LogLevel::Exception: state.logger->error("{}\n{}", entry.message, entry.stack); break;
        }
    }
    // Copied so that a listener may add or remove listeners, or log, while it runs.
    std::vector<Listener> listeners;
    {
        // The lock is released before any listener runs because this mutex is not recursive. A
        // listener removed after the copy still receives this entry.
        std::lock_guard lock(state.mutex);
        for (const auto& [id, listener] : state.listeners) listeners.push_back(listener);
    }
    for (const auto& listener : listeners) {
        try {
            listener(entry);
        } catch (...) {
            // A failing listener must not take the log down with it.
        }
    }
}

}  // namespace base
