/*
 * Checks the steps that turn the text of an update answer into a decision: cutting a marked
 * section out of the text, reading a version number, comparing it with the running one, and
 * filtering addresses and version text. The tests mostly walk a table of cases and stream the
 * input into the failure message, so a failing row can be told from its neighbours. The
 * expectations lean on each other: the parser may leave a leading blank in the version because the
 * number reader ignores it. Only strings and URLs go in, so no desktop or prompter has to be set
 * up.
 */
#include "core/about/VersionDocument.h"
#include "core/BuildConfig.h"
#include "core/about/VersionCheckPolicy.h"
#include "core/about/VersionNumber.h"

#include <gtest/gtest.h>

namespace {

// The section runs from behind the first start tag to the next tag of either kind, or to the end
// of the text. A missing start tag gives an empty result even if an end tag is there.
TEST(VersionDocument, GetSection)
{
    struct Case
    {
        const char *start;
        const char *text;
        const char *end;
        const char *expected;
    };
    // In the first row "xx" is dropped with the start tag, the end tag cuts off "rest", and
    // trimming " \t value \r\n" on both sides leaves "value".
    const Case cases[] = {
        {"<k>", "xx<k> \t value \r\n</s>rest", "</s>", "value"},
        {"<k>", "no start tag here</s>", "</s>", ""},
        // No end tag: everything after the start tag.
        {"<k>", "a<k>  tail  ", "</s>", "tail"},
        // Only up to a second start tag, then up to the first end tag.
        {"<k>", "<k>first<k>second</s>", "</s>", "first"},
        {"<k>", "<k>one</s>two</s>", "</s>", "one"},
        {"<k>", "<k></s>", "</s>", ""},
        // Other white space than blanks, tabs and line ends stays.
        {"<k>", "<k>\u00A0v\u00A0</s>", "</s>", "\u00A0v\u00A0"},
    };
    // The case with U+00A0 rules out QString::trimmed() for the trimming, because Qt counts the
    // no-break space as white space and would strip it.
    for (const Case &c : cases) {
        EXPECT_EQ(VersionDocument::GetSection(QString::fromUtf8(c.start), QString::fromUtf8(c.text),
                                              QString::fromUtf8(c.end)),
                  QString::fromUtf8(c.expected))
            << c.text;
    }
}

TEST(VersionDocument, ReadsVersionAndDownloadAddressFromThePropertyList)
{
    // The address is padded with line ends, tabs and a blank on both sides, and a second string
    // follows in the same array. Only the first string may be taken as the address.
    const QString answer = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "\t<key>productVersion</key>\n\t<string>2.1</string>\n"
        "\t<key>productDownloadURL</key>\n\t<array>\n\t\t<string>\r\n\t "
        "https://example.org/get\t\r\n</string>\n\t\t<string>https://mirror/</string>\n\t</array>\n"
        "</dict>\n</plist>\n");
    const VersionDocument document = VersionDocument::Parse(answer);
    EXPECT_EQ(document.versionText, u"2.1"_qs);
    // Line ends and tabs around the address do not reach the browser.
    EXPECT_EQ(document.downloadAddress, u"https://example.org/get"_qs);
}

// A missing key is no error for the parser; it leaves the field empty, and callers have to test
// for that.
TEST(VersionDocument, MissingEntriesReadEmptyAndVersionIsNotTrimmedTwice)
{
    const VersionDocument none = VersionDocument::Parse(QStringLiteral("<plist><dict/></plist>"));
    EXPECT_TRUE(none.versionText.isEmpty());
    EXPECT_TRUE(none.downloadAddress.isEmpty());

    // The two ends of the version differ: the blank in front stays and the one behind goes, so "
    // 3.0 " is expected as " 3.0".
    const VersionDocument spaced =
        VersionDocument::Parse(QStringLiteral("<key>productVersion</key><string> 3.0 </string>"));
    EXPECT_EQ(spaced.versionText, u" 3.0"_qs);
    // The blank left in front must not spoil the number: " 3.0" still reads as major version 3.
    EXPECT_EQ(VersionNumber::fromText(spaced.versionText).majorVersion, 3);
}

TEST(VersionNumber, ReadsThreeWholeNumbers)
{
    struct Case
    {
        const char *text;
        int major;
        int minor;
        int bug;
    };
    // A field counts as a whole or not at all: "9beta" gives 0, not 9. Blanks around a field are
    // ignored, and a value too large for int stops at the maximum instead of wrapping. The words
    // "nan" and "inf", which a floating-point reader would accept, give 0.
    const Case cases[] = {
        {"1.10.0", 1, 10, 0}, {"2.1", 2, 1, 0},
        {"3.4.5.6", 3, 4, 5}, {"", 0, 0, 0},
        {"abc.2.x", 0, 2, 0}, {"1.9beta.2", 1, 0, 2},
        {" 4 . 5 ", 4, 5, 0}, {"99999999999.1", std::numeric_limits<int>::max(), 1, 0},
        {"-7.1", -7, 1, 0},   {"nan.inf.1", 0, 0, 1},
    };
    for (const Case &c : cases) {
        const VersionNumber number = VersionNumber::fromText(QString::fromUtf8(c.text));
        EXPECT_EQ(number.majorVersion, c.major) << c.text;
        EXPECT_EQ(number.minorVersion, c.minor) << c.text;
        EXPECT_EQ(number.bugVersion, c.bug) << c.text;
    }
}

