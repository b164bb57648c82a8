/*
 * Turns a component class's C++ members into entries that can be read, written and called by name
 * without knowing the class. POMVALE_COMPONENT runs RegisterComponentClass while the program
 * starts; it creates a ClassInfo, lets the class's Describe fill it through a ClassBuilder, and
 * hands it to the ComponentRegistry. Field picks a FieldCodec from the member's type and stores
 * closures over the member pointer, so JSON work later goes from closure to codec to fieldjson
 * function. Lists reuse the codec of their element.
 */
#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "base/EnumNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// Declares a component class's fields and methods once, next to the class:
//
//   class QGameEnergyDialog : public QGameDialogBase {
//   public:
//       static void Describe(engine::ClassBuilder<QGameEnergyDialog>& c) {
//           c.Field("energyNum", &QGameEnergyDialog::energyNum);
//           c.Method("OnFillFull", &QGameEnergyDialog::OnFillFull);
//       }
//       ...
//   };
//   // in the .cpp:
//   POMVALE_COMPONENT(QGameEnergyDialog, "QGameEnergyDialog", QGameDialogBase)
//
// Field types map to a FieldKind through FieldCodec<T>; the engine provides codecs for numbers,
// text, vectors, colours, enums declared with POMVALE_ENUM, Refs and lists of those.
template <typename T>
class ClassBuilder;

// Declared without a body, so a field whose type has no codec stops the build. Enable serves the
// specialisations that match a family of types by a condition.
template <typename Value, typename Enable = void>
struct FieldCodec;  // specialised per value type: Kind(), Detail(), Read(json, value, ctx), Write(value, json, ctx)

// The schema's word for a field kind ("float", "object", ...).
const char* KindText(FieldKind kind);

// JSON access for codecs, kept out of line so that headers never include json.hpp. Readers report
// a value of the wrong shape to the context and leave the field as it was.
namespace fieldjson {
// The result says whether `out` was set, which lets a codec read into a wider temporary and copy
// it to the field only on success.
bool ReadBool(const nlohmann::ordered_json& json, bool& out, InstantiateContext& ctx);
bool ReadInt(const nlohmann::ordered_json& json, std::int64_t& out, InstantiateContext& ctx);
bool ReadDouble(const nlohmann::ordered_json& json, double& out, InstantiateContext& ctx);
bool ReadString(const nlohmann::ordered_json& json, std::string& out, InstantiateContext& ctx);
bool ReadVec2(const nlohmann::ordered_json& json, glm::vec2& out, InstantiateContext& ctx);
bool ReadVec3(const nlohmann::ordered_json& json, glm::vec3& out, InstantiateContext& ctx);
bool ReadColor(const nlohmann::ordered_json& json, Color& out, InstantiateContext& ctx);
// A path from the root, or a handle written by a copy; null for JSON null.
bool ReadObject(const nlohmann::ordered_json& json, GameObject*& out, InstantiateContext& ctx);
bool ReadComponent(const nlohmann::ordered_json& json, Component*& out, InstantiateContext& ctx,
                   bool (*matches)(const Component*), std::string_view className);
void WriteBool(bool value, nlohmann::ordered_json& out);
void WriteInt(std::int64_t value, nlohmann::ordered_json& out);
void WriteDouble(double value, nlohmann::ordered_json& out);
void WriteString(std::string_view value, nlohmann::ordered_json& out);
void WriteVec2(const glm::vec2& value, nlohmann::ordered_json& out);
void WriteVec3(const glm::vec3& value, nlohmann::ordered_json& out);
void WriteColor(const Color& value, nlohmann::ordered_json& out);
void WriteObject(const GameObject* value, nlohmann::ordered_json& out);
void WriteComponent(const Component* value, nlohmann::ordered_json& out);
// Lists: the size of an array (reported and -1 when it is none), an element, and appending.
std::ptrdiff_t ArraySize(const nlohmann::ordered_json& json, InstantiateContext& ctx);
const nlohmann::ordered_json& ArrayAt(const nlohmann::ordered_json& json, std::size_t index);
void MakeArray(nlohmann::ordered_json& out);
// Returns the new element for the caller to fill. Fill it before appending again, since a growing
// JSON array may move its elements.
nlohmann::ordered_json& Append(nlohmann::ordered_json& out);
}  // namespace fieldjson

