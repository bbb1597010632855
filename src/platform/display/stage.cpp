/*
 * Builds display objects, keeps them in numbered slots, finds what lies under a point and turns
 * the tree into triangles. The new... methods fill in an object and hand it to adopt(), which
 * gives it a slot, a generation and a parent. Hit testing, outlines and rendering each walk down
 * from the root, multiplying transforms as they go. Removal has two steps: retire() makes every
 * Ref into a subtree stale at once, and sweep() frees the memory later. Sprites are also listed in
 * sprites_, so advanceSprites() can run them without walking the tree.
 */
#include "platform/display/stage.h"

#include <algorithm>
#include <cmath>

#include "platform/device/console.h"

namespace cb {

namespace detail {
// A default Ref has a null stage, so it is answered here and never reaches the slot table.
DisplayObject* lookup(const Stage* stage, std::uint32_t slot, std::uint32_t generation) {
  return stage ? stage->lookup(slot, generation) : nullptr;
}
}  // namespace detail

// The root is wired by hand because adopt() needs a parent to fall back on. Its parent_ stays
// null, which collectOutlines() uses to tell it from other groups.
Stage::Stage(Resources& resources, Console& console) : resources_(resources), console_(console) {
  rootOwner_ = std::make_unique<Group>();
  rootOwner_->name = "stage";
  slots_.push_back({});  // slot 0 is never used, so an empty Ref never matches
  slots_.push_back({rootOwner_.get(), 1});
  rootOwner_->stage_ = this;
  rootOwner_->slot_ = 1;
  rootOwner_->generation_ = 1;
  root_ = Ref<Group>(this, 1, 1);
  // The root counts as a live object, so an otherwise empty stage has a count of 1.
  live_ = 1;
}

// The objects are destroyed in the destructor's body, while the stage's other members still exist.
Stage::~Stage() {
  graveyard_.clear();
  rootOwner_.reset();
}

void Stage::noteStaleRef() {
  // The post-increment lets only the first stale use print a line; later ones just raise the
  // count.
  if (staleRefUses_++ == 0) console_.line("warning: a removed display object was used (stale handle)");
}

// Takes ownership of the object and puts it last among the parent's children, which is the top of
// the drawing order. The Ref is made from the slot's current generation, so it matches until
// invalidate() raises that number.
template <class T>
Ref<T> Stage::adopt(std::unique_ptr<T> object, Ref<Group> parent) {
  std::uint32_t slot;
  // Freed slots are used again, last freed first, so the table grows only when none is free.
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& s = slots_[slot];
  s.object = object.get();
  object->stage_ = this;
  object->slot_ = slot;
  object->generation_ = s.generation;
  Ref<T> ref(this, slot, s.generation);
  Group* p = parent.get();
  // A removed or empty parent does not lose the object: it goes to the root instead, and no stale
  // use is reported because get() is called rather than the arrow operator.
  if (!p) p = rootOwner_.get();
  object->parent_ = p;
  p->children_.push_back(std::move(object));
  ++live_;
  return ref;
}

// Frees the slots of a whole subtree without touching its memory. If a slot stood at generation 3,
// it moves to 4, so Refs that hold 3 no longer match even after another object takes the slot.
void Stage::invalidate(DisplayObject* object) {
  Slot& s = slots_[object->slot_];
  // The slot must still belong to this object. Without this test a second call would put the slot
  // on the free list twice, and two new objects could share it.
  if (s.object == object) {
    s.object = nullptr;
    ++s.generation;
    freeSlots_.push_back(object->slot_);
    --live_;
  }
  if (object->kind() == Kind::Group)
    for (auto& c : static_cast<Group*>(object)->children_) invalidate(c.get());
}

// The caller passes in a subtree already detached from its parent. It stays allocated in the
// graveyard, so a handler that removes its own object can still return through it.
void Stage::retire(std::unique_ptr<DisplayObject> subtree) {
  if (!subtree) return;
  invalidate(subtree.get());
  graveyard_.push_back(std::move(subtree));
}

// Destroys the retired objects together with their handlers, so it must not run while one of those
// handlers is still on the call stack.
void Stage::sweep() { graveyard_.clear(); }

Ref<Group> Stage::newGroup(Ref<Group> parent) { return adopt(std::make_unique<Group>(), parent); }

Ref<Image> Stage::newImage(Ref<Group> parent, const std::string& path, double w, double h, double x,
                           double y) {
  auto img = std::make_unique<Image>();
  img->texture_ = resources_.loadTexture(path);
  img->w_ = w;
  img->h_ = h;
  img->x = x;
  img->y = y;
  img->name = path;
  return adopt(std::move(img), parent);
}

SheetPtr Stage::newImageSheet(const std::string& path, int frameW, int frameH, int count) {
  return ImageSheet::grid(resources_.loadTexture(path), frameW, frameH, count);
}

SheetPtr Stage::newImageSheet(const std::string& path, std::vector<FrameRect> frames) {
  return ImageSheet::explicitFrames(resources_.loadTexture(path), std::move(frames));
}

// Frame numbers start at 1. A number out of range leaves source_ empty, and a width of 0 there
// makes the renderer show the whole picture.
Ref<Image> Stage::newImageFromSheet(Ref<Group> parent, const SheetPtr& sheet, int frame, double w,
                                    double h) {
  auto img = std::make_unique<Image>();
  if (sheet) {
    img->texture_ = sheet->texture;
    if (frame >= 1 && frame <= static_cast<int>(sheet->frames.size()))
      img->source_ = sheet->frames[static_cast<std::size_t>(frame - 1)];
    if (sheet->texture) img->name = sheet->texture->path;
  }
  img->w_ = w;
  img->h_ = h;
  return adopt(std::move(img), parent);
}

Ref<Sprite> Stage::newSprite(Ref<Group> parent, const SheetPtr& sheet,
                             std::vector<SpriteSequence> sequences) {
  auto sp = std::make_unique<Sprite>();
  sp->sheet_ = sheet;
  if (sheet) {
    sp->texture_ = sheet->texture;
    if (sheet->texture) sp->name = sheet->texture->path;
    // The sprite takes its stage size from the sheet's first frame, one unit per base pixel,
    // whichever frame is shown first.
    if (!sheet->frames.empty()) {
      sp->w_ = sheet->frames[0].w;
      sp->h_ = sheet->frames[0].h;
    }
  }
  // A sprite needs at least one sequence, since sequence() indexes the list without a check. The
  // stand-by one has the default start and count of 1, so it holds only frame 1.
  if (sequences.empty()) {
    SpriteSequence single;
    single.name = "default";
    sequences.push_back(single);
  }
  sp->sequences_ = std::move(sequences);
  sp->showFrame();
  auto ref = adopt(std::move(sp), parent);
  // Only sprites in this list are advanced; the list holds Refs, so it does not keep a removed
  // sprite alive.
  sprites_.push_back(ref);
  return ref;
}

Ref<Rect> Stage::newRect(Ref<Group> parent, double x, double y, double w, double h) {
  auto r = std::make_unique<Rect>();
  r->x = x;
  r->y = y;
  r->w = w;
  r->h = h;
  return adopt(std::move(r), parent);
}

Ref<Circle> Stage::newCircle(Ref<Group> parent, double x, double y, double radius) {
  auto c = std::make_unique<Circle>();
  c->x = x;
  c->y = y;
  c->radius = radius;
  return adopt(std::move(c), parent);
}

Ref<Line> Stage::newLine(Ref<Group> parent, double x1, double y1, double x2, double y2) {
  auto l = std::make_unique<Line>();
  l->x = x1;
  l->y = y1;
  // Points are kept relative to the line's own position: from (10, 20) to (30, 25) they become (0,
  // 0) and (20, 5).
  l->setPoints({{0, 0}, {x2 - x1, y2 - y1}});
  return adopt(std::move(l), parent);
}

Ref<Text> Stage::newText(Ref<Group> parent, const std::string& text, double x, double y,
                         const std::string& font, double size) {
  auto t = std::make_unique<Text>();
  t->x = x;
  t->y = y;
  t->style_ = {font, size};
  t->text_ = text;
  // The style must be set before measuring, because these metrics give the text its width and
  // height for drawing and hits.
  t->metrics_ = resources_.measureText(text, t->style_);
  t->name = "text:" + text;
  return adopt(std::move(t), parent);
}

// The mask starts centred on its object at scale 1 and affects drawing only; hits ignore it until
// the caller sets hitTestMasked.
Mask Stage::newMask(const std::string& path, double w, double h) {
  Mask m;
  m.texture = resources_.loadTexture(path);
  m.width = w;
  m.height = h;
  return m;
}

// Where a local point falls on an object's mask: false when it is outside
// the mask picture or on a transparent part of it.
static bool insideMask(const DisplayObject& o, Vec2 local, Resources& res) {
  const Mask* m = o.mask();
  if (!m || !m->hitTestMasked) return true;
  double mw = m->width * m->xScale, mh = m->height * m->yScale;
  // A mask scaled to nothing lets no touch through, and leaving here also avoids dividing by zero
  // below.
  if (mw <= 0 || mh <= 0) return false;
  // The mask's offset counts from the centre of the content. With an object 100 wide, a mask 40
  // wide and x = 10, the centre is 60 and the left edge 40, so a local x of 50 gives u = 0.25.
  double cx = o.width() / 2 + m->x, cy = o.height() / 2 + m->y;
  double u = (local.x - (cx - mw / 2)) / mw, v = (local.y - (cy - mh / 2)) / mh;
  if (u < 0 || v < 0 || u > 1 || v > 1) return false;
  // A mask picture that failed to load is not applied when drawing either, so here its whole
  // rectangle takes the touch.
  if (!m->texture || !m->texture->ok()) return true;
  return res.alphaAt(*m->texture, u, v) > 0.01;
}

// Lists objects with handlers from front to back, a child before the group that holds it. The
// search does not stop at the first hit; the caller decides which object answers.
std::vector<Ref<DisplayObject>> Stage::hitTest(Vec2 p) const {
  std::vector<Ref<DisplayObject>> out;
  hitTestInto(*rootOwner_, Affine{}, p, out);
  return out;
}

bool Stage::hitTestInto(const DisplayObject& o, const Affine& parentWorld, Vec2 p,
                        std::vector<Ref<DisplayObject>>& out) const {
  if (!o.isVisible) return false;
  // Only the object's own alpha counts here, not the product with its parents. A group at alpha 0
  // still hides its whole subtree from touches unless it is marked hit-testable.
  if (o.alpha <= 0 && !o.isHitTestable) return false;
  Affine world = parentWorld * o.localTransform();
  Affine inv;
  // A scale of 0 flattens the object, so no stage point can be mapped back into it.
  if (!world.invert(inv)) return false;
  Vec2 local = inv.apply(p);
  // Tested before the children, so a hit-testing mask on a group limits everything inside it.
  if (!insideMask(o, local, resources_)) return false;
  bool hit = false;
  if (o.kind() == Kind::Group) {
    // Children are walked backwards because the last one is drawn on top.
    const auto& kids = static_cast<const Group&>(o).children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (hitTestInto(**it, world, p, out)) hit = true;
  } else if (o.touchBox) {
    auto c = o.touchCorners();
    // In local units the box is upright, so its top-left and bottom-right corners are enough,
    // however the object is turned on the stage.
    hit = local.x >= c[0].x && local.x <= c[2].x && local.y >= c[0].y && local.y <= c[2].y;
  } else {
    hit = o.containsLocal(local);
  }
  // A group takes a touch when any of its children lies under the point.
  if (hit && (o.hasTouchHandler() || o.hasTapHandler())) out.push_back(o.ref());
  // A hit is returned even when the object has no handler, so that a listening group above it
  // learns of the touch.
  return hit;
}

std::vector<std::array<Vec2, 4>> Stage::hitAreaOutlines() const {
  std::vector<std::array<Vec2, 4>> out;
  for (const auto& a : hitAreas()) out.push_back(a.corners);
  return out;
}

std::vector<Stage::HitArea> Stage::hitAreas() const {
  std::vector<HitArea> out;
  collectOutlines(*rootOwner_, Affine{}, out);
  return out;
}

// Uses the same visibility rules as hitTestInto(), but lists children in drawing order, back to
// front.
void Stage::collectOutlines(const DisplayObject& o, const Affine& parentWorld, std::vector<HitArea>& out) const {
  if (!o.isVisible || (o.alpha <= 0 && !o.isHitTestable)) return;
  Affine world = parentWorld * o.localTransform();
  bool takes = o.hasTouchHandler() || o.hasTapHandler();
  if (o.kind() == Kind::Group) {
    for (const auto& c : static_cast<const Group&>(o).children()) collectOutlines(*c, world, out);
    // A group's outline is the upright box around its content in stage units, so it does not turn
    // with the group. The root is left out, having no parent, and so are groups with empty bounds.
    if (takes && o.parent()) {
      DisplayObject::Bounds b = o.stageBounds();
      if (!b.empty())
        out.push_back({o.ref(), {Vec2{b.xMin, b.yMin}, Vec2{b.xMax, b.yMin}, Vec2{b.xMax, b.yMax},
                                 Vec2{b.xMin, b.yMax}}});
    }
    return;
  }
  if (!takes) return;
  // An object that takes touches only through its mask is outlined there.
  if (const Mask* m = o.mask(); m && m->hitTestMasked) {
    double mw = m->width * m->xScale, mh = m->height * m->yScale;
    double x0 = o.width() / 2 + m->x - mw / 2, y0 = o.height() / 2 + m->y - mh / 2;
    out.push_back({o.ref(), {world.apply({x0, y0}), world.apply({x0 + mw, y0}), world.apply({x0 + mw, y0 + mh}),
                             world.apply({x0, y0 + mh})}});
    return;
  }
  auto c = o.touchCorners();
  out.push_back({o.ref(), {world.apply(c[0]), world.apply(c[1]), world.apply(c[2]), world.apply(c[3])}});
}

void Stage::advanceSprites(double ms) {
  // Callbacks may add sprites; walk a copy and prune removed ones after.
  std::vector<Ref<Sprite>> current = sprites_;
  // Each Ref is looked up just before use, since the callback of an earlier sprite may have
  // removed this one. Sprites added by a callback first move on the next call.
  for (auto& s : current)
    if (Sprite* sp = s.get()) sp->advance(ms);
  std::erase_if(sprites_, [](const Ref<Sprite>& s) { return !s.valid(); });
}

namespace {

// Clamping comes before the cast because a value outside 0 to 255 would not convert properly. The
// fraction is dropped: 255 at alpha 0.5 gives 127.
Color withAlpha(Color c, double alpha) {
  c.a = static_cast<std::uint8_t>(std::clamp(alpha * c.a, 0.0, 255.0));
  return c;
}

// The corners are transformed here, so the vertices are already in stage units and a turned object
// needs nothing further from the renderer.
void pushQuad(std::vector<Vertex>& v, const Affine& w, double x0, double y0, double x1, double y1,
              float u0, float v0, float u1, float v1, Color c) {
  Vec2 a = w.apply({x0, y0}), b = w.apply({x1, y0}), cc = w.apply({x1, y1}), d = w.apply({x0, y1});
  Vertex va{float(a.x), float(a.y), u0, v0, c}, vb{float(b.x), float(b.y), u1, v0, c},
      vc{float(cc.x), float(cc.y), u1, v1, c}, vd{float(d.x), float(d.y), u0, v1, c};
  v.insert(v.end(), {va, vb, vc, va, vc, vd});
}

// A filled circle (or ring) as a triangle list, in local units.
// Corners of a unit circle in 12 to 64 steps, worked out once.
const std::vector<Vec2>& unitCircle(int segments) {
  static const std::vector<std::vector<Vec2>> tables = [] {
    std::vector<std::vector<Vec2>> all(65);
    // Each table has n + 1 points, the last closing the circle, so pushDisc() may read i + 1.
    // Tables below 12 stay empty, so callers must keep the step count within 12 to 64.
    for (int n = 12; n <= 64; ++n)
      for (int i = 0; i <= n; ++i) all[std::size_t(n)].push_back({std::cos(2 * M_PI * i / n), std::sin(2 * M_PI * i / n)});
    return all;
  }();
  return tables[static_cast<std::size_t>(segments)];
}

void pushDisc(std::vector<Vertex>& v, const Affine& w, Vec2 centre, double rOuter, double rInner,
              Color c) {
  // Larger circles get more steps: radius 4 gives 12, radius 20 gives 30 and radius 50 gives 64.
  // The radius is in local units, so scaling the object does not change the count.
  int segments = std::clamp(static_cast<int>(rOuter * 1.5), 12, 64);
  const std::vector<Vec2>& unit = unitCircle(segments);
  auto put = [&](Vec2 p) {
    Vec2 s = w.apply(p);
    v.push_back({float(s.x), float(s.y), 0, 0, c});
  };
  for (int i = 0; i < segments; ++i) {
    Vec2 a = unit[static_cast<std::size_t>(i)], b = unit[static_cast<std::size_t>(i) + 1];
    Vec2 o0{centre.x + rOuter * a.x, centre.y + rOuter * a.y};
    Vec2 o1{centre.x + rOuter * b.x, centre.y + rOuter * b.y};
    Vec2 i0{centre.x + rInner * a.x, centre.y + rInner * a.y};
    Vec2 i1{centre.x + rInner * b.x, centre.y + rInner * b.y};
    // For a full disc the inner points all fall on the centre and one triangle per step fills the
    // wedge. A ring needs the second triangle to complete each four-sided piece.
    put(i0), put(o0), put(o1);
    if (rInner > 0) put(i0), put(o1), put(i1);
  }
}

void pushSegment(std::vector<Vertex>& v, const Affine& w, Vec2 a, Vec2 b, double width, Color c) {
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  // Two equal points have no direction, and dividing by their distance would give invalid corners.
  if (len <= 0) return;
  // This is half the width at right angles to the segment. From (0, 0) to (10, 0) at width 4 it is
  // (0, 2), so the corners lie at y = 2 and y = -2.
  double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  Vec2 p[4] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
  Vertex q[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 s = w.apply(p[i]);
    q[i] = {float(s.x), float(s.y), 0, 0, c};
  }
  v.insert(v.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
}

}  // namespace

void Stage::render(Renderer& r) {
  r.beginFrame();
  renderObject(r, *rootOwner_, Affine{}, 1.0);
  r.endFrame();
}

void Stage::renderObject(Renderer& r, const DisplayObject& o, const Affine& parentWorld,
                         double parentAlpha) {
  if (!o.isVisible) return;
  // Alpha multiplies down the tree: a child at 0.5 in a group at 0.5 is drawn at 0.25. Each child
  // fades by itself, so overlapping children of a faded group show through one another.
  double alpha = parentAlpha * o.alpha;
  if (alpha <= 0) return;
  Affine world = parentWorld * o.localTransform();
  const Mask* mask = o.mask();
  // An object whose mask picture could not be loaded is drawn unmasked rather than hidden.
  bool masked = mask && mask->texture && mask->texture->ok();
  Vertex maskQuad[4];
  if (masked) {
    double mw = mask->width * mask->xScale, mh = mask->height * mask->yScale;
    double cx = o.width() / 2 + mask->x, cy = o.height() / 2 + mask->y;
    Vec2 c[4] = {world.apply({cx - mw / 2, cy - mh / 2}), world.apply({cx + mw / 2, cy - mh / 2}),
                 world.apply({cx + mw / 2, cy + mh / 2}), world.apply({cx - mw / 2, cy + mh / 2})};
    float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) maskQuad[i] = {float(c[i].x), float(c[i].y), uv[i][0], uv[i][1], {}};
    r.beginMask(maskQuad);
  }
  // One buffer for every object's triangles; a group's children are done
  // with it before the group goes on.
  std::vector<Vertex>& v = scratch_;
  v.clear();
  // The cases must leave with break, not return, so that a mask begun above is always ended below.
  switch (o.kind()) {
    case Kind::Group:
      for (const auto& c : static_cast<const Group&>(o).children()) renderObject(r, *c, world, alpha);
      break;
    case Kind::Image:
    case Kind::Sprite: {
      const auto& img = static_cast<const Image&>(o);
      const TexturePtr& tex = img.texture();
      if (!tex || !tex->ok()) break;
      FrameRect src = img.source();
      float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
      double x0 = 0, y0 = 0, x1 = img.width(), y1 = img.height();
      if (src.w > 0 && src.h > 0 && tex->width > 0 && tex->height > 0) {
        // A frame reaching past the sheet's edge shows the part on the sheet
        // where it lies in the frame; the rest stays empty (the renderers
        // refuse texture coordinates outside the picture).
        int left = std::max(src.x, 0), top = std::max(src.y, 0);
        int right = std::min(src.x + src.w, tex->width), bottom = std::min(src.y + src.h, tex->height);
        // Nothing of this frame lies on the sheet, so there is nothing to draw.
        if (right <= left || bottom <= top) break;
        // With a sheet 100 wide, a frame at x = 90 of width 20 and an image 40 wide, left is 90
        // and right is 100. So x0 is 0 and x1 is 20, and the right half stays empty.
        x0 = img.width() * (left - src.x) / src.w;
        x1 = img.width() * (right - src.x) / src.w;
        y0 = img.height() * (top - src.y) / src.h;
        y1 = img.height() * (bottom - src.y) / src.h;
        // Half a pixel of the file inside the frame, so filtering never samples
        // the neighbouring frame of the sheet.
        float du = 0.5f / (float(tex->width) * tex->fileScale), dv = 0.5f / (float(tex->height) * tex->fileScale);
        // For a base width of 100 read at fileScale 2, du is 0.5 / 200 = 0.0025, so a frame from
        // 10 to 20 samples u from 0.1025 to 0.1975.
        u0 = float(left) / tex->width + du;
        v0 = float(top) / tex->height + dv;
        u1 = float(right) / tex->width - du;
        v1 = float(bottom) / tex->height - dv;
      }
      pushQuad(v, world, x0, y0, x1, y1, u0, v0, u1, v1, withAlpha(img.tint, alpha));
      r.drawTriangles(tex->id, v, img.blendMode);
      break;
    }
    case Kind::Rect: {
      const auto& rc = static_cast<const Rect&>(o);
      if (rc.hasFill) pushQuad(v, world, 0, 0, rc.w, rc.h, 0, 0, 0, 0, withAlpha(rc.fill, alpha));
      if (rc.strokeWidth > 0) {
        Color sc = withAlpha(rc.stroke, alpha);
        // The outline straddles the edge, half inside and half outside. The top and bottom bars
        // cover the corners and the side bars fit between them, so a translucent outline is not
        // drawn twice there.
        double s = rc.strokeWidth / 2;
        pushQuad(v, world, -s, -s, rc.w + s, s, 0, 0, 0, 0, sc);
        pushQuad(v, world, -s, rc.h - s, rc.w + s, rc.h + s, 0, 0, 0, 0, sc);
        pushQuad(v, world, -s, s, s, rc.h - s, 0, 0, 0, 0, sc);
        pushQuad(v, world, rc.w - s, s, rc.w + s, rc.h - s, 0, 0, 0, 0, sc);
      }
      r.drawTriangles(0, v, rc.blendMode);
      break;
    }
    case Kind::Circle: {
      const auto& c = static_cast<const Circle&>(o);
      // Local units start at the top-left of the content box, so the centre lies one radius in on
      // both axes.
      Vec2 centre{c.radius, c.radius};
      if (c.hasFill) pushDisc(v, world, centre, c.radius, 0, withAlpha(c.fill, alpha));
      // An outline wider than the circle has no hole: radius 5 with width 12 gives an outer radius
      // of 11 and an inner one of 0.
      if (c.strokeWidth > 0)
        pushDisc(v, world, centre, c.radius + c.strokeWidth / 2,
                 std::max(0.0, c.radius - c.strokeWidth / 2), withAlpha(c.stroke, alpha));
      r.drawTriangles(0, v, c.blendMode);
      break;
    }
    case Kind::Line: {
      const auto& l = static_cast<const Line&>(o);
      Color sc = withAlpha(l.stroke, alpha);
      Line::Cache& c = l.cache_;
      auto same = [](const Affine& a, const Affine& b) {
        return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
      };
      // The cached vertices already contain the transform, width and final colour, so a change in
      // any of these means rebuilding them all. The blend mode is passed with each draw and need
      // not be compared.
      bool sameLook = same(c.world, world) && c.alpha == alpha && c.width == l.strokeWidth &&
                      c.color.r == sc.r && c.color.g == sc.g && c.color.b == sc.b && c.color.a == sc.a;
      const auto& pts = l.points();
      // The cached triangles can only be extended if the earlier points are unchanged. The first
      // drawing also starts afresh, because the cache's initial values match no real line.
      if (!sameLook || c.reshaped != l.reshaped_ || c.points > pts.size()) {
        c.vertices.clear();
        c.points = 0;
      }
      if (c.version != l.version() || !sameLook) {
        // Only the points added since the last drawing are tessellated.
        for (std::size_t i = c.points; i < pts.size(); ++i) {
          // The first new point is joined to the last old one: with 5 points drawn and 2 added, i
          // runs over 5 and 6 and adds the segments 4-5 and 5-6.
          if (i > 0) pushSegment(c.vertices, world, pts[i - 1], pts[i], l.strokeWidth, sc);
          // Round joints keep thick crayon strokes smooth.
          if (l.strokeWidth >= 3) pushDisc(c.vertices, world, pts[i], l.strokeWidth / 2, 0, sc);
        }
        // Everything compared above must be stored here, or the next frame would reuse triangles
        // that no longer fit.
        c.points = pts.size();
        c.reshaped = l.reshaped_;
        c.version = l.version();
        c.world = world;
        c.alpha = alpha;
        c.width = l.strokeWidth;
        c.color = sc;
      }
      r.drawTriangles(0, c.vertices, l.blendMode);
      break;
    }
    case Kind::Text: {
      const auto& t = static_cast<const Text&>(o);
      // Empty text still passes through the end of the function, so a mask on it is closed.
      if (t.text().empty()) break;
      Vertex q[4];
      Vec2 c[4] = {world.apply({0, 0}), world.apply({t.width(), 0}), world.apply({t.width(), t.height()}),
                   world.apply({0, t.height()})};
      float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      // The vertex colours stay at their default because the text's colour is handed over
      // separately.
      for (int i = 0; i < 4; ++i) q[i] = {float(c[i].x), float(c[i].y), uv[i][0], uv[i][1], {}};
      r.drawText(t.text(), t.style(), withAlpha(t.color, alpha), q, t.blendMode);
      break;
    }
  }
  // Uses the corners saved before drawing, as the renderer expects the same quad at both ends.
  if (masked) r.endMask(*mask->texture, maskQuad);
}

}  // namespace cb
