#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Bounds.h"

namespace engine::render {

// The box that an occlusion area or portal covers, in its object's space ("centre", "size").
class OcclusionBox : public Component {
public:
    glm::vec3 centre{0.0f};
    glm::vec3 size{1.0f};

    Bounds WorldBounds() const { return render::WorldBounds(GetTransform().LocalToWorld(), centre, size); }

    template <class T>
    static void DescribeBox(data::Fields<T>& fields) {
        fields.Add("centre", &OcclusionBox::centre).Add("size", &OcclusionBox::size);
    }
};

}  // namespace engine::render
