/*
 * Passes new text and styles to the drawn-field helpers; bounds and hit tests use just the style's
 * box, so the text's real extent never affects them.
 */
#include "platform/display/Text.h"

namespace tav {

void Text::setText(std::string text) {
    setDrawnField(_text, std::move(text));
}

void Text::setStyle(TextStyle style) {
    replaceDrawnField(_style, std::move(style));
}

void Text::collectBounds(BoundsBuilder& bounds, const Matrix& toTarget, BoundsKind kind) const {
    (void)kind;
    bounds.add(toTarget.applyRect({0, 0, _style.width, _style.height}));
}

bool Text::shapeContains(Point local) const {
    return Rect{0, 0, _style.width, _style.height}.contains(local);
}

} // namespace tav
