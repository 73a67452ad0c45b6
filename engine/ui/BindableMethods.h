#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

#include "engine/core/GameObject.h"

namespace engine::ui {

// The constant a persistent call passes to its method: none, or one bool, int, float or text.
using PersistentArgument = std::variant<std::monostate, bool, int, float, std::string>;

// A method that scene data may bind to an interface event by its name, "TypeName.MethodName".
struct BindableMethod {
    // The PersistentArgument alternative the method takes; 0 (monostate) when it takes none.
    std::size_t argumentKind = 0;
    // Whether the object has what the method is called on: the object itself for GameObject methods,
    // else a component of the method's type.
    bool (*hasReceiver)(GameObject& object) = nullptr;
    // Calls the method on the object's receiver; hasReceiver holds and the argument is of the kind.
    void (*call)(GameObject& object, const PersistentArgument& argument) = nullptr;
};

namespace bindable {

template <class M>
struct MethodTraits;
template <class R, class T, class... A>
struct MethodTraits<R (T::*)(A...)> {
    using Receiver = T;
    using Arguments = std::tuple<std::remove_cvref_t<A>...>;
};
template <class R, class T, class... A>
struct MethodTraits<R (T::*)(A...) const> : MethodTraits<R (T::*)(A...)> {};
template <class R, class T, class... A>
struct MethodTraits<R (T::*)(A...) noexcept> : MethodTraits<R (T::*)(A...)> {};
template <class R, class T, class... A>
struct MethodTraits<R (T::*)(A...) const noexcept> : MethodTraits<R (T::*)(A...)> {};

template <class A>
constexpr std::size_t KindOf() {
    if constexpr (std::is_same_v<A, bool>) {
        return 1;
    } else if constexpr (std::is_same_v<A, int>) {
        return 2;
    } else if constexpr (std::is_same_v<A, float>) {
        return 3;
    } else {
        static_assert(std::is_same_v<A, std::string>, "a bindable method takes a bool, int, float or string");
        return 4;
    }
}

template <class T>
T* ReceiverOn(GameObject& object) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return &object;
    } else {
        static_assert(std::is_base_of_v<Component, T>,
                      "a bindable method belongs to a component or GameObject");
        return object.GetComponent<T>();
    }
}

template <auto Method>
void Call(GameObject& object, const PersistentArgument& argument) {
    using Traits = MethodTraits<decltype(Method)>;
    auto* receiver = ReceiverOn<typename Traits::Receiver>(object);
    if constexpr (std::tuple_size_v<typename Traits::Arguments> == 0) {
        (void)argument;
        (receiver->*Method)();
    } else {
        using Argument = std::tuple_element_t<0, typename Traits::Arguments>;
        (receiver->*Method)(std::get<KindOf<Argument>()>(argument));
    }
}

}  // namespace bindable

// The process-wide table of the methods scene data may call, registered once at start-up:
//     BindableMethods::Register<&Door::Open>("Door.Open");
//     BindableMethods::Register<&GameObject::SetActive>("GameObject.SetActive");
// A method takes no argument or one bool, int, float or string; what it returns is dropped.
// Registering a name again replaces it.
class BindableMethods {
public:
    template <auto Method>
    static void Register(std::string name) {
        using Traits = bindable::MethodTraits<decltype(Method)>;
        using Receiver = typename Traits::Receiver;
        constexpr std::size_t arity = std::tuple_size_v<typename Traits::Arguments>;
        static_assert(arity <= 1, "a bindable method takes at most one argument");
        std::size_t kind = 0;
        if constexpr (arity == 1)
            kind = bindable::KindOf<std::tuple_element_t<0, typename Traits::Arguments>>();
        Add(std::move(name),
            BindableMethod{
                kind, [](GameObject& object) { return bindable::ReceiverOn<Receiver>(object) != nullptr; },
                &bindable::Call<Method>});
    }

    // Null when no method has that name.
    static const BindableMethod* Find(std::string_view name);

    // What a kind of argument is called in messages: "no argument", "a bool", "an int", ...
    static std::string_view KindName(std::size_t kind);

private:
    static void Add(std::string name, const BindableMethod& method);
};

}  // namespace engine::ui
