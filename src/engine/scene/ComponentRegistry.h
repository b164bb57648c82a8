#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class GameObject;
class InstantiateContext;

// How a field is written in templates; `pomvale schema` prints it and the packer checks against it.
enum class FieldKind { Bool, Int, Float, String, Vec2, Vec3, Color, Enum, ObjectRef, ComponentRef, Asset, List, Record };

// One field of a component class, as templates and clones see it.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    std::string detail;  // enum names, referenced component class, asset kind or element kind
    const std::type_info* detailType = nullptr;  // a referenced component class, named in the schema
    std::function<void(Component&, const nlohmann::ordered_json&, InstantiateContext&)> read;
    std::function<void(const Component&, nlohmann::ordered_json&, InstantiateContext&)> write;
};

// A public method without arguments that buttons and clip events may call by name.
struct MethodInfo {
    std::string name;
    std::function<void(Component&)> invoke;
    std::function<void(Component&, int)> invokeInt;             // clip events with an int
    std::function<void(Component&, std::string_view)> invokeString;
};

// Everything the engine knows of one component class.
struct ClassInfo {
    std::string fullName;   // with namespaces joined by ".": "QMatch3.QEraseManager"
    std::string shortName;  // "QEraseManager"
    const ClassInfo* base = nullptr;
    std::function<Component&(GameObject&)> add;  // adds a new instance to an object
    std::vector<FieldInfo> fields;               // own fields; inherited ones come from `base`
    std::vector<MethodInfo> methods;

    // Searches this class and then its bases.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    bool IsA(const ClassInfo& other) const;
};

// The registry of component classes by full and short name. Classes register themselves once,
// next to their definition (see ComponentClass.h), before main runs.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    void Add(std::unique_ptr<ClassInfo> info);
    // Adds a C++ class: ties the type to its entry (for Component::Class and clones) and links the
    // base class, whichever of the two registers first.
    void Add(std::unique_ptr<ClassInfo> info, const std::type_info& type, const std::type_info* baseType);
    // By full name ("QMatch3.QEraseManager") or, when unambiguous, by short name.
    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* FindByType(const std::type_info& type) const;
    const std::vector<std::unique_ptr<ClassInfo>>& Classes() const { return classes_; }

    // The schema as JSON: classes with their fields (kind, detail) and methods, in name order.
    nlohmann::ordered_json Schema() const;

private:
    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::vector<std::pair<const std::type_info*, const ClassInfo*>> byType_;
    std::vector<std::pair<ClassInfo*, const std::type_info*>> unlinkedBases_;
};

}  // namespace engine
