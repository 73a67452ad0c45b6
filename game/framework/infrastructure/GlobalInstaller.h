/*
 * Declares the installer with the template and the two scene handles it is given as data, and the
 * time mediator it makes for itself.
 */
#pragma once

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Installer.h"
#include "game/framework/tools/CoroutineRunner.h"
#include "game/framework/tools/TimeMediator.h"

namespace Quorvane::Infrastructure {

// Fills the project-wide container, every binding a single instance, in a fixed order.
class GlobalInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;

    // The strings are the names under which data fills the private fields; renaming one breaks its
    // link to saved data.
    static void Describe(engine::data::Fields<GlobalInstaller>& fields) {
        fields.Add("_loadingScreenTemplate", &GlobalInstaller::_loadingScreenTemplate)
            .Add("_coroutineRunner", &GlobalInstaller::_coroutineRunner)
            .Add("_audioMixer", &GlobalInstaller::_audioMixer);
    }

private:
    engine::data::TemplateRef _loadingScreenTemplate;
    engine::Handle<Tools::CoroutineRunner> _coroutineRunner;
    engine::Handle<engine::audio::AudioMixer> _audioMixer;
    // Empty until InstallBindings gets past its checks, then destroyed together with the
    // installer.
    std::unique_ptr<Tools::TimeMediator> _timeMediator;
};

}  // namespace Quorvane::Infrastructure
