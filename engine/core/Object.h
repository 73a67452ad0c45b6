#pragma once

#include <memory>

namespace engine {

// Base of everything that lives in the world. Each object owns a liveness token; handles watch it
// and read as empty once the object is gone.
class Object {
public:
    Object() : _alive(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const void> Watch() const { return _alive; }

private:
    std::shared_ptr<const void> _alive;
};

// A weak reference to an Object: Get() is null once the object has been destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object) {
        if (object)
            _alive = static_cast<const Object*>(object)->Watch();
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return _alive.expired() ? nullptr : _object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _alive;
};

}  // namespace engine
