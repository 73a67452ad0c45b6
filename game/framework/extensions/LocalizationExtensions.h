#pragma once

#include <string>

#include "engine/loc/LocalizedString.h"

namespace Pellrune::Tools::Extensions {

class LocalizationExtensions {
public:
    // "" for a reference that names no entry; otherwise the entry's text in the selected locale,
    // looked up now.
    static std::string GetLocalizedStringOrEmpty(const engine::loc::LocalizedString& localizedString);
};

}  // namespace Pellrune::Tools::Extensions
