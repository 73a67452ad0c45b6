/*
 * Turns the manifest file into a checked UpdateManifest, or into an error code and no value. The
 * checks go from the outside in: the file exists, it parses as JSON, it is an object, and then
 * each field has the right kind. The first problem ends the reading, so a caller never gets a
 * half-filled manifest.
 */
#include "game/services/update/UpdateManifest.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace Pellrune::Templates::Tools {
namespace {

using nlohmann::json;

// Reads an optional field of one JSON kind; false when it is there with another kind.
template <class T>
bool ReadOptional(const json& object, const char* key, json::value_t kind, T& into) {
    const auto found = object.find(key);
    // A missing key leaves the target untouched, so the default from UpdateManifest stands.
    if (found == object.end())
        return true;
    // The kind must match exactly and nothing is converted: 1 or null for a boolean switch is
    // refused, and the whole manifest with it. The test also keeps get from throwing on a wrong
    // type.
    if (found->type() != kind)
        return false;
    into = found->get<T>();
    return true;
}

// Returns the empty optional itself, so each check in Read can log, set the code and leave in one
// statement.
std::optional<UpdateManifest> Malformed(const std::filesystem::path& file, const std::string& problem,
                                        AppUpdateErrorCode& error) {
    engine::Log::Error("update manifest " + file.string() + ": " + problem);
    error = AppUpdateErrorCode::ErrorManifestMalformed;
    return std::nullopt;
}

}  // namespace

std::optional<UpdateManifest> UpdateManifest::Read(const std::filesystem::path& file,
                                                   AppUpdateErrorCode& error) {
    // With an error code argument the file query does not throw. A path that cannot be queried, or
    // that is a directory, is reported as missing.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        engine::Log::Error("update manifest " + file.string() +
                           ": missing; there is nothing to check against");
        error = AppUpdateErrorCode::ErrorManifestMissing;
        return std::nullopt;
    }
    const std::optional<json> document = engine::data::Resources::ReadJson(file);
    if (!document) {
        error = AppUpdateErrorCode::ErrorManifestMalformed;
        return std::nullopt;
    }
    // Tested before the first find, which on an array or a number would just find nothing and
    // blame "latestVersion" instead.
    if (!document->is_object())
        return Malformed(file, "must be one JSON object", error);

    UpdateManifest manifest;
    const auto version = document->find("latestVersion");
    if (version == document->end() || !version->is_string())
        return Malformed(file, "\"latestVersion\" must be a version text such as \"1.2.0\"", error);
    // The text is kept beside the parsed version: the desktop manager hands it on as
    // availableVersion, while the parsed form is used for comparing.
    manifest.latestVersionText = version->get<std::string>();
    const std::optional<AppVersion> parsed = AppVersion::Parse(manifest.latestVersionText);
    if (!parsed)
        return Malformed(file, "\"latestVersion\" \"" + manifest.latestVersionText + "\" is not a version",
                         error);
    manifest.latestVersion = *parsed;
    if (!ReadOptional(*document, "immediateUpdateAllowed", json::value_t::boolean,
                      manifest.immediateUpdateAllowed))
        return Malformed(file, "\"immediateUpdateAllowed\" must be true or false", error);
    if (!ReadOptional(*document, "flexibleUpdateAllowed", json::value_t::boolean,
                      manifest.flexibleUpdateAllowed))
        return Malformed(file, "\"flexibleUpdateAllowed\" must be true or false", error);
    // A manifest holding just {"latestVersion": "1.2.0"} passes all checks, with both switches
    // false and an empty page.
    if (!ReadOptional(*document, "downloadPage", json::value_t::string, manifest.downloadPage))
        return Malformed(file, "\"downloadPage\" must be an address text", error);
    // Clears whatever code the caller's variable held before.
    error = AppUpdateErrorCode::NoError;
    return manifest;
}

}  // namespace Pellrune::Templates::Tools
