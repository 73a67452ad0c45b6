#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Bounds.h"

namespace engine::render {

// Something drawn on its object. For now it knows only the box it occupies, given in the object's
// local space ("centre", "size"); the rendering module adds what it draws.
class Renderer : public Component {
public:
    const glm::vec3& LocalCentre() const { return _centre; }
    void SetLocalCentre(const glm::vec3& centre) { _centre = centre; }
    const glm::vec3& LocalSize() const { return _size; }
    void SetLocalSize(const glm::vec3& size) { _size = size; }

    // The world-space box that holds the local box as the object is placed, rotated and scaled now.
    render::Bounds Bounds() const;
    // Places a unit shape on the local box: the object's placement, then the box's centre and size.
    glm::mat4 BoxToWorld() const;

    template <class T>
    static void DescribeRenderer(data::Fields<T>& fields) {
        fields.Add("centre", &Renderer::_centre).Add("size", &Renderer::_size);
    }
    static void Describe(data::Fields<Renderer>& fields) { DescribeRenderer(fields); }

private:
    glm::vec3 _centre{0.0f};
    glm::vec3 _size{1.0f};
};

}  // namespace engine::render
