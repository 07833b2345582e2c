// Which addresses are web addresses, and file addresses of folders.
#include "platform/net/Address.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

TEST(Address, WebAddressesAreHttpOrHttpsWithAHostAndNoBlanks) {
    struct Case {
        std::string address;
        bool web;
    } cases[] = {
        {"http://portal.test/", true},
        {"https://portal.test/play/x?utm_content=simple|thumb1&a=$(b)", true},
        {"HTTP://portal.test", true},
        {"HtTpS://portal.test/p", true},
        {"http://user@host:8080/p#frag", true},
        {"https://host/\xC3\xA9t\xC3\xA9", true},
        {"", false},
        {"http", false},
        {"http:", false},
        {"http:/x", false},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"http:host/p", false},
        {"file:///etc/passwd", false},
        {"file://localhost/etc/passwd", false}, // a host, so refused for the scheme alone
        {"FILE://host/share", false},
        {"javascript:alert(1)", false},
        {"JavaScript://%0aalert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"ftp://host/", false},
        {"/relative/path", false},
        {"portal.test/page", false},
        {"//portal.test/page", false},
        {" http://host/", false},
        {"http://host/a b", false},
        {"http://host/\n--option", false},
        {"http://host/\t", false},
        {"http://host/\x7f", false},
        {std::string("http://host/\0x", 14), false},
        {"-http://host/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isWebAddress(c.address), c.web) << printableAddress(c.address);
}

TEST(Address, SchemeIsLowerCasedAndNeedsALeadingLetter) {
    EXPECT_EQ(schemeOf("HTTPS://x"), "https");
    EXPECT_EQ(schemeOf("svn+ssh://x"), "svn+ssh");
    EXPECT_EQ(schemeOf("no scheme"), "");
    EXPECT_EQ(schemeOf("1http://x"), "");
    EXPECT_EQ(schemeOf("c:\\x"), "c");
    EXPECT_EQ(printableAddress("a\nb\\c"), "a\\x0Ab\\x5Cc");
    EXPECT_EQ(printableAddress("https://ana:secret@host/p@q"), "https://***@host/p@q");
    EXPECT_EQ(printableAddress("https://ana:p@ss@host/"), "https://***@host/") << "up to the last @";
    EXPECT_EQ(printableAddress("http://host/a?b=c@d"), "http://host/a?b=c@d");
}

TEST(Address, FileAddressOfAFolderIsPercentEncodedAndEndsInASlash) {
    EXPECT_EQ(fileAddressOf("/opt/tavirelle/clips"), "file:///opt/tavirelle/clips/");
    EXPECT_EQ(fileAddressOf("/opt/tavirelle/clips/"), "file:///opt/tavirelle/clips/");
    EXPECT_EQ(fileAddressOf("/opt/a/../my clips/./x"), "file:///opt/my%20clips/x/");
    EXPECT_EQ(fileAddressOf("/h/caf\xC3\xA9/#?%"), "file:///h/caf%C3%A9/%23%3F%25/");
    std::string relative = fileAddressOf("clips");
    EXPECT_EQ(relative.rfind("file:///", 0), 0u);
    EXPECT_EQ(relative.substr(relative.size() - 7), "/clips/");
}

} // namespace
} // namespace tav
