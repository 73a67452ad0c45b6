/*
 * Lets callers open a window in one call: UIFactory makes the copy, OpenWindow is called on it,
 * and the caller gets it back. No window is remembered here, so opening the same id twice makes
 * two copies.
 */
#pragma once

#include "engine/di/Container.h"
#include "game/framework/IService.h"
#include "game/ui/services/UIFactory.h"

namespace Quorvane::UI::Services {

class IWindowService : public Quorvane::Services::IService {
public:
    // Null when the factory could make no window for the id, so test the result before using it.
    virtual Windows::WindowBase* Open(Windows::WindowId id) = 0;
    virtual Windows::WindowBase* OpenPopup(Windows::WindowId id) = 0;
};

// Opens windows by id: a new copy of the id's template under the scene's interface root.
class WindowService final : public IWindowService {
public:
    using Dependencies = engine::di::Dependencies<UIFactory>;
    explicit WindowService(UIFactory& uiFactory) : _uiFactory(uiFactory) {}

    Windows::WindowBase* Open(Windows::WindowId id) override { return OpenWith(_uiFactory.CreateWindow(id)); }
    Windows::WindowBase* OpenPopup(Windows::WindowId id) override {
        return OpenWith(_uiFactory.CreatePopup(id));
    }

private:
    static Windows::WindowBase* OpenWith(Windows::WindowBase* window) {
        if (window)
            window->OpenWindow();
        return window;
    }

    UIFactory& _uiFactory;
};

}  // namespace Quorvane::UI::Services
