/*
 * Asks cairo to resolve a family, weight and slant to a scaled font, then reads the names from the
 * FreeType face behind it.
 */
#include "support/ResolvedFont.h"

#include <cairo-ft.h>
#include <cairo.h>

namespace tav::test {

std::string resolvedFont(const std::string& family, bool bold, bool italic) {
    cairo_font_face_t* face =
        cairo_toy_font_face_create(family.c_str(), italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                   bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, 12, 12);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &size, &identity, options);
    std::string name;
    // Other font backends have no FreeType face to ask, so the name stays empty.
    if (cairo_scaled_font_get_type(scaled) == CAIRO_FONT_TYPE_FT) {
        if (FT_Face ft = cairo_ft_scaled_font_lock_face(scaled)) {
            // FreeType owns these strings and either may be null, so they are checked and copied
            // before the face is unlocked.
            if (ft->family_name) name = ft->family_name;
            if (ft->style_name) name += std::string(" ") + ft->style_name;
            cairo_ft_scaled_font_unlock_face(scaled);
        }
    }
    cairo_scaled_font_destroy(scaled);
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(face);
    return name;
}

} // namespace tav::test
