#pragma once

#include <tuple>

#include "engine/core/codec.h"

/// Declares, once, what content and the console may do with a type. Include it from .cpp files only.
///
///     RC_ENUM(Rarity, Common, Epic);
///     RC_RECORD(Timer) { RC_FIELDS(hours, minutes); }
///     RC_COMPONENT(BagSlot) {
///         RC_FIELDS(label, rarity, timer);
///         RC_OPTIONAL(achievements);
///         RC_OPERATIONS(Open, Discard);
///     }
///
/// Write these in the type's own namespace, outside any unnamed one. To declare private members, give the class
/// `friend void Describe(Declaration<BagSlot>&);`.
namespace engine {

template <class Method>
struct Signature;
template <class R, class C, class... Args>
struct Signature<R (C::*)(Args...)> {
    using Result = R;
    using Arguments = std::tuple<std::remove_cvref_t<Args>...>;
};
template <class R, class C, class... Args>
struct Signature<R (C::*)(Args...) const> : Signature<R (C::*)(Args...)> {};

template <class Tuple, std::size_t... I>
Tuple DecodeArguments([[maybe_unused]] std::span<const Node> nodes, [[maybe_unused]] const Wiring& wiring,
                      std::index_sequence<I...>) {
    return Tuple{(I < nodes.size() ? Decode<std::tuple_element_t<I, Tuple>>(nodes[I], wiring)
                                   : std::tuple_element_t<I, Tuple>{})...};
}

template <class T>
class Declaration {
public:
    using Type = T;

    explicit Declaration(ComponentType& type) : type(type) {}

    /// For a field whose name in content differs from the member's.
    template <auto Member>
    void Field(std::string_view name, FieldInfo::Use use = FieldInfo::Use::Required) {
        using Value = std::remove_cvref_t<decltype(std::declval<T>().*Member)>;
        const auto address = [](void* owner) -> void* { return &(static_cast<T*>(owner)->*Member); };
        type.fields.push_back({name, &kValueType<Value>, address, use});
    }

    template <auto Method>
    void Operation(std::string_view name) {
        type.operations.push_back({name, kArity<Method>, &Invoke<Method>});
    }

    /// Says that code, not content, puts this component on objects.
    void AddedByCode() { type.addedByCode = true; }

    /// Says why no content places this component, so that a forgotten one stands out.
    void IsADebugAid() { type.unplacedReason = "debug aid"; }
    void HasNoEffect() { type.unplacedReason = "no effect"; }

private:
    template <auto Method>
    static constexpr std::size_t kArity = std::tuple_size_v<typename Signature<decltype(Method)>::Arguments>;

    template <auto Method>
    static std::string Invoke(Component* target, std::span<const Node> nodes, const Wiring& wiring) {
        using Call = Signature<decltype(Method)>;
        using Result = std::remove_cvref_t<typename Call::Result>;
        auto arguments =
            DecodeArguments<typename Call::Arguments>(nodes, wiring, std::make_index_sequence<kArity<Method>>());
        if (!target) return {};

        const auto call = [target](auto&... values) { return (static_cast<T*>(target)->*Method)(values...); };
        if constexpr (std::is_same_v<Result, Routine>)
            target->Run(std::apply(call, arguments));
        else if constexpr (OneOf<Result, bool, int, float, std::string>)
            return ShowPlain(std::apply(call, arguments));
        else
            static_cast<void>(std::apply(call, arguments));
        return {};
    }

