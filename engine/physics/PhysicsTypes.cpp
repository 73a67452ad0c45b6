/*
 * Ties physics types to the strings under which data names them. Changing a string breaks data
 * that still uses the old one, while the C++ class can be renamed freely.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics {

void RegisterPhysicsTypes(data::TypeRegistry& types) {
    // The element type of PhysicsSettings::ignoredLayerPairs: a plain struct, not a Component,
    // hence Record.
    types.Record<LayerPair>("LayerPair");
    types.Component<BoxCollider>("BoxCollider");
    types.Component<SphereCollider>("SphereCollider");
    types.Component<CapsuleCollider>("CapsuleCollider");
    types.Component<MeshCollider>("MeshCollider");
    types.Component<Rigidbody>("Rigidbody");
    types.Component<CharacterController>("CharacterController");
    types.Component<PhysicsSettings>("PhysicsSettings");
}

}  // namespace engine::physics
