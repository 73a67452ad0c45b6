// An input script file (--input-script) loaded and played into the devices as a headless run plays
// it, over ten seconds of quarter-second frames.
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "support/TempAssets.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    static const test_support::TempAssets folder;
    const std::filesystem::path file = folder.Write("script.txt", fuzz::Text(data, size));
    engine::Engine engine;
    engine::input::InputModule input(engine);
    engine::input::ScriptedInput player(engine::input::InputScript::Load(file));
    input.AddSource(player);
    for (int frame = 0; frame < 40 && !player.IsFinished(); ++frame)
        engine.Frame(0.25f);
    input.RemoveSource(player);
    return 0;
}
