/*
 * Ties the names used in scene data to the input enums and components by entering them in the type
 * registry.
 */
#include "game/player/input/InputTypes.h"

#include "game/player/input/CharacterInputController.h"
#include "game/player/input/TestInput.h"
#include "game/player/input/onscreen/DynamicJoystick.h"
#include "game/player/input/onscreen/FixedButton.h"
#include "game/player/input/onscreen/FixedJoystick.h"
#include "game/player/input/onscreen/FixedTouchField.h"
#include "game/player/input/onscreen/TouchControls.h"
#include "game/player/input/onscreen/VariableJoystick.h"

namespace Quorvane::Input {

// The strings are the keys that data refers to, separate from the C++ names: renaming a class
// leaves data working, while changing a string breaks data that uses it.
void RegisterInputTypes(engine::data::TypeRegistry& types) {
    types.Enum<AxisOptions>({{"Both", AxisOptions::Both},
                             {"Horizontal", AxisOptions::Horizontal},
                             {"Vertical", AxisOptions::Vertical}});
    types.Enum<JoystickType>({{"Fixed", JoystickType::Fixed},
                              {"Floating", JoystickType::Floating},
                              {"Dynamic", JoystickType::Dynamic}});
    types.Component<Joystick>("Joystick");
    types.Component<FixedJoystick>("FixedJoystick");
    // This class has no include of its own above; its header comes in through DynamicJoystick.h,
    // so dropping that include would break this line too.
    types.Component<FloatingJoystick>("FloatingJoystick");
    types.Component<DynamicJoystick>("DynamicJoystick");
    types.Component<VariableJoystick>("VariableJoystick");
    types.Component<FixedButton>("FixedButton");
    types.Component<FixedTouchField>("FixedTouchField");
    types.Component<TouchControls>("TouchControls");
    types.Component<TestInput>("TestInput");
    types.Component<CharacterInputController>("CharacterInputController");
}

}  // namespace Quorvane::Input
