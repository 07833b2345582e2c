#pragma once
// The save backend of the browser: the picture is offered to the player as a download.
#include "platform/io/SaveDialog.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tav {

/// Hands each save to the page as a file download under its plain name; the browser decides where it
/// goes (or asks), and the page is never told, so a save that was handed over is reported as saved, with
/// the file name as its path. One the page could not offer fails with the reason.
class DownloadSaveDialog final : public SaveDialog {
  public:
    /// Offers the bytes as a download; returns the reason it could not, empty when it was offered.
    using Offer = std::function<std::string(const std::string& name, const std::vector<std::uint8_t>& bytes)>;

    explicit DownloadSaveDialog(Offer offer) : _offer(std::move(offer)) {}

  private:
    void begin(SaveId id, std::vector<std::uint8_t> bytes, const std::string& plainName) override;
    Offer _offer;
};

/// The page's downloads (js/download.js), attached to the runtime. Browser build only.
std::shared_ptr<SaveDialog> makeDownloadSaveDialog(Runtime& runtime);

} // namespace tav
