/*
 * Stands in for a window, a sound device and a real clock. Pictures get sizes but no pixels,
 * drawing only counts triangles, and opened links, sound events and missing files are recorded to
 * be read back. HeadlessBackend owns the resources, renderer and device; the mixer it creates
 * belongs to the caller, while the backend keeps a bare pointer to it. Frame time is counted
 * rather than measured, and sounds progress and end only when the mixer's update() is given a
 * later time.
 */
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/asset_files.h"
#include "platform/device/console.h"
#include "platform/device/local_time.h"
#include "platform/display/picture_cache.h"
#include "platform/types.h"

#ifdef CB_HEADLESS_FREETYPE
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace cb {

namespace fs = std::filesystem;

namespace {

class HeadlessResources : public Resources {
 public:
  HeadlessResources(fs::path root, double pixelsPerUnit, Console& console)
      : root_(std::move(root)), ppu_(pixelsPerUnit), console_(console) {}

  TexturePtr loadTexture(const std::string& path) override {
    return cache_.get(path, [&] { return read(path); });
  }
  std::size_t pictureBytes() const override { return cache_.bytes(); }
  void releaseBeforeScene(std::size_t keepBytes) override {
    cache_.takeUnused(keepBytes);
    cache_.newVisit();
  }
  void releaseAfterScene() override { cache_.takeUnused(); }
  std::vector<std::string> heldPictures() const override { return cache_.held(); }
  long pictureReads(const std::string& path) const override { return cache_.reads(path); }

  // With FreeType built in and the font readable, the real glyphs are measured. Otherwise the size
  // is estimated: ten ASCII letters at size 20 give 0.55 * 20 * 10 = 110 wide and 24 high.
  TextMetrics measureText(const std::string& text, const TextStyle& style) override {
    fetchAsset(root_, fontFile(style.font));  // a window opens it too
#ifdef CB_HEADLESS_FREETYPE
    if (auto m = fonts_.measure(root_ / fontFile(style.font), text, style.size)) return *m;
#endif
    // Near enough to a proportional font for layout decisions.
    return {0.55 * style.size * static_cast<double>(text.size()), style.size * 1.2};
  }

  // No pixels are decoded, so every point of a picture counts as opaque.
  double alphaAt(const Texture&, double, double) override { return 1; }
  const std::vector<std::string>& missingFiles() const override { return missing_; }
  std::vector<std::string>& missing() { return missing_; }

 private:
  // Only the header is read; the bytes are what the decoded file would take.
  TexturePtr read(const std::string& path) {
    auto tex = std::make_shared<Texture>();
    tex->path = path;
    auto chosen = chooseImageFile(root_, path, ppu_);
    std::optional<PixelSize> size;
    if (chosen) size = readImageSize(chosen->file);
    // A picture that can't be read still yields a texture carrying its path, so callers get an
    // object either way; the path also goes on the missing list.
    if (!size) {
      console_.line("missing or unreadable picture: " + path);
      missing_.push_back(path);
    } else {
      tex->id = nextId_++;
      tex->fileScale = chosen->scale;
      // Sizes are kept at base scale: a 200 pixel wide file chosen at scale 2 is 100 wide here,
      // while the byte count below uses the full 200.
      tex->width = size->width / chosen->scale;
      tex->height = size->height / chosen->scale;
      tex->bytes = std::size_t(size->width) * std::size_t(size->height) * 4;
    }
    return tex;
  }

#ifdef CB_HEADLESS_FREETYPE
  // The window's measure: advances at 4 pixels a unit, the font's height
  // from its ascent to its descent.
  class Fonts {
   public:
    // Faces belong to the library, so they must be released before it. Entries can be null, as
    // failed opens are stored too.
    ~Fonts() {
      for (auto& [path, face] : faces_)
        if (face) FT_Done_Face(face);
      if (lib_) FT_Done_FreeType(lib_);
    }
    std::optional<TextMetrics> measure(const fs::path& file, const std::string& text, double size) {
      constexpr double kScale = 4;
      FT_Face face = open(file);
      if (!face) return std::nullopt;
      // Size 10 is measured at 40 pixels; results are divided by kScale again at the end.
      auto px = static_cast<FT_UInt>(std::max(1L, std::lround(size * kScale)));
      if (FT_Set_Pixel_Sizes(face, 0, px) != 0) return std::nullopt;
      // FreeType metrics are in 64ths of a pixel. Adding 63 before the shift rounds up, so 65/64
      // becomes 2 pixels. The pen position in width stays in 64ths until the end.
      long width = 0, ascent = (face->size->metrics.ascender + 63) >> 6;
      // The bounds start inverted, so the first glyph with ink sets all four, and text without ink
      // can be told by inkRight staying below inkLeft.
      double inkLeft = 1e9, inkRight = -1e9, inkTop = 1e9, inkBottom = -1e9;
      for (std::size_t i = 0; i < text.size();) {
        // UTF-8, one code point at a time.
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow, and the mask keeps its payload bits. For C3
        // A9, extra is 1, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives 0xE9. A sequence cut short
        // stops at the end of the text.
        int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
        unsigned long cp = extra ? c & (0x3f >> extra) : c;
        for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = cp << 6 | (text[i + k] & 0x3f);
        i += 1 + extra;
        // A character that fails to load is skipped and adds no width.
        if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT) != 0) continue;
        const FT_Glyph_Metrics& g = face->glyph->metrics;
        // A space has no ink but still moves the pen below, so it widens the text without touching
        // the ink bounds.
        if (g.width > 0 && g.height > 0) {
          inkLeft = std::min(inkLeft, (width + g.horiBearingX) / 64.0);
          inkRight = std::max(inkRight, (width + g.horiBearingX + g.width) / 64.0);
          inkTop = std::min(inkTop, ascent - g.horiBearingY / 64.0);
          inkBottom = std::max(inkBottom, ascent - (g.horiBearingY - g.height) / 64.0);
        }
        width += face->glyph->advance.x;
      }
      // The descender is normally negative, and subtracting 63 before the truncating division
      // rounds it away from zero: -130 becomes -193 / 64 = -3. Subtracting it from the ascent then
      // gives the full height.
      long descent = (face->size->metrics.descender - 63) / 64;
      TextMetrics m{std::ceil(width / 64.0) / kScale, double(ascent - descent) / kScale};
      if (inkRight >= inkLeft)
        m.inkLeft = inkLeft / kScale, m.inkRight = inkRight / kScale, m.inkTop = inkTop / kScale,
        m.inkBottom = inkBottom / kScale;
      return m;
    }

   private:
    // Each file is tried once. A failed open is stored as null, so later measurements with that
    // font go straight to the estimate.
    FT_Face open(const fs::path& file) {
      auto key = file.string();
      if (auto it = faces_.find(key); it != faces_.end()) return it->second;
      FT_Face face = nullptr;
      if (!lib_ && FT_Init_FreeType(&lib_) != 0) lib_ = nullptr;
      if (lib_ && FT_New_Face(lib_, key.c_str(), 0, &face) != 0) face = nullptr;
      faces_[key] = face;
      return face;
    }
    FT_Library lib_ = nullptr;
    std::map<std::string, FT_Face> faces_;
  };
  Fonts fonts_;
#endif
  fs::path root_;
  double ppu_;
  Console& console_;
  PictureCache cache_;
  std::vector<std::string> missing_;
  int nextId_ = 1;
};

