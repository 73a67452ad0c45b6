/*
 * Answers a fetch from a local JSON file, with each value turned into text. Fetch either answers
 * at once or starts a worker that runs Read; callers see the same kind of future both ways. Read
 * uses no member and returns its failures in the result.
 */
#include "game/services/cloud/desktop/RemoteConfigFile.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

namespace Pellrune::Templates::Tools {

std::future<FetchedValues> RemoteConfigFile::Fetch() {
    // Shared with the worker, which outlives this call. The worker also copies the path, since
    // this object may be gone before the reading ends.
    auto promise = std::make_shared<std::promise<FetchedValues>>();
    std::future<FetchedValues> answer = promise->get_future();
    std::error_code error;
    if (_file.empty() || !std::filesystem::exists(_file, error)) {
        // Nothing is set remotely: a fetch without values, answered at once.
        promise->set_value(FetchedValues{});
        return answer;
    }
    // Detached: a store that gave up waiting drops the future, and the thread ends on its own.
    std::thread([promise, file = _file] { promise->set_value(Read(file)); }).detach();
    return answer;
}

FetchedValues RemoteConfigFile::Read(const std::filesystem::path& file) {
    FetchedValues fetched;
    const std::string name = "remote configuration " + file.string();
    std::error_code error;
    std::ifstream stream(file);
    if (!std::filesystem::is_regular_file(file, error) || !stream) {
        fetched.Error = name + " cannot be read";
        return fetched;
    }
    const nlohmann::json document = nlohmann::json::parse(stream, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
        fetched.Error = name + " is not a JSON object of keys to values";
        return fetched;
    }
    for (const auto& [key, value] : document.items()) {
        // Text is taken as it is, because dump() would put quotes around it. true becomes "true"
        // and 90 becomes "90"; a null, array or object is reported while the other keys are kept.
        if (value.is_string())
            fetched.Values[key] = value.get<std::string>();
        else if (value.is_boolean() || value.is_number())
            fetched.Values[key] = value.dump();
        else
            fetched.Problems.push_back(name + ": the value of \"" + key +
                                       "\" is not a text, number or bool; it is left out");
    }
    return fetched;
}

}  // namespace Pellrune::Templates::Tools
