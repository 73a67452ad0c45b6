#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The enabled components of one type, in the order they were enabled, for the modules that visit
// them every frame without searching the world. A type keeps one by adding itself in OnEnable and
// removing itself in OnDisable.
template <class T>
class EnabledList {
public:
    static const std::vector<T*>& All() { return Items(); }
    static void Add(T& item) { Items().push_back(&item); }
    static void Remove(T& item) { std::erase(Items(), &item); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