// Draws nothing, but walks what it is given so frame costs stay honest.
class NullRenderer : public Renderer {
 public:
  void beginFrame() override { triangles_ = 0; }
  // Three vertices make a triangle, so a list of six adds two.
  void drawTriangles(int, const std::vector<Vertex>& v, BlendMode) override {
    triangles_ += static_cast<long>(v.size() / 3);
  }
  // A text counts as one quad, which is two triangles, whatever its length.
  void drawText(const std::string&, const TextStyle&, Color, const Vertex*, BlendMode) override {
    triangles_ += 2;
  }
  void beginMask(const Vertex*) override {}
  void endMask(const Texture&, const Vertex*) override {}
  void endFrame() override {}
  long trianglesDrawn() const override { return triangles_; }

 private:
  long triangles_ = 0;
};

class HeadlessDevice : public Device {
 public:
  HeadlessDevice(fs::path docs, std::string language, Console& console)
      : docs_(std::move(docs)), language_(std::move(language)), console_(console) {}
  void hideStatusBar() override {}
  fs::path documentsDirectory() override { return docs_; }
  std::string language() override { return language_; }
  LocalTime localTime() override { return time_.now(); }
  void openUrl(const std::string& url) override {
    urls_.push_back(url);
    console_.trace("url " + url);
  }
  // Goes through openUrl(), so a rating request shows up both in the popup count and among the
  // opened links.
  void showRatePopup(const RateRequest& request) override {
    ++ratePopups_;
    openUrl(ratePageUrl(request));
  }
  // Only a change is traced; setting the same state again leaves no line.
  void setChildLock(bool on) override {
    if (on != childLocked_) console_.trace(on ? "lock on" : "lock off");
    childLocked_ = on;
  }
  fs::path docs_;
  std::string language_;
  LocalTimeSource time_;
  Console& console_;
  std::vector<std::string> urls_;
  int ratePopups_ = 0;
};

