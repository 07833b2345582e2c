#pragma once
// What the renderer remembers of a display tree: for every drawn object its transform to device pixels,
// its settings and the pixels it covers. It is built once, then kept up to date from the objects' dirty
// flags, reporting the pixels whose picture changed, and it draws itself through a Painter.
#include "platform/display/DisplayObject.h"
#include "platform/render/Glow.h"
#include "platform/render/PixelBox.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tav {

class BitmapData;
class Painter;
class RenderTree;
class SurfaceCache;

/// One object as last drawn. Objects that are not drawn (hidden, fully transparent, serving as a mask)
/// keep a node without children, so their subtree costs nothing.
struct RenderNode {
    using Kind = RenderKind;

    RenderNode() = default;
    RenderNode(const RenderNode&) = delete;
    RenderNode& operator=(const RenderNode&) = delete;
    ~RenderNode();

    DisplayObject* object = nullptr;
    std::weak_ptr<DisplayObject> ref; ///< tells a live object from a new one at a dead one's address
    bool hasRef = false;
    Kind kind = Kind::Other;
    bool drawn = false;
    bool forceRebuild = false; ///< its mask changed since it was recorded

    // The object's own settings when recorded.
    Matrix matrix;
    double alpha = 1;
    bool visible = true;
    bool isMask = false;
    std::vector<GlowFilter> glows;
    const DisplayObject* mask = nullptr;
    std::weak_ptr<DisplayObject> maskRef;

    Matrix world;     ///< the object's coordinates to device pixels
    Matrix maskWorld; ///< the mask's coordinates to device pixels
    PixelBox maskBox; ///< what the mask covers
    GlowReach reach;  ///< how far its glows reach beyond its content
    PixelBox content; ///< what it or its children draw, before its own glow and mask
    PixelBox region;  ///< everything it shows
    std::vector<std::unique_ptr<RenderNode>> children;
    RenderTree* tree = nullptr; ///< set while the node is listed as masked
    /// A container cached as a bitmap is drawn from a picture of its content, made at the tree's filter
    /// scales without its own placement and then placed by its device transform, so that moving, scaling
    /// or turning it draws no vector again. Its children are not recorded.
    bool fromPicture = false;
    PixelBox pictureBox; ///< what the content covers in the picture's frame (see RenderTree::pictureFrame)
    mutable std::shared_ptr<const BitmapData> picture; ///< drawn when first needed

    /// What it hides when drawn straight onto the picture (a large opaque fill), once known.
    mutable std::optional<PixelBox> hides;

    std::uint64_t changedIn = 0;        ///< the tree's last build or update that recorded it afresh
    std::uint64_t movedIn = 0;          ///< ... that moved it (or an ancestor) in the stacking order
    std::uint64_t contentChangedIn = 0; ///< ... that saw its content change (see RenderTree::drawGlowLayer)
};

/// Whether building and updating clears the objects' dirty flags (one renderer per stage should) or leaves
/// them for the renderer that tracks changes (a one-off picture).
enum class DirtyFlags { Consume, Keep };

class RenderTree {
  public:
    /// `rootToDevice` places the root's own coordinates (its own transform is not applied, nor its opacity,
    /// visibility, mask or filters); glow sizes are multiplied by the filter scales.
    RenderTree(DisplayObject& root, const Matrix& rootToDevice, double filterScaleX, double filterScaleY,
               DirtyFlags flags, std::shared_ptr<SurfaceCache> cache = nullptr);
    ~RenderTree();
    RenderTree(const RenderTree&) = delete;
    RenderTree& operator=(const RenderTree&) = delete;

