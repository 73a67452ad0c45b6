/*
 * Makes bound objects on demand, keeps one instance per binding and injects components. A request
 * runs from ResolveErased through FindBinding, which climbs to the parents, to Instance on the
 * container that owns the binding. Factories ask the container for their own arguments, so these
 * calls nest, and `_creating` tracks the innermost one. Injections sit in one table shared by all
 * containers and are found by component class.
 */
#include "engine/di/Container.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::di {
namespace {

std::map<std::type_index, Injection>& Injections() {
    // A local static is built on first use, so registrations made during static initialization
    // work in whatever order the source files are initialized.
    static std::map<std::type_index, Injection> injections;
    return injections;
}

}  // namespace

void AddInjection(std::type_index type, Injection injection) {
    // Assignment replaces an earlier entry, so the last registration for a type wins.
    Injections()[type] = injection;
}

Injection FindInjection(std::type_index type) {
    const auto found = Injections().find(type);
    return found == Injections().end() ? nullptr : found->second;
}

Container::~Container() {
    // An instance joins `_owned` after its factory returns, so what it needed is already there. If
    // A needs B, the list is B, A, and popping from the back destroys A while B still exists.
    while (!_owned.empty())
        _owned.pop_back();
}

void Container::Fail(const std::string& message) {
    Log::Error("container: " + message);
    throw ResolveError(message);
}

const Container::Match* Container::FindBinding(std::type_index type) const {
    // The nearest container wins: a binding here hides the parent's, and duplicates count as an
    // error just within one container.
    const auto [first, last] = _lookup.equal_range(type);
    if (first == last)
        return _parent ? _parent->FindBinding(type) : nullptr;
    if (std::next(first) != last)
        Fail("more than one binding is exposed as " + Demangle(type.name()));
    return &first->second;
}

void* Container::ResolveErased(std::type_index type) {
    // Every container provides itself, for factories that make objects through it.
    if (type == std::type_index(typeid(Container)))
        return this;
    const Match* match = FindBinding(type);
    if (!match)
        return nullptr;
    // The owner makes the instance, so a parent's binding gets its dependencies from the parent,
    // not from the child that was asked.
    void* instance = match->owner->Instance(*match->binding);
    // The instance is stored as the bound type's address; a base may lie at another address, so
    // the cast recorded for the exposed type must be applied.
    return instance ? match->cast(instance) : nullptr;
}

void* Container::Instance(Binding& binding) {
    // Objects given by FromInstance also leave here, and so never enter `_owned`.
    if (binding.instance)
        return binding.instance;
    if (!binding.create)
        Fail(binding.name + " is bound with nothing to make it from");
    // If A needs B and B needs A, the second request for A arrives while its factory still runs
    // and stops here instead of recursing forever.
    if (binding.creating)
        Fail(binding.name + " needs itself to be made (a dependency cycle)");
    binding.creating = true;
    // While A's factory makes B, B's extra arguments apply; restoring the outer binding brings A's
    // back. The catch block resets both marks too, so a later request can try again.
    const Binding* outer = std::exchange(_creating, &binding);
    std::shared_ptr<void> made;
    try {
        made = binding.create(*this);
    } catch (...) {
        _creating = outer;
        binding.creating = false;
        throw;
    }
    _creating = outer;
    binding.creating = false;
    if (!made)
        Fail(binding.name + ": its factory made nothing");
    binding.instance = made.get();
    _owned.push_back(std::move(made));
    return binding.instance;
}

void* Container::ExtraArgument(std::type_index type) const {
    if (!_creating)
        return nullptr;
    // Types must match exactly: an argument passed as a derived class is not found for a base
    // parameter. Of two with the same type, the first is used.
    for (const auto& [argumentType, argument] : _creating->arguments) {
        if (argumentType == type)
            return argument;
    }
    return nullptr;
}

std::string Container::NeededBy() const {
    return _creating ? " (needed by " + _creating->name + ")" : std::string();
}

void Container::CreateNonLazy() {
    // An index stays valid if a factory adds bindings and the vector grows, and the added ones are
    // reached too.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i]->nonLazy)
            Instance(*_bindings[i]);
    }
}

void Container::InitializeAll() {
    const std::type_index initializable(typeid(IInitializable));
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = *_bindings[i];
        const auto exposed = binding.exposed.find(initializable);
        if (exposed == binding.exposed.end())
            continue;
        // A lazy binding that has not been requested yet is made here.
        static_cast<IInitializable*>(exposed->second(Instance(binding)))->Initialize();
    }
}

void Container::Inject(Component& component) {
    const Injection injection = FindInjection(std::type_index(typeid(component)));
    // The injection is checked first, so a component without one is not marked. The mark is set
    // before the call.
    if (!injection || !component.MarkInjected())
        return;
    injection(component, *this);
}

void Container::Inject(GameObject& root) {
    // Handles are gathered first because an injection may destroy components further down the
    // list; those are then skipped.
    std::vector<Handle<Component>> components;
    for (Component* component : root.GetComponentsInChildren<Component>(true))
        components.emplace_back(component);
    for (const auto& component : components) {
        if (Component* alive = component.Get())
            Inject(*alive);
    }
}

GameObject* Container::InstantiateTemplate(const data::TemplateRef& source, data::InstantiateParams params) {
    if (!params.parent)
        params.parent = _defaultParent.Get();
    Scene* const scene = params.parent ? nullptr : _defaultScene;
    auto before = std::move(params.beforeActivation);
    // The order matters: the copy reaches its scene, then is injected, then the caller's hook sees
    // it with its dependencies set. `before` is captured by reference, so the hook must run before
    // this function returns.
    params.beforeActivation = [this, scene, &before](GameObject& copy) {
        if (scene)
            copy.GetWorld().MoveToScene(copy, *scene);
        Inject(copy);
        if (before)
            before(copy);
    };
    return data::Instantiate(source, params);
}

}  // namespace engine::di
