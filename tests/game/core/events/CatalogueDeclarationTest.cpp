// The catalogue's types against its name list: each declared once, in its namespace, with the
// base class of its own name; short names unique; the target displays closed to bare Create; the
// types sent without an object have no fields to read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AllCatalogueHeaders.h"
#include "CatalogueNames.h"

// Every short name brought into one scope: two types of one short name would not compile here.
namespace every_short_name {
#define POMVALE_USING_EVENT(ns, name) using ns::name;
POMVALE_CATALOGUE_EVENTS(POMVALE_USING_EVENT)
#undef POMVALE_USING_EVENT
}  // namespace every_short_name

namespace {

struct Listed {
    std::string ns;
    std::string name;
    std::string busName;  // the short name the bus logs
    int type;
    std::size_t size;
};

std::vector<Listed> ListedTypes() {
    return {
#define POMVALE_LISTED_EVENT(ns, name) \
    {#ns, #name, QEventTypes::ShortName<ns::name>(), QEventTypes::Of<ns::name>(), sizeof(ns::name)},
        POMVALE_CATALOGUE_EVENTS(POMVALE_LISTED_EVENT)
#undef POMVALE_LISTED_EVENT
    };
}

struct Declaration {
    std::string ns;
    std::string name;
    std::string baseArgument;
    std::string where;
};

// The event structs as the catalogue headers spell them, with the namespace each lies in.
std::vector<Declaration> ScanHeaders() {
    const std::regex namespaceOpen(R"(^namespace ([\w:]+) \{)");
    const std::regex eventStruct(
        R"(^struct (\w+) : (QGameEventBase|QGameEventBaseNoDefaultCreate)<([\w:]+)>)");
    std::vector<std::filesystem::path> headers;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(POMVALE_SOURCE_DIR) /
                                                                 "src/game/core/events/catalogue")) {
        if (entry.path().extension() == ".h") headers.push_back(entry.path());
    }
    std::sort(headers.begin(), headers.end());
    std::vector<Declaration> found;
    for (const auto& header : headers) {
        std::ifstream in(header);
        std::string line, ns;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            std::smatch match;
            if (std::regex_search(line, match, namespaceOpen)) ns = match[1];
            if (std::regex_search(line, match, eventStruct)) {
                found.push_back(
                    {ns, match[1], match[3], header.filename().string() + ":" + std::to_string(number)});
            }
        }
    }
    return found;
}

TEST(EventCatalogue, EveryListedNameIsDeclaredOnceInItsNamespace) {
    auto listed = ListedTypes();
    auto declared = ScanHeaders();
    ASSERT_EQ(listed.size(), 262u);

    std::map<std::string, std::vector<const Declaration*>> byName;
    for (const auto& d : declared) byName[d.name].push_back(&d);
    std::set<std::string> listedNames;
    for (const auto& l : listed) {
        EXPECT_TRUE(listedNames.insert(l.name).second) << l.name << " is listed twice";
        const auto& found = byName[l.name];
        ASSERT_EQ(found.size(), 1u) << l.name << " is declared " << found.size() << " times";
        EXPECT_EQ(found[0]->ns, l.ns) << l.name << " at " << found[0]->where;
        EXPECT_EQ(found[0]->baseArgument, l.name)
            << l.name << " derives from the base of another class at " << found[0]->where;
    }
    for (const auto& d : declared) {
        EXPECT_TRUE(listedNames.count(d.name)) << d.name << " at " << d.where << " is not in the catalogue";
    }
}

TEST(EventCatalogue, EveryTypeHasItsOwnClassNumberAndLogsItsShortName) {
    std::set<int> numbers;
    for (const auto& l : ListedTypes()) {
        EXPECT_EQ(l.busName, l.name);
        EXPECT_TRUE(numbers.insert(l.type).second) << l.name << " shares its class number";
    }
}

TEST(EventCatalogue, TypesSentWithoutAnObjectHaveNoFields) {
    for (const auto& l : ListedTypes()) {
        static const std::set<std::string> nullSends = {"ChangeName", "OpenMiniGardenDialog",
                                                        "IosPrivilegeGot", "DebugIosPrivilege",
                                                        "DebugShowLanguageBtn"};
        if (nullSends.count(l.name)) EXPECT_EQ(l.size, sizeof(QGameEvent)) << l.name;
    }
}

template <typename T>
concept BareCreate = requires {
    T::Create();
};
template <typename T>
concept TargetCreate = requires(QLvTarget target) {
    T::Create(target);
};

TEST(EventCatalogue, TargetDisplaysAreMadeOnlyFromATarget) {
    static_assert(!BareCreate<GameEvents::IncreaseTargetDisplay>);
    static_assert(!BareCreate<GameEvents::ReduceTargetDisplay>);
    static_assert(!BareCreate<GameEvents::SyncTargetDisplay>);
    static_assert(TargetCreate<GameEvents::IncreaseTargetDisplay>);
    static_assert(TargetCreate<GameEvents::ReduceTargetDisplay>);
    static_assert(TargetCreate<GameEvents::SyncTargetDisplay>);
    // The check itself can tell: an ordinary type, and one with its own overloads, keep bare Create.
    static_assert(BareCreate<GameEvents::EraseGameFail>);
    static_assert(BareCreate<GameEvents::EraseGameSuccess>);

    auto event = GameEvents::ReduceTargetDisplay::Create(QLvTarget::FOAM);
    EXPECT_EQ(event->target, QLvTarget::FOAM);
}

}  // namespace
