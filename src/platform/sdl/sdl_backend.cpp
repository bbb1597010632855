#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cmath>
#include <ctime>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <functional>
#include <map>
#include <mutex>
#include <vector>
#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/asset_files.h"
#include "platform/device/console.h"
#include "platform/device/local_time.h"
#include "platform/display/picture_cache.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/picture_decoder.h"
#include "platform/types.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/web_platform.h"
#endif

namespace cb {

namespace fs = std::filesystem;

namespace {

constexpr int kMixerBufferFrames = 512;
// How long the last frame may stand while a new scene's pictures decode.
constexpr double kMaxHoldMs = 400;
// Pixels handed to the GPU in one held frame (two 1024 x 1024 sheets).
constexpr std::size_t kUploadBytesPerFrame = 8u << 20;

// A software rasteriser's frame goes to it in pieces of this many triangles:
// each piece costs the driver a hand-over to its threads and a reload of the
// tiles it touches, so small pieces (500) made the scenes' own frames slower
// while pieces of 1,500 cost them nothing and still overlap a heavy frame.
constexpr int kSoftwareTrianglesPerFlush = 1500;
// Frames llvmpipe keeps in flight before it waits (its scene slots).
constexpr int kDriverFramesInFlight = 64;

// Measuring text at a fixed pixel size keeps layout the same in every window.
constexpr double kMeasureScale = 4;

class SdlResources : public Resources {
 public:
  SdlResources(SDL_Renderer* r, fs::path root, Console& console, PictureDecoder& decoder)
      : renderer_(r), root_(std::move(root)), console_(console), decoder_(decoder) {}
  ~SdlResources() override {
    for (auto& [file, f] : early_)
      if (SDL_Surface* s = f.get().surface) SDL_FreeSurface(s);
    for (auto& [id, p] : pending_)
      if (SDL_Surface* s = p.surface.get().surface) SDL_FreeSurface(s);
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t);
    for (auto& [k, s] : surfaces_) SDL_FreeSurface(s);
    for (auto& [k, f] : fonts_)
      if (f) TTF_CloseFont(f);
    for (auto& [k, t] : textCache_) destroyText(t.texture);
  }

  void setPixelsPerUnit(double ppu) { ppu_ = ppu; }

  TexturePtr loadTexture(const std::string& path) override {
    return cache_.get(path, [&] { return read(path); });
  }

  std::size_t pictureBytes() const override { return cache_.bytes() + extraBytes_; }
  std::vector<std::string> heldPictures() const override { return cache_.held(); }
  long pictureReads(const std::string& path) const override { return cache_.reads(path); }

  // Pictures go with their hit-test copies; text textures not drawn in the
  // new scene's first frame go too (they are made again when needed).
  void releaseBeforeScene(std::size_t keepBytes) override {
    free(cache_.takeUnused(keepBytes));
    // The GL driver holds on to the textures of the last drawing until it
    // draws again; clearing the back buffer (the next frame draws all of
    // it) makes it let go now, before the new scene's pictures come in.
    SDL_RenderClear(renderer_);
    SDL_RenderFlush(renderer_);
    if (letDriverGo_) letDriverGo_();
    cache_.newVisit();
    giveBackFreeMemory();
  }
  void releaseAfterScene() override {
    free(cache_.takeUnused());
    for (auto& [file, f] : early_)
      if (SDL_Surface* s = f.get().surface) SDL_FreeSurface(s);
    early_.clear();
    dropTextNotDrawnSince(drawSerial_);
    if (letDriverGo_) letDriverGo_();
    giveBackFreeMemory();
  }
  // Called once textures are let go, so the driver drops what it still holds.
  void onRelease(std::function<void()> f) { letDriverGo_ = std::move(f); }
  // The heaps keep some free memory for the frames' buffers (see the
  // allocator's set-up); what a scene let go goes back to the system.
  static void giveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
  }

  // The renderer counts frames, so text textures know when they were last drawn.
  void newFrame() { ++drawSerial_; }

  TTF_Font* font(const std::string& name, int px) {
    auto key = name + "#" + std::to_string(px);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    fetchAsset(root_, fontFile(name));
    fs::path file = root_ / fontFile(name);
    TTF_Font* f = TTF_OpenFont(file.c_str(), px);
    if (!f) console_.once("font:" + name, "missing font: " + fontFile(name) + " (" + TTF_GetError() + ")");
    fonts_[key] = f;
    return f;
  }

