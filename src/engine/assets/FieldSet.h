#pragma once
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

using Json = nlohmann::json;

// State of one asset instantiation: where errors point to, and references
// to other objects, resolved once the whole tree exists.
class FieldContext {
public:
    // Points the reference field at the object found for its path; false when
    // the object lacks the field's component.
    using Assign = bool (*)(void* field, GameObject* target);
    struct Deferred {
        std::string path, field, objectPath, expectedType;
        void* target;  // the reference field
        Assign assign;
    };

    explicit FieldContext(std::string assetPath) : assetPath_(std::move(assetPath)) {}
    void error(std::string_view message) const;
    void defer(std::string path, std::string expectedType, void* target, Assign assign);
    const std::string& assetPath() const { return assetPath_; }
    std::string objectPath;  // of the object being decoded, for messages
    std::string field;       // of the field being decoded
    std::vector<Deferred>& deferred() { return deferred_; }

private:
    std::string assetPath_;
    std::vector<Deferred> deferred_;
};

struct FieldTable;

// Decoders of the value kinds an asset can hold. Each returns false (and the
// field keeps its value) when the JSON does not fit.
bool decodeField(const Json& v, bool& out, FieldContext& ctx);
bool decodeField(const Json& v, int& out, FieldContext& ctx);
bool decodeField(const Json& v, float& out, FieldContext& ctx);
bool decodeField(const Json& v, double& out, FieldContext& ctx);
bool decodeField(const Json& v, std::string& out, FieldContext& ctx);
bool decodeField(const Json& v, Vec2& out, FieldContext& ctx);
bool decodeField(const Json& v, Vec3& out, FieldContext& ctx);
bool decodeField(const Json& v, Quat& out, FieldContext& ctx);  // euler degrees [x, y, z]
bool decodeField(const Json& v, Color& out, FieldContext& ctx);  // "#RRGGBB[AA]" or [r, g, b, a]

// The length of a JSON array (nothing for any other value) and its elements,
// for the templates here, which see only the JSON type's declaration.
std::optional<std::size_t> arrayLength(const Json& v);
const Json& arrayElement(const Json& v, std::size_t i);
bool decodeRecord(const Json& v, FieldContext& ctx, const FieldTable& table, void* target);
// Decodes one named field, logging an unknown name or a value that does not fit.
void decodeNamedField(const FieldTable& table, void* target, std::string_view key, const Json& value,
                      FieldContext& ctx);
// "@path/to/object" or null (no reference).
bool decodeReferencePath(const Json& v, std::string& path);
bool decodeEnum(const Json& v, std::span<const char* const> names, int& out);
// A resource path string, or null.
bool decodeAssetPath(const Json& v, std::string& path);

template <class E>
struct EnumNames {
    static constexpr bool defined = false;
};

template <class T>
class FieldSet;

template <class T>
concept HasFields = requires(FieldSet<T>& s) { T::fields(s); };

template <class T>
const FieldTable& fieldTableOf();

template <class V>
bool decodeField(const Json& v, std::vector<V>& out, FieldContext& ctx) {
    const std::optional<std::size_t> n = arrayLength(v);
    if (!n) return false;
    out.assign(*n, V{});
    bool ok = true;
    for (std::size_t i = 0; i < *n; ++i) ok = decodeField(arrayElement(v, i), out[i], ctx) && ok;
    return ok;
}

template <class T>
bool decodeField(const Json& v, Ref<T>& out, FieldContext& ctx) {
    std::string path;
    if (!decodeReferencePath(v, path)) return false;
    out = nullptr;
    if (path.empty()) return true;
    ctx.defer(std::move(path), typeid(T).name(), &out, [](void* field, GameObject* target) {
        Ref<T>& ref = *static_cast<Ref<T>*>(field);
        if constexpr (std::is_same_v<T, GameObject>) {
            ref = target;
            return true;
        } else {
            T* c = target->getComponent<T>();
            ref = c;
            return c != nullptr;
        }
    });
    return true;
}

template <class E>
    requires std::is_enum_v<E>
bool decodeField(const Json& v, E& out, FieldContext&) {
    int i = static_cast<int>(out);
    std::span<const char* const> names;
    if constexpr (EnumNames<E>::defined) names = EnumNames<E>::names;
    if (!decodeEnum(v, names, i)) return false;
    out = static_cast<E>(i);
    return true;
}

// Assets referenced by resource path (sprites, sounds, prefabs).
template <class T>
    requires requires(const typename T::element_type& a) { T::element_type::fromAsset; }
bool decodeField(const Json& v, T& out, FieldContext& ctx);

