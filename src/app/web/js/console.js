// The bridge from the game to the page's console (WebServices.cpp): framework page messages are written
// there as they are. The line is passed as text to console.log and never evaluated.
mergeInto(LibraryManager.library, {
  tav_console_write: function (textPtr, size) {
    console.log(UTF8ToString(textPtr, size));
  },
});
