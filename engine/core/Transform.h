#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

// Position, rotation and scale of an object, relative to its parent. Right-handed, y up, forward -z.
// Every object has exactly one, created with it.
class Transform final : public Component {
public:
    static constexpr glm::vec3 kForward{0.0f, 0.0f, -1.0f};
    static constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

    const glm::vec3& LocalPosition() const { return _localPosition; }
    const glm::quat& LocalRotation() const { return _localRotation; }
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const glm::vec3& position) {
        _localPosition = position;
        Moved();
    }
    void SetLocalRotation(const glm::quat& rotation) {
        _localRotation = glm::normalize(rotation);
        Moved();
    }
    void SetLocalScale(const glm::vec3& scale) {
        _localScale = scale;
        Moved();
    }
    // Euler angles in degrees: yaw about y, then pitch about x, then roll about z.
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    glm::vec3 Forward() const { return Rotation() * kForward; }
    glm::vec3 Right() const { return Rotation() * kRight; }
    glm::vec3 Up() const { return Rotation() * kUp; }

    glm::mat4 LocalMatrix() const;
    // Kept until this transform or one above it changes: renderers and colliders read it every frame.
    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const { return Rotation() * direction; }
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;

    Transform* Parent() const { return _parent; }
    // Re-parents; with worldPositionStays the world pose is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;
    // Descendant by a "Child/Grandchild" path of names.
    Transform* Find(std::string_view path) const;
    // "Root/Child/Grandchild".
    std::string Path() const;

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& rotation);

private:
    friend class GameObject;
    friend class World;

    // A changed local pose moves every descendant too. A stale transform's descendants are all
    // stale (a fresh one's parent is fresh), so the walk stops where it finds one already stale.
    void Moved();

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable glm::mat4 _localToWorld{1.0f};
    mutable bool _stale = true;
};

}  // namespace engine