template <class R>
    requires HasFields<R>
bool decodeField(const Json& v, R& out, FieldContext& ctx) {
    return decodeRecord(v, ctx, fieldTableOf<R>(), &out);
}

// Decodes one field of a component or record: a plain function and the
// member pointer it writes through. Tables hold hundreds of these, so no
// type-erased callables: each would cost the web build a vtable, its type's
// name and half a dozen functions.
class FieldDecoder {
public:
    template <class T, class V, class B>
    static FieldDecoder member(V B::*member) {
        return FieldDecoder(
            [](const FieldDecoder& d, void* o, const Json& v, FieldContext& c) {
                return decodeField(v, static_cast<B*>(static_cast<T*>(o))->*d.held<V B::*>(), c);
            },
            member);
    }
    template <class T, class V, class B>
    static FieldDecoder setter(void (B::*setter)(V)) {
        return FieldDecoder(
            [](const FieldDecoder& d, void* o, const Json& v, FieldContext& c) {
                std::remove_cvref_t<V> value{};
                if (!decodeField(v, value, c)) return false;
                (static_cast<B*>(static_cast<T*>(o))->*d.held<void (B::*)(V)>())(value);
                return true;
            },
            setter);
    }
    // A base class's decoder applied to the base part of a T; `base` belongs
    // to the base's table, which lives as long as the program.
    template <class T, class B>
    static FieldDecoder inherited(const FieldDecoder& base) {
        return FieldDecoder(
            [](const FieldDecoder& d, void* o, const Json& v, FieldContext& c) {
                return (*d.held<const FieldDecoder*>())(static_cast<B*>(static_cast<T*>(o)), v, c);
            },
            &base);
    }

    bool operator()(void* target, const Json& value, FieldContext& ctx) const {
        return decode_(*this, target, value, ctx);
    }

private:
    using Decode = bool (*)(const FieldDecoder&, void*, const Json&, FieldContext&);

    template <class P>
    FieldDecoder(Decode decode, P pointer) : decode_(decode) {
        static_assert(sizeof(P) <= sizeof(pointer_) && std::is_trivially_copyable_v<P>);
        std::memcpy(pointer_, &pointer, sizeof(P));
    }
    template <class P>
    P held() const {
        P pointer;
        std::memcpy(&pointer, pointer_, sizeof(P));
        return pointer;
    }

    Decode decode_;
    alignas(void*) unsigned char pointer_[2 * sizeof(void*)];  // room for a member function pointer
};

struct FieldTable {
    std::vector<std::pair<std::string, FieldDecoder>> fields;
    const FieldDecoder* find(std::string_view name) const;
};

// The fields a component or record declares once; the asset loader uses
// them to fill it and to report unknown fields.
template <class T>
class FieldSet {
public:
    explicit FieldSet(FieldTable& table) : table_(table) {}

    template <class V, class B>
        requires std::is_base_of_v<B, T>
    FieldSet& field(const char* name, V B::*member) {
        table_.fields.emplace_back(name, FieldDecoder::member<T>(member));
        return *this;
    }
    // A field written through a setter.
    template <class V, class B>
        requires std::is_base_of_v<B, T>
    FieldSet& property(const char* name, void (B::*setter)(V)) {
        table_.fields.emplace_back(name, FieldDecoder::setter<T>(setter));
        return *this;
    }
    // The fields of a base class.
    template <class B>
        requires std::is_base_of_v<B, T>
    FieldSet& inherit() {
        for (auto& entry : fieldTableOf<B>().fields)
            table_.fields.emplace_back(entry.first, FieldDecoder::inherited<T, B>(entry.second));
        return *this;
    }

private:
    FieldTable& table_;
};

template <class T>
const FieldTable& fieldTableOf() {
    static const FieldTable table = [] {
        FieldTable t;
        if constexpr (HasFields<T>) {
            FieldSet<T> set(t);
            T::fields(set);
        }
        return t;
    }();
    return table;
}

}  // namespace engine

#include "engine/assets/Resources.h"

namespace engine {
template <class T>
    requires requires(const typename T::element_type& a) { T::element_type::fromAsset; }
bool decodeField(const Json& v, T& out, FieldContext& ctx) {
    std::string path;
    if (!decodeAssetPath(v, path)) return false;
    if (path.empty()) {
        out = nullptr;
        return true;
    }
    out = AssetStore::current().load<std::remove_const_t<typename T::element_type>>(path);
    if (!out) ctx.error("asset \"" + path + "\" could not be loaded");
    return true;
}
}  // namespace engine