fs::path makeTempDocuments() {
  // mkdtemp() writes the unique name over the X's in place, so it needs a writable string of its
  // own.
  std::string tmpl = (fs::temp_directory_path() / "chalkboard-docs-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return fs::temp_directory_path();
  return tmpl;
}

}  // namespace

struct HeadlessBackend::Impl {
  std::unique_ptr<HeadlessResources> resources;
  NullRenderer renderer;
  std::unique_ptr<HeadlessDevice> device;
  bool ownsDocuments = false;
};

HeadlessBackend::HeadlessBackend(HeadlessOptions options, Console& console)
    : options_(std::move(options)), impl_(std::make_unique<Impl>()) {
  // The larger of the two ratios wins: 2.0 across and 2.5 down give 2.5 pixels per unit, which
  // then guides the choice of image files.
  double ppu = std::max(options_.screenWidth / kStageWidth, options_.screenHeight / kStageHeight);
  impl_->resources = std::make_unique<HeadlessResources>(options_.assetDir, ppu, console);
  fs::path docs = options_.documentsDir;
  if (docs.empty()) {
    docs = makeTempDocuments();
    impl_->ownsDocuments = true;
  }
  impl_->device = std::make_unique<HeadlessDevice>(docs, options_.language, console);
  impl_->device->time_.fix(options_.localTime);
}

HeadlessBackend::~HeadlessBackend() {
  if (impl_->ownsDocuments) {
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code ec;
    fs::remove_all(impl_->device->docs_, ec);
  }
}

Resources& HeadlessBackend::resources() { return *impl_->resources; }
Renderer* HeadlessBackend::renderer() { return &impl_->renderer; }
Device& HeadlessBackend::device() { return *impl_->device; }

std::unique_ptr<Mixer> HeadlessBackend::createMixer(Console& console) {
  // The mixer adds to the same missing list as the pictures, through a pointer into the resources,
  // so it must not load sounds after this backend is gone.
  auto m = std::make_unique<RecordingMixer>(options_.assetDir, console, &impl_->resources->missing());
  recorder_ = m.get();
  return m;
}

void HeadlessBackend::waitForNextFrame() { nextFrame(); }

void HeadlessBackend::nextFrame() {
  ++frameIndex_;
  // Multiplying the frame number, rather than adding to the last time, keeps rounding errors from
  // piling up over long runs.
  now_ = frameIndex_ * kFrameMs;
}

void HeadlessBackend::setLanguage(const std::string& code) { impl_->device->language_ = code; }
void HeadlessBackend::setLocalTime(int h, int m, int s) { impl_->device->time_.fix(LocalTime{h, m, s}); }
const std::vector<std::string>& HeadlessBackend::openedUrls() const { return impl_->device->urls_; }
int HeadlessBackend::ratePopups() const { return impl_->device->ratePopups_; }
const std::vector<std::string>& HeadlessBackend::missingFiles() const {
  return impl_->resources->missingFiles();
}
const fs::path& HeadlessBackend::documentsDir() const { return impl_->device->docs_; }

// --- recording mixer ---

RecordingMixer::RecordingMixer(fs::path assetDir, Console& console, std::vector<std::string>* missing)
    : assetDir_(std::move(assetDir)), console_(console), missing_(missing) {}

SoundId RecordingMixer::load(const std::string& path) {
  double length = 0;
  // An override supplies the length without looking at the file, so such a sound loads even if the
  // file does not exist.
  if (auto it = lengthOverride_.find(path); it != lengthOverride_.end()) {
    length = it->second;
  } else {
    std::error_code ec;
    fetchAsset(assetDir_, path);
    fs::path file = assetDir_ / path;
    if (!fs::is_regular_file(file, ec)) {
      reportMissing(path, "missing sound: ");
      return 0;
    }
    length = readMp3LengthMs(file);
    if (length <= 0) {
      reportMissing(path, "unreadable sound: ");
      return 0;
    }
  }
  SoundId id = nextId_++;
  sounds_[id] = {path, length};
  return id;
}

// A scene loads its sounds on every visit; a missing one is told once.
void RecordingMixer::reportMissing(const std::string& path, const std::string& what) {
  if (!reported_.insert(path).second) return;
  console_.line(what + path);
  if (missing_) missing_->push_back(path);
}

void RecordingMixer::dispose(SoundId sound) {
  // Channels stop before the sound is erased, because finish() looks up its path for the log.
  // Their callbacks are still queued, with completed false.
  for (int c = 1; c <= kChannels; ++c)
    if (channels_[c].playing && channels_[c].sound == sound) stop(c);
  if (sounds_.erase(sound)) log_.push_back({now_, "dispose", "", 0, 0, 0});
}

