#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and its root objects, in the order they were added.
class Scene {
public:
    Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}

    const std::string& Name() const { return _name; }
    int Handle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }
    const std::vector<GameObject*>& RootObjects() const { return _roots; }

private:
    friend class World;
    friend class Transform;

    std::string _name;
    int _handle;
    bool _loaded = false;
    std::vector<GameObject*> _roots;
};

}  // namespace engine
