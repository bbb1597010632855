/*
 * Answers questions about asset files from their bytes and names: picture size from the header,
 * sound length by walking the frames, and the sharpest picture variant that suits a screen. Two
 * process-wide hooks, one told of a file before it is used and one that can hold a scene back,
 * start unset and then have no effect. Data that is not recognised gives nullopt for a size and 0
 * for a length.
 */
#include "platform/asset_files.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace cb {

namespace fs = std::filesystem;

namespace {
AssetFetcher& fetcher() {
  static AssetFetcher f;
  return f;
}
SceneFilesGate& gate() {
  static SceneFilesGate g;
  return g;
}
}  // namespace

void setSceneFilesGate(SceneFilesGate g) { gate() = std::move(g); }
bool sceneFilesReady(const std::string& sceneId) { return !gate() || gate()(sceneId); }

void setAssetFetcher(AssetFetcher f) { fetcher() = std::move(f); }

void fetchAsset(const fs::path& root, const std::string& relative) {
  if (fetcher()) fetcher()(root, relative);
}

static std::vector<unsigned char> readPrefix(const fs::path& file, std::size_t max) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> data(max);
  in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(max));
  data.resize(static_cast<std::size_t>(in.gcount()));
  return data;
}

std::optional<PixelSize> readImageSize(const fs::path& file) {
  // A PNG header fits easily in these 64 KiB; a JPEG whose frame header lies further in gives
  // nullopt.
  auto d = readPrefix(file, 1 << 16);
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (d.size() >= 24 && std::equal(kPng, kPng + 8, d.begin())) {
    auto be32 = [&](std::size_t i) {
      return int(d[i]) << 24 | int(d[i + 1]) << 16 | int(d[i + 2]) << 8 | int(d[i + 3]);
    };
    // Width and height follow the 8-byte signature and the first chunk's 8 bytes of length and
    // type, so they sit at 16 and 20. A value with its top bit set turns negative and is refused
    // below.
    PixelSize s{be32(16), be32(20)};
    if (s.width > 0 && s.height > 0) return s;
    return std::nullopt;
  }
  if (d.size() >= 4 && d[0] == 0xFF && d[1] == 0xD8) {
    std::size_t i = 2;
    while (i + 9 < d.size()) {
      if (d[i] != 0xFF) return std::nullopt;
      unsigned char marker = d[i + 1];
      std::size_t len = std::size_t(d[i + 2]) << 8 | d[i + 3];
      // C4, C8 and CC lie in the range of the frame header markers but carry no picture size.
      bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
      if (sof) {
        PixelSize s{int(d[i + 7]) << 8 | d[i + 8], int(d[i + 5]) << 8 | d[i + 6]};
        if (s.width > 0 && s.height > 0) return s;
        return std::nullopt;
      }
      // The length counts its own two bytes but not the marker's two, hence the extra 2.
      i += 2 + len;
    }
  }
  return std::nullopt;
}

double readMp3LengthMs(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t i = 0;
  // An ID3v2 tag is skipped so that its contents are not taken for frames. Its size has 7 bits per
  // byte and leaves out the 10-byte header: bytes 0, 0, 2, 1 give 257, so the search starts at
  // 267.
  if (d.size() >= 10 && d[0] == 'I' && d[1] == 'D' && d[2] == '3')
    i = 10 + (std::size_t(d[6] & 0x7F) << 21 | std::size_t(d[7] & 0x7F) << 14 |
              std::size_t(d[8] & 0x7F) << 7 | std::size_t(d[9] & 0x7F));
  static const int kBitrates[2][16] = {
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},  // MPEG-1 layer III
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}};     // MPEG-2/2.5 layer III
  static const int kRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
  double samples = 0;
  int rate = 0;
  while (i + 4 <= d.size()) {
    if (d[i] != 0xFF || (d[i + 1] & 0xE0) != 0xE0) {
      ++i;
      continue;
    }
    int version = (d[i + 1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    int layer = (d[i + 1] >> 1) & 3;    // 1: layer III
    int bitrateIndex = d[i + 2] >> 4, rateIndex = (d[i + 2] >> 2) & 3, padding = (d[i + 2] >> 1) & 1;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
      ++i;
      continue;
    }
    bool mpeg1 = version == 3;
    int kbps = kBitrates[mpeg1 ? 0 : 1][bitrateIndex];
    rate = kRates[mpeg1 ? 0 : (version == 2 ? 1 : 2)][rateIndex];
    int perFrame = mpeg1 ? 1152 : 576;
    // For MPEG-1 at 128 kbps and 44100 Hz, 144 * 128000 / 44100 rounds down to 417, or 418 with
    // padding. One byte too many would step over the start of the next frame.
    std::size_t length = std::size_t(perFrame / 8 * kbps * 1000 / rate + padding);
    if (length < 4) break;
    samples += perFrame;
    i += length;
  }
  return rate ? samples * 1000.0 / rate : 0;
}

std::string fontFile(const std::string& font) {
  if (font == "Print Bold") return "fonts/PrintBold.ttf";
  if (font == "Arial") return "fonts/Arial.ttf";
  return "fonts/DejaVuSans.ttf";
}

std::string variantPath(const std::string& path, const std::string& suffix) {
  auto dot = path.find_last_of('.');
  auto slash = path.find_last_of('/');
  // A dot before the last slash belongs to a folder: images/v1.2/a with @2x becomes
  // images/v1.2/a@2x.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + suffix;
  return path.substr(0, dot) + suffix + path.substr(dot);
}

int variantScaleFor(double pixelsPerUnit) {
  if (pixelsPerUnit >= 4) return 4;
  if (pixelsPerUnit >= 1.5) return 2;
  return 1;
}

std::optional<ChosenFile> chooseImageFile(const fs::path& root, const std::string& path,
                                          double pixelsPerUnit) {
  int want = variantScaleFor(pixelsPerUnit);
  for (int scale : {4, 2, 1}) {
    // At 2 pixels per unit want is 2, so @4x is passed over, @2x is tried, then the plain name.
    if (scale > want) continue;
    std::string name = scale == 1 ? path : variantPath(path, "@" + std::to_string(scale) + "x");
    fetchAsset(root, name);
    fs::path f = root / name;
    std::error_code ec;
    if (fs::is_regular_file(f, ec)) return ChosenFile{f, scale};
  }
  return std::nullopt;
}

}  // namespace cb
