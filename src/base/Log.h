#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace base {

// The game's one log. Every line goes to the console through one back end and to any listeners
// (the debug panel, tests); a production build switches all of it off.
enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string stack;  // set for exceptions: where it was caught and what it carried
};

class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Logs a caught exception with its type and what() as stack text; call from inside a catch.
    static void Exception(std::string_view context);
    static void Exception(std::string_view context, const std::exception& error);

    template <typename... Args>
    static void Infof(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled()) Info(fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warningf(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled()) Warning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Errorf(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled()) Error(fmt::format(format, std::forward<Args>(args)...));
    }

    // The production switch: when off, nothing is written and no listener is called.
    static bool Enabled();
    static void SetEnabled(bool enabled);
    // Console output alone; listeners still hear every entry. Tests turn it off to keep output short.
    static void SetConsole(bool console);

    // Returns an id for RemoveListener. Listeners are called on the thread that logs.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

private:
    static void Write(LogEntry entry);
};

}  // namespace base
