#pragma once
// Static text laid out in a box.
#include "platform/display/DisplayObject.h"
#include "platform/display/Paint.h"

namespace tav {

enum class TextAlign { Left, Center, Right };

/// What a text shows and how; the box is in the text object's own coordinates, with its top-left at the
/// origin.
struct TextStyle {
    std::string font = "sans-serif";
    double size = 16;
    Color color{0x000000, 1};
    TextAlign align = TextAlign::Left;
    bool bold = false;
    bool italic = false;
    double width = 100;
    double height = 20;
    double lineSpacing = 1.2; ///< line height as a multiple of the size
};

/// A leaf display object showing text. Like shapes, it takes no pointer events itself.
class Text : public DisplayObject {
    TAV_CLASS(Text, DisplayObject, "platform.display")

  public:
    RenderKind renderKind() const override { return RenderKind::Text; }
    Text() = default;
    Text(std::string text, TextStyle style) : _text(std::move(text)), _style(std::move(style)) {}

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const TextStyle& style() const { return _style; }
    void setStyle(TextStyle style);

    void collectBounds(BoundsBuilder& bounds, const Matrix& toTarget, BoundsKind kind) const override;
    bool shapeContains(Point local) const override;

  private:
    std::string _text;
    TextStyle _style;
};

} // namespace tav
