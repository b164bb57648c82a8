#pragma once

#include <functional>
#include <string>
#include <typeinfo>

// What every component singleton shares: the class name used for its object and its log line, and
// the reset that tests run between cases (the game itself never clears a singleton's state).
class SingletonState {
public:
    // The full class name with "." between namespaces ("QMatch3.QEraseManager") from the component
    // registry; a class missing there falls back to the compiler's spelling of its name.
    static std::string FullName(const std::type_info& type, std::string_view fallback);

    // Each singleton class registers how to forget its instance and its destroyed flag.
    static void AddReset(std::function<void()> reset);
    // Forgets every singleton instance and destroyed flag; for tests only.
    static void ResetAllForTests();
};
