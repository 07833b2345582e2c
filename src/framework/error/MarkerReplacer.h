#pragma once
// Fills the markers of a message template with values, left to right.
#include "framework/core/Value.h"

#include <string>
#include <string_view>

namespace tav::fw {

class MarkerReplacer {
  public:
    static constexpr const char* DEFAULT_MARKER = "%";

    /// The marker is a pattern (ECMAScript regular expression) matched everywhere in a template. A marker
    /// that is not a valid pattern is written to the debug log once here and then matched as plain text.
    explicit MarkerReplacer(std::string marker = DEFAULT_MARKER);

    /// Every match of the marker takes the next value as text; once the values are used up the remaining
    /// markers stay as they are, and values beyond the number of markers are ignored.
    std::string replace(std::string_view text, const List& values) const;

    const std::string& marker() const { return _marker; }

  private:
    std::string _marker;
    bool _literal = false;
};

} // namespace tav::fw