  TextMetrics measureText(const std::string& text, const TextStyle& style) override {
    int px = std::max(1, static_cast<int>(std::lround(style.size * kMeasureScale)));
    TTF_Font* f = font(style.font, px);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0)
      return {0.55 * style.size * static_cast<double>(text.size()), style.size * 1.2};
    TextMetrics m{w / kMeasureScale, h / kMeasureScale};
    // The ink: each glyph's box along the advances, from the ascent line.
    int ascent = TTF_FontAscent(f), x = 0;
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (std::size_t i = 0; i < text.size();) {
      auto c = static_cast<unsigned char>(text[i]);
      int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
      Uint32 cp = extra ? c & (0x3f >> extra) : c;
      for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = cp << 6 | (text[i + k] & 0x3f);
      i += 1 + extra;
      int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
      if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
      if (maxx > minx && maxy > miny) {
        left = std::min(left, x + minx), right = std::max(right, x + maxx);
        top = std::min(top, ascent - maxy), bottom = std::max(bottom, ascent - miny);
      }
      x += advance;
    }
    if (right > left)
      m.inkLeft = left / kMeasureScale, m.inkRight = right / kMeasureScale, m.inkTop = top / kMeasureScale,
      m.inkBottom = bottom / kMeasureScale;
    return m;
  }

  // Returns null when the text cannot be rendered, and caches that too, so the attempt is not
  // repeated every frame. The pointer lasts only until the cache drops the entry, so it has to be
  // drawn at once. The key holds the size in pixels: size 20 at scale 1.5 uses the 30 px entry.
  SDL_Texture* textTexture(const std::string& text, const TextStyle& style, double pixelScale) {
    int px = std::max(1, static_cast<int>(std::lround(style.size * pixelScale)));
    std::string key = style.font + "#" + std::to_string(px) + "#" + text;
    if (auto it = textCache_.find(key); it != textCache_.end()) {
      it->second.lastDrawn = drawSerial_;
      return it->second.texture;
    }
    // A scene that writes new text every frame keeps only the recent ones.
    if (textCache_.size() >= kTextCacheSize) dropTextNotDrawnSince(drawSerial_);
    // If all 512 entries were drawn in this frame, the pass above freed none; asking for the next
    // serial drops every one.
    if (textCache_.size() >= kTextCacheSize) dropTextNotDrawnSince(drawSerial_ + 1);
    TTF_Font* f = font(style.font, px);
    SDL_Texture* t = nullptr;
    if (f) {
      // White glyphs take on the vertex colour when drawn, so one texture serves every text
      // colour.
      SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
      if (s) {
        t = SDL_CreateTextureFromSurface(renderer_, s);
        if (t) {
          SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
          extraBytes_ += textBytes(t);
        }
        SDL_FreeSurface(s);
      }
    }
    textCache_[key] = {t, drawSerial_};
    return t;
  }

  // Reads a decoded copy in memory. Without one the answer is 1, so the picture counts as solid.
  double alphaAt(const Texture& texture, double u, double v) override {
    SDL_Surface* s = surfaceFor(texture.id);
    if (!s) return 1;
    // The clamp keeps the far edges inside: u = 1 on a copy 100 px wide gives 100, which becomes
    // 99.
    int x = std::clamp(static_cast<int>(u * s->w), 0, s->w - 1);
    int y = std::clamp(static_cast<int>(v * s->h), 0, s->h - 1);
    Uint32 pixel = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    return a / 255.0;
  }

  const std::vector<std::string>& missingFiles() const override { return missing_; }
  // The texture of a picture, uploaded here when its decode was still
  // pending (the first draw of a picture read on a worker thread).
  SDL_Texture* texture(int id) {
    if (auto p = pending_.find(id); p != pending_.end()) upload(p);
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second;
  }
  // Uploads decoded pictures, up to about `budgetBytes` of pixels, so a
  // scene's big sheets reach the GPU over several frames; true when no
  // picture asked for is left to decode or upload.
  bool uploadDecoded(std::size_t budgetBytes) {
    std::size_t spent = 0;
    for (auto p = pending_.begin(); p != pending_.end() && spent < budgetBytes;) {
      if (p->second.surface.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        ++p;
        continue;
      }
      if (SDL_Surface* s = p->second.surface.get().surface) spent += surfaceBytes(s);
      upload(p++);
    }
    return pending_.empty();
  }
  // Decodes started before the window existed (start-up), by file; a later
  // read of the same file takes the result.
  using EarlyDecodes = std::map<std::string, std::shared_future<DecodedPicture>>;
  void adoptEarly(EarlyDecodes early) { early_ = std::move(early); }

 private:
  void free(const std::vector<TexturePtr>& pictures) {
    for (const TexturePtr& tex : pictures) {
      if (auto p = pending_.find(tex->id); p != pending_.end()) {
        if (SDL_Surface* s = p->second.surface.get().surface) SDL_FreeSurface(s);
        pending_.erase(p);
      }
      if (auto it = textures_.find(tex->id); it != textures_.end()) {
        SDL_DestroyTexture(it->second);
        textures_.erase(it);
      }
      if (auto it = surfaces_.find(tex->id); it != surfaces_.end()) {
        if (it->second) extraBytes_ -= surfaceBytes(it->second);
        SDL_FreeSurface(it->second);
        surfaces_.erase(it);
      }
      files_.erase(tex->id);
    }
  }

  // The size comes from the file's header at once; the pixels are decoded
  // on a worker thread and uploaded at the first draw. A file whose header
  // cannot be read is decoded here, so its failure is told at once.
  TexturePtr read(const std::string& path) {
    auto tex = std::make_shared<Texture>();
    tex->path = path;
    auto chosen = chooseImageFile(root_, path, ppu_);
    std::optional<PixelSize> size = chosen ? readImageSize(chosen->file) : std::nullopt;
    if (chosen && size && size->width > 0 && size->height > 0) {
      tex->id = nextId_++;
      tex->fileScale = chosen->scale;
      tex->width = size->width / chosen->scale;
      tex->height = size->height / chosen->scale;
      tex->bytes = std::size_t(size->width) * std::size_t(size->height) * 4;
      files_[tex->id] = chosen->file;
      std::shared_future<DecodedPicture> decoded;
      if (auto e = early_.find(chosen->file.string()); e != early_.end()) {
        decoded = e->second;
        early_.erase(e);
      } else {
        decoded = decoder_.decode(chosen->file);
      }
      pending_[tex->id] = {path, std::move(decoded)};
      return tex;
    }
    SDL_Texture* t = chosen ? IMG_LoadTexture(renderer_, chosen->file.c_str()) : nullptr;
    if (!t) {
      console_.line("missing or broken picture: " + path + (chosen ? std::string(" (") + IMG_GetError() + ")" : ""));
      missing_.push_back(path);
      return tex;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    tex->id = nextId_++;
    tex->fileScale = chosen->scale;
    tex->width = w / chosen->scale;
    tex->height = h / chosen->scale;
    tex->bytes = std::size_t(w) * std::size_t(h) * 4;
    textures_[tex->id] = t;
    files_[tex->id] = chosen->file;
    return tex;
  }

  struct Pending {
    std::string path;
    std::shared_future<DecodedPicture> surface;
  };

  void upload(std::map<int, Pending>::iterator p) {
    int id = p->first;
    std::string path = p->second.path;
    DecodedPicture decoded = p->second.surface.get();
    pending_.erase(p);
    SDL_Texture* t = decoded.surface ? SDL_CreateTextureFromSurface(renderer_, decoded.surface) : nullptr;
    if (decoded.surface) SDL_FreeSurface(decoded.surface);
    if (!t) {
      console_.line("missing or broken picture: " + path + " (" +
                    (decoded.error.empty() ? std::string(SDL_GetError()) : decoded.error) + ")");
      missing_.push_back(path);
      return;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    textures_[id] = t;
  }

  // A failed load is stored as null, so later hit tests do not read the file again. Converting to
  // RGBA32 gives the 4-byte pixels alphaAt relies on.
  SDL_Surface* surfaceFor(int id) {
    if (auto it = surfaces_.find(id); it != surfaces_.end()) return it->second;
    SDL_Surface* s = nullptr;
    if (auto f = files_.find(id); f != files_.end()) {
      if (SDL_Surface* raw = IMG_Load(f->second.c_str())) {
        s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (s) extraBytes_ += surfaceBytes(s);
      }
    }
    surfaces_[id] = s;
    return s;
  }
  // Text textures last drawn before frame `serial` go.
  void dropTextNotDrawnSince(long serial) {
    for (auto it = textCache_.begin(); it != textCache_.end();) {
      if (it->second.lastDrawn < serial) {
        destroyText(it->second.texture);
        it = textCache_.erase(it);
      } else {
        ++it;
      }
    }
  }
  void destroyText(SDL_Texture* t) {
    if (!t) return;
    extraBytes_ -= textBytes(t);
    SDL_DestroyTexture(t);
  }
  static std::size_t surfaceBytes(SDL_Surface* s) { return std::size_t(s->pitch) * std::size_t(s->h); }
  static std::size_t textBytes(SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return std::size_t(w) * std::size_t(h) * 4;
  }

  SDL_Renderer* renderer_;
  fs::path root_;
  Console& console_;
  static constexpr std::size_t kTextCacheSize = 512;
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    long lastDrawn = 0;
  };
  double ppu_ = 1;
  int nextId_ = 1;
  long drawSerial_ = 0;
  PictureCache cache_;
  PictureDecoder& decoder_;
  std::map<int, SDL_Texture*> textures_;
  std::map<int, Pending> pending_;
  EarlyDecodes early_;
  std::map<int, fs::path> files_;
  std::map<int, SDL_Surface*> surfaces_;
  std::map<std::string, TTF_Font*> fonts_;
  std::map<std::string, TextEntry> textCache_;
  std::vector<std::string> missing_;
  std::size_t extraBytes_ = 0;  // hit-test copies and text
  std::function<void()> letDriverGo_;
};

