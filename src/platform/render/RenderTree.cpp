#include "platform/render/RenderTree.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/Text.h"
#include "platform/render/Painter.h"
#include "platform/render/StageRenderer.h"
#include "platform/render/SurfaceCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>
#include <unordered_map>

namespace tav {

namespace {

using Kind = RenderNode::Kind;

Kind kindOf(const DisplayObject& o) {
    return o.renderKind();
}

// How far a stroke can reach beyond its path: half the width, more for miter joins and square caps.
double strokeReach(const Stroke& s) {
    double k = 1;
    if (s.join == LineJoin::Miter) k = std::max(k, s.miterLimit);
    if (s.cap == LineCap::Square) k = std::max(k, std::numbers::sqrt2);
    return s.width / 2 * k;
}

bool hasGeometry(const Rect& r) {
    return !(r == Rect{});
}

// What a leaf draws, in its own coordinates; `coverage` counts what a mask covers instead (every painted
// fill and stroke, the whole box of a text or bitmap).
std::optional<Rect> leafBounds(const DisplayObject& o, Kind kind, bool coverage) {
    BoundsBuilder bb;
    switch (kind) {
    case Kind::Shape: {
        const auto& content = static_cast<const Shape&>(o).content();
        if (!content) break;
        for (const ShapeGraphic& g : content->graphics) {
            if (g.path.empty()) continue;
            const Rect b = g.path.bounds();
            if (!hasGeometry(b)) continue;
            if (isPainted(g.fill)) bb.add(b);
            if (g.stroke && isPainted(g.stroke->paint) && g.stroke->width > 0) {
                const double r = strokeReach(*g.stroke);
                bb.add(Rect{b.x - r, b.y - r, b.width + 2 * r, b.height + 2 * r});
            }
        }
        break;
    }
    case Kind::Text: {
        const auto& t = static_cast<const Text&>(o);
        if (coverage || !t.text().empty()) bb.add(Rect{0, 0, t.style().width, t.style().height});
        break;
    }
    case Kind::Bitmap: {
        const auto& data = static_cast<const Bitmap&>(o).bitmapData();
        if (data) bb.add(Rect{0, 0, double(data->width()), double(data->height())});
        break;
    }
    case Kind::Container:
    case Kind::Other:
        break;
    }
    if (!bb.any()) return std::nullopt;
    return bb.rect();
}

PixelBox deviceBox(const Rect& local, const Matrix& world) {
    if (!world.usable()) return {};
    return PixelBox::covering(world.applyRect(local));
}

// The coverage of a mask, with the same parts the shape hit test counts: hidden parts too, but not
// objects that themselves serve as masks.
void addMaskBounds(const DisplayObject& m, const Matrix& world, PixelBox& box) {
    if (const Container* c = m.asContainer()) {
        for (const auto& child : c->children())
            if (!child->maskedObject()) addMaskBounds(*child, world * child->matrix(), box);
        return;
    }
    if (auto local = leafBounds(m, kindOf(m), true)) box = box.united(deviceBox(*local, world));
}

// A shape's painted fills and strokes, with the transform already set. Inside a mask the painter ignores
// the paint, so masks draw through here too.
void drawShape(Painter& p, const Shape& shape, double opacity) {
    const auto& content = shape.content();
    if (!content) return;
    for (const ShapeGraphic& g : content->graphics) {
        if (isPainted(g.fill)) p.fillPath(g.path, g.fillRule, g.fill, opacity);
        if (g.stroke && isPainted(g.stroke->paint)) p.strokePath(g.path, *g.stroke, opacity);
    }
}

void drawMaskShapes(Painter& p, const DisplayObject& m, const Matrix& world) {
    if (const Container* c = m.asContainer()) {
        for (const auto& child : c->children())
            if (!child->maskedObject()) drawMaskShapes(p, *child, world * child->matrix());
        return;
    }
    const Color opaque{0, 1};
    p.setTransform(world);
    switch (kindOf(m)) {
    case Kind::Shape:
        drawShape(p, static_cast<const Shape&>(m), 1);
        return;
    case Kind::Text:
    case Kind::Bitmap:
        if (auto local = leafBounds(m, kindOf(m), true))
            p.fillPath(VectorPath::rect(local->x, local->y, local->width, local->height), FillRule::NonZero,
                       opaque, 1);
        return;
    case Kind::Container:
    case Kind::Other:
        return;
    }
}

bool flagged(const RenderNode& n) {
    return n.forceRebuild || n.object->isDirty() || n.object->hasDirtyDescendant();
}

bool isObject(const RenderNode& n, const DisplayObject* o) {
    if (n.object != o) return false;
    if (!n.hasRef) return true;
    auto live = n.ref.lock();
    return live.get() == o;
}

// Whether an object's opacity needs an offscreen layer: always for a group, and for a shape whose parts
// overlap one another (a fill and a stroke, or several paths).
bool needsLayerForAlpha(const RenderNode& n) {
    if (n.kind == Kind::Container) return true;
    if (n.kind != Kind::Shape) return false;
    const auto& content = static_cast<const Shape*>(n.object)->content();
    if (!content) return false;
    int parts = 0;
    for (const ShapeGraphic& g : content->graphics) {
        parts += isPainted(g.fill) ? 1 : 0;
        parts += g.stroke && isPainted(g.stroke->paint) ? 1 : 0;
    }
    return parts > 1;
}

// Marks the members of one longest strictly increasing subsequence of `v` (patience sorting, n log n).
std::vector<bool> longestIncreasingRun(const std::vector<std::size_t>& v) {
    std::vector<std::size_t> tails;                     // index in v of the last element of each run length
    std::vector<std::ptrdiff_t> previous(v.size(), -1); // the element before each one in its best run
    for (std::size_t i = 0; i < v.size(); ++i) {
        auto at = std::lower_bound(tails.begin(), tails.end(), v[i],
                                   [&v](std::size_t t, std::size_t value) { return v[t] < value; });
        if (at != tails.begin()) previous[i] = static_cast<std::ptrdiff_t>(*(at - 1));
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> member(v.size(), false);
    for (std::ptrdiff_t i = tails.empty() ? -1 : static_cast<std::ptrdiff_t>(tails.back()); i >= 0;
         i = previous[i])
        member[i] = true;
    return member;
}

} // namespace

RenderNode::~RenderNode() {
    if (tree) tree->_masked.erase(this);
}

RenderTree::RenderTree(DisplayObject& root, const Matrix& rootToDevice, double filterScaleX,
                       double filterScaleY, DirtyFlags flags, std::shared_ptr<SurfaceCache> cache)
    : _rootToDevice(rootToDevice), _filterScaleX(filterScaleX), _filterScaleY(filterScaleY), _flags(flags),
      _cache(std::move(cache)) {
    _root.object = &root;
}

RenderTree::~RenderTree() {
    _root.children.clear();
    for (RenderNode* n : _masked)
        n->tree = nullptr;
}

void RenderTree::build() {
    _visited = 0;
    _changed.clear();
    _changeUnplaced = true; // everything is new
    ++_generation;
    _covers.clear();
    rebuild(_root, *_root.object, _rootToDevice, Role::Root);
    consumeMasks();
    placeChanges();
    checkInDebugBuilds();
}

Matrix RenderTree::maskWorldOf(const DisplayObject& mask) const {
    return _rootToDevice * _rootInverse * mask.concatenatedMatrix();
}

void RenderTree::consume(DisplayObject& o, bool deep) {
    if (_flags == DirtyFlags::Keep) return;
    o.clearDirty();
    // A mask's or a picture's whole subtree is cleared, so that any later change inside it flags the object
    // itself again. Pictures kept of objects inside no longer know whether they show them as they are.
    if (deep)
        if (Container* c = o.asContainer())
            for (const auto& child : c->children()) {
                if (_cache) {
                    _cache->dropPicture(child.get());
                    _cache->dropGlowLayer(child.get());
                }
                consume(*child, true);
            }
}

void RenderTree::consumeFlagged(DisplayObject& o) {
    if (_flags == DirtyFlags::Keep) return;
    o.clearDirty();
    if (Container* c = o.asContainer())
        for (const auto& child : c->children()) {
            // A child marked itself may come with any flags inside (one just added): all of it is cleared.
            if (!child->isDirty() && !child->hasDirtyDescendant()) continue;
            if (_cache) {
                _cache->dropPicture(child.get());
                _cache->dropGlowLayer(child.get());
            }
            if (child->isDirty())
                consume(*child, true);
            else
                consumeFlagged(*child);
        }
}

void RenderTree::setMasked(RenderNode& n, bool masked) {
    if (masked) {
        n.tree = this;
        _masked.insert(&n);
    } else if (n.tree) {
        _masked.erase(&n);
        n.tree = nullptr;
    }
}

void RenderTree::rebuild(RenderNode& n, DisplayObject& o, const Matrix& parentWorld, Role role) {
    const bool isRoot = role == Role::Root;
    ++_visited;
    // A picture still shows the content when only the object's own settings changed since it was made.
    const bool contentChanged = o.hasDirtyDescendant();
    if (contentChangedFor(o)) dropGlowLayer(n, o);
    std::shared_ptr<const BitmapData> picture;
    PixelBox pictureBox = n.pictureBox;
    const bool wasPicture = n.fromPicture && n.object == &o;
    if (wasPicture && !contentChanged) picture = std::move(n.picture);
    if (_cache && o.cacheAsBitmap()) {
        // The kept picture is looked up only when it could be used: the content is unchanged and the
        // record's own picture is gone.
        if (contentChanged) {
            if (_flags == DirtyFlags::Consume) _cache->dropPicture(&o);
        } else if (!picture) {
            if (const SurfaceCache::Picture* kept = _cache->picture(&o, _filterScaleX, _filterScaleY)) {
                picture = kept->pixels;
                pictureBox = kept->box;
            }
        }
    }
    n.picture.reset();
    n.fromPicture = false;
    n.pictureBox = {};
    n.children.clear();
    setMasked(n, false);
    n.object = &o;
    n.ref = o.weak_from_this();
    n.hasRef = !n.ref.expired();
    n.kind = kindOf(o);
    n.matrix = o.matrix();
    n.alpha = o.alpha();
    n.visible = o.visible();
    n.isMask = o.maskedObject() != nullptr;
    n.forceRebuild = false;
    n.changedIn = _generation;
    n.hides.reset();
    n.glows.clear();
    n.reach = {};
    n.mask = nullptr;
    n.maskRef.reset();
    n.maskBox = n.content = n.region = {};
    if (isRoot) {
        _rootInverse = o.concatenatedMatrix().inverted();
        n.world = _rootToDevice;
        n.alpha = 1;
        n.visible = true;
        n.drawn = true;
    } else {
        n.world = parentWorld * n.matrix;
        n.drawn = n.visible && n.alpha > 0 && !n.isMask;
    }
    consume(o, n.isMask);
    if (!n.drawn) return;

    if (!isRoot) {
        for (const Filter& f : o.filters()) {
            if (const auto* g = std::get_if<GlowFilter>(&f)) {
                n.glows.push_back(*g);
                GlowReach r = glowReach(*g, _filterScaleX, _filterScaleY);
                n.reach.x += r.x;
                n.reach.y += r.y;
            }
        }
        if (const auto& mask = o.mask()) {
            n.mask = mask.get();
            n.maskRef = mask;
            n.maskWorld = maskWorldOf(*mask);
            addMaskBounds(*mask, n.maskWorld, n.maskBox);
            setMasked(n, true);
        }
    }
    if (drawnFromPicture(n, o, role)) {
        n.fromPicture = true;
        // Nothing inside is recorded, so nothing inside may stay flagged. Once the whole content has been
        // cleared, a later change inside flags the way down to it, and only that way is walked.
        if (wasPicture)
            consumeFlagged(o);
        else
            consume(o, true);
        if (picture) {
            n.picture = std::move(picture);
            n.pictureBox = pictureBox;
        } else {
            RenderTree content(o, pictureFrame(), _filterScaleX, _filterScaleY, DirtyFlags::Keep);
            content.build();
            n.pictureBox = content.region();
        }
        n.content = pictureContent(n);
    } else if (const Container* c = o.asContainer()) {
        // Changes inside are now seen without the picture: it would not know of them.
        if (_cache && _flags == DirtyFlags::Consume) _cache->dropPicture(&o);
        n.children.reserve(c->children().size());
        for (const auto& child : c->children()) {
            auto node = std::make_unique<RenderNode>();
            rebuild(*node, *child, n.world, Role::Child);
            n.children.push_back(std::move(node));
        }
    } else if (auto local = leafBounds(o, n.kind, false)) {
        n.content = deviceBox(*local, n.world);
    }
    computeRegion(n);
}

void RenderTree::computeRegion(RenderNode& n) const {
    if (!n.drawn) {
        n.content = n.region = {};
        return;
    }
    if (n.kind == Kind::Container && !n.fromPicture) {
        n.content = {};
        for (const auto& c : n.children)
            n.content = n.content.united(c->region);
    }
    n.region = n.content.expanded(n.reach.x, n.reach.y);
    if (n.mask) n.region = n.region.intersected(n.maskBox);
}

void RenderTree::addDamage(const PixelBox& box, GlowReach margin, const RenderNode* culprit,
                           const RenderNode* within) {
    // Noted even when it shows nowhere: a change of something not drawn still changes the records.
    if (culprit || within)
        _changed.push_back(culprit ? culprit : within);
    else
        _changeUnplaced = true;
    if (!box.empty()) _pending.push_back({box.expanded(margin.x, margin.y), culprit});
}

namespace {
// A container drawn straight onto what lies below it, as its children: nothing of it is drawn apart.
bool isPlain(const RenderNode& n) {
    return n.drawn && n.kind == RenderKind::Container && !n.fromPicture && !n.mask && n.glows.empty() &&
           n.alpha >= 1;
}
} // namespace

void RenderTree::placeNodes(const RenderNode& n, const RenderNode* split, int& order,
                            Placing& placing) const {
    const int at = order++;
    if (&n == placing.probe) placing.probeOrder = split ? -1 : at;
    if (placing.changed.contains(&n)) {
        ++placing.found;
        // A change inside a node drawn apart (a layer, a picture) changes all of it.
        const int from = split ? placing.splitOrder : at;
        if (from < placing.firstOrder) {
            placing.firstOrder = from;
            placing.first = split ? split : &n;
        }
    }
    if (n.children.empty()) return;
    const int splitOrder = placing.splitOrder;
    // Below the root's children, a node under one that is not plain belongs to that one's split.
    const bool plain = &n == &_root || isPlain(n);
    const RenderNode* childSplit = split ? split : (plain ? nullptr : &n);
    if (!split && !plain) placing.splitOrder = at;
    for (const auto& c : n.children)
        placeNodes(*c, childSplit, order, placing);
    placing.splitOrder = splitOrder;
}

void RenderTree::placeChanges() {
    _firstChange = nullptr;
    _firstChangeOrder = -1;
    if (_changeUnplaced) return;
    Placing placing;
    placing.changed.insert(_changed.begin(), _changed.end());
    if (placing.changed.empty()) {
        _firstChangeOrder = std::numeric_limits<int>::max();
        return;
    }
    int order = 0;
    placeNodes(_root, nullptr, order, placing);
    if (placing.found != placing.changed.size() || placing.first == &_root) return;
    _firstChange = placing.first;
    _firstChangeOrder = placing.firstOrder;
}

bool RenderTree::unchangedBefore(const RenderNode* from) const {
    if (!from || _firstChangeOrder < 0) return false;
    Placing placing;
    placing.probe = from;
    int order = 0;
    placeNodes(_root, nullptr, order, placing);
    return placing.probeOrder > 0 && placing.probeOrder <= _firstChangeOrder;
}

void RenderTree::update(std::vector<PixelBox>& damage) {
    updateRecords();
    for (const Damage& d : _pending)
        damage.push_back(d.box);
    _pending.clear();
}

namespace {
// Appends the parts of `box` outside `hole` (up to four boxes).
void appendOutside(const PixelBox& box, const PixelBox& hole, std::vector<PixelBox>& out) {
    const PixelBox cut = box.intersected(hole);
    if (cut.empty()) {
        out.push_back(box);
        return;
    }
    for (const PixelBox& part :
         {PixelBox{box.x0, box.y0, box.x1, cut.y0}, PixelBox{box.x0, cut.y1, box.x1, box.y1},
          PixelBox{box.x0, cut.y0, cut.x0, cut.y1}, PixelBox{cut.x1, cut.y0, box.x1, cut.y1}})
        if (!part.empty()) out.push_back(part);
}
} // namespace

void RenderTree::update(std::vector<PixelBox>& damage, Painter& painter, const PixelBox& frame) {
    updateRecords();
    std::unordered_map<const RenderNode*, int> ends;
    for (const Damage& d : _pending)
        if (d.culprit) ends.emplace(d.culprit, -1);
    findCovers(painter, frame, ends);
    std::vector<PixelBox> parts, rest;
    for (const Damage& d : _pending) {
        parts.assign(1, d.box);
        auto end = d.culprit ? ends.find(d.culprit) : ends.end();
        // A culprit that is no longer in the tree, or moved in the stacking order, is hidden by nothing.
        if (end != ends.end() && end->second >= 0 && d.culprit->movedIn != _generation) {
            for (const Cover& c : _covers) {
                if (!c.unchanged || c.order <= end->second) continue;
                rest.clear();
                for (const PixelBox& b : parts)
                    appendOutside(b, c.box, rest);
                parts.swap(rest);
            }
        }
        damage.insert(damage.end(), parts.begin(), parts.end());
    }
    _pending.clear();
}

void RenderTree::findCovers(Painter& painter, const PixelBox& frame) {
    std::unordered_map<const RenderNode*, int> none;
    findCovers(painter, frame, none);
}

void RenderTree::findCovers(Painter& painter, const PixelBox& frame,
                            std::unordered_map<const RenderNode*, int>& ends) {
    int order = 0;
    _covers.clear();
    collectCovers(painter, _root, true, frame, order, ends);
}

const RenderNode* RenderTree::coverOf(const PixelBox& clip) const {
    for (auto c = _covers.rbegin(); c != _covers.rend(); ++c)
        if (c->box.intersected(clip) == clip) return c->node;
    return nullptr;
}

namespace {
// Whether anything inside is masked: its mask may be outside, and a change of it would not reach the
// picture.
bool masksInside(const DisplayObject& o) {
    if (const Container* c = o.asContainer())
        for (const auto& child : c->children())
            if (child->mask() || masksInside(*child)) return true;
    return false;
}
} // namespace

bool RenderTree::drawnFromPicture(const RenderNode& n, const DisplayObject& o, Role role) const {
    return role == Role::Child && n.drawn && o.cacheAsBitmap() && o.asContainer() && !n.mask &&
           n.glows.empty() && !masksInside(o);
}

Matrix RenderTree::pictureToDevice(const RenderNode& n) const {
    return n.world * pictureFrame().inverted() * Matrix::translation(n.pictureBox.x0, n.pictureBox.y0);
}

PixelBox RenderTree::pictureContent(const RenderNode& n) const {
    if (n.pictureBox.empty() || !n.world.usable()) return {};
    const Rect picture{0, 0, double(n.pictureBox.width()), double(n.pictureBox.height())};
    return PixelBox::covering(pictureToDevice(n).applyRect(picture));
}

void RenderTree::drawPicture(Painter& p, const RenderNode& n, double opacity) const {
    if (n.pictureBox.empty()) return;
    if (!n.picture) {
        // Made with a cache of its own: its pieces are drawn once, and would only crowd the frame's.
        auto picture = std::make_shared<BitmapData>(n.pictureBox.width(), n.pictureBox.height());
        drawTreeInto(*n.object, *picture,
                     Matrix::translation(-n.pictureBox.x0, -n.pictureBox.y0) * pictureFrame(), _filterScaleX,
                     _filterScaleY);
        n.picture = std::move(picture);
        // Kept only while no change of the content is pending, which a renderer would not have seen yet.
        if (_cache && n.hasRef && !n.object->hasDirtyDescendant())
            _cache->keepPicture(n.object, {n.ref, _filterScaleX, _filterScaleY, n.pictureBox, n.picture});
    }
    p.setTransform(pictureToDevice(n));
    p.drawPicture(n.picture, opacity);
}

void RenderTree::markMoved(RenderNode& n) {
    n.movedIn = _generation;
    for (auto& c : n.children)
        markMoved(*c);
}

std::optional<PixelBox> RenderTree::coverBox(Painter& p, const RenderNode& n) const {
    const auto& content = static_cast<const Shape*>(n.object)->content();
    if (!content) return PixelBox{};
    PixelBox best;
    p.setTransform(n.world);
    for (const ShapeGraphic& g : content->graphics) {
        if (!isPainted(g.fill)) continue;
        // A part drawn later paints over the opaque one, which already hid what lies below.
        const std::optional<PixelBox> b = p.opaqueFillBox(g.path, g.fillRule, g.fill);
        if (!b) return std::nullopt;
        if (b->area() > best.area()) best = *b;
    }
    return best;
}

void RenderTree::collectCovers(Painter& p, const RenderNode& n, bool straight, const PixelBox& frame,
                               int& order, std::unordered_map<const RenderNode*, int>& ends) {
    if (!n.drawn) return;
    ++order;
    if (n.kind == Kind::Container) {
        // Inside a layer a fill hides only what the layer holds, not the picture below it.
        const bool inner = straight && !n.mask && n.glows.empty() && n.alpha >= 1;
        for (const auto& c : n.children)
            collectCovers(p, *c, inner, frame, order, ends);
    } else if (straight && n.kind == Kind::Shape && n.alpha >= 1 && !n.mask && n.glows.empty() &&
               // Only large fills: looking one up costs more than drawing what a small one hides.
               2 * n.region.width() >= frame.width() && 16 * n.region.area() >= frame.area()) {
        // Worked out once per record: it depends only on the shape and its device transform.
        if (!n.hides) n.hides = coverBox(p, n);
        if (const PixelBox box = n.hides ? n.hides->intersected(frame) : PixelBox{}; !box.empty())
            _covers.push_back({&n, box, order, n.changedIn != _generation && n.movedIn != _generation});
    }
    if (auto it = ends.find(&n); it != ends.end()) it->second = order;
}

void RenderTree::updateRecords() {
    _pending.clear();
    _changed.clear();
    _changeUnplaced = false;
    _covers.clear();
    ++_generation;
    _visited = 0;
    // A mask that moved or changed inside does not flag the object it masks; turn it into a change of that
    // object before the walk.
    for (RenderNode* n : _masked) {
        if (n->hasRef && n->ref.expired()) continue; // gone; its parent's change removes the node
        DisplayObject* o = n->object;
        const auto& mask = o->mask();
        bool changed = mask.get() != n->mask;
        if (!changed && mask)
            changed = mask->isDirty() || mask->hasDirtyDescendant() || !(maskWorldOf(*mask) == n->maskWorld);
        if (changed) {
            n->forceRebuild = true;
            o->invalidate();
        }
    }
    DisplayObject& root = *_root.object;
    if (root.isDirty() || root.hasDirtyDescendant()) {
        if (root.asContainer()) {
            updateNode(_root, _rootToDevice, {}, Role::Root);
        } else {
            addDamage(_root.region, {}, nullptr);
            rebuild(_root, root, _rootToDevice, Role::Root);
            addDamage(_root.region, {}, nullptr);
        }
    }
    consumeMasks();
    placeChanges();
    checkInDebugBuilds();
}

void RenderTree::consumeMasks() {
    // Only now: the walk has seen the masks' own changes (a shape that just became a mask still has its
    // old picture to clear), and every masked object has read its mask as it is.
    for (RenderNode* n : _masked)
        if (const auto& mask = n->object->mask(); mask && (mask->isDirty() || mask->hasDirtyDescendant()))
            consume(*mask, true);
}

RenderTree::Change RenderTree::ownChange(const RenderNode& n, const DisplayObject& o) const {
    if (n.forceRebuild || !(o.matrix() == n.matrix) || o.visible() != n.visible ||
        (o.maskedObject() != nullptr) != n.isMask)
        return Change::All;
    if (!n.drawn) return o.alpha() != n.alpha ? Change::All : Change::None;
    if (o.mask().get() != n.mask) return Change::All;
    std::size_t glows = 0;
    for (const Filter& f : o.filters()) {
        const auto* g = std::get_if<GlowFilter>(&f);
        if (!g) continue;
        if (glows >= n.glows.size() || !(*g == n.glows[glows])) return Change::All;
        ++glows;
    }
    if (glows != n.glows.size()) return Change::All;
    if (o.alpha() != n.alpha) return o.alpha() > 0 ? Change::Opacity : Change::All;
    return Change::None;
}

void RenderTree::updateNode(RenderNode& n, const Matrix& parentWorld, GlowReach margin, Role role) {
    const bool isRoot = role == Role::Root;
    ++_visited;
    DisplayObject& o = *n.object;
    if (contentChangedFor(o)) dropGlowLayer(n, o);
    if (!isRoot && (n.fromPicture || o.cacheAsBitmap())) {
        // A picture is remade, or placed anew, as a whole (rebuild keeps it when its content is the same).
        addDamage(n.region, margin, &n);
        rebuild(n, o, parentWorld, Role::Child);
        addDamage(n.region, margin, &n);
        return;
    }
    if (!isRoot && (o.isDirty() || n.forceRebuild)) {
        const Change change = n.kind == Kind::Container ? ownChange(n, o) : Change::All;
        if (change == Change::All) {
            addDamage(n.region, margin, &n);
            rebuild(n, o, parentWorld, Role::Child);
            addDamage(n.region, margin, &n);
            return;
        }
        if (change == Change::Opacity) {
            // A new opacity alone changes the picture in place: nothing moves.
            n.alpha = o.alpha();
            addDamage(n.region, margin, &n);
        }
    }
    if (!n.drawn) {
        consume(o, n.isMask);
        return;
    }
    const GlowReach inner{margin.x + n.reach.x, margin.y + n.reach.y};
    const PixelBox contentBefore = n.content, regionBefore = n.region;
    if (o.isDirty()) {
        diffChildren(n, *o.asContainer(), inner);
    } else {
        for (auto& c : n.children)
            if (flagged(*c)) updateNode(*c, n.world, inner, Role::Child);
    }
    computeRegion(n);
    // A layer is as wide as its content, and cairo's edge pixels depend a little on how wide the surface
    // they are drawn into is (see DamageRects.h): when the width changes, all of the layer is redrawn.
    const bool layered = !n.glows.empty() || n.mask || n.alpha < 1;
    if (layered && !isRoot && (n.content.x0 != contentBefore.x0 || n.content.x1 != contentBefore.x1)) {
        addDamage(regionBefore, margin, &n);
        addDamage(n.region, margin, &n);
    }
    consume(o, false);
}

void RenderTree::diffChildren(RenderNode& n, const Container& c, GlowReach margin) {
    std::vector<std::unique_ptr<RenderNode>> old = std::move(n.children);
    n.children.clear();
    n.children.reserve(c.children().size());

    std::unordered_map<const DisplayObject*, std::size_t> index;
    const bool useIndex = old.size() > 16;
    if (useIndex)
        for (std::size_t i = 0; i < old.size(); ++i)
            index.emplace(old[i]->object, i);
    auto find = [&](const DisplayObject* o) -> std::optional<std::size_t> {
        if (useIndex) {
            auto it = index.find(o);
            if (it != index.end() && old[it->second] && isObject(*old[it->second], o)) return it->second;
            return std::nullopt;
        }
        for (std::size_t i = 0; i < old.size(); ++i)
            if (old[i] && isObject(*old[i], o)) return i;
        return std::nullopt;
    };

    struct Kept {
        std::size_t oldIndex;
        std::size_t newIndex;
        PixelBox before;
    };
    std::vector<Kept> kept;
    for (const auto& child : c.children()) {
        if (auto i = find(child.get())) {
            std::unique_ptr<RenderNode> node = std::move(old[*i]);
            kept.push_back({*i, n.children.size(), node->region});
            if (flagged(*node)) updateNode(*node, n.world, margin, Role::Child);
            n.children.push_back(std::move(node));
        } else {
            auto node = std::make_unique<RenderNode>();
            rebuild(*node, *child, n.world, Role::Child);
            addDamage(node->region, margin, node.get());
            n.children.push_back(std::move(node));
        }
    }
    for (const auto& gone : old)
        if (gone) addDamage(gone->region, margin, nullptr, &n);

    // The longest run of children that kept their order among themselves looks the same; the others moved
    // in the stacking order and are redrawn, which covers wherever they overlap the rest.
    std::vector<std::size_t> order;
    order.reserve(kept.size());
    for (const Kept& k : kept)
        order.push_back(k.oldIndex);
    if (!std::is_sorted(order.begin(), order.end())) {
        const std::vector<bool> stays = longestIncreasingRun(order);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (stays[i]) continue;
            RenderNode& moved = *n.children[kept[i].newIndex];
            markMoved(moved);
            addDamage(kept[i].before, margin, nullptr, &n);
            addDamage(moved.region, margin, nullptr, &n);
        }
    }
}

void RenderTree::checkInDebugBuilds() const {
#ifndef NDEBUG
    if (const std::string problem = validate(); !problem.empty()) {
        std::fprintf(stderr, "render tree: %s\n", problem.c_str());
        std::abort();
    }
#endif
}

std::string RenderTree::validate() const {
    for (const RenderNode* n : _masked)
        if (n->tree != this || !n->mask) return "a node listed as masked has no mask";
    return validateNode(_root, _rootToDevice, Role::Root);
}

std::string RenderTree::validateNode(const RenderNode& n, const Matrix& parentWorld, Role role) const {
    if (!n.object) return "a node without an object";
    const DisplayObject& o = *n.object;
    const std::string who = "'" + o.name() + "' (" + o.classInfo().name + "): ";
    if (n.hasRef && n.ref.lock().get() != &o) return who + "its object is gone";
    if (n.kind != o.renderKind()) return who + "recorded as another kind";
    if (role == Role::Child) {
        if (!(n.matrix == o.matrix()) || n.alpha != o.alpha() || n.visible != o.visible())
            return who + "settings differ from the object's";
        if (!(n.world == parentWorld * n.matrix))
            return who + "device transform is not its parent's times its own";
        if (n.drawn != (n.visible && n.alpha > 0 && !n.isMask))
            return who + "drawn or not against its settings";
        if (n.drawn && n.mask != o.mask().get()) return who + "mask differs from the object's";
    }
    if ((n.tree == this) != (n.mask != nullptr) || (n.mask && !_masked.contains(const_cast<RenderNode*>(&n))))
        return who + "masked but not listed, or listed but not masked";
    if (!n.drawn) {
        if (!n.children.empty() || !n.region.empty()) return who + "not drawn but has children or pixels";
        return {};
    }
    if (n.fromPicture != drawnFromPicture(n, o, role))
        return who + "drawn from a picture or not against its settings";
    PixelBox content = n.content;
    if (n.fromPicture) {
        if (!n.children.empty()) return who + "drawn from a picture but records children";
        if (!(n.content == pictureContent(n))) return who + "content is not what its picture covers";
    } else if (const Container* c = o.asContainer()) {
        if (n.children.size() != c->children().size()) return who + "records a different number of children";
        content = {};
        for (std::size_t i = 0; i < n.children.size(); ++i) {
            if (n.children[i]->object != c->children()[i].get())
                return who + "children recorded out of order";
            if (std::string p = validateNode(*n.children[i], n.world, Role::Child); !p.empty()) return p;
            content = content.united(n.children[i]->region);
        }
        if (!(content == n.content)) return who + "content is not the union of its children's regions";
    } else {
        const auto local = leafBounds(o, n.kind, false);
        if (!(n.content == (local ? deviceBox(*local, n.world) : PixelBox{})))
            return who + "content is not what its art covers";
    }
    PixelBox region = content.expanded(n.reach.x, n.reach.y);
    if (n.mask) region = region.intersected(n.maskBox);
    if (!(region == n.region)) return who + "region does not match its content, glow and mask";
    return {};
}

void RenderTree::draw(Painter& painter, const PixelBox& clip, const PixelBox& frame,
                      const RenderNode* from) const {
    drawSplit(painter, clip, frame, from, Side::From);
}

void RenderTree::drawUntil(Painter& painter, const PixelBox& clip, const PixelBox& frame,
                           const RenderNode* until) const {
    drawSplit(painter, clip, frame, until, Side::Before);
}

namespace {
// The nodes from `n` down to `target`, when it lies in n's subtree.
bool findPath(const RenderNode& n, const RenderNode* target, std::vector<const RenderNode*>& path) {
    path.push_back(&n);
    if (&n == target) return true;
    for (const auto& c : n.children)
        if (findPath(*c, target, path)) return true;
    path.pop_back();
    return false;
}
} // namespace

void RenderTree::drawSplit(Painter& p, const PixelBox& clip, const PixelBox& frame, const RenderNode* at,
                           Side side) const {
    const PixelBox whole = frame.united(clip);
    std::vector<const RenderNode*> path;
    if (!at || !findPath(_root, at, path) || path.size() < 2) {
        if (side == Side::From || !at) drawNode(p, _root, clip, whole);
        return;
    }
    drawSide(p, path, 0, clip, whole, side);
}

void RenderTree::drawSide(Painter& p, const std::vector<const RenderNode*>& path, std::size_t i,
                          const PixelBox& clip, const PixelBox& whole, Side side) const {
    // Every node on the path above the split is a plain container: drawing it is drawing its children.
    const RenderNode& n = *path[i];
    if (!n.drawn || !n.region.intersects(clip)) return;
    const RenderNode* next = path[i + 1];
    bool past = false;
    for (const auto& c : n.children) {
        if (c.get() == next) {
            if (i + 2 < path.size())
                drawSide(p, path, i + 1, clip, whole, side);
            else if (side == Side::From)
                drawNode(p, *c, clip, whole);
            if (side == Side::Before) return;
            past = true;
        } else if (past == (side == Side::From)) {
            drawNode(p, *c, clip, whole);
        }
    }
}

void RenderTree::drawNode(Painter& p, const RenderNode& n, const PixelBox& clip,
                          const PixelBox& whole) const {
    if (!n.drawn || !n.region.intersects(clip)) return;
    const bool masked = n.mask != nullptr;
    const bool glowing = !n.glows.empty();
    if (n.fromPicture) {
        drawPicture(p, n, n.alpha);
        return;
    }
    if (!masked && !glowing && (n.alpha >= 1 || !needsLayerForAlpha(n))) {
        drawContent(p, n, clip, whole, n.alpha);
        return;
    }
    std::shared_ptr<DisplayObject> mask = masked ? n.maskRef.lock() : nullptr;
    if (masked && !mask) return;
    // The layer covers what can show inside the clip; a glow needs its reach around that as well, so
    // that the blur sees every pixel it would see in a full picture.
    auto layerIn = [&](const PixelBox& c) {
        const PixelBox shown = masked ? c.intersected(n.maskBox) : c;
        return glowing ? shown.expanded(n.reach.x, n.reach.y)
                             .intersected(n.content.expanded(n.reach.x, n.reach.y))
                       : shown.intersected(n.content);
    };
    const PixelBox layer = layerIn(clip);
    if (layer.empty()) return;
    const PixelBox wholeLayer = layerIn(whole);
    if (glowing && !masked && keepsGlowLayer(n)) {
        drawGlowLayer(p, n, wholeLayer);
        return;
    }
    p.beginLayer(layer, wholeLayer);
    drawContent(p, n, layer, wholeLayer, 1.0);
    for (const GlowFilter& g : n.glows)
        p.applyGlow(g, _filterScaleX, _filterScaleY);
    if (mask) {
        p.beginMask();
        drawMaskShapes(p, *mask, n.maskWorld);
        p.endMask();
    }
    p.endLayer(n.alpha);
}

bool RenderTree::contentChangedFor(const DisplayObject& o) {
    // A leaf's own flag covers its content (its path, text or pixels); a container's content is below it.
    return o.hasDirtyDescendant() || (!o.asContainer() && o.isDirty());
}

void RenderTree::dropGlowLayer(RenderNode& n, const DisplayObject& o) {
    n.contentChangedIn = _generation;
    if (_cache && _flags == DirtyFlags::Consume) _cache->dropGlowLayer(&o);
}

bool RenderTree::keepsGlowLayer(const RenderNode& n) const {
    // A change of the content still pending (a tree that leaves the flags to the renderer) would not be
    // in what the renderer keeps. Content that changed in this very update (an animation inside) is
    // likely to change again: its layer is drawn only as far as the clip needs, as long as it keeps
    // changing, and kept once it holds still.
    if (!_cache || !n.hasRef || n.object->isDirty() || n.object->hasDirtyDescendant()) return false;
    return n.contentChangedIn != _generation;
}

void RenderTree::drawGlowLayer(Painter& p, const RenderNode& n, const PixelBox& wholeLayer) const {
    // Blurring is the costly part of a glow, and it depends only on the content, its device transform and
    // the glows: the whole layer is drawn and blurred once, and then only composited under each clip, in
    // partial and full redraws alike.
    const SurfaceCache::GlowLayer* kept = _cache->glowLayer(n.object);
    if (kept && kept->world == n.world && kept->glows == n.glows && kept->scaleX == _filterScaleX &&
        kept->scaleY == _filterScaleY && kept->box == wholeLayer) {
        if (kept->pixels) p.drawKeptLayer(*kept->pixels, n.alpha);
        return;
    }
    p.beginLayer(wholeLayer, wholeLayer);
    drawContent(p, n, wholeLayer, wholeLayer, 1.0);
    for (const GlowFilter& g : n.glows)
        p.applyGlow(g, _filterScaleX, _filterScaleY);
    std::shared_ptr<const KeptLayer> pixels = p.endLayerKept(n.alpha);
    _cache->keepGlowLayer(
        n.object, {n.ref, n.world, n.glows, _filterScaleX, _filterScaleY, wholeLayer, std::move(pixels)});
}

void RenderTree::drawContent(Painter& p, const RenderNode& n, const PixelBox& clip, const PixelBox& whole,
                             double opacity) const {
    switch (n.kind) {
    case Kind::Container:
        for (const auto& c : n.children)
            drawNode(p, *c, clip, whole);
        return;
    case Kind::Shape:
        p.setTransform(n.world);
        drawShape(p, *static_cast<const Shape*>(n.object), opacity);
        return;
    case Kind::Text: {
        const auto* t = static_cast<const Text*>(n.object);
        p.setTransform(n.world);
        p.drawText(t->text(), t->style(), opacity);
        return;
    }
    case Kind::Bitmap: {
        const auto* b = static_cast<const Bitmap*>(n.object);
        if (!b->bitmapData()) return;
        p.setTransform(n.world);
        p.drawBitmap(*b->bitmapData(), b->smoothing(), opacity);
        return;
    }
    case Kind::Other:
        return;
    }
}

} // namespace tav
