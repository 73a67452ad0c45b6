/*
 * Holds a local pose and derives the world pose from the chain of parents. Setters change the
 * local values and call Moved, which marks cached matrices down the subtree as stale; LocalToWorld
 * rebuilds them on demand, parents first. World-space setters convert into the parent's space and
 * go through the local setters. SetParent keeps the parents' child lists and the scene's root list
 * in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // Applied to a vector from right to left: roll, then pitch, then yaw. ToEuler extracts in the
    // same YXZ order, and the two must change together.
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(const glm::quat& rotation) {
    float yaw = 0.0f, pitch = 0.0f, roll = 0.0f;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), yaw, pitch, roll);
    glm::vec3 degrees = glm::degrees(glm::vec3(pitch, yaw, roll));
    // Extraction gives signed angles; negative ones are shifted up by a full turn, so -90 comes
    // back as 270.
    for (int i = 0; i < 3; ++i) {
        if (degrees[i] < 0.0f)
            degrees[i] += 360.0f;
    }
    return degrees;
}

glm::vec3 Transform::LocalEulerAngles() const {
    return ToEuler(_localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    _localRotation = FromEuler(degrees);
    Moved();
}

void Transform::Moved() {
    if (_stale)
        return;
    _stale = true;
    for (Transform* child : _children)
        child->Moved();
}

glm::mat4 Transform::LocalMatrix() const {
    return glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
           glm::scale(glm::mat4(1.0f), _localScale);
}

const glm::mat4& Transform::LocalToWorld() const {
    if (_stale) {
        // Asking the parent first refreshes the stale ancestors on the way, which keeps the rule
        // Moved relies on: a fresh transform has a fresh parent.
        _localToWorld = _parent ? _parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
        _stale = false;
    }
    return _localToWorld;
}

glm::vec3 Transform::Position() const {
    return _parent ? glm::vec3(_parent->LocalToWorld() * glm::vec4(_localPosition, 1.0f)) : _localPosition;
}

glm::quat Transform::Rotation() const {
    return _parent ? glm::normalize(_parent->Rotation() * _localRotation) : _localRotation;
}

glm::vec3 Transform::LossyScale() const {
    // A per-axis product that leaves rotation out: parent (2, 1, 1) and local (1, 3, 1) give (2,
    // 3, 1).
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
    // Solves parent * local = world for local; the inverse stands on the left because quaternion
    // products do not commute.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return ToEuler(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(FromEuler(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorld() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocal() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    // A cycle would leave walks up the parents, such as Root and Path, without an end.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("Transform: cannot parent '" + Path() + "' under its own descendant");
        return;
    }
    // Pose and scene are read while the old links still stand; RemoveRoot below clears the
    // object's scene.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    World& world = GetWorld();
    GameObject& object = GetGameObject();
    Scene* scene = object.GetScene();

    if (_parent) {
        std::erase(_parent->_children, this);
    } else {
        world.RemoveRoot(object);
    }
    _parent = parent;
    _stale = false;  // so that Moved() reaches the descendants
    Moved();
    if (_parent) {
        _parent->_children.push_back(this);
    } else if (scene) {
        world.AddRoot(*scene, object);
    }
    // The pose is converted against the new parent, so this has to follow the relinking. Local
    // scale is left as it is.
    if (worldPositionStays)
        SetPositionAndRotation(position, rotation);
    // The new parent may differ from the old one in being active. This can run component
    // callbacks, so it waits until links and pose are settled.
    world.RefreshActive(object);
}

int Transform::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

Transform& Transform::Root() {
    Transform* root = this;
    while (root->_parent)
        root = root->_parent;
    return *root;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = _parent; t; t = t->_parent) {
        if (t == &ancestor)
            return true;
    }
    return false;
}

// Takes one name per turn: "A/B" looks for a child A, then for B under it. The first child with a
// matching name is followed, with no return to a later namesake. An empty path gives this
// transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->_children) {
            if (child->GetGameObject().Name() == name) {
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

std::string Transform::Path() const {
    std::string path = GetGameObject().Name();
    for (const Transform* t = _parent; t; t = t->_parent)
        path = t->GetGameObject().Name() + "/" + path;
    return path;
}

}  // namespace engine
