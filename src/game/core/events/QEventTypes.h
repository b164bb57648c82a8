#pragma once

#include <string>
#include <string_view>

// Dense numbers for event classes, so that the bus and the pool find a class's dispatcher and
// spare object by index: one lookup per send, and nothing ordered by a hash or an address.
class QEventTypes {
public:
    // The number of class T, given out on first use.
    template <typename T>
    static int Of() {
        static const int id = Register(ShortName<T>());
        return id;
    }

    // The short class name (without namespaces) that log lines show, e.g. "LoadingFinish".
    static const std::string& NameOf(int id);
    // How many classes have a number so far.
    static int Count();

    // The class name as the compiler spells it in this function's signature, namespaces removed.
    template <typename T>
    static std::string ShortName() {
        return ShortNameFromSignature(__PRETTY_FUNCTION__);
    }

private:
    static int Register(std::string name);
    static std::string ShortNameFromSignature(std::string_view signature);
};
