#pragma once

#include <map>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine::anim {

// Stand-in animator until the animation module lands: it keeps its parameters and the last cross-fade.
class Animator : public Component {
public:
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { _integers[name] = value; }
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { _bools[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { _triggers.insert(name); }
    void ResetTrigger(const std::string& name) { _triggers.erase(name); }
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration);
    void SetLookAtWeight(float weight, float body, float head, float eyes, float clamp);
    void SetLookAtPosition(const glm::vec3& position) { _lookAtPosition = position; }

    bool IsTriggerSet(const std::string& name) const { return _triggers.contains(name); }
    const std::string& LastCrossFade() const { return _lastCrossFade; }

private:
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, int, std::less<>> _integers;
    std::map<std::string, bool, std::less<>> _bools;
    std::set<std::string, std::less<>> _triggers;
    std::string _lastCrossFade;
    float _lastCrossFadeDuration = 0.0f;
    float _lookAtWeight = 0.0f;
    glm::vec3 _lookAtPosition{0.0f};
};

}  // namespace engine::anim
