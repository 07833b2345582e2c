#include "platform/display/Text.h"

namespace tav {

void Text::setText(std::string text) {
    if (_text == text) return;
    _text = std::move(text);
    invalidate();
}

void Text::setStyle(TextStyle style) {
    _style = std::move(style);
    invalidate();
}

void Text::collectBounds(BoundsBuilder& bounds, const Matrix& toTarget, BoundsKind kind) const {
    (void)kind;
    bounds.add(toTarget.applyRect({0, 0, _style.width, _style.height}));
}

bool Text::shapeContains(Point local) const {
    return Rect{0, 0, _style.width, _style.height}.contains(local);
}

} // namespace tav
