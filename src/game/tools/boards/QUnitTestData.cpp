/*
 * Turns the JSON text of a board test into a QUnitTestData and rejects text it cannot fully
 * interpret. FromJsonText parses the text, checks the keys if strict, fills the record through the
 * JsonFields tables and finally lets Init derive the enum values from the names. The same tables
 * serve the strict check, so a field added to a table is at once both readable and an accepted
 * key.
 */
#include "game/tools/boards/QUnitTestData.h"

#include <nlohmann/json.hpp>

using base::FieldStyle;

// The pointer parameter only selects the overload by type and is never read, which is why
// KnownKeys can pass a null pointer. The table is a function-local static, built on the first call
// and shared by later ones, so the returned reference stays valid.
const base::FieldTable<QUnitTestData::Cell>& JsonFields(const QUnitTestData::Cell*) {
    static const base::FieldTable<QUnitTestData::Cell> table{{"x", &QUnitTestData::Cell::x},
                                                             {"y", &QUnitTestData::Cell::y}};
    return table;
}

const base::FieldTable<QUnitTestData::TestAction>& JsonFields(const QUnitTestData::TestAction*) {
    using A = QUnitTestData::TestAction;
    static const base::FieldTable<A> table{{"actionName", &A::actionName},
                                           {"action", &A::action, FieldStyle::EnumAsNumber},
                                           {"from", &A::from},
                                           {"to", &A::to}};
    return table;
}

const base::FieldTable<QUnitTestData::TestGoal>& JsonFields(const QUnitTestData::TestGoal*) {
    using G = QUnitTestData::TestGoal;
    // The enum numbers are read here as plain numbers; Init later overwrites type from typeName,
    // and element too when elementName is given.
    static const base::FieldTable<G> table{{"typeName", &G::typeName},
                                           {"type", &G::type, FieldStyle::EnumAsNumber},
                                           {"elementName", &G::elementName},
                                           {"element", &G::element, FieldStyle::EnumAsNumber},
                                           {"elementCount", &G::elementCount}};
    return table;
}

const base::FieldTable<QUnitTestData>& JsonFields(const QUnitTestData*) {
    static const base::FieldTable<QUnitTestData> table{{"levelName", &QUnitTestData::levelName},
                                                       {"description", &QUnitTestData::description},
                                                       {"canDrop", &QUnitTestData::canDrop},
                                                       {"actions", &QUnitTestData::actions},
                                                       {"goals", &QUnitTestData::goals}};
    return table;
}

namespace {

// Checks one object's own keys against the table of T, without descending into nested records;
// StrictKeys calls it again for those. The text in where is put before the message to locate the
// key.
template <typename T>
bool KnownKeys(const base::Json& object, std::string_view where, std::string& error) {
    if (!object.is_object()) return true;  // the record reader reports the wrong kind
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (const auto& field : JsonFields(static_cast<const T*>(nullptr)).Fields())
            known = known || field.name == key;
        if (!known) {
            error = std::string(where) + "unknown key \"" + key + "\"";
            return false;
        }
    }
    return true;
}

// Every key of the file must name a field of the record it sits in.
bool StrictKeys(const base::Json& json, std::string& error) {
    if (!KnownKeys<QUnitTestData>(json, "", error)) return false;
    // A missing list or one that is not an array is passed over here, as this check is about key
    // names only.
    if (const auto* actions = base::FindKey(json, "actions"); actions && actions->is_array())
        for (std::size_t i = 0; i < actions->size(); ++i) {
            // An unknown key "z" in the start cell of the second action gives: actions[1]: from:
            // unknown key "z".
            std::string where = "actions[" + std::to_string(i) + "]: ";
            const auto& action = (*actions)[i];
            if (!KnownKeys<QUnitTestData::TestAction>(action, where, error)) return false;
            for (const char* cell : {"from", "to"})
                if (const auto* co = base::FindKey(action, cell))
                    if (!KnownKeys<QUnitTestData::Cell>(*co, where + cell + ": ", error)) return false;
        }
    if (const auto* goals = base::FindKey(json, "goals"); goals && goals->is_array())
        for (std::size_t i = 0; i < goals->size(); ++i)
            if (!KnownKeys<QUnitTestData::TestGoal>((*goals)[i], "goals[" + std::to_string(i) + "]: ", error))
                return false;
    return true;
}

}  // namespace

// Stops at the first bad name, and the entries before it have then already been converted.
bool QUnitTestData::Init(std::string* error) {
    auto fail = [error](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    for (auto& a : actions) {
        auto type = base::EnumFromNameIgnoreCase<ActionType>(a.actionName);
        if (!type) return fail("\"" + a.actionName + "\" is not an action name");
        a.action = *type;
    }
    for (auto& g : goals) {
        auto type = base::EnumFromNameIgnoreCase<GoalType>(g.typeName);
        if (!type) return fail("\"" + g.typeName + "\" is not a goal name");
        g.type = *type;
        // A goal without an element name keeps the element number read from the file, or NULL_ if
        // there was none.
        if (g.elementName.empty()) continue;
        auto name = base::EnumFromNameIgnoreCase<QElementName>(g.elementName);
        if (!name) return fail("\"" + g.elementName + "\" is not an element name");
        g.element = *name;
    }
    return true;
}

bool QUnitTestData::FromJsonText(std::string_view text, QUnitTestData& out, bool strict, std::string& error) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.starts_with(bom)) text.remove_prefix(bom.size());
    base::Json json;
    if (!base::ParseJson(text, json, &error)) return false;
    if (strict && !StrictKeys(json, error)) return false;
    // Clears what a reused out still held, so that fields absent from this file take their
    // defaults. A failed parse or strict check returns before this and leaves out untouched.
    out = QUnitTestData{};
    if (!base::ReadRecord(json, out, &error)) return false;
    return out.Init(&error);
}