// Channels 1 to reserved_ are passed over: with two reserved the search starts at 3. They can
// still be played by naming them. 0 means that none is free.
int RecordingMixer::findFreeChannel() {
  for (int c = reserved_ + 1; c <= kChannels; ++c)
    if (!channels_[c].playing) return c;
  return 0;
}

int RecordingMixer::play(SoundId sound, int channel, int loops, SoundDone onDone) {
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return 0;
  if (channel == 0) channel = findFreeChannel();
  if (channel < 1 || channel > kChannels) {
    log_.push_back({now_, "nochannel", it->second.path, 0, loops, 0});
    return 0;
  }
  // A busy channel is taken over: the old sound's callback is queued as not completed before the
  // new one replaces its fields. The channel's volume carries over.
  if (channels_[channel].playing) finish(channel, false);
  Channel& ch = channels_[channel];
  ch.sound = sound;
  ch.playing = true;
  ch.start = now_;
  ch.loops = loops;
  ch.onDone = std::move(onDone);
  log_.push_back({now_, "play", it->second.path, channel, loops, ch.volume});
  return channel;
}

void RecordingMixer::setVolume(int channel, double v) {
  v = std::clamp(v, 0.0, 1.0);
  // Channel 0 sets every channel. A number out of range changes nothing but is still logged, with
  // the clamped value.
  if (channel == 0) {
    for (int c = 1; c <= kChannels; ++c) channels_[c].volume = v;
  } else if (channel >= 1 && channel <= kChannels) {
    channels_[channel].volume = v;
  }
  log_.push_back({now_, "volume", "", channel, 0, v});
}

double RecordingMixer::volume(int channel) const {
  return channel >= 1 && channel <= kChannels ? channels_[channel].volume : 0;
}

// An idle channel is left alone, so each play ends at most once. The callback is queued for
// update() instead of called here, which lets stop() and play() run without re-entering game code.
void RecordingMixer::finish(int channel, bool completed) {
  Channel& ch = channels_[channel];
  if (!ch.playing) return;
  ch.playing = false;
  if (ch.onDone) pendingDone_.push_back({std::move(ch.onDone), {channel, completed}});
  // A moved-from function has an unspecified state, so it is emptied explicitly.
  ch.onDone = nullptr;
  log_.push_back({now_, completed ? "finished" : "stop", sounds_.count(ch.sound) ? sounds_[ch.sound].path : "",
                  channel, 0, ch.volume});
}

void RecordingMixer::stop(int channel) {
  if (channel >= 1 && channel <= kChannels) finish(channel, false);
}

void RecordingMixer::stopAll() {
  for (int c = 1; c <= kChannels; ++c) finish(c, false);
  log_.push_back({now_, "stopAll", "", 0, 0, 0});
}

bool RecordingMixer::isPlaying(int channel) const {
  return channel >= 1 && channel <= kChannels && channels_[channel].playing;
}

std::string RecordingMixer::playingPath(int channel) const {
  if (!isPlaying(channel)) return "";
  auto it = sounds_.find(channels_[channel].sound);
  return it == sounds_.end() ? "" : it->second.path;
}

std::size_t RecordingMixer::soundBytes() const {
  double bytes = 0;
  // One second of sound counts as 22050 * 4 = 88200 bytes, whatever the file's size on disk.
  for (const auto& [id, s] : sounds_) bytes += s.lengthMs * 22050 * 4 / 1000;
  return static_cast<std::size_t>(bytes);
}

void RecordingMixer::update(double nowMs) {
  now_ = nowMs;
  for (int c = 1; c <= kChannels; ++c) {
    Channel& ch = channels_[c];
    if (!ch.playing) continue;
    // At least 1 ms, since an endless loop over a zero length would never get past now_.
    double length = std::max(1.0, sounds_.count(ch.sound) ? sounds_[ch.sound].lengthMs : 1.0);
    // One late update may cover several repeats. With length 100, start 0 and loops 2, time 250
    // moves the start to 200 and leaves loops 0; the sound then ends at 300, after three plays.
    // Stepping the start by the length keeps repeats on their own beat, not the frame's.
    while (ch.playing && now_ >= ch.start + length) {
      if (ch.loops == kLoopForever) ch.start += length;
      else if (ch.loops > 0) --ch.loops, ch.start += length;
      else finish(c, true);
    }
  }
  // Completions run on the event thread, after the state is settled.
  auto done = std::move(pendingDone_);
  // Callbacks may play or stop sounds and so queue more completions. Those land in the emptied
  // member list and wait for the next update, leaving the list being walked unchanged.
  pendingDone_.clear();
  for (auto& [fn, args] : done) fn(args.first, args.second);
}

}  // namespace cb
