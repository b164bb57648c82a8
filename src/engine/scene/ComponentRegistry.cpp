/*
 * Holds the component class descriptions and answers lookups by full name, short name or C++ type.
 * Add stores each entry and, for C++ classes, ties it to its type and links it to its base, so
 * FindField, FindMethod and IsA can walk from a class up its base chain. Entries live behind
 * unique_ptr, so the raw pointers kept in byType_, unlinkedBases_ and base stay valid while
 * classes_ grows. Schema turns the same entries into JSON.
 */
#include "engine/scene/ComponentRegistry.h"

#include "base/Log.h"
#include "engine/scene/ComponentClass.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
const char* KindText(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::String: return "string";
        case FieldKind::Vec2: return "vec2";
        case FieldKind::Vec3: return "vec3";
        case FieldKind::Color: return "color";
        case FieldKind::Enum: return "enum";
        case FieldKind::ObjectRef: return "object";
        case FieldKind::ComponentRef: return "component";
        case FieldKind::Asset: return "asset";
        case FieldKind::List: return "list";
        case FieldKind::Record: return "record";
    }
    return "?";
}

// Starts at the class itself, so a field declared again in a derived class hides the base's field
// of that name.
const FieldInfo* ClassInfo::FindField(std::string_view name) const {
    for (const ClassInfo* info = this; info; info = info->base) {
        for (const FieldInfo& field : info->fields) {
            if (field.name == name) return &field;
        }
    }
    return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view name) const {
    for (const ClassInfo* info = this; info; info = info->base) {
        for (const MethodInfo& method : info->methods) {
            if (method.name == name) return &method;
        }
    }
    return nullptr;
}

// Identity is decided by address, so both sides must be registry entries, not copies. A class
// counts as itself.
bool ClassInfo::IsA(const ClassInfo& other) const {
    for (const ClassInfo* info = this; info; info = info->base) {
        if (info == &other) return true;
    }
    return false;
}

ComponentRegistry& ComponentRegistry::Instance() {
    // Built on the first call, so static initialisers in other source files can register in any
    // order.
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(std::unique_ptr<ClassInfo> info, const std::type_info& type, const std::type_info* baseType) {
    ClassInfo* added = info.get();
    const std::size_t before = classes_.size();
    Add(std::move(info));
    // An unchanged size means the name was a duplicate and the entry is already destroyed, so
    // added must not be touched.
    if (classes_.size() == before) return;
    byType_.emplace_back(&type, added);
    if (baseType) {
        added->base = FindByType(*baseType);
        // The base isn't registered yet. The pair waits here until the base's own Add finds it by
        // type below.
        if (!added->base) unlinkedBases_.emplace_back(added, baseType);
    }
    // Classes registered before their base find it now.
    std::erase_if(unlinkedBases_, [&](const auto& waiting) {
        if (*waiting.second != type) return false;
        waiting.first->base = added;
        return true;
    });
}

void ComponentRegistry::Add(std::unique_ptr<ClassInfo> info) {
    for (const auto& known : classes_) {
        if (known->fullName == info->fullName) {
            base::Log::Errorf("component class {} registered twice", info->fullName);
            return;
        }
    }
    if (info->shortName.empty()) {
        const std::size_t dot = info->fullName.rfind('.');
        // "QMatch3.QEraseManager" has its last dot at 7, so the short name starts at 8:
        // "QEraseManager". Without a dot both names are equal.
        info->shortName = dot == std::string::npos ? info->fullName : info->fullName.substr(dot + 1);
    }
    classes_.push_back(std::move(info));
}

// A full name wins at once. With "A.Button" and "B.Button" registered, "Button" matches twice and
// gives null.
const ClassInfo* ComponentRegistry::Find(std::string_view name) const {
    const ClassInfo* byShortName = nullptr;
    int shortMatches = 0;
    for (const auto& info : classes_) {
        if (info->fullName == name) return info.get();
        if (info->shortName == name) {
            byShortName = info.get();
            ++shortMatches;
        }
    }
    return shortMatches == 1 ? byShortName : nullptr;
}

const ClassInfo* ComponentRegistry::FindByType(const std::type_info& type) const {
    for (const auto& [known, info] : byType_) {
        // Compares the type_info objects, not their addresses, because one type may have several
        // type_info objects.
        if (*known == type) return info;
    }
    return nullptr;
}

nlohmann::ordered_json ComponentRegistry::Schema() const {
    // ordered_json keeps insertion order, so sorting first makes the output independent of the
    // order of registration.
    std::vector<const ClassInfo*> sorted;
    for (const auto& info : classes_) sorted.push_back(info.get());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ClassInfo* a, const ClassInfo* b) { return a->fullName < b->fullName; });
    nlohmann::ordered_json classes = nlohmann::ordered_json::object();
    for (const ClassInfo* info : sorted) {
        nlohmann::ordered_json entry;
        entry["short"] = info->shortName;
        entry["base"] = info->base ? nlohmann::ordered_json(info->base->fullName) : nlohmann::ordered_json(nullptr);
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        // Own fields only; a reader of the schema follows "base" for inherited ones.
        for (const FieldInfo& field : info->fields) {
            nlohmann::ordered_json description;
            description["kind"] = KindText(field.kind);
            std::string detail = field.detail;
            if (field.detailType) {
                const ClassInfo* referenced = FindByType(*field.detailType);
                // A referenced type replaces the detail text with its full name, or with
                // "Component" if that type has no entry.
                detail = referenced ? referenced->fullName : "Component";
            }
            if (!detail.empty()) description["detail"] = detail;
            fields[field.name] = std::move(description);
        }
        entry["fields"] = std::move(fields);
        nlohmann::ordered_json methods = nlohmann::ordered_json::array();
        for (const MethodInfo& method : info->methods) methods.push_back(method.name);
        entry["methods"] = std::move(methods);
        classes[info->fullName] = std::move(entry);
    }
    nlohmann::ordered_json schema;
    schema["classes"] = std::move(classes);
    return schema;
}

}  // namespace engine
