/*
 * Numbers event classes by their position in one shared name list, so a class's number is also the
 * index of its name. The names are cut out of the compiler's function signature, and the list's
 * mutex is held while it is appended to, counted or indexed.
 */
#include "game/core/events/QEventTypes.h"

#include <mutex>
#include <vector>

namespace {

struct TypeNames {
    std::mutex mutex;
    std::vector<std::string> names;
};

// Built on first call, so a class can get its number during static initialization.
TypeNames& Names() {
    static TypeNames names;
    return names;
}

// Drops every "a::b::" qualifier, also inside template arguments: "QGameListenEvent<GameEvents::X>"
// becomes "QGameListenEvent<X>".
std::string StripQualifiers(std::string_view spelled) {
    std::string name(spelled);
    // These markers go first: the loop below cuts back only over identifier characters and would
    // leave their brackets behind.
    for (std::string_view anonymous : {std::string_view("(anonymous namespace)::"), std::string_view("{anonymous}::")}) {
        for (auto at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous)) {
            name.erase(at, anonymous.size());
        }
    }
    std::string out;
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            // For "A<b::C>", wordStart is 2 after '<', so "A<b" shrinks to "A<" and the result is
            // "A<C>".
            out.resize(wordStart);
            ++i;
            continue;
        }
        out.push_back(c);
        bool identifier = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!identifier) wordStart = out.size();
    }
    return out;
}

}  // namespace

const std::string& QEventTypes::NameOf(int id) {
    auto& names = Names();
    std::lock_guard lock(names.mutex);
    static const std::string unknown = "?";
    if (id < 0 || id >= static_cast<int>(names.names.size())) return unknown;
    return names.names[static_cast<std::size_t>(id)];
}

int QEventTypes::Count() {
    auto& names = Names();
    std::lock_guard lock(names.mutex);
    return static_cast<int>(names.names.size());
}

int QEventTypes::Register(std::string name) {
    auto& names = Names();
    std::lock_guard lock(names.mutex);
    names.names.push_back(std::move(name));
    return static_cast<int>(names.names.size()) - 1;
}

std::string QEventTypes::ShortNameFromSignature(std::string_view signature) {
    // GCC and Clang spell it "... [with T = GameEvents::StartLoading; ...]" or "[T = ...]".
    auto start = signature.find("T = ");
    if (start == std::string_view::npos) return std::string(signature);
    start += 4;
    // When neither character is found, end is npos and substr takes the rest.
    auto end = signature.find_first_of(";]", start);
    // Template arguments may hold ';' only inside brackets, which event names never do.
    return StripQualifiers(signature.substr(start, end - start));
}
