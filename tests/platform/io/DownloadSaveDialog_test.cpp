// Saving in the browser: the bytes are offered to the page as a download under the plain name, and the
// outcome arrives from the poll step.
#include "platform/io/DownloadSaveDialog.h"

#include "platform/Runtime.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/io/SaveRequest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

// Follows a save from SaveRequest to the dialog registered as the runtime's save service, on to a
// callback that plays the page, and back as an event on the next tick. The callback records what
// it was offered, and the text it returns can refuse the offer.
struct Offered {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

TEST(DownloadSaveDialog, OffersThePictureUnderItsPlainNameAndReportsItSaved) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    std::vector<Offered> offers;
    std::string refusal;
    // The callback captures refusal by reference, so filling it in later makes the second save
    // fail with the same dialog.
    auto dialog = std::make_shared<DownloadSaveDialog>(
        [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
            offers.push_back({name, bytes});
            return refusal;
        });
    dialog->attachTo(runtime);
    // The request is given no dialog of its own; it finds this one through the runtime's services.
    runtime.services().saves = dialog;
    test::LogCapture log;

    auto request = std::make_shared<SaveRequest>();
    std::vector<std::string> events;
    for (const char* type : {Event::COMPLETE, SaveRequest::CANCEL, IOErrorEvent::IO_ERROR})
        request->addEventListener(type, Listener::make([&events](Event& e) { events.push_back(e.type()); }));
    // The folder part must be dropped before the page sees the name.
    request->save({0xFF, 0xD8, 0xFF}, "../pictures/tavirelle.jpg");
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].name, "tavirelle.jpg");
    EXPECT_EQ(offers[0].bytes, (std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF}));
    EXPECT_TRUE(events.empty()) << "never from inside save()";
    runtime.tick();
    EXPECT_EQ(events, std::vector<std::string>{Event::COMPLETE});
    EXPECT_EQ(request->savedPath(), "tavirelle.jpg");
    EXPECT_EQ(log.count("save: offered as the download tavirelle.jpg (3 bytes)"), 1u);

    refusal = "the page could not offer tavirelle.jpg as a download";
    request->save({1}, "tavirelle.jpg");
    runtime.tick();
    EXPECT_EQ(events.back(), IOErrorEvent::IO_ERROR);
    // The page's own reason is carried into the log line unchanged.
    EXPECT_EQ(log.count("save: failed: the page could not offer tavirelle.jpg as a download"), 1u);
}

} // namespace
} // namespace tav
