/*
 * Turns pictures into image files: each is drawn through cairo into a surface in memory, and the
 * path's ending then decides between JPEG and PNG. Normal files, debug copies and the contact
 * sheet share one writing step, which makes the missing directories first. The encoders read the
 * surface's pixels directly, so drawing has to be finished by then. Failures to draw or to open a
 * file are thrown as exceptions.
 */
#include "writer.h"

#include <cairo.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace assetgen {
namespace {

// The match is case-sensitive, and a path that is just ".jpg" does not count; everything else is
// written as PNG.
bool isJpeg(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0; }

// The caller owns the returned surface and must destroy it. Pictures draw in stage units whatever
// the factor: at factor 2 a 480 by 320 picture fills 960 by 640 pixels.
cairo_surface_t* draw(const Picture& picture, int factor, bool opaque) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width * factor, picture.height * factor);
  cairo_t* cr = cairo_create(surface);
  // JPEG has no alpha, so white goes underneath first; on opaque pixels the premultiplied colours
  // equal the plain ones.
  if (opaque) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
  }
  cairo_scale(cr, factor, factor);
  Pen pen(cr);
  picture.draw(pen);
  // A cairo context keeps its first error and ignores later drawing, so one check at the end
  // covers the whole picture. It must be read before the context is destroyed.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(picture.path + ": cairo: " + cairo_status_to_string(status));
  // Pending drawing must reach the pixels before the writers read them through the data pointer.
  cairo_surface_flush(surface);
  return surface;
}

void writeJpeg(cairo_surface_t* surface, const std::string& file) {
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) throw std::runtime_error("cannot write " + file);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);

  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  info.image_width = w;
  info.image_height = h;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set above; the quality comes after,
  // or the defaults would replace it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(w * 3);
  // jpeg_write_scanlines advances next_scanline, so the loop needs no counter of its own.
  while (info.next_scanline < info.image_height) {
    // Cairo keeps native-endian 0xAARRGGBB words; the picture is opaque.
    const auto* px = reinterpret_cast<const uint32_t*>(data + info.next_scanline * stride);
    for (int x = 0; x < w; ++x) {
      row[x * 3] = px[x] >> 16 & 255;
      row[x * 3 + 1] = px[x] >> 8 & 255;
      row[x * 3 + 2] = px[x] & 255;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(out);
}

// PNG with straight alpha. Cairo's own writer compresses hard and is several
// times slower; a light setting keeps the whole run short at @4x.
void writePng(cairo_surface_t* surface, const std::string& file) {
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) throw std::runtime_error("cannot write " + file);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Made before setjmp, so it is still alive after a jump back and the throw there frees it.
  std::vector<unsigned char> row(w * 4);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    throw std::runtime_error("cannot encode " + file);
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 3);
  png_set_filter(png, 0, PNG_FILTER_SUB);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) {
    // Cairo keeps premultiplied native-endian 0xAARRGGBB words.
    const auto* px = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t v = px[x];
      unsigned a = v >> 24;
      unsigned char* o = &row[x * 4];
      // Fully transparent pixels have no colour to recover, and the divisions below would divide
      // by zero.
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      // Undoes the premultiplying, with half of alpha added to round to nearest: a stored 64 at
      // alpha 128 gives (16320 + 64) / 128 = 128.
      o[0] = static_cast<unsigned char>(((v >> 16 & 255) * 255 + a / 2) / a);
      o[1] = static_cast<unsigned char>(((v >> 8 & 255) * 255 + a / 2) / a);
      o[2] = static_cast<unsigned char>(((v & 255) * 255 + a / 2) / a);
      o[3] = static_cast<unsigned char>(a);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  std::fclose(out);
}

void writeFile(cairo_surface_t* surface, const std::string& file, bool jpeg) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  if (jpeg) {
    writeJpeg(surface, file);
  } else {
    writePng(surface, file);
  }
}

}  // namespace

std::string variantPath(const std::string& path, int factor) {
  if (factor == 1) return path;
  auto dot = path.rfind('.');
  return path.substr(0, dot) + "@" + std::to_string(factor) + "x" + path.substr(dot);
}

void renderPicture(const Picture& picture, int factor, const std::string& outDir) {
  bool jpeg = isJpeg(picture.path);
  cairo_surface_t* surface = draw(picture, factor, jpeg);
  // The surface is a plain C handle, so it is released by hand on both ways out.
  try {
    writeFile(surface, outDir + "/" + variantPath(picture.path, factor), jpeg);
  } catch (...) {
    cairo_surface_destroy(surface);
    throw;
  }
  cairo_surface_destroy(surface);
}

void renderDebugCopy(const Picture& picture, const std::string& debugDir) {
  const int factor = 2;
  cairo_surface_t* surface = draw(picture, factor, true);
  // A new context starts unscaled, so the scale is set again to let the areas use the picture's
  // stage units.
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, factor, factor);
  cairo_set_line_width(cr, 1);
  for (const auto& a : picture.debugAreas) {
    cairo_rectangle(cr, a.left(), a.top(), a.w, a.h);
    cairo_set_source_rgba(cr, 1, 0, 0, 0.15);
    // Keeps the rectangle as the current path, so the stroke below can outline it.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
  std::string file = debugDir + "/" + picture.path;
  // The copy is PNG even when the picture itself is a JPEG.
  file = file.substr(0, file.rfind('.')) + ".png";
  writeFile(surface, file, false);
  cairo_surface_destroy(surface);
}

}  // namespace assetgen

namespace assetgen {

void renderContactSheet(const std::vector<const Picture*>& pictures, double cell, const std::string& file) {
  // At least one column, or an empty list would make the next line divide by zero. Ten pictures in
  // cells of 200 give 8 columns and 17 / 8 = 2 rows.
  int columns = std::max(1, std::min(int(pictures.size()), int(1600 / cell)));
  int rows = (int(pictures.size()) + columns - 1) / columns;
  double labelH = 14;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(columns * cell), int(rows * (cell + labelH)));
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.85, 0.85, 0.88);
  cairo_paint(cr);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = *pictures[i];
    double x = (i % columns) * cell, y = (i / columns) * (cell + labelH);
    // The smaller ratio keeps the whole picture inside the cell with its proportions: 480 by 320
    // in a cell of 200 gets 0.4, so 192 by 128.
    double s = std::min((cell - 8) / p.width, (cell - 8) / p.height);
    cairo_save(cr);
    cairo_translate(cr, x + 4, y + 4);
    cairo_scale(cr, s, s);
    // A checker shows what is transparent.
    cairo_rectangle(cr, 0, 0, p.width, p.height);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, p.width, p.height);
    cairo_clip(cr);
    Pen pen(cr);
    p.draw(pen);
    // Drops the picture's clip and scale, which would otherwise cut off and shrink the label.
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_font_size(cr, 10);
    cairo_move_to(cr, x + 4, y + cell + 8);
    // Leaves out the first directory; without a slash, npos + 1 wraps to 0 and the whole path is
    // shown.
    std::string name = p.path.substr(p.path.find('/') + 1);
    cairo_show_text(cr, name.c_str());
  }
  cairo_destroy(cr);
  writeFile(surface, file, false);
  cairo_surface_destroy(surface);
}

}  // namespace assetgen
