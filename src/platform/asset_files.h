#pragma once
// Reading what the app needs straight from asset files, without decoding
// them: picture sizes from PNG/JPEG headers, sound lengths from MP3 frames,
// and the @2x/@4x variant choice.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace cb {

struct PixelSize {
  int width = 0, height = 0;
};

std::optional<PixelSize> readImageSize(const std::filesystem::path& file);
// Length of an MP3 file in milliseconds (0 when it is not one).
double readMp3LengthMs(const std::filesystem::path& file);

// Where asset files arrive only when asked for (the web build fetches them),
// a fetcher is told of every asset file before it is looked at or opened;
// elsewhere there is none and this does nothing. `relative` is the path
// under the asset root, a picture variant's own name included.
using AssetFetcher = std::function<void(const std::filesystem::path& root, const std::string& relative)>;
void setAssetFetcher(AssetFetcher fetcher);
void fetchAsset(const std::filesystem::path& root, const std::string& relative);

// Whether a scene's files have arrived, so a switch into it can be made now;
// where files arrive only when asked for, the first ask starts fetching them
// and the switch waits (the current scene stays) until they are in or have
// failed. Without a gate every scene is ready.
using SceneFilesGate = std::function<bool(const std::string& sceneId)>;
void setSceneFilesGate(SceneFilesGate gate);
bool sceneFilesReady(const std::string& sceneId);

// The file of a text font under the asset root ("Print Bold", "Arial", any
// other name: the system font).
std::string fontFile(const std::string& font);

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
