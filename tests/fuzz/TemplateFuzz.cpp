// A template file (assets/Resources/PATH.json) read by the resources and copied into the world by
// Instantiate, with every type the game registers and the game's real templates in reach. The copy
// is switched off before it is released, so no callback runs: the reader's work ends with the
// fields read.
#include "engine/data/Instantiate.h"
#include "tests/fuzz/FuzzGame.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::FuzzAssets::Instance().WriteResource("Template", fuzz::Text(data, size));
    fuzz::FuzzGame game;
    engine::data::InstantiateParams params;
    params.beforeActivation = [](engine::GameObject& copy) { copy.SetActive(false); };
    engine::data::Instantiate(game.Resources().LoadTemplate(path), params);
    return 0;
}