class SdlRenderer : public Renderer {
 public:
  SdlRenderer(SDL_Renderer* r, SdlResources& res) : r_(r), res_(res) {
#ifndef __EMSCRIPTEN__
    // Only GL renderers are flushed in pieces; the browser's WebGL already
    // hands its work on by itself.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) == 0 && info.name && std::string(info.name).rfind("opengl", 0) == 0) {
      glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
      using GetString = const unsigned char* (*)(unsigned);
      constexpr unsigned kGlRenderer = 0x1F01;
      if (auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
        if (const unsigned char* name = getString(kGlRenderer)) driverName_ = reinterpret_cast<const char*>(name);
    }
#endif
    multiply_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                           SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    premultiplied_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  }
  ~SdlRenderer() override {
    for (SDL_Texture* t : targets_) SDL_DestroyTexture(t);
  }

  // Mask layers must match the window, so a new size drops them and target() makes others on
  // demand. The two axes scale separately, so the stage fills the window.
  void setViewport(int w, int h) {
    if (w != w_ || h != h_) {
      for (SDL_Texture* t : targets_) SDL_DestroyTexture(t);
      targets_.clear();
    }
    w_ = w, h_ = h;
    sx_ = w / kStageWidth;
    sy_ = h / kStageHeight;
  }
  double pixelScale() const { return std::max(sx_, sy_); }

  void beginFrame() override {
    res_.newFrame();
    triangles_ = 0;
    batches_ = 0;
    sinceDriverFlush_ = 0;
    batch_.clear();
    lastTextureId_ = 0;
    lastTexture_ = nullptr;
    depth_ = 0;
    SDL_SetRenderTarget(r_, nullptr);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
  }

  // Runs of triangles that share a texture and blend mode go to SDL in one
  // call; anything else drawn first flushes the run, so the order is exact.
  void drawTriangles(int textureId, const std::vector<Vertex>& v, BlendMode blend) override {
    if (v.empty()) return;
    // Neighbours in the tree mostly share a picture; the lookup is kept for
    // the frame, in which no picture is let go.
    if (textureId != lastTextureId_) {
      lastTexture_ = textureId ? res_.texture(textureId) : nullptr;
      lastTextureId_ = textureId;
    }
    SDL_Texture* tex = lastTexture_;
    if (textureId && !tex) return;
    SDL_BlendMode mode = blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (!batch_.empty() && (tex != batchTexture_ || mode != batchMode_)) flush();
    batchTexture_ = tex;
    batchMode_ = mode;
    appendPixels(batch_, v.data(), v.size());
    triangles_ += static_cast<long>(v.size() / 3);
    sinceDriverFlush_ += static_cast<long>(v.size() / 3);
    if (!batching_) flush();
    if (trianglesPerFlush_ > 0 && sinceDriverFlush_ >= trianglesPerFlush_) flushDriver();
  }
  void setBatching(bool on) { batching_ = on; }
  // Below 0: chosen for the driver. A software rasteriser (Mesa's llvmpipe
  // and softpipe) only starts drawing when handed the work, so it is handed
  // the frame in pieces; a GPU's driver does that by itself.
  void setTrianglesPerFlush(int n) {
    if (n < 0) n = isSoftwareRasteriser(driverName_) ? kSoftwareTrianglesPerFlush : 0;
    trianglesPerFlush_ = glFlush_ ? n : 0;
  }
  static bool isSoftwareRasteriser(const std::string& glRenderer) {
    return glRenderer.find("llvmpipe") != std::string::npos || glRenderer.find("softpipe") != std::string::npos;
  }

