#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/data/Instantiate.h"

namespace engine::di {

// Implemented by bound objects that have work to do once every binding exists.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// A service names its constructor's parameters for the container:
//     class SceneLoader {
//     public:
//         using Dependencies = engine::di::Dependencies<ICoroutineRunner>;
//         explicit SceneLoader(ICoroutineRunner& runner);
//     };
template <class... Types>
struct Dependencies {};

// Asking for something nothing provides is a programming error: it is logged and thrown.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Container;
template <class T>
class BindingBuilder;

// The dependency container: single-instance bindings, each exposed as one or more types, made at
// once (NonLazy) or on first request, with lookups that fall back to the parent container.
class Container {
public:
    explicit Container(Container* parent = nullptr) : _parent(parent) {}
    // Owned instances go in reverse creation order.
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    template <class T>
    BindingBuilder<T> Bind();

    template <class T>
    T& Resolve() {
        if (T* found = TryResolve<T>())
            return *found;
        Fail("nothing is bound as " + QualifiedTypeName(typeid(T)) + NeededBy());
    }
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(ResolveErased(std::type_index(typeid(T))));
    }
    template <class T>
    bool HasBinding() const {
        return FindBinding(std::type_index(typeid(T))) != nullptr;
    }

    // Makes every NonLazy binding, in binding order.
    void CreateNonLazy();
    // Calls Initialize on every binding exposed as IInitializable, in binding order.
    void InitializeAll();
    void Start() {
        CreateNonLazy();
        InitializeAll();
    }

    // Calls Construct on every component of the subtree that has an injection, each once.
    void Inject(GameObject& root);
    void Inject(Component& component);
    // A copy of the template whose components are injected before their first callback.
    GameObject* InstantiateTemplate(const data::TemplateRef& source, data::InstantiateParams params = {});

    // Where copies made for bindings go (the project container keeps them under its context).
    void SetDefaultParent(Transform* parent) { _defaultParent = Handle<Transform>(parent); }
    // Where copies without a parent go (a scene's container keeps them in its scene, so they go with
    // it); else the active scene. The scene must outlive the container.
    void SetDefaultScene(Scene* scene) { _defaultScene = scene; }
    Container* Parent() const { return _parent; }

    [[noreturn]] static void Fail(const std::string& message);

    // For the argument resolution of factories and injections.
    template <class Argument>
    decltype(auto) ResolveArgument();

private:
    template <class T>
    friend class BindingBuilder;

    struct Binding {
        std::string name;
        std::function<std::shared_ptr<void>(Container&)> create;
        void* instance = nullptr;
        bool nonLazy = false;
        bool creating = false;
        bool exposedByDefault = true;
        std::map<std::type_index, void* (*)(void*)> exposed;
        std::vector<std::pair<std::type_index, void*>> arguments;
    };

    struct Match {
        Container* owner;
        Binding* binding;
        void* (*cast)(void*);
    };
    const Match* FindBinding(std::type_index type) const;
    void* ResolveErased(std::type_index type);
    void* Instance(Binding& binding);
    void* ExtraArgument(std::type_index type) const;
    // " (needed by X)" while X is being made, for error lines.
    std::string NeededBy() const;

    Container* _parent;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::multimap<std::type_index, Match> _lookup;
    std::vector<std::shared_ptr<void>> _owned;
    const Binding* _creating = nullptr;  // whose extra arguments apply while its factory runs
    Handle<Transform> _defaultParent;
    Scene* _defaultScene = nullptr;
};

// Component injections, registered once per type: engine::di::RegisterInjection<&Player::Construct>().
using Injection = void (*)(Component&, Container&);
void AddInjection(std::type_index type, Injection injection);
Injection FindInjection(std::type_index type);

template <class T, class... Args>
void CallWith(void (T::*method)(Args...), Component& component, Container& container) {
    // Braces fix the order in which arguments are resolved (and so made): left to right.
    std::tuple<decltype(container.ResolveArgument<Args>())...> arguments{
        container.ResolveArgument<Args>()...};
    std::apply([&](auto&&... values) { (static_cast<T&>(component).*method)(values...); }, arguments);
}

template <auto Method>
void RegisterInjection() {
    []<class T, class... Args>(void (T::*)(Args...)) {
        AddInjection(std::type_index(typeid(T)), [](Component& component, Container& container) {
            CallWith(Method, component, container);
        });
    }(Method);
}