    DisplayObject& root() const { return *_root.object; }
    /// Records the whole tree afresh.
    void build();
    /// Brings the records up to date with what changed since the last build or update, visiting only the
    /// objects the dirty flags lead to, and appends the device pixels whose picture may differ.
    void update(std::vector<PixelBox>& damage);
    /// As update, then finds the covers (findCovers) and leaves out of the damage what they hide: a change
    /// under an opaque fill that is drawn after it, straight onto the picture, and that did not change
    /// itself, shows nowhere in that fill.
    void update(std::vector<PixelBox>& damage, Painter& painter, const PixelBox& frame);
    /// Finds the covers of the tree as it is recorded: large fills, drawn straight onto the picture, that
    /// hide whatever lies below them in a box (Painter::opaqueFillBox). Kept until the next build or update.
    void findCovers(Painter& painter, const PixelBox& frame);
    /// The topmost cover hiding all of `clip`, or null: drawing `clip` can start there, on anything.
    const RenderNode* coverOf(const PixelBox& clip) const;
    /// Draws what lies inside `clip` (the painter's clip must not be larger) of a picture covering
    /// `frame`; without a frame the clip is the whole picture.
    /// With `from` (a cover of the clip) the drawing starts at it, leaving out what it hides.
    void draw(Painter& painter, const PixelBox& clip, const PixelBox& frame,
              const RenderNode* from = nullptr) const;
    void draw(Painter& painter, const PixelBox& clip) const { draw(painter, clip, clip); }
    /// Draws, as draw does, only what comes before `until` in the drawing order (with only plain
    /// containers above it, see firstChange): the picture a full redraw holds just before it draws `until`.
    void drawUntil(Painter& painter, const PixelBox& clip, const PixelBox& frame,
                   const RenderNode* until) const;

    /// Where the changes of the last build or update begin in the drawing order: the node with only plain
    /// containers above it (drawn straight onto the picture, as their children) at or after which every
    /// change lies, a change inside a layer or a picture counting as a change of all of it, and a child
    /// removed or restacked as a change of its parent. Null when nothing changed, or when a change has
    /// no place (the root's, a build).
    const RenderNode* firstChange() const { return _firstChange; }
    /// Whether `from` has only plain containers above it and no change of the last update lies before it:
    /// what drawUntil(from) draws is then as it was.
    bool unchangedBefore(const RenderNode* from) const;

    /// Everything the tree shows, in device pixels.
    const PixelBox& region() const { return _root.region; }
    /// Checks the records against the display tree and against one another: every drawn object recorded
    /// once, in order, with its settings as they are, its place in device pixels and the pixels it covers
    /// adding up. Returns the first broken rule, naming the object, or an empty string. Debug builds run
    /// it after every build and update.
    std::string validate() const;

    /// Objects visited by the last build or update (for statistics).
    std::size_t visited() const { return _visited; }

