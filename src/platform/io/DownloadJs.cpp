// The page side of the download backend: calls into js/download.js (linked with --js-library). Browser
// build only.
#include "platform/io/DownloadSaveDialog.h"

extern "C" {
/// 1 when the page offered the download.
int tav_download_offer(const char* name, const std::uint8_t* bytes, std::size_t size);
}

namespace tav {

std::shared_ptr<SaveDialog> makeDownloadSaveDialog(Runtime& runtime) {
    auto dialog = std::make_shared<DownloadSaveDialog>(
        [](const std::string& name, const std::vector<std::uint8_t>& bytes) -> std::string {
            if (tav_download_offer(name.c_str(), bytes.data(), bytes.size())) return {};
            return "the page could not offer " + name + " as a download";
        });
    dialog->attachTo(runtime);
    return dialog;
}

} // namespace tav
