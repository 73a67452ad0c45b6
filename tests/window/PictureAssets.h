#pragma once

#include <filesystem>

namespace window_test {

// A copy of the assets in `folder` for a picture that a test can read: the test room (in place of the level)
// has a floor of pure blue and the window shown at the level's start has a clear backdrop. The copy's folder
// is returned.
std::filesystem::path PictureAssets(const std::filesystem::path& source, const std::filesystem::path& folder);

// Puts the on-screen stick and buttons (the template "UI/TouchControls") into that copy's level.
void AddTouchControls(const std::filesystem::path& assets);

}  // namespace window_test
