#pragma once
// Reading what the app needs straight from asset files, without decoding
// them: picture sizes from PNG/JPEG headers, sound lengths from MP3 frames,
// and the @2x/@4x variant choice.
#include <filesystem>
#include <optional>
#include <string>

namespace cb {

struct PixelSize {
  int width = 0, height = 0;
};

std::optional<PixelSize> readImageSize(const std::filesystem::path& file);
// Length of an MP3 file in milliseconds (0 when it is not one).
double readMp3LengthMs(const std::filesystem::path& file);

// "images/a.png" with suffix "@2x" -> "images/a@2x.png".
std::string variantPath(const std::string& path, const std::string& suffix);
// Which variant a screen with this many pixels per stage unit uses: 1, 2 or 4.
int variantScaleFor(double pixelsPerUnit);

struct ChosenFile {
  std::filesystem::path file;
  int scale = 1;  // 1, 2 or 4
};
// The best existing file for `path` under `root`, falling back to smaller
// variants; nullopt when not even the base file exists.
std::optional<ChosenFile> chooseImageFile(const std::filesystem::path& root, const std::string& path,
                                          double pixelsPerUnit);

}  // namespace cb
