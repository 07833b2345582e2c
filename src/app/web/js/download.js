// Saving a file from the game as a download of the page (DownloadJs.cpp).
mergeInto(LibraryManager.library, {
  tav_download_offer: function (namePtr, bytesPtr, size) {
    var name = UTF8ToString(namePtr);
    try {
      var bytes = HEAPU8.slice(bytesPtr, bytesPtr + size);
      var type = /\.jpe?g$/i.test(name) ? 'image/jpeg' : /\.png$/i.test(name) ? 'image/png' : 'application/octet-stream';
      var address = URL.createObjectURL(new Blob([bytes], { type: type }));
      var link = document.createElement('a');
      link.href = address;
      link.download = name;
      link.style.display = 'none';
      document.body.appendChild(link);
      link.click();
      link.remove();
      // The browser has taken the file by the time the click is handled; a minute is ample.
      setTimeout(function () {
        URL.revokeObjectURL(address);
      }, 60000);
      window.tavirelle = window.tavirelle || {};
      window.tavirelle.lastDownload = { name: name, size: bytes.length, bytes: bytes };
      return 1;
    } catch (e) {
      console.log('tavirelle: save: cannot offer ' + name + ' as a download (' + e + ')');
      return 0;
    }
  },
});
