#pragma once
// Renders one picture at one resolution and writes it as PNG or JPEG.
#include <string>
#include <vector>

#include "registry.h"

namespace assetgen {

// "images/a.png" at factor 2 -> "images/a@2x.png".
std::string variantPath(const std::string& path, int factor);
// Draws and writes outDir/variantPath(picture.path, factor). Throws on failure.
void renderPicture(const Picture& picture, int factor, const std::string& outDir);
// The @1x picture with its debug areas outlined, as PNG under debugDir.
void renderDebugCopy(const Picture& picture, const std::string& debugDir);
// Every picture drawn small in a grid with its name, for looking at them all at once.
void renderContactSheet(const std::vector<const Picture*>& pictures, double cell, const std::string& file);

}  // namespace assetgen
