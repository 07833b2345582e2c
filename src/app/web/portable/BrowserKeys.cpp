/*
 * Looks the key up in a table of names, then falls back to single letters and digits.
 */
#include "app/web/portable/BrowserKeys.h"

#include "platform/events/KeyEvent.h"

#include <array>
#include <utility>

namespace tav::app::web {

int gameKeyCode(std::string_view key) {
    // The array's size is written out, so a new name needs a larger number or the list will not
    // compile.
    static constexpr std::array<std::pair<std::string_view, int>, 15> NAMED = {{
        {"Escape", Keys::BACK},
        {"GoBack", Keys::BACK},
        {"BrowserBack", Keys::BACK},
        {"ContextMenu", Keys::MENU},
        {"Home", Keys::HOME},
        {"Backspace", Keys::BACKSPACE},
        {"Tab", Keys::TAB},
        {"Enter", Keys::ENTER},
        {" ", Keys::SPACE},
        {"Spacebar", Keys::SPACE},
        {"ArrowLeft", Keys::LEFT},
        {"ArrowUp", Keys::UP},
        {"ArrowRight", Keys::RIGHT},
        {"ArrowDown", Keys::DOWN},
        {"Esc", Keys::BACK},
    }};
    for (const auto& [name, code] : NAMED)
        if (key == name) return code;
    if (key.size() == 1) {
        const char c = key.front();
        // "a" and "A" both give 65, so a press and a release still match when Shift changes in
        // between. Letters outside ASCII take several bytes in UTF-8 and end at 0.
        if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    }
    return 0;
}

} // namespace tav::app::web
