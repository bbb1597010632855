#pragma once
// The font files the pictures write text with: the app's own copies in the
// asset tree, so a picture shows the same letters the app does.
#include <string>

namespace assetgen {

enum class Font;
// Set once before drawing starts.
void setFontDir(const std::string& dir);
const std::string& fontFile(Font font);

}  // namespace assetgen
