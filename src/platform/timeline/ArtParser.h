#pragma once
// Reading the art of clip library files: colours, paints, drawings and text styles.
// parseColor, which other code uses too, is declared in LibraryLoader.h.
#include "platform/display/Shape.h"
#include "platform/display/Text.h"
#include "platform/timeline/JsonFields.h"

#include <map>
#include <memory>
#include <string>

namespace tav::libraryart {

/// A drawing: an array of {"path", "fill", "fillRule", "stroke"} entries, with its bounds measured.
std::shared_ptr<const ShapeContent> drawingValue(const libraryjson::Json& v, const std::string& ctx);

/// A text element's "style" object.
TextStyle textStyleValue(const libraryjson::Json& s, const std::string& ctx);

/// The inline drawings of one load: identical ones share one ShapeContent.
class InlineDrawings {
  public:
    /// The shared content for this drawing, reading it the first time it is seen.
    std::shared_ptr<const ShapeContent> get(const libraryjson::Json& drawing, const std::string& ctx);

  private:
    std::map<std::string, std::shared_ptr<const ShapeContent>> _byText; ///< by the drawing's JSON text
};

} // namespace tav::libraryart
