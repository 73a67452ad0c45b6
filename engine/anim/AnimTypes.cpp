#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animation.h"

namespace engine::anim {

void RegisterAnimTypes(data::TypeRegistry& types) {
    types.Component<Animation>("Animation");
}

}  // namespace engine::anim
