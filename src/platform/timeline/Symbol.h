#pragma once
// The clip library's data: symbols with frames, labels and what each frame places.
#include "platform/display/Shape.h"
#include "platform/display/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tav {

class Symbol;

/// Where and how an element is placed on one frame, in the parent clip's coordinates.
struct ElementTransform {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< degrees
    double alpha = 1;
    friend bool operator==(const ElementTransform&, const ElementTransform&) = default;
};

enum class ElementKind { Clip, Shape, Text };

/// Static text as placed by the art.
struct TextElement {
    std::string text;
    TextStyle style;
};

/// One child of one frame. Elements of different frames with the same placement id are one object:
/// the clip keeps it when moving between those frames.
struct FrameElement {
    int placementId = 0;
    ElementKind kind = ElementKind::Clip;
    const Symbol* symbol = nullptr;            ///< for clips
    std::shared_ptr<const ShapeContent> shape; ///< for shapes
    std::shared_ptr<const TextElement> text;   ///< for text
    std::string name;                          ///< instance name, may be empty
    ElementTransform transform;
    /// Shown when the placement makes its object, and again whenever a key of the placement changes it;
    /// code may show or hide the object in between (the timeline does not undo that on every frame).
    bool visible = true;
    int depth = 0; ///< stacking order: higher is in front
    friend bool operator==(const FrameElement&, const FrameElement&) = default;
};

struct FrameLabel {
    std::string name;
    int frame = 1;
};

/// A clip symbol: its frames (1..totalFrames), labels, and the C++ class that its instances are made of.
class Symbol {
  public:
    std::string name;
    std::string className;  ///< empty: a plain clip
    std::string sourceFile; ///< the library file it came from, for messages
    int totalFrames = 1;
    std::vector<FrameLabel> labels; ///< ordered by frame
    std::vector<int> stopFrames;    ///< frames on which the timeline stops, ascending
    /// The frames' element lists, back to front: frames[n - 1] is frame n's, unless frameLists says
    /// otherwise.
    std::vector<std::vector<FrameElement>> frames;
    /// When not empty, frame n's list is frames[frameLists[n - 1]]: the library loader keeps one list for a
    /// run of frames that place exactly the same, since most frames of long symbols repeat the one before.
    std::vector<std::uint32_t> frameLists;

    const std::vector<FrameElement>& elementsOf(int frame) const;
    const FrameElement* element(int frame, int placementId) const;
    /// The frame carrying the label, or 0.
    int frameOfLabel(std::string_view label) const;
    /// Does the art stop the timeline on entering `frame` (before the class's script for it runs)?
    bool stopsOn(int frame) const;
};

} // namespace tav
