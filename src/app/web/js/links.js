// Opening an address from the game in a new window of the browser (BrowserLinkOpenerJs.cpp). The game has
// checked the address already; the page checks again before it lets the address out.
mergeInto(LibraryManager.library, {
  tav_links_open: function (urlPtr) {
    var text = UTF8ToString(urlPtr);
    var address;
    try {
      address = new URL(text);
    } catch (e) {
      return 0;
    }
    if (address.protocol !== 'http:' && address.protocol !== 'https:') return 0;
    // noopener: the new page gets no handle on the game's page (window.open then returns null by design).
    window.open(address.href, '_blank', 'noopener,noreferrer');
    return 1;
  },
});