  // After a frame went to llvmpipe in pieces, its idle frames in flight
  // (up to 64) keep the textures they drew until each is used again, so
  // freed pictures would stay in memory. Each new piece goes to the first
  // frame not still being drawn, and 64 empty pieces in a row (one
  // transparent point each, onto the back buffer that the next frame
  // clears) come faster than the driver finishes them, so they take the
  // idle frames through again. Done at a scene switch, and only when pieces
  // were handed on since the last.
  void letDriverGo() {
    if (!handedPieces_) return;
    handedPieces_ = false;
    SDL_SetRenderTarget(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    for (int i = 0; i < kDriverFramesInFlight; ++i) {
      SDL_RenderDrawPoint(r_, 0, 0);
      SDL_RenderFlush(r_);
      glFlush_();
    }
  }

  // Hands what is drawn so far to the GL driver, which starts drawing it
  // (a software driver on its own threads) while the frame goes on. The
  // order is kept: this only says "begin now".
  void flushDriver() {
    sinceDriverFlush_ = 0;
    if (!glFlush_) return;
    handedPieces_ = true;
    flush();
    SDL_RenderFlush(r_);
    glFlush_();
  }

  // Text goes on its own: making its texture may drop other text textures.
  void drawText(const std::string& text, const TextStyle& style, Color color, const Vertex quad[4],
                BlendMode blend) override {
    flush();
    SDL_Texture* t = res_.textTexture(text, style, pixelScale());
    if (!t) return;
    Vertex v[6] = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
    for (auto& x : v) x.color = color;
    batchTexture_ = t;
    batchMode_ = blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    appendPixels(batch_, v, 6);
    flush();
    triangles_ += 2;
  }

  // Hands the pending run of triangles to SDL.
  void flush() {
    if (batch_.empty()) return;
    if (batchTexture_) SDL_SetTextureBlendMode(batchTexture_, batchMode_);
    else SDL_SetRenderDrawBlendMode(r_, batchMode_);
    SDL_RenderGeometry(r_, batchTexture_, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    batch_.clear();
    ++batches_;
  }

  // A masked subtree is drawn into a layer, multiplied by the mask drawn
  // into a second one, and laid over what is below. Only the mask's
  // rectangle in pixels (with a pixel to spare for filtering) is cleared,
  // drawn and laid over: outside it the mask lets nothing through. Drawing
  // each object alone (the tests' reference) uses the whole window.
  void beginMask(const Vertex quad[4]) override {
    flush();
    SDL_Rect area = maskArea(quad);
    if (depth_ > 0 && !SDL_IntersectRect(&area, &maskAreas_[static_cast<std::size_t>(depth_ - 1)], &area))
      area = {0, 0, 0, 0};
    SDL_Texture* layer = target(depth_ * 2);
    if (static_cast<int>(maskAreas_.size()) <= depth_) maskAreas_.resize(static_cast<std::size_t>(depth_ + 1));
    maskAreas_[static_cast<std::size_t>(depth_)] = area;
    ++depth_;
    if (!layer) return;
    SDL_SetRenderTarget(r_, layer);
    clearArea(area);
  }

  void endMask(const Texture& mask, const Vertex quad[4]) override {
    flush();
    if (depth_ <= 0) return;
    --depth_;
    SDL_Rect area = maskAreas_[static_cast<std::size_t>(depth_)];
    SDL_Texture* layer = target(depth_ * 2);
    SDL_Texture* shape = target(depth_ * 2 + 1);
    SDL_Texture* maskTex = res_.texture(mask.id);
    SDL_Texture* below = depth_ > 0 ? target((depth_ - 1) * 2) : nullptr;
    auto backToBelow = [&] {
      SDL_SetRenderTarget(r_, below);
      if (below) SDL_RenderSetClipRect(r_, &maskAreas_[static_cast<std::size_t>(depth_ - 1)]);
    };
    if (!layer || !shape || !maskTex) {
      backToBelow();
      return;
    }
    SDL_SetRenderTarget(r_, shape);
    clearArea(area);
    std::vector<Vertex> v = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
    for (auto& x : v) x.color = {255, 255, 255, 255};
    toPixels(v);
    SDL_SetTextureBlendMode(maskTex, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(r_, maskTex, scratch_.data(), 6, nullptr, 0);
    SDL_SetTextureBlendMode(maskTex, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(r_, layer);
    SDL_RenderSetClipRect(r_, &area);
    SDL_SetTextureBlendMode(shape, multiply_);
    SDL_RenderCopy(r_, shape, &area, &area);
    backToBelow();
    SDL_SetTextureBlendMode(layer, premultiplied_);
    SDL_RenderCopy(r_, layer, &area, &area);
  }

  void endFrame() override {
    flush();
    SDL_SetRenderTarget(r_, nullptr);
  }
  long batchesDrawn() const { return batches_; }
  long trianglesDrawn() const override { return triangles_; }

  void outline(const std::vector<std::array<Vec2, 4>>& quads) {
    flush();
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, 255, 0, 200, 255);
    for (const auto& q : quads) {
      SDL_FPoint p[5];
      for (int i = 0; i < 5; ++i) p[i] = {float(q[i % 4].x * sx_), float(q[i % 4].y * sy_)};
      SDL_RenderDrawLinesF(r_, p, 5);
      for (auto& pt : p) pt.x += 1;
      SDL_RenderDrawLinesF(r_, p, 5);
    }
  }

 private:
  // The pixels a mask's corners cover, rounded out, within the window; the
  // whole window when each object is drawn alone.
  SDL_Rect maskArea(const Vertex quad[4]) const {
    SDL_Rect window{0, 0, w_, h_};
    if (!batching_) return window;
    double x0 = quad[0].x * sx_, x1 = x0, y0 = quad[0].y * sy_, y1 = y0;
    for (int i = 1; i < 4; ++i) {
      x0 = std::min(x0, quad[i].x * sx_), x1 = std::max(x1, quad[i].x * sx_);
      y0 = std::min(y0, quad[i].y * sy_), y1 = std::max(y1, quad[i].y * sy_);
    }
    double left = std::max(std::floor(x0) - 1, 0.0), top = std::max(std::floor(y0) - 1, 0.0);
    double right = std::min(std::ceil(x1) + 1, double(w_)), bottom = std::min(std::ceil(y1) + 1, double(h_));
    if (right <= left || bottom <= top) return {0, 0, 0, 0};
    return {int(left), int(top), int(right - left), int(bottom - top)};
  }
  // Clears an area of the current layer to nothing, and keeps drawing in it.
  void clearArea(const SDL_Rect& area) {
    SDL_RenderSetClipRect(r_, &area);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderFillRect(r_, &area);
  }

  void toPixels(const std::vector<Vertex>& v) {
    scratch_.clear();
    appendPixels(scratch_, v.data(), v.size());
  }
  void appendPixels(std::vector<SDL_Vertex>& out, const Vertex* v, std::size_t n) const {
    for (std::size_t i = 0; i < n; ++i) {
      const Vertex& s = v[i];
      out.push_back({{float(s.x * sx_), float(s.y * sy_)}, {s.color.r, s.color.g, s.color.b, s.color.a}, {s.u, s.v}});
    }
  }
  SDL_Texture* target(int index) {
    while (static_cast<int>(targets_.size()) <= index) {
      SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w_, h_);
      targets_.push_back(t);
    }
    return targets_[static_cast<std::size_t>(index)];
  }

  SDL_Renderer* r_;
  SdlResources& res_;
  int w_ = 0, h_ = 0;
  double sx_ = 1, sy_ = 1;
  std::vector<SDL_Vertex> scratch_;
  std::vector<SDL_Vertex> batch_;
  SDL_Texture* batchTexture_ = nullptr;
  SDL_BlendMode batchMode_ = SDL_BLENDMODE_BLEND;
  long batches_ = 0;
  bool batching_ = true;
  int trianglesPerFlush_ = 0;
  long sinceDriverFlush_ = 0;
  void (*glFlush_)() = nullptr;
  std::string driverName_;
  bool handedPieces_ = false;
  int lastTextureId_ = 0;
  SDL_Texture* lastTexture_ = nullptr;
  std::vector<SDL_Texture*> targets_;
  std::vector<SDL_Rect> maskAreas_;  // per open mask, its area in pixels
  int depth_ = 0;
  long triangles_ = 0;
  SDL_BlendMode multiply_, premultiplied_;
};

// SDL_mixer reports finished channels from its audio thread; they are
// handed to the event thread through this queue.
struct FinishedQueue {
  std::mutex mutex;
  std::vector<int> channels;
};
// The SDL_mixer callback takes no user pointer, so it finds the queue through this global, which
// serves one SdlMixer at a time.
FinishedQueue* gFinished = nullptr;

// SDL_mixer must not be called from inside this callback, so it just notes the channel. SDL counts
// channels from 0 and the app from 1.
void onChannelFinished(int channel) {
  if (!gFinished) return;
  std::lock_guard<std::mutex> lock(gFinished->mutex);
  gFinished->channels.push_back(channel + 1);
}

class SdlMixer : public Mixer {
 public:
  SdlMixer(fs::path root, Console& console) : root_(std::move(root)), console_(console) {
    gFinished = &finished_;
    Mix_ChannelFinished(onChannelFinished);
  }
  // The callback is removed first, so halting reports nothing, and channels are halted before
  // their chunks are freed, since SDL_mixer reads a chunk while it plays. Callbacks still waiting
  // are dropped.
  ~SdlMixer() override {
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (auto& [id, s] : sounds_) Mix_FreeChunk(s.chunk);
    gFinished = nullptr;
  }

  SoundId load(const std::string& path) override {
    fetchAsset(root_, path);
    Mix_Chunk* chunk = Mix_LoadWAV((root_ / path).c_str());
    if (!chunk) {
      console_.once("sound:" + path, "missing or broken sound: " + path + " (" + Mix_GetError() + ")");
      return 0;
    }
    SoundId id = nextId_++;
    sounds_[id] = {path, chunk};
    bytes_ += chunk->alen;
    return id;
  }

  // Channels playing the sound are stopped before its chunk is freed; their callbacks come with
  // the next update, with completed false.
  void dispose(SoundId sound) override {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return;
    for (int c = 1; c <= kChannels; ++c)
      if (channels_[c].sound == sound && channels_[c].playing) stop(c);
    bytes_ -= it->second.chunk->alen;
    Mix_FreeChunk(it->second.chunk);
    sounds_.erase(it);
  }

  // Returns the channel used, or 0 on failure. Channel 0 asks for a free one, and if there is none
  // the range check catches the 0 that findFreeChannel gives. A channel asked for by number is
  // taken over from whatever plays there, reserved or not.
  int play(SoundId sound, int channel, int loops, SoundDone onDone) override {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return 0;
    if (channel == 0) channel = findFreeChannel();
    if (channel < 1 || channel > kChannels) return 0;
    if (channels_[channel].playing) stop(channel);
    // An end report from the channel's previous sound may still be queued. It has to be used up
    // while playing is false; left for later, it would mark the new sound as finished.
    drain();
    int got = Mix_PlayChannel(channel - 1, it->second.chunk, loops);
    if (got < 0) return 0;
    Channel& ch = channels_[channel];
    ch.sound = sound;
    ch.playing = true;
    ch.onDone = std::move(onDone);
    return channel;
  }

  // Reserved channels are the lowest: with 2 reserved, the search starts at 3. A channel that
  // ended by itself counts as busy until drain() sees the report.
  int findFreeChannel() override {
    for (int c = reserved_ + 1; c <= kChannels; ++c)
      if (!channels_[c].playing) return c;
    return 0;
  }
  void reserveChannels(int count) override {
    reserved_ = std::clamp(count, 0, kChannels);
    Mix_ReserveChannels(reserved_);
  }
  // Volumes are clamped to 0 to 1 and mapped onto SDL's 0 to 128, so 0.5 becomes 64. Channel 0
  // sets them all.
  void setVolume(int channel, double v) override {
    v = std::clamp(v, 0.0, 1.0);
    int level = static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
    if (channel == 0) {
      for (int c = 1; c <= kChannels; ++c) channels_[c].volume = v;
      Mix_Volume(-1, level);
    } else if (channel >= 1 && channel <= kChannels) {
      channels_[channel].volume = v;
      Mix_Volume(channel - 1, level);
    }
  }
  double volume(int channel) const override {
    return channel >= 1 && channel <= kChannels ? channels_[channel].volume : 0;
  }
  // Halting makes SDL report the channel as finished, so generationIgnore notes one report to
  // skip. A channel that already ended by itself is not halted; drain() passes over its report
  // because playing is false.
  void stop(int channel) override {
    if (channel < 1 || channel > kChannels) return;
    Channel& ch = channels_[channel];
    bool was = ch.playing;
    ch.playing = false;
    if (Mix_Playing(channel - 1)) {
      ++ch.generationIgnore;
      Mix_HaltChannel(channel - 1);
    }
    if (was && ch.onDone) done_.push_back({std::move(ch.onDone), channel, false});
    ch.onDone = nullptr;
  }
  void stopAll() override {
    for (int c = 1; c <= kChannels; ++c) stop(c);
  }
  bool isPlaying(int channel) const override {
    return channel >= 1 && channel <= kChannels && channels_[channel].playing;
  }
  std::string playingPath(int channel) const override {
    if (!isPlaying(channel)) return "";
    auto it = sounds_.find(channels_[channel].sound);
    return it == sounds_.end() ? "" : it->second.path;
  }
  std::size_t soundBytes() const override { return bytes_; }
  // The list is taken out before the callbacks run, because they may play or stop sounds and so
  // add to done_. What they add waits for the next update.
  void update(double) override {
    drain();
    auto done = std::move(done_);
    done_.clear();
    for (auto& d : done) d.fn(d.channel, d.completed);
  }

 private:
  // Halting a channel reports it too; those reports are skipped.
  void drain() {
    // Swapping the list out keeps the lock short, so the audio thread is not held up while ends
    // are handled.
    std::vector<int> finished;
    {
      std::lock_guard<std::mutex> lock(finished_.mutex);
      finished.swap(finished_.channels);
    }
    for (int c : finished) {
      if (c < 1 || c > kChannels) continue;
      Channel& ch = channels_[c];
      if (ch.generationIgnore > 0) {
        --ch.generationIgnore;
        continue;
      }
      if (!ch.playing) continue;
      ch.playing = false;
      if (ch.onDone) done_.push_back({std::move(ch.onDone), c, true});
      ch.onDone = nullptr;
    }
  }
  struct Sound {
    std::string path;
    Mix_Chunk* chunk;
  };
  struct Channel {
    SoundId sound = 0;
    bool playing = false;
    // Reports caused by halts that drain() has yet to skip.
    int generationIgnore = 0;
    SoundDone onDone;
    double volume = 1;
  };
  struct Done {
    SoundDone fn;
    int channel;
    bool completed;
  };
  fs::path root_;
  Console& console_;
  FinishedQueue finished_;
  std::map<SoundId, Sound> sounds_;
  Channel channels_[kChannels + 1];
  std::vector<Done> done_;
  SoundId nextId_ = 1;
  int reserved_ = 0;
  std::size_t bytes_ = 0;
};

class SdlDevice : public Device {
 public:
  SdlDevice(fs::path docs, std::optional<LocalTime> fixedTime, Console& console)
      : docs_(std::move(docs)), console_(console) {
    time_.fix(fixedTime);
  }
  void hideStatusBar() override { SDL_ShowCursor(SDL_ENABLE); }
  fs::path documentsDirectory() override { return docs_; }
  std::string language() override {
    std::string code = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
      if (locales[0].language) code = locales[0].language;
      SDL_free(locales);
    }
    return code;
  }
  LocalTime localTime() override { return time_.now(); }
  void openUrl(const std::string& url) override {
    console_.trace("url " + url);
    if (SDL_OpenURL(url.c_str()) != 0) console_.line("cannot open " + url + ": " + SDL_GetError());
  }
  void showRatePopup(const RateRequest& request) override { openUrl(ratePageUrl(request)); }
  // Full screen with the keyboard held by the window; pollEvents ignores
  // the window's close, quit requests (Alt+F4) and Escape while it is on.
  void setChildLock(bool on) override {
    if (on == childLocked_) return;
    childLocked_ = on;
    console_.trace(on ? "lock on" : "lock off");
#ifdef __EMSCRIPTEN__
    // In a browser the page does it: full screen and a wake lock.
    web::setChildLock(on);
    return;
#endif
    if (!window_) return;
    SDL_SetWindowFullscreen(window_, on || fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_SetWindowKeyboardGrab(window_, on ? SDL_TRUE : SDL_FALSE);
  }
  void attach(SDL_Window* window, bool fullscreen) {
    window_ = window;
    fullscreen_ = fullscreen;
  }

 private:
  SDL_Window* window_ = nullptr;
  bool fullscreen_ = false;
  fs::path docs_;
  Console& console_;
  LocalTimeSource time_;
};

}  // namespace

struct SdlBackend::Impl {
  SdlOptions options;
  Console* console = nullptr;
  // Before the resources, so it outlives every decode they wait for.
  std::unique_ptr<PictureDecoder> decoder;
  double holdingSinceMs = -1;  // a new scene's pictures are still decoding
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  std::unique_ptr<SdlResources> resources;
  std::unique_ptr<SdlRenderer> renderer;
  std::unique_ptr<SdlDevice> device;
  Engine* engine = nullptr;
  bool audioOpen = false;
  bool showHitAreas = false;
  Uint64 startTicks = 0;
  double virtualNow = 0;
  long frame = 0;
  int screenW = 0, screenH = 0;
  std::map<SDL_FingerID, int> fingers;
  int nextFinger = 1;

