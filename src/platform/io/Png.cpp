/*
 * Converts pictures to PNG bytes and back through cairo's stream functions, with the file versions
 * as thin layers over the in-memory ones. Encoding lends the picture's own pixels to a cairo
 * surface and gathers the output in a vector; decoding feeds cairo from a vector and paints the
 * result into a new picture. Failure comes back as an empty vector, an empty optional or a failed
 * WriteResult.
 */
#include "platform/io/Png.h"

#include <cairo.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace tav {

namespace {

// cairo hands over the file in chunks, so each call appends to the vector passed as the closure.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

struct Reader {
    const std::vector<std::uint8_t>& bytes;
    std::size_t pos = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // cairo needs exactly `length` bytes or an error. With 10 bytes and pos at 8, a request for 4
    // fails because 2 remain. pos never passes the size, so the subtraction cannot wrap.
    if (r->bytes.size() - r->pos < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes.data() + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::vector<std::uint8_t> encodePng(const BitmapData& picture) {
    std::vector<std::uint8_t> bytes;
    if (picture.width() <= 0 || picture.height() <= 0) return bytes;
    // cairo only reads the pixels to write them.
    auto* pixels = const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(picture.data()));
    // The surface borrows the pixels and does not own them, so it has to be destroyed while the
    // picture still exists.
    cairo_surface_t* s = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, picture.width(),
                                                             picture.height(), picture.stride());
    // Some chunks may have been appended before the failure; clearing them keeps an empty result
    // as the sign of failure.
    if (cairo_surface_write_to_png_stream(s, appendBytes, &bytes) != CAIRO_STATUS_SUCCESS) bytes.clear();
    cairo_surface_destroy(s);
    return bytes;
}

WriteResult writePng(const BitmapData& picture, const std::string& path) {
    std::vector<std::uint8_t> bytes = encodePng(picture);
    if (bytes.empty())
        return WriteResult::failed("cannot encode a " + std::to_string(picture.width()) + "x" +
                                   std::to_string(picture.height()) + " picture as PNG for \"" + path + "\"");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return WriteResult::failed("cannot write \"" + path + "\": " + std::strerror(errno));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check below also catches an error that shows
    // up only then.
    out.close();
    if (!out) return WriteResult::failed("cannot write \"" + path + "\": " + std::strerror(errno));
    return WriteResult::written(path);
}

std::optional<BitmapData> decodePng(const std::vector<std::uint8_t>& bytes) {
    Reader reader{bytes};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readBytes, &reader);
    // On failure cairo returns a surface in an error state, not null, so the status is what tells.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return std::nullopt;
    }
    // Whatever format the file had, draw it into ARGB32.
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    BitmapData picture(w, h);
    cairo_surface_t* target = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(picture.data()), CAIRO_FORMAT_ARGB32, w, h, picture.stride());
    cairo_t* cr = cairo_create(target);
    // SOURCE copies the pixels with their alpha instead of blending them over what the new picture
    // holds.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
    cairo_surface_destroy(s);
    return picture;
}

std::optional<BitmapData> readPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodePng(bytes);
}

} // namespace tav
