#pragma once
// What the web host asks of the page (src/app/web/js/host.js), and what the page calls in the host.
#include <cstdint>

extern "C" {

// The page's side.
/// Puts `rows` rows of straight RGBA, `width` pixels wide, on the canvas from row `top` down.
void tav_page_present(const std::uint8_t* rgba, int width, int top, int rows);
/// One animation frame has run (`frames` ticks so far) and taken `workMs`.
void tav_page_frame_done(double frames, double workMs);
/// One line of the debug log, for the browser's console.
void tav_page_log(const char* line);
/// One line of a script's output (dump lines, failed checks, the end line).
void tav_page_output(const char* line);
/// The script has played to its end or stopped, with this exit code.
void tav_page_script_done(int code);
/// The pointer over the canvas is a hand (over something to press) or the arrow.
void tav_page_hand_cursor(int hand);
/// The game has asked to end, with this code.
void tav_page_exit(int code);
/// The first frame is on the canvas: the page starts sending pointer, key and back events to the host.
void tav_page_started();

// The host's side, called by the page's event listeners.
/// A pointer move (0), press (1) or release (2) at page point (x, y), over a canvas whose CSS box is
/// at (left, top) and width x height at that moment.
void tav_web_pointer(int kind, double x, double y, double left, double top, double width, double height);
/// A key down (1) or up (0), by the browser's `key` value.
void tav_web_key(int down, const char* key);
/// The browser's back (the phone's back button): a press of the back key.
void tav_web_back();
}