  // Uses the output size in pixels, which can exceed the window size on high-DPI screens. Drawing
  // scale and picture choice both rest on it, so they change together.
  void updateViewport() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
    renderer->setViewport(w, h);
    resources->setPixelsPerUnit(std::max(w / kStageWidth, h / kStageHeight));
  }
};

std::unique_ptr<SdlBackend> SdlBackend::create(const SdlOptions& options, Console& console, std::string& error) {
#ifdef __GLIBC__
  // Decoded pictures are large single blocks. With a fixed threshold they
  // are always mapped on their own, so freeing a scene's pictures gives the
  // memory back to the system instead of leaving holes in the heap. A fixed
  // threshold also fixes the trim threshold at 128 KB, and then the GL
  // driver's vertex buffers, remade every frame, grow and shrink the heap
  // every frame (page faults on the event thread): each heap keeps up to
  // 4 MB free at its top instead, and a scene switch gives back the rest.
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
#endif
#ifdef __EMSCRIPTEN__
  web::install();
#endif
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Under the child lock the held keyboard keeps Alt+Tab inside the app.
  SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    error = std::string("no display available (") + SDL_GetError() + ")";
    return nullptr;
  }
  // SDL falls back to an invisible driver when there is no display; a child
  // would see nothing, so that counts as no display unless asked for.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
    error = "no display available (SDL found only its " + driver + " driver)";
    SDL_Quit();
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->options = options;
  impl->console = &console;
  impl->decoder = std::make_unique<PictureDecoder>(PictureDecoder::defaultWorkers());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  impl->window = SDL_CreateWindow("Chalkboard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
  if (!impl->window) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    SDL_Quit();
    return nullptr;
  }
  // The first pictures decode while the renderer is made, for the window's
  // density. A build without threads would only decode them sooner, and the
  // browser sizes its canvas later, so it waits for the first frame instead.
  SdlResources::EarlyDecodes early;