template <>
struct FieldCodec<bool> {
    static FieldKind Kind() { return FieldKind::Bool; }
    static std::string Detail() { return {}; }
    static void Read(const nlohmann::ordered_json& json, bool& value, InstantiateContext& ctx) {
        fieldjson::ReadBool(json, value, ctx);
    }
    static void Write(bool value, nlohmann::ordered_json& json, InstantiateContext&) { fieldjson::WriteBool(value, json); }
};

template <typename Int>
struct FieldCodec<Int, std::enable_if_t<std::is_integral_v<Int> && !std::is_same_v<Int, bool>>> {
    static FieldKind Kind() { return FieldKind::Int; }
    static std::string Detail() { return {}; }
    static void Read(const nlohmann::ordered_json& json, Int& value, InstantiateContext& ctx) {
        // Integers of every width go through one 64-bit read. On a value of the wrong shape the
        // temporary is dropped and the field keeps what it had.
        std::int64_t read = 0;
        if (fieldjson::ReadInt(json, read, ctx)) value = static_cast<Int>(read);
    }
    static void Write(Int value, nlohmann::ordered_json& json, InstantiateContext&) {
        fieldjson::WriteInt(static_cast<std::int64_t>(value), json);
    }
};

template <typename Real>
struct FieldCodec<Real, std::enable_if_t<std::is_floating_point_v<Real>>> {
    static FieldKind Kind() { return FieldKind::Float; }
    static std::string Detail() { return {}; }
    static void Read(const nlohmann::ordered_json& json, Real& value, InstantiateContext& ctx) {
        double read = 0.0;
        if (fieldjson::ReadDouble(json, read, ctx)) value = static_cast<Real>(read);
    }
    static void Write(Real value, nlohmann::ordered_json& json, InstantiateContext&) {
        fieldjson::WriteDouble(static_cast<double>(value), json);
    }
};

template <>
struct FieldCodec<std::string> {
    static FieldKind Kind() { return FieldKind::String; }
    static std::string Detail() { return {}; }
    static void Read(const nlohmann::ordered_json& json, std::string& value, InstantiateContext& ctx) {
        fieldjson::ReadString(json, value, ctx);
    }
    static void Write(const std::string& value, nlohmann::ordered_json& json, InstantiateContext&) {
        fieldjson::WriteString(value, json);
    }
};

template <>
struct FieldCodec<glm::vec2> {
    static FieldKind Kind() { return FieldKind::Vec2; }
    static std::string Detail() { return {}; }
    static void Read(const nlohmann::ordered_json& json, glm::vec2& value, InstantiateContext& ctx) {
        fieldjson::ReadVec2(json, value, ctx);
    }
    static void Write(const glm::vec2& value, nlohmann::ordered_json& json, InstantiateContext&) {
        fieldjson::WriteVec2(value, json);
    }
};

template <>
struct FieldCodec<glm::vec3> {
    static FieldKind Kind() { return FieldKind::Vec3; }
    static std::string Detail() { return {}; }
    static void Read(const nlohmann::ordered_json& json, glm::vec3& value, InstantiateContext& ctx) {
        fieldjson::ReadVec3(json, value, ctx);
    }
    static void Write(const glm::vec3& value, nlohmann::ordered_json& json, InstantiateContext&) {
        fieldjson::WriteVec3(value, json);
    }
};

template <>
struct FieldCodec<Color> {
    static FieldKind Kind() { return FieldKind::Color; }
    static std::string Detail() { return {}; }
    static void Read(const nlohmann::ordered_json& json, Color& value, InstantiateContext& ctx) {
        fieldjson::ReadColor(json, value, ctx);
    }
    static void Write(const Color& value, nlohmann::ordered_json& json, InstantiateContext&) {
        fieldjson::WriteColor(value, json);
    }
};

// Enums are written by name ("NULL" for NULL_), from the name table next to the enum.
template <base::NamedEnum E>
struct FieldCodec<E> {
    static FieldKind Kind() { return FieldKind::Enum; }
    // The allowed names joined by bars: entries A, B and C give "A|B|C". The emptiness test keeps
    // a bar from leading the list. Read puts the same text in its error message.
    static std::string Detail() {
        std::string names;
        for (const auto& entry : base::EnumEntries<E>()) {
            if (!names.empty()) names += '|';
            names += entry.name;
        }
        return names;
    }
    static void Read(const nlohmann::ordered_json& json, E& value, InstantiateContext& ctx) {
        std::string text;
        // ReadString has already reported a wrong shape, so returning here avoids a second message
        // about the same value.
        if (!fieldjson::ReadString(json, text, ctx)) return;
        if (auto named = base::EnumFromName<E>(text)) {
            value = *named;
            return;
        }
        ctx.Problem("unknown name \"" + text + "\", expected one of " + Detail());
    }
    static void Write(E value, nlohmann::ordered_json& json, InstantiateContext&) {
        if (auto name = base::EnumName(value); !name.empty()) {
            fieldjson::WriteString(name, json);
            return;
        }
        fieldjson::WriteInt(static_cast<std::int64_t>(value), json);
    }
};