  private:
    friend struct RenderNode;
    /// The root is placed by the tree's own transform, and its own settings are not applied.
    enum class Role { Root, Child };
    void rebuild(RenderNode& n, DisplayObject& o, const Matrix& parentWorld, Role role);
    void updateNode(RenderNode& n, const Matrix& parentWorld, GlowReach margin, Role role);
    void diffChildren(RenderNode& n, const Container& c, GlowReach margin);
    enum class Change { None, Opacity, All };
    /// How a container's own settings differ from its record.
    Change ownChange(const RenderNode& n, const DisplayObject& o) const;
    void computeRegion(RenderNode& n) const;
    std::string validateNode(const RenderNode& n, const Matrix& parentWorld, Role role) const;
    void checkInDebugBuilds() const;
    void setMasked(RenderNode& n, bool masked);
    void consume(DisplayObject& o, bool deep);
    /// As consume(o, true) for content cleared whole before: walks only where the flags lead.
    void consumeFlagged(DisplayObject& o);
    void consumeMasks();
    /// Damage caused by a change of `culprit` (null: of nothing a cover may hide, such as a move in the
    /// stacking order or a removed child), which lies inside `within` when that is known.
    void addDamage(const PixelBox& box, GlowReach margin, const RenderNode* culprit,
                   const RenderNode* within = nullptr);
    void updateRecords();
    struct Placing {
        std::unordered_set<const RenderNode*> changed;
        std::size_t found = 0;
        const RenderNode* first = nullptr;
        int firstOrder = std::numeric_limits<int>::max();
        const RenderNode* probe = nullptr;
        int probeOrder = -1;
        int splitOrder = 0; ///< of the node drawn apart that the walk is in
    };
    /// Numbers the nodes in drawing order; `split` is the node drawn apart that `n` lies in, if any.
    void placeNodes(const RenderNode& n, const RenderNode* split, int& order, Placing& placing) const;
    void placeChanges();
    void markMoved(RenderNode& n);
    /// As the public findCovers, also noting in `ends` the drawing order of each node it lists.
    void findCovers(Painter& painter, const PixelBox& frame,
                    std::unordered_map<const RenderNode*, int>& ends);
    void collectCovers(Painter& p, const RenderNode& n, bool straight, const PixelBox& frame, int& order,
                       std::unordered_map<const RenderNode*, int>& ends);
    std::optional<PixelBox> coverBox(Painter& p, const RenderNode& n) const;
    /// Whether the object, recorded with its settings in `n`, is drawn from a picture.
    bool drawnFromPicture(const RenderNode& n, const DisplayObject& o, Role role) const;
    /// From the content's own coordinates to the picture's pixels (before its box's offset).
    Matrix pictureFrame() const { return Matrix::scaling(_filterScaleX, _filterScaleY); }
    /// From the picture's pixels to device pixels.
    Matrix pictureToDevice(const RenderNode& n) const;
    PixelBox pictureContent(const RenderNode& n) const;
    void drawPicture(Painter& p, const RenderNode& n, double opacity) const;
    Matrix maskWorldOf(const DisplayObject& mask) const;
    enum class Side { Before, From };
    void drawSplit(Painter& p, const PixelBox& clip, const PixelBox& frame, const RenderNode* at,
                   Side side) const;
    void drawSide(Painter& p, const std::vector<const RenderNode*>& path, std::size_t i, const PixelBox& clip,
                  const PixelBox& whole, Side side) const;
    // `whole` is what `clip` is when the whole frame is drawn.
    void drawNode(Painter& p, const RenderNode& n, const PixelBox& clip, const PixelBox& whole) const;
    void drawContent(Painter& p, const RenderNode& n, const PixelBox& clip, const PixelBox& whole,
                     double opacity) const;
    /// Whether what the object draws inside its own placement changed since it was last consumed.
    static bool contentChangedFor(const DisplayObject& o);
    /// Lets go of the object's kept glow layer (see drawGlowLayer): its content changed.
    void dropGlowLayer(RenderNode& n, const DisplayObject& o);
    /// Whether a glowing node's layer may be kept in the cache and taken from it.
    bool keepsGlowLayer(const RenderNode& n) const;
    /// Composites the glowing node's whole layer, `wholeLayer`, kept or made now, under the clip.
    void drawGlowLayer(Painter& p, const RenderNode& n, const PixelBox& wholeLayer) const;

    RenderNode _root;
    Matrix _rootToDevice;
    Matrix _rootInverse;
    double _filterScaleX, _filterScaleY;
    DirtyFlags _flags;
    std::unordered_set<RenderNode*> _masked;
    struct Damage {
        PixelBox box;
        const RenderNode* culprit;
    };
    std::vector<Damage> _pending;            ///< of the update under way
    std::vector<const RenderNode*> _changed; ///< what the update under way recorded afresh
    bool _changeUnplaced = false;            ///< ... and whether some change has no node to place it by
    const RenderNode* _firstChange = nullptr;
    int _firstChangeOrder = -1; ///< its place in the drawing order; the largest int when nothing changed
    struct Cover {
        const RenderNode* node;
        PixelBox box;
        int order;      ///< in drawing order
        bool unchanged; ///< since the last update: what it hid then it hides now
    };
    std::vector<Cover> _covers;           ///< in drawing order
    std::shared_ptr<SurfaceCache> _cache; ///< where pictures are kept between trees; may be null
    std::uint64_t _generation = 0;
    std::size_t _visited = 0;
};

} // namespace tav