#ifndef __EMSCRIPTEN__
  {
    int pw = 0, ph = 0;
    SDL_GetWindowSizeInPixels(impl->window, &pw, &ph);
    double ppu = std::max(pw / kStageWidth, ph / kStageHeight);
    for (const std::string& path : options.earlyPictures)
      if (auto chosen = chooseImageFile(options.assetDir, path, ppu))
        early.emplace(chosen->file.string(), impl->decoder->decode(chosen->file));
  }
#endif
  impl->sdlRenderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!impl->sdlRenderer) impl->sdlRenderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl->sdlRenderer) {
    error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
    SDL_DestroyWindow(impl->window);
    SDL_Quit();
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  TTF_Init();
  impl->resources = std::make_unique<SdlResources>(impl->sdlRenderer, options.assetDir, console, *impl->decoder);
  impl->renderer = std::make_unique<SdlRenderer>(impl->sdlRenderer, *impl->resources);
  impl->renderer->setBatching(options.batchDrawing);
  impl->renderer->setTrianglesPerFlush(options.trianglesPerFlush);
  impl->resources->onRelease([r = impl->renderer.get()] { r->letDriverGo(); });
  impl->updateViewport();
  impl->resources->adoptEarly(std::move(early));
  SDL_GetWindowSize(impl->window, &impl->screenW, &impl->screenH);
  if (options.fullscreen) SDL_GetRendererOutputSize(impl->sdlRenderer, &impl->screenW, &impl->screenH);

  fs::path docs = options.documentsDir;
  if (docs.empty()) {
    if (char* pref = SDL_GetPrefPath("Chalkboard", "chalkboard")) {
      docs = pref;
      SDL_free(pref);
    } else {
      docs = fs::current_path();
      console.line("no documents folder from the system; using " + docs.string());
    }
  }
  impl->device = std::make_unique<SdlDevice>(docs, options.localTime, console);
  impl->device->attach(impl->window, options.fullscreen);
  impl->startTicks = SDL_GetTicks64();
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
  impl_->showHitAreas = impl_->options.showHitAreas;
}