template <>
struct FieldCodec<Ref<GameObject>> {
    static FieldKind Kind() { return FieldKind::ObjectRef; }
    static std::string Detail() { return {}; }
    static void Read(const nlohmann::ordered_json& json, Ref<GameObject>& value, InstantiateContext& ctx) {
        GameObject* object = nullptr;
        if (fieldjson::ReadObject(json, object, ctx)) value = Ref<GameObject>(object);
    }
    static void Write(const Ref<GameObject>& value, nlohmann::ordered_json& json, InstantiateContext&) {
        fieldjson::WriteObject(value.Get(), json);
    }
};

template <typename C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static FieldKind Kind() { return FieldKind::ComponentRef; }
    static std::string Detail() { return {}; }
    // The class is given as a type, not by its registered name, because C's own registration may
    // not have run yet when this is called.
    static const std::type_info* DetailType() { return &typeid(C); }
    static void Read(const nlohmann::ordered_json& json, Ref<C>& value, InstantiateContext& ctx) {
        Component* component = nullptr;
        // Captures nothing, so it converts to the function pointer ReadComponent takes.
        // dynamic_cast also accepts classes derived from C, and the test is false for a null
        // candidate.
        auto matches = [](const Component* candidate) { return dynamic_cast<const C*>(candidate) != nullptr; };
        if (fieldjson::ReadComponent(json, component, ctx, matches, typeid(C).name())) {
            value = Ref<C>(dynamic_cast<C*>(component));
        }
    }
    static void Write(const Ref<C>& value, nlohmann::ordered_json& json, InstantiateContext&) {
        fieldjson::WriteComponent(value.Get(), json);
    }
};

template <typename Element>
struct FieldCodec<std::vector<Element>> {
    static FieldKind Kind() { return FieldKind::List; }
    static std::string Detail() {
        // The element's kind, then its own detail after a colon if it has one. A list of floats
        // gives "float"; a list of an enum with names A and B gives the enum kind's word followed
        // by ":A|B".
        const std::string inner = FieldCodec<Element>::Detail();
        return std::string(KindText(FieldCodec<Element>::Kind())) + (inner.empty() ? "" : ":" + inner);
    }
    static const std::type_info* DetailType() {
        // A list of component refs passes on the class of its elements, through nested lists too;
        // elements whose codec has no DetailType give null.
        if constexpr (requires { FieldCodec<Element>::DetailType(); }) {
            return FieldCodec<Element>::DetailType();
        } else {
            return nullptr;
        }
    }
    static void Read(const nlohmann::ordered_json& json, std::vector<Element>& value, InstantiateContext& ctx) {
        const std::ptrdiff_t size = fieldjson::ArraySize(json, ctx);
        // A negative size means the value was no array, which is already reported; the old list
        // stays.
        if (size < 0) return;
        // Elements start value-initialised, and a bad one is left so. With three integers of which
        // the second has the wrong shape, the list still has three entries and the second is 0, so
        // later ones keep their index.
        std::vector<Element> read(static_cast<std::size_t>(size));
        for (std::size_t i = 0; i < read.size(); ++i) FieldCodec<Element>::Read(fieldjson::ArrayAt(json, i), read[i], ctx);
        // The whole list is replaced, not merged: an empty array empties the field.
        value = std::move(read);
    }
    static void Write(const std::vector<Element>& value, nlohmann::ordered_json& json, InstantiateContext& ctx) {
        fieldjson::MakeArray(json);
        for (const Element& element : value) FieldCodec<Element>::Write(element, fieldjson::Append(json), ctx);
    }
};

