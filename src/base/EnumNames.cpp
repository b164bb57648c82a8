#include "base/EnumNames.h"

namespace base::detail {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::vector<std::string_view> SplitEnumNames(std::string_view declaration) {
    std::vector<std::string_view> names;
    std::size_t pos = 0;
    while (pos < declaration.size()) {
        std::size_t end = declaration.find(',', pos);
        if (end == std::string_view::npos) end = declaration.size();
        std::string_view item = declaration.substr(pos, end - pos);
        std::size_t begin = 0;
        while (begin < item.size() && IsSpace(item[begin])) ++begin;
        std::size_t stop = begin;
        while (stop < item.size() && !IsSpace(item[stop]) && item[stop] != '=') ++stop;
        std::string_view name = item.substr(begin, stop - begin);
        if (name.size() > 1 && name.back() == '_') name.remove_suffix(1);
        if (!name.empty() || end < declaration.size()) names.push_back(name);
        pos = end + 1;
    }
    return names;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

}  // namespace base::detail