// Textures belong to the SDL renderer and fonts to SDL_ttf, so the classes holding them go before
// either is shut down. A mixer made by createMixer has to be destroyed earlier still, as its
// destructor calls SDL_mixer.
SdlBackend::~SdlBackend() {
  impl_->renderer.reset();
  impl_->resources.reset();
  if (impl_->audioOpen) {
    Mix_CloseAudio();
    Mix_Quit();
  }
  TTF_Quit();
  IMG_Quit();
  if (impl_->sdlRenderer) SDL_DestroyRenderer(impl_->sdlRenderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_Quit();
}

Resources& SdlBackend::resources() { return *impl_->resources; }
Renderer* SdlBackend::renderer() { return impl_->renderer.get(); }
Device& SdlBackend::device() { return *impl_->device; }
int SdlBackend::screenWidth() const { return impl_->screenW; }
int SdlBackend::screenHeight() const { return impl_->screenH; }

namespace {
// Sound drivers (ALSA above all) print their own error lines straight to
// stderr while SDL probes them; the app says what matters in its own words.
class QuietStderr {
 public:
  // Points the whole process's stderr at /dev/null until the destructor restores it, so other
  // threads are silenced too. Flushing before each switch sends buffered text where it was meant
  // to go.
  QuietStderr() {
#if defined(__unix__) || defined(__APPLE__)
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
#endif
  }
  ~QuietStderr() {
#if defined(__unix__) || defined(__APPLE__)
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
#endif
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};
}  // namespace

std::unique_ptr<Mixer> SdlBackend::createMixer(Console& console) {
  // 512 frames at 22050 Hz are 23 ms of sound: a key's note starts within
  // one frame and one buffer of its touch (56 ms), as the music room needs.
  bool ok;
  {
    // The block ends before a console line is written, so stderr is back by then.
    QuietStderr quiet;
    ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 2, kMixerBufferFrames) == 0;
  }
  if (ok) {
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    impl_->audioOpen = true;
    return std::make_unique<SdlMixer>(impl_->options.assetDir, console);
  }
  console.line("no sound device found: the app runs without sound");
  // Silent, but with the same channel rules, so the app behaves the same.
  return std::make_unique<RecordingMixer>(impl_->options.assetDir, console, nullptr);
}

// An empty result means the key is passed over. SDL's letter codes run in order, so SDLK_c, 2 past
// SDLK_a, gives "c".
static std::string keyName(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('a' + (k - SDLK_a)));
  switch (k) {
    case SDLK_BACKSPACE: return "backspace";
    case SDLK_ESCAPE: return "escape";
    case SDLK_RETURN: return "return";
    default: return "";
  }
}