template <class Argument>
decltype(auto) Container::ResolveArgument() {
    using Bare = std::remove_cvref_t<std::remove_pointer_t<Argument>>;
    Bare* found = static_cast<Bare*>(ExtraArgument(std::type_index(typeid(Bare))));
    if (!found)
        found = &Resolve<Bare>();
    if constexpr (std::is_pointer_v<Argument>) {
        return found;
    } else {
        return static_cast<Bare&>(*found);
    }
}

template <class T>
class BindingBuilder {
public:
    BindingBuilder(Container& container, Container::Binding& binding)
        : _container(container), _binding(binding) {}

    // Exposed as these types (T itself, its interfaces, its bases).
    template <class... Exposed>
    BindingBuilder& As() {
        if (_binding.exposedByDefault) {
            _binding.exposedByDefault = false;
            _binding.exposed.clear();
            std::erase_if(_container._lookup,
                          [&](const auto& entry) { return entry.second.binding == &_binding; });
        }
        (Expose<Exposed>(), ...);
        return *this;
    }
    BindingBuilder& AsSelf() { return As<T>(); }
    // Made when the container starts, not on first request.
    BindingBuilder& NonLazy() {
        _binding.nonLazy = true;
        return *this;
    }
    // Constructor arguments the container does not provide, matched by type.
    template <class... Args>
    BindingBuilder& WithArguments(Args&... arguments) {
        (_binding.arguments.emplace_back(std::type_index(typeid(Args)), static_cast<void*>(&arguments)), ...);
        return *this;
    }
    // An object that exists already; the container does not own it.
    BindingBuilder& FromInstance(T& instance) {
        _binding.create = nullptr;
        _binding.instance = &instance;
        return *this;
    }
    // The first T of a new copy of the template, made through the container.
    BindingBuilder& FromComponentInNewTemplate(data::TemplateRef source) {
        _binding.create = [source](Container& container) -> std::shared_ptr<void> {
            GameObject* copy = container.InstantiateTemplate(source);
            T* component = copy ? copy->GetComponentInChildren<T>(true) : nullptr;
            if (!component) {
                Container::Fail("the template copy for " + QualifiedTypeName(typeid(T)) +
                                " has no such component");
            }
            return std::shared_ptr<void>(component, [](void*) {});  // the world owns it
        };
        return *this;
    }
    BindingBuilder& FromFactory(std::function<std::unique_ptr<T>(Container&)> factory) {
        _binding.create = [factory = std::move(factory)](Container& container) -> std::shared_ptr<void> {
            return std::shared_ptr<T>(factory(container));
        };
        return *this;
    }

private:
    friend class Container;

    template <class Exposed>
    void Expose() {
        static_assert(std::is_base_of_v<Exposed, T> || std::is_same_v<Exposed, T>,
                      "a binding exposes T or a base");
        const std::type_index type(typeid(Exposed));
        void* (*cast)(void*) = [](void* object) -> void* {
            return static_cast<Exposed*>(static_cast<T*>(object));
        };
        _binding.exposed[type] = cast;
        _container._lookup.emplace(type, Container::Match{&_container, &_binding, cast});
    }

    Container& _container;
    Container::Binding& _binding;
};

template <class T>
std::shared_ptr<void> MakeWithDependencies(Container& container) {
    if constexpr (requires { typename T::Dependencies; }) {
        return []<class... Ds>(Container& owner, Dependencies<Ds...>*) -> std::shared_ptr<void> {
            std::tuple<decltype(owner.ResolveArgument<Ds&>())...> arguments{owner.ResolveArgument<Ds&>()...};
            return std::apply([](auto&... values) { return std::make_shared<T>(values...); }, arguments);
        }(container, static_cast<typename T::Dependencies*>(nullptr));
    } else {
        return std::make_shared<T>();
    }
}

template <class T>
BindingBuilder<T> Container::Bind() {
    auto binding = std::make_unique<Binding>();
    binding->name = QualifiedTypeName(typeid(T));
    if constexpr (!std::is_abstract_v<T> && !std::is_base_of_v<Component, T>) {
        binding->create = [](Container& container) { return MakeWithDependencies<T>(container); };
    }
    _bindings.push_back(std::move(binding));
    BindingBuilder<T> builder(*this, *_bindings.back());
    builder.template Expose<T>();
    return builder;
}

}  // namespace engine::di
