/*
 * Keeps the tree of drawn objects and works out their places, bounds, hit areas and sprite frames.
 * A Group owns its children, listed from back to front, and each child points back to its parent.
 * Every move in the tree goes through detach(), which hands ownership to the caller to insert
 * elsewhere or pass to the stage for retiring. Positions are not cached: worldTransform()
 * multiplies the local transforms up to the root each time, and bounds are built from it. For
 * sprites, advance() or setFrame() picks a place in the sequence and showFrame() turns it into a
 * rectangle of the sheet.
 */
#include "platform/display/display.h"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.h"
#include "platform/input/events.h"

namespace cb {

namespace detail {
void reportStaleRef(const Stage* stage) {
  // The stage is told first because the assert stops a debug build; with NDEBUG defined, that note
  // is all that happens.
  if (stage) const_cast<Stage*>(stage)->noteStaleRef();
  assert(!"stale display object handle used");
}
}  // namespace detail

bool DisplayObject::sendTouch(const TouchEvent& e) {
  if (!touch_) return false;
  // The copy lets this object name itself as target without changing the caller's event.
  TouchEvent copy = e;
  copy.target = ref();
  return touch_(copy);
}

bool DisplayObject::sendTap(const TapEvent& e) {
  if (!tap_) return false;
  TapEvent copy = e;
  copy.target = ref();
  return tap_(copy);
}

void DisplayObject::removeSelf() {
  // An object without a parent, such as a root, stays where it is.
  if (!parent_ || !stage_) return;
  Stage* stage = stage_;
  stage->retire(parent_->detach(this));
}

void DisplayObject::toFront() {
  if (!parent_) return;
  Group* p = parent_;
  // detach() clears parent_, so the parent is kept in p and set again before the object goes back
  // in.
  auto self = p->detach(this);
  self->parent_ = p;
  p->children_.push_back(std::move(self));
}

void DisplayObject::toBack() {
  if (!parent_) return;
  Group* p = parent_;
  auto self = p->detach(this);
  self->parent_ = p;
  p->children_.insert(p->children_.begin(), std::move(self));
}

Affine DisplayObject::localTransform() const {
  // Most objects stand upright; they skip the sine and cosine.
  double cs = 1, sn = 0;
  if (rotation != 0) {
    double rad = rotation * M_PI / 180.0;
    cs = std::cos(rad), sn = std::sin(rad);
  }
  double ox = -anchor_.x * width(), oy = -anchor_.y * height();
  // T(x, y) * R * S * T(anchor offset)
  Affine m;
  // Example: a 100 by 40 object anchored at its centre, placed at (200, 100) and turned 90 degrees
  // has a = 0, b = 1, c = -1, d = 0 and offsets -50, -20. Its local origin lands at (220, 50), and
  // its centre stays at (200, 100).
  m.a = cs * xScale;
  m.b = sn * xScale;
  m.c = -sn * yScale;
  m.d = cs * yScale;
  m.tx = x + m.a * ox + m.c * oy;
  m.ty = y + m.b * ox + m.d * oy;
  return m;
}

Affine DisplayObject::worldTransform() const {
  Affine m = localTransform();
  // Each ancestor is multiplied on the left, so the nearest parent's transform applies first and
  // the root's last.
  for (const Group* p = parent_; p; p = p->parent()) m = p->localTransform() * m;
  return m;
}

static void extend(DisplayObject::Bounds& b, Vec2 p) {
  b.xMin = std::min(b.xMin, p.x);
  b.yMin = std::min(b.yMin, p.y);
  b.xMax = std::max(b.xMax, p.x);
  b.yMax = std::max(b.yMax, p.y);
}

// Inverted limits, so the first point passed to extend() sets all four sides.
static DisplayObject::Bounds emptyBounds() { return {1e300, 1e300, -1e300, -1e300}; }

// All four corners are needed: once the object is turned, any of them may be the outermost. The
// result is the upright box around them.
DisplayObject::Bounds DisplayObject::stageBounds() const {
  Bounds b = emptyBounds();
  Affine w = worldTransform();
  extend(b, w.apply({0, 0}));
  extend(b, w.apply({width(), 0}));
  extend(b, w.apply({width(), height()}));
  extend(b, w.apply({0, height()}));
  return b;
}

std::array<Vec2, 4> DisplayObject::touchCorners() const {
  double x0 = 0, y0 = 0, x1 = width(), y1 = height();
  if (touchBox) {
    // The touch box is centred on the object and then shifted. For a 40 by 40 object, a 60 by 50
    // box with dx 10 and dy 0 spans x 0 to 60 and y -5 to 45, in local units.
    double cx = width() / 2 + touchBox->dx, cy = height() / 2 + touchBox->dy;
    x0 = cx - touchBox->w / 2, x1 = cx + touchBox->w / 2;
    y0 = cy - touchBox->h / 2, y1 = cy + touchBox->h / 2;
  }
  return {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
}

bool DisplayObject::containsLocal(Vec2 p) const {
  return p.x >= 0 && p.y >= 0 && p.x <= width() && p.y <= height();
}

void Group::insert(const Ref<DisplayObject>& child) { insertAt(children_.size(), child); }

void Group::insertAt(std::size_t index, const Ref<DisplayObject>& childRef) {
  DisplayObject* child = childRef.get();
  if (!child || child == this) return;
  // Never make a group its own descendant.
  for (const Group* p = this; p; p = p->parent())
    if (p == child) return;
  Group* old = child->parent_;
  // A child must already belong to some group, because ownership can only be taken from there.
  if (!old) return;
  auto owned = old->detach(child);
  owned->parent_ = this;
  // Clamped after detaching, as the list may just have lost this very child: moving A to index 3
  // in A, B, C leaves two entries, so A goes in at 2, the end.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

std::unique_ptr<DisplayObject> Group::detach(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<DisplayObject> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

DisplayObject::Bounds Group::stageBounds() const {
  Bounds b = emptyBounds();
  for (const auto& c : children_) {
    Bounds cb = c->stageBounds();
    // An empty group's inverted limits would otherwise push the maximum out to 1e300.
    if (cb.empty()) continue;
    extend(b, {cb.xMin, cb.yMin});
    extend(b, {cb.xMax, cb.yMax});
  }
  return b;
}

bool Image::containsLocal(Vec2 p) const {
  return p.x >= 0 && p.y >= 0 && p.x <= w_ && p.y <= h_;
}

bool Circle::containsLocal(Vec2 p) const {
  // Local coordinates start at the corner of the surrounding box, so the centre is at (radius,
  // radius).
  double dx = p.x - radius, dy = p.y - radius;
  return dx * dx + dy * dy <= radius * radius;
}

DisplayObject::Bounds Line::stageBounds() const {
  Bounds b = emptyBounds();
  Affine w = worldTransform();
  for (Vec2 p : points_) extend(b, w.apply(p));
  return b;
}

std::shared_ptr<ImageSheet> ImageSheet::grid(TexturePtr tex, int frameW, int frameH, int count) {
  auto sheet = std::make_shared<ImageSheet>();
  sheet->texture = tex;
  // A 256 pixel wide texture with 100 pixel frames gives 2 columns, and frame index 3 starts at x
  // 100 in the second row. Without a texture, or with one narrower than a frame, all frames are
  // laid in a single row.
  int columns = tex && tex->width >= frameW && frameW > 0 ? tex->width / frameW : count;
  if (columns <= 0) columns = 1;
  for (int i = 0; i < count; ++i)
    sheet->frames.push_back({(i % columns) * frameW, (i / columns) * frameH, frameW, frameH});
  return sheet;
}

std::shared_ptr<ImageSheet> ImageSheet::explicitFrames(TexturePtr tex, std::vector<FrameRect> frames) {
  auto sheet = std::make_shared<ImageSheet>();
  sheet->texture = std::move(tex);
  sheet->frames = std::move(frames);
  return sheet;
}

// Gives sheet frames counted from 1 and is never empty, which the clamps and divisions of its
// callers rely on. An explicit list wins over start and count; start 5 with count 3 gives 5, 6, 7.
std::vector<int> Sprite::frameList() const {
  if (sequences_.empty()) return {1};
  const SpriteSequence& s = sequences_[current_];
  if (!s.frames.empty()) return s.frames;
  std::vector<int> list;
  for (int i = 0; i < std::max(1, s.count); ++i) list.push_back(s.start + i);
  return list;
}

int Sprite::sheetFrame() const {
  auto list = frameList();
  // frameIndex_ is a place in the sequence, not a sheet frame: in the list 4, 9, 2, index 2 shows
  // frame 9.
  int i = std::clamp(frameIndex_, 1, static_cast<int>(list.size()));
  return list[static_cast<std::size_t>(i - 1)];
}

void Sprite::showFrame() {
  if (!sheet_ || sheet_->frames.empty()) return;
  int f = std::clamp(sheetFrame(), 1, static_cast<int>(sheet_->frames.size()));
  source_ = sheet_->frames[static_cast<std::size_t>(f - 1)];
}

// An unknown name keeps the current sequence but still rewinds and stops it. Playback needs a
// play() afterwards.
void Sprite::setSequence(const std::string& seqName) {
  for (std::size_t i = 0; i < sequences_.size(); ++i)
    if (sequences_[i].name == seqName) current_ = i;
  frameIndex_ = 1;
  elapsed_ = 0;
  playing_ = false;
  ended_ = false;
  showFrame();
}

void Sprite::play() {
  // A paused sprite goes on from elapsed_; one that ran to its end starts over.
  if (ended_) {
    elapsed_ = 0;
    ended_ = false;
  }
  playing_ = true;
}

void Sprite::pause() { playing_ = false; }

void Sprite::setFrame(int index) {
  auto list = frameList();
  frameIndex_ = std::clamp(index, 1, static_cast<int>(list.size()));
  double per = sequences_.empty() ? 0 : sequences_[current_].timeMs / list.size();
  // Moves the clock to the start of that frame so that advance() carries on from it: with 4 frames
  // in 800 ms, index 3 sets 400.
  elapsed_ = per * (frameIndex_ - 1);
  ended_ = false;
  showFrame();
}

void Sprite::advance(double ms) {
  if (!playing_ || sequences_.empty()) return;
  const SpriteSequence& s = sequences_[current_];
  auto list = frameList();
  int n = static_cast<int>(list.size());
  // One loop: forward, or forward then back without repeating the ends.
  std::vector<int> loop;
  for (int i = 1; i <= n; ++i) loop.push_back(i);
  if (s.direction == LoopDirection::Bounce)
    for (int i = n - 1; i >= 1; --i) loop.push_back(i);
  double per = s.timeMs > 0 ? s.timeMs / n : 1;
  elapsed_ += ms;
  // The frame comes from the total time, so a long step skips frames instead of slowing the
  // sequence. With 4 forward frames in 400 ms, 950 ms is step 9: two full loops, then frame 2. A
  // loopCount of 2 would have ended on frame 4 instead; 0 repeats without end.
  long step = static_cast<long>(std::floor(elapsed_ / per));
  long loops = step / static_cast<long>(loop.size());
  if (s.loopCount > 0 && loops >= s.loopCount) {
    frameIndex_ = loop.back();
    // The end state is settled before the handler runs, so a setSequence() or play() made there is
    // not overwritten.
    playing_ = false;
    ended_ = true;
    showFrame();
    if (onSequenceEnd) {
      auto cb = onSequenceEnd;  // the handler may replace itself
      cb();
    }
    return;
  }
  frameIndex_ = loop[static_cast<std::size_t>(step % static_cast<long>(loop.size()))];
  showFrame();
}

void Text::setText(const std::string& t) {
  text_ = t;
  // Measures with the present style, so a size reduced by shrinkToWidth() carries over to the new
  // text.
  if (stage()) metrics_ = stage()->resources().measureText(text_, style_);
}

void Text::shrinkToWidth(double maxWidth) {
  if (!stage() || maxWidth <= 0) return;
  // Rendered width is nearly proportional to the size; a few passes absorb
  // what rounding in the font leaves over.
  for (int pass = 0; pass < 8 && metrics_.width > maxWidth && style_.size > 1; ++pass) {
    double next = style_.size * maxWidth / metrics_.width;
    // From the second pass on the size drops by at least 0.5, so rounding cannot stall the loop. A
    // 200 wide text at size 20 with a limit of 150 first tries 15. The size stops at 1, where the
    // text may still be too wide.
    if (pass > 0) next = std::min(next, style_.size - 0.5);
    style_.size = std::max(1.0, next);
    metrics_ = stage()->resources().measureText(text_, style_);
  }
}

}  // namespace cb
