/*
 * Names update error codes for reports; the views point at string literals, so they stay valid for
 * the whole run.
 */
#include "game/services/update/AppUpdateTypes.h"

namespace Pellrune::Templates::Tools {

std::string_view ErrorCodeName(AppUpdateErrorCode code) {
    switch (code) {
        case AppUpdateErrorCode::NoError:
            return "NoError";
        case AppUpdateErrorCode::ErrorUnknown:
            return "ErrorUnknown";
        case AppUpdateErrorCode::ErrorManifestMissing:
            return "ErrorManifestMissing";
        case AppUpdateErrorCode::ErrorManifestMalformed:
            return "ErrorManifestMalformed";
        case AppUpdateErrorCode::ErrorUpdateNotAllowed:
            return "ErrorUpdateNotAllowed";
    }
    // Reached only by a number outside the enum, which is then named as unknown.
    return "ErrorUnknown";
}

}  // namespace Pellrune::Templates::Tools