bool SdlBackend::pollEvents(Engine& engine) {
  impl_->engine = &engine;
  SDL_Event e;
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  auto stageX = [&](double px) { return w > 0 ? px * kStageWidth / w : 0; };
  auto stageY = [&](double py) { return h > 0 ? py * kStageHeight / h : 0; };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        // Under the child lock only a grown-up, in the corner, lets the app go.
        if (impl_->device->childLocked()) break;
        return false;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) impl_->updateViewport();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          engine.input().queueTouch(TouchPhase::Began, stageX(e.button.x), stageY(e.button.y), 0);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
          engine.input().queueTouch(TouchPhase::Moved, stageX(e.motion.x), stageY(e.motion.y), 0);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          engine.input().queueTouch(TouchPhase::Ended, stageX(e.button.x), stageY(e.button.y), 0);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        auto& map = impl_->fingers;
        if (e.type == SDL_FINGERDOWN) map[e.tfinger.fingerId] = impl_->nextFinger++;
        auto it = map.find(e.tfinger.fingerId);
        if (it == map.end()) break;
        TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                           : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
        engine.input().queueTouch(phase, e.tfinger.x * kStageWidth, e.tfinger.y * kStageHeight, it->second);
        if (e.type == SDL_FINGERUP) map.erase(it);
        break;
      }
      case SDL_KEYDOWN: {
        std::string k = keyName(e.key.keysym.sym);
        if (k == "escape" && impl_->device->childLocked()) break;
        if (k == "escape" && engine.alerts().isOpen()) engine.alerts().answer(0);
        else if (!k.empty()) engine.input().queueKey(k);
        break;
      }
      default:
        break;
    }
  }
  return true;
}

// The virtual clock moves only in waitForNextFrame, so its time depends on the number of frames
// and not on how long they took.
double SdlBackend::nowMs() {
  if (impl_->options.virtualClock) return impl_->virtualNow;
  return static_cast<double>(SDL_GetTicks64() - impl_->startTicks);
}

void SdlBackend::present() {
  if (impl_->showHitAreas && impl_->engine) impl_->renderer->outline(impl_->engine->stage().hitAreaOutlines());
  SDL_RenderPresent(impl_->sdlRenderer);
}

// Each deadline is the frame number times kFrameMs, so errors in single waits do not add up. A
// late frame is not delayed, which lets short lags catch up. Past 250 ms the count jumps to the
// present: at 10000 ms with a deadline of 9000, it becomes 10000 / kFrameMs, and the next deadline
// is about one frame away.
void SdlBackend::waitForNextFrame() {
  ++impl_->frame;
  if (impl_->options.virtualClock) {
    impl_->virtualNow = impl_->frame * kFrameMs;
    return;
  }
  double next = impl_->frame * kFrameMs;
  double now = nowMs();
  if (next > now) SDL_Delay(static_cast<Uint32>(next - now));
  else if (now - next > 250) impl_->frame = static_cast<long>(now / kFrameMs);  // after a stall, do not race
}

// Reads back the frame being drawn, so it has to run before present(), after which SDL no longer
// guarantees the contents. It draws the hit-area outlines itself for the same reason.
bool SdlBackend::saveScreenshot(const std::string& path) {
  if (impl_->showHitAreas && impl_->engine) impl_->renderer->outline(impl_->engine->stage().hitAreaOutlines());
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->sdlRenderer, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(impl_->sdlRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) impl_->console->line("cannot save screenshot " + path + ": " + SDL_GetError());
  return ok;
}

void SdlBackend::setShowHitAreas(bool on) { impl_->showHitAreas = on; }

bool SdlBackend::readyToDraw() {
  if (!impl_->options.holdWhileDecoding || impl_->resources->uploadDecoded(kUploadBytesPerFrame)) {
    impl_->holdingSinceMs = -1;
    return true;
  }
  // The wall clock: the hold is about what the child sees, whatever clock
  // the frames run on.
  double now = static_cast<double>(SDL_GetTicks64());
  if (impl_->holdingSinceMs < 0) impl_->holdingSinceMs = now;

  // Never hold the last frame for long: past this, draw and wait.
  if (now - impl_->holdingSinceMs > kMaxHoldMs) {
    impl_->holdingSinceMs = -1;

    return true;
  }
  return false;
}

}  // namespace cb