    ComponentType& type;
};

template <class T>
concept DeclaredRecord = std::is_class_v<T> && requires(Declaration<T>& declare) {
    Describe(declare);
};

template <DeclaredRecord T>
struct Codec<T> {
    static bool Refers() { return Type().Refers(); }
    static void Read(T& value, const Node& node, const Wiring& wiring) { Type().Read(&value, node, wiring); }
    static void Copy(T& value, const T& source, const CloneMap& clones) {
        value = source;
        Type().Copy(&value, &source, clones);
    }
    static std::string Show(const T& value) { return Type().Show(&value); }

private:
    static const RecordType& Type() {
        static const ComponentType kType = [] {
            ComponentType type;
            type.name = "the record";
            Declaration<T> declare(type);
            Describe(declare);
            return type;
        }();
        return kType;
    }
};

template <class Hook>
concept InheritedHook = std::is_same_v<Hook, void (Component::*)()>;

template <class T>
bool RegisterComponent(std::string_view name, void (*describe)(Declaration<T>&)) {
    ComponentType type;
    type.name = name;
    type.id = &typeid(T);
    type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    // A hook that cannot be named from here is private, and so overridden.
    type.stepsPhysics = !requires {
        requires InheritedHook<decltype(&T::OnPhysicsStep)>;
    };
    type.stepsFrame = !requires {
        requires InheritedHook<decltype(&T::OnFrame)>;
    };
    type.stepsLateFrame = !requires {
        requires InheritedHook<decltype(&T::OnLateFrame)>;
    };
    Declaration<T> declare(type);
    describe(declare);
    declare.template Operation<&Component::SetEnabled>("SetEnabled");
    return RegisterComponentType(std::move(type));
}

}  // namespace engine

#define RC_COMPONENT(T)                                                                                \
    void Describe(::engine::Declaration<T>& declare);                                                  \
    [[maybe_unused]] static const bool kRegistered##T = ::engine::RegisterComponent<T>(#T, &Describe); \
    void Describe([[maybe_unused]] ::engine::Declaration<T>& declare)

/// A plain struct that content writes as a map.
#define RC_RECORD(T) inline void Describe(::engine::Declaration<T>& declare)

/// Handles and assets among these are required; plain values keep their defaults when content leaves them out.
#define RC_FIELDS(...) RC_EACH(RC_FIELD, Required, __VA_ARGS__) static_assert(true)
/// Handles and assets that content may leave empty.
#define RC_OPTIONAL(...) RC_EACH(RC_FIELD, Optional, __VA_ARGS__) static_assert(true)
/// Optional fields that content may also write directly on the object, which adds the component if it is missing.
#define RC_INLINE(...) RC_EACH(RC_FIELD, Inline, __VA_ARGS__) static_assert(true)
#define RC_OPERATIONS(...) RC_EACH(RC_OPERATION, , __VA_ARGS__) static_assert(true)

#define RC_ENUM(T, ...)                                            \
    [[maybe_unused]] constexpr auto EnumNames(T) {                 \
        return std::array{RC_EACH(RC_ENUM_NAME, T, __VA_ARGS__)};  \
    }                                                              \
    [[maybe_unused]] constexpr auto EnumValues(T) {                \
        return std::array{RC_EACH(RC_ENUM_VALUE, T, __VA_ARGS__)}; \
    }                                                              \
    static_assert(true)

#define RC_MEMBER(member) &std::remove_reference_t<decltype(declare)>::Type::member
#define RC_FIELD(use, member) declare.template Field<RC_MEMBER(member)>(#member, ::engine::FieldInfo::Use::use);
#define RC_OPERATION(unused, member) declare.template Operation<RC_MEMBER(member)>(#member);
#define RC_ENUM_NAME(T, name) std::string_view(#name),
#define RC_ENUM_VALUE(T, name) T::name,

// Applies `macro(context, item)` to each of up to 80 items.
#define RC_EACH(macro, context, ...) RC_SCAN3(RC_EACH_STEP(macro, context, __VA_ARGS__))
#define RC_EACH_STEP(macro, context, item, ...) \
    macro(context, item) __VA_OPT__(RC_EACH_AGAIN RC_PARENS(macro, context, __VA_ARGS__))
#define RC_EACH_AGAIN() RC_EACH_STEP
#define RC_PARENS ()
#define RC_SCAN3(...) RC_SCAN2(RC_SCAN2(RC_SCAN2(RC_SCAN2(__VA_ARGS__))))
#define RC_SCAN2(...) RC_SCAN1(RC_SCAN1(RC_SCAN1(RC_SCAN1(__VA_ARGS__))))
#define RC_SCAN1(...) RC_SCAN0(RC_SCAN0(RC_SCAN0(RC_SCAN0(__VA_ARGS__))))
#define RC_SCAN0(...) __VA_ARGS__

namespace engine {

RC_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, InBack, OutBack, OutBounce);

}  // namespace engine
