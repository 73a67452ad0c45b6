// The password cipher's stored text, deciphered as the migration read does: any input deciphers or
// throws std::runtime_error, and what deciphers enciphers and deciphers back to the same text.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "game/persistence/savedata/SimpleCryptographer.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    Pellrune::Templates::Utils::SaveData::SimpleCryptographer cipher("fuzz-pass11");
    std::string plain;
    try {
        plain = cipher.Decrypt(std::string(fuzz::Text(data, size)));
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (cipher.Decrypt(cipher.Encrypt(plain)) != plain) {
        std::fprintf(stderr, "password cipher: a deciphered text did not round-trip\n");
        std::abort();
    }
    return 0;
}
