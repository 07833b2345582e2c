/*
 * Opens a font file with FreeType and wraps it in a cairo face that owns it. fontFileFace tries
 * the family's own file, then the DejaVu Sans file of the same weight, and gives up with null if
 * neither opens. The folder and the FreeType library are function-local statics shared by all
 * calls, so a new folder affects only faces requested after it is set.
 */
#include "platform/render/FontFiles.h"

#include "platform/io/DebugLog.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <set>

namespace tav {

namespace {

std::string& folder() {
    static std::string path = "/fonts";
    return path;
}

// One FreeType library for the life of the program: every face made from it may outlive any renderer.
FT_Library freeType() {
    // Runs once, so a failed start is not tried again: the null stays and fontFileFace returns
    // null from then on.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) trace("fonts: FreeType could not start; texts fall back");
        return made;
    }();
    return library;
}

// cairo calls this with the exact signature it expects when the last reference to the face goes.
void doneFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

const cairo_user_data_key_t FACE_KEY{};

// With the default folder, "Noto Serif" in bold gives "/fonts/NotoSerif-Bold.ttf". Italic has no
// part in the name.
std::string fileName(std::string family, bool bold) {
    family.erase(std::remove(family.begin(), family.end(), ' '), family.end());
    return folder() + "/" + family + (bold ? "-Bold" : "") + ".ttf";
}

} // namespace

void setFontFileFolder(std::string path) {
    folder() = std::move(path);
}

cairo_font_face_t* fontFileFace(const std::string& family, bool bold, bool italic) {
    FT_Library library = freeType();
    if (!library) return nullptr;
    FT_Face face = nullptr;
    const std::string own = fileName(family, bold);
    std::string file = own;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        file = fileName("DejaVu Sans", bold);
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
            trace("fonts: cannot read " + file + "; texts fall back to cairo's own font");
            return nullptr;
        }
        // Keyed by the wanted path, so a missing regular and a missing bold are each reported
        // once.
        static std::set<std::string> told;
        if (told.insert(own).second) trace("fonts: no " + own + "; " + family + " is drawn with " + file);
    }
    cairo_font_face_t* made = cairo_ft_font_face_create_for_ft_face(face, 0);
    // cairo does not free the FT_Face itself; this ties its release to the cairo face. If
    // attaching fails, doneFace will not run, so the cairo face is dropped first and the FT_Face
    // it refers to is then closed by hand.
    if (cairo_font_face_set_user_data(made, &FACE_KEY, face, doneFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(made);
        FT_Done_Face(face);
        return nullptr;
    }
    if (italic) cairo_ft_font_face_set_synthesize(made, CAIRO_FT_SYNTHESIZE_OBLIQUE);
    return made;
}

} // namespace tav