// Collects one class's fields and methods for the registry.
template <typename T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <typename Value, typename Owner>
    ClassBuilder& Field(std::string name, Value Owner::*member) {
        // Naming an inherited member through T gives a pointer typed by the base that declares it,
        // which is why Owner is deduced apart from T.
        static_assert(std::is_base_of_v<Owner, T>, "a field must belong to the class or one of its bases");
        using Codec = FieldCodec<Value>;
        FieldInfo field;
        field.name = std::move(name);
        field.kind = Codec::Kind();
        field.detail = Codec::Detail();
        if constexpr (requires { Codec::DetailType(); }) field.detailType = Codec::DetailType();
        // The closure holds just the member pointer and works on any instance. The static_cast is
        // unchecked, so the component passed in must really be a T.
        field.read = [member](Component& component, const nlohmann::ordered_json& json, InstantiateContext& ctx) {
            Codec::Read(json, static_cast<T&>(component).*member, ctx);
        };
        field.write = [member](const Component& component, nlohmann::ordered_json& json, InstantiateContext& ctx) {
            Codec::Write(static_cast<const T&>(component).*member, json, ctx);
        };
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // The overload is chosen by the method's parameter: none, an int, or text. Each sets a
    // different member of the entry, so one name can carry all three, while a second method of the
    // same form replaces the first.
    template <typename Owner>
    ClassBuilder& Method(std::string name, void (Owner::*method)()) {
        Slot(std::move(name)).invoke = [method](Component& component) { (static_cast<T&>(component).*method)(); };
        return *this;
    }
    template <typename Owner>
    ClassBuilder& Method(std::string name, void (Owner::*method)(int)) {
        Slot(std::move(name)).invokeInt = [method](Component& component, int value) {
            (static_cast<T&>(component).*method)(value);
        };
        return *this;
    }
    // Text may be any type that can be built from a string_view, such as std::string. A method
    // taking std::string_view gets a view of the caller's characters, so it must copy them to keep
    // them past the call.
    template <typename Owner, typename Text>
        requires std::is_constructible_v<Text, std::string_view>
    ClassBuilder& Method(std::string name, void (Owner::*method)(Text)) {
        Slot(std::move(name)).invokeString = [method](Component& component, std::string_view value) {
            (static_cast<T&>(component).*method)(Text(value));
        };
        return *this;
    }

private:
    // Finds the entry of that name or adds one. The reference points into the vector and holds
    // only until the next entry is added; the callers assign through it at once.
    MethodInfo& Slot(std::string name) {
        for (MethodInfo& method : info_.methods) {
            if (method.name == name) return method;  // one name, called with or without an argument
        }
        info_.methods.push_back({});
        info_.methods.back().name = std::move(name);
        return info_.methods.back();
    }

    ClassInfo& info_;
};

// Registers T (derived from Base) under `fullName`; used through POMVALE_COMPONENT.
template <typename T, typename Base>
bool RegisterComponentClass(std::string_view fullName) {
    static_assert(std::is_base_of_v<Component, T>, "a registered class must be a Component");
    static_assert(std::is_base_of_v<Base, T>, "the named base must be a base of the class");
    auto info = std::make_unique<ClassInfo>();
    info->fullName = std::string(fullName);
    // An abstract class, or one without a default constructor, is registered without setting
    // `add`; it can still be named as the Base of others.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info->add = [](GameObject& object) -> Component& { return object.AddComponent<T>(); };
    }
    // Describe is optional. One inherited from a base that takes that base's ClassBuilder does not
    // match ClassBuilder<T>, so the base's fields are not collected again under T.
    if constexpr (requires(ClassBuilder<T>& builder) { T::Describe(builder); }) {
        ClassBuilder<T> builder(*info);
        T::Describe(builder);
    }
    // Null marks a class directly under Component. The base goes in as a type because initialisers
    // in different .cpp files run in no fixed order, and its registration may come later.
    const std::type_info* base = std::is_same_v<Base, Component> ? nullptr : &typeid(Base);
    ComponentRegistry::Instance().Add(std::move(info), typeid(T), base);
    return true;
}

}  // namespace engine

#define POMVALE_COMPONENT_JOIN2(a, b) a##b
#define POMVALE_COMPONENT_JOIN(a, b) POMVALE_COMPONENT_JOIN2(a, b)
// Registers a component class from its .cpp file before main runs. Base is the registered base
// class whose fields and methods it inherits, or engine::Component.
#define POMVALE_COMPONENT(Class, FullName, Base)                                                   \
    namespace {                                                                                     \
    [[maybe_unused]] const bool POMVALE_COMPONENT_JOIN(pomvaleComponentRegistered_, __LINE__) =     \
        ::engine::RegisterComponentClass<Class, Base>(FullName);                                    \
    }
