// A scene file (assets/Scenes/NAME.json) built the way a scene load builds it, with every type the
// game registers and the game's real templates and records in reach. Its objects stay held: the
// reader's work is building them and reading every field; their callbacks are the game's own
// behaviour, which needs the injection a real load gives them.
#include "engine/data/JsonSceneSource.h"
#include "tests/fuzz/FuzzGame.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzAssets::Instance().WriteScene("Fuzz", fuzz::Text(data, size));
    fuzz::FuzzGame game;
    engine::data::JsonSceneSource source(game.Resources());
    engine::World& world = game.Engine().GetWorld();
    source.Build("Fuzz", world.CreateScene("Fuzz"), world);
    return 0;
}
