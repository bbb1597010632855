#pragma once
// Reads a generated picture's pixels (RGBA, row by row) for the asset tests.
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace cb::test {

struct Rgba {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  // Channel 0 red, 1 green, 2 blue, 3 alpha; 0 outside the picture.
  int at(int x, int y, int channel) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[(std::size_t(y) * width + x) * 4 + channel];
  }
  int alpha(int x, int y) const { return at(x, y, 3); }
};

inline bool readPng(const std::string& file, Rgba& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
  image.format = PNG_FORMAT_RGBA;
  out.width = int(image.width);
  out.height = int(image.height);
  out.pixels.resize(PNG_IMAGE_SIZE(image));
  bool ok = png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace cb::test
