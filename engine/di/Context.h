#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Installer.h"

namespace engine::di {

// Names the installers of a container: the project-wide one (ProjectContext, in the template
// "ProjectContext") or a scene's (SceneContext, in the scene).
class Context : public Component {
public:
    const std::vector<Handle<Installer>>& Installers() const { return _installers; }
    void InstallAll(Container& container) const;

    template <class Self>
    static void Describe(data::Fields<Self>& fields) {
        fields.Add("_installers", &Context::_installers);
    }

private:
    std::vector<Handle<Installer>> _installers;
};

class ProjectContext final : public Context {};
class SceneContext final : public Context {};

}  // namespace engine::di
