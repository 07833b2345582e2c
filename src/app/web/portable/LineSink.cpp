/*
 * An output stream that passes text on line by line, without the newline. The buffer sets up no
 * put area, so characters arrive through overflow or xsputn and gather in one string until the
 * line ends.
 */
#include "app/web/portable/LineSink.h"

namespace tav::app::web {

// The base is constructed before the buffer member, so it starts with none; setting it in the body
// also clears the error state a null buffer causes.
LineSink::LineSink(Receiver receiver) : std::ostream(nullptr), _buffer(std::move(receiver)) {
    rdbuf(&_buffer);
}

LineSink::~LineSink() {
    // Delivers a last line that had no newline.
    _buffer.finish();
}

void LineSink::Buffer::finish() {
    if (_line.empty()) return;
    _receiver(_line);
    _line.clear();
}

LineSink::Buffer::int_type LineSink::Buffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    if (ch == '\n') {
        // An empty line is passed on here, while finish skips one.
        _receiver(_line);
        _line.clear();
    } else {
        _line.push_back(ch);
    }
    return c;
}

std::streamsize LineSink::Buffer::xsputn(const char* s, std::streamsize n) {
    for (std::streamsize i = 0; i < n; ++i)
        overflow(traits_type::to_int_type(s[i]));
    return n;
}

} // namespace tav::app::web
