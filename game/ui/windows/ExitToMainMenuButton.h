#pragma once

#include "game/framework/infrastructure/GameLogic.h"
#include "game/ui/windows/UI_PointerClicker.h"

namespace Quorvane::UI {

// Leaves the level for the main menu when clicked.
class ExitToMainMenuButton final : public UI_PointerClicker {
public:
    void Construct(Infrastructure::GameLogic& gameLogic) { _gameLogic = &gameLogic; }

    void OnClicked() override {
        if (_gameLogic)
            _gameLogic->ExitToMainMenu();
    }

private:
    Infrastructure::GameLogic* _gameLogic = nullptr;
};

}  // namespace Quorvane::UI
