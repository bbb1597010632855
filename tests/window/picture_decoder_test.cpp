// Pictures come off the decoding workers in a format the GL renderer takes
// as it is, so the event thread uploads them without converting each pixel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "platform/sdl/picture_decoder.h"

namespace {

namespace fs = std::filesystem;

TEST(PictureDecoder, PicturesAreReadyToUploadWithoutConverting) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  SDL_Window* w = SDL_CreateWindow("decoder", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  ASSERT_NE(r, nullptr) << SDL_GetError();

  // An 8-bit paletted picture, as an old drawing might come.
  fs::path bmp = fs::temp_directory_path() / ("cb-decoder-" + std::to_string(::getpid()) + ".bmp");
  SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 8, SDL_PIXELFORMAT_INDEX8);
  ASSERT_NE(indexed, nullptr);
  SDL_Color colours[2] = {{200, 30, 30, 255}, {20, 20, 220, 255}};
  SDL_SetPaletteColors(indexed->format->palette, colours, 0, 2);
  static_cast<Uint8*>(indexed->pixels)[3] = 1;
  ASSERT_EQ(SDL_SaveBMP(indexed, bmp.c_str()), 0);
  SDL_FreeSurface(indexed);

  struct Case {
    fs::path file;
    bool alpha;
  };
  const fs::path assets = CB_TEST_ASSET_DIR;
  const Case cases[] = {
      {assets / "images/classroom/classroom.jpg", false},  // a photo, 24 bits
      {assets / "images/generic/moveDot.png", true},       // 32 bits with alpha
      {bmp, false},
  };
  cb::PictureDecoder decoder(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    cb::DecodedPicture d = decoder.decode(c.file).get();
    ASSERT_NE(d.surface, nullptr) << d.error;
    EXPECT_EQ(d.surface->format->BytesPerPixel, 4);
    EXPECT_EQ(d.surface->format->Amask != 0, c.alpha);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, d.surface);
    ASSERT_NE(t, nullptr);
    Uint32 format = 0;
    SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr);
    EXPECT_EQ(format, d.surface->format->format) << SDL_GetPixelFormatName(format);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(d.surface);
  }
  fs::remove(bmp);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
}

}  // namespace