// The first field that differs decides. For "2.1" against "2.0.5" the minor versions 1 and 0
// settle it, although the third field is 0 against 5. Equal versions are not newer, and an empty
// text counts as 0.0.0.
TEST(VersionNumber, ComparesFieldByFieldAsNumbers)
{
    struct Case
    {
        const char *offered;
        const char *running;
        bool newer;
    };
    const Case cases[] = {
        {"2.0.0", "2.0.0", false},  {"1.5.0", "2.0.0", false}, {"2.0.0", "1.9.9", true},
        {"1.10.0", "1.9.0", true}, // 10 > 9 as numbers, not as text
        {"1.9.0", "1.10.0", false}, {"2.1", "2.0.5", true},    {"2.0.6", "2.0.5", true},
        {"2.0.5", "2.0.6", false},  {"", "0.0.1", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(VersionNumber::fromText(QString::fromUtf8(c.offered))
                      .isNewerThan(VersionNumber::fromText(QString::fromUtf8(c.running))),
                  c.newer)
            << c.offered << " against " << c.running;
    }
}

TEST(VersionNumber, RunningVersionIsTheBuiltOne)
{
    const VersionNumber running = VersionNumber::Running();
    EXPECT_EQ(VersionNumber::ShortVersion(), QStringLiteral(FUNDLARK_VERSION));
    EXPECT_FALSE(running.isNewerThan(VersionNumber::fromText(QStringLiteral(FUNDLARK_VERSION))));
    // An unreadable build version would give 0.0.0 on both sides of the comparison above and pass
    // it, so the major version is checked on its own.
    EXPECT_GE(running.majorVersion, 1);
}

// The flag widens the rule only for http to a literal loopback address. The name localhost stays
// refused with the flag set, and so do other schemes on 127.0.0.1.
TEST(VersionCheckPolicy, FetchesOnlyHttpsOrTestLoopbackHttp)
{
    struct Case
    {
        const char *address;
        bool allowLoopbackHttp;
        bool mayFetch;
    };
    // The last row has the right scheme but no host, which is enough to refuse it.
    const Case cases[] = {
        {"https://updates.example.org/plimb_software/Fundlark.xml", false, true},
        {"http://updates.example.org/plimb_software/Fundlark.xml", false, false},
        {"http://updates.example.org/plimb_software/Fundlark.xml", true, false},
        {"http://127.0.0.1:8080/v.xml", false, false},
        {"http://127.0.0.1:8080/v.xml", true, true},
        {"http://[::1]:8080/v.xml", true, true},
        {"http://localhost:8080/v.xml", true, false},
        {"ftp://127.0.0.1/v.xml", true, false},
        {"file:///etc/passwd", true, false},
        {"", true, false},
        {"https:///nohost", false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(
            VersionCheckPolicy::mayFetch(QUrl(QString::fromUtf8(c.address)), c.allowLoopbackHttp),
            c.mayFetch)
            << c.address << " loopback http " << c.allowLoopbackHttp;
    }
}

// The host must match as a whole, without regard to case, while the port is free.
TEST(VersionCheckPolicy, OpensOnlyHttpsOnTheDocumentsHost)
{
    struct Case
    {
        const char *address;
        bool mayOpen;
    };
    // "updates.example.org.evil.net" begins with the permitted host, so a comparison by prefix
    // would wrongly accept it.
    const Case cases[] = {
        {"https://updates.example.org/download", true},
        {"https://UPDATES.example.org/download", true},
        {"https://updates.example.org:8443/download", true},
        {"http://updates.example.org/download", false},
        {"https://evil.example.net/download", false},
        {"https://updates.example.org.evil.net/", false},
        {"javascript:alert(1)", false},
        {"file:///home/user/run.sh", false},
        {"", false},
    };
    for (const Case &c : cases) {
        // Strict mode makes QUrl reject a malformed address, where the default mode would try to
        // repair it first.
        EXPECT_EQ(VersionCheckPolicy::mayOpen(QUrl(QString::fromUtf8(c.address), QUrl::StrictMode),
                                              u"updates.example.org"_qs),
                  c.mayOpen)
            << c.address;
    }
}

TEST(VersionCheckPolicy, VersionTextMustBeShortPlainText)
{
    struct Case
    {
        const char *text;
        bool plain;
    };
    // Tags, entities and line breaks are refused because the version text is put into the wording
    // of an alert. The last two rows mark the limit from both sides: 32 characters pass, 33 do
    // not.
    const Case cases[] = {
        {"2.1", true},
        {"2.1.0 beta", true},
        {"", false},
        {"<b>9</b>", false},
        {"9 &amp; more", false},
        {"9\r\nInstall now", false},
        {"9.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0", false}, // 33 characters
        {"9.0.0.0.0.0.0.0.0.0.0.0.0.0.0.00", true}, // 32
    };
    for (const Case &c : cases)
        EXPECT_EQ(VersionCheckPolicy::isPlainVersionText(QString::fromUtf8(c.text)), c.plain)
            << c.text;
}

} // namespace
