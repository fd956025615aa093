/*
 * Checks when an update answer becomes an offer and what the user is then asked. A helper builds
 * the answer as property list text; fromAnswer takes it with the running version and the permitted
 * host, and gives an empty optional when there is nothing to offer. Ask shows its alert through
 * the prompter in force at that moment, so a ScriptedPrompter with a queued answer has to exist
 * before the call.
 */
#include "core/about/VersionOffer.h"

#include "ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace {

QString document(const QString &version, const QString &address)
{
    // The arg overload with two strings fills both places in one pass, so a "%2" inside the
    // version text would not be replaced by the address.
    return QStringLiteral("<plist><dict><key>productVersion</key><string>%1</string>"
                          "<key>productDownloadURL</key><array><string>%2</string></array>"
                          "</dict></plist>")
        .arg(version, address);
}

const QString kHost = QStringLiteral("updates.example.org");
const QString kDownload = QStringLiteral("https://updates.example.org/fundlark/download");

TEST(VersionOffer, OfferedOnlyForANewerPlainVersionWithATrustedAddress)
{
    struct Case
    {
        const char *name;
        QString answer;
        const char *running;
        bool offered;
    };
    // The refused rows about addresses and markup offer 9.0 to a running 1.0.0, so the version
    // comparison cannot be what turns them down.
    const Case cases[] = {
        {"newer", document(u"2.0.0"_qs, kDownload), "1.9.9", true},
        {"two-digit minor", document(u"1.10.0"_qs, kDownload), "1.9.0", true},
        {"two fields", document(u"2.1"_qs, kDownload), "2.0.5", true},
        {"same", document(u"2.0.0"_qs, kDownload), "2.0.0", false},
        {"older", document(u"1.5.0"_qs, kDownload), "2.0.0", false},
        {"empty answer", QString(), "0.0.1", false},
        {"no version key", u"<plist><dict></dict></plist>"_qs, "0.0.1", false},
        {"no address", document(u"9.0"_qs, QString()), "1.0.0", false},
        {"plain http address", document(u"9.0"_qs, u"http://updates.example.org/d"_qs), "1.0.0",
         false},
        {"other host", document(u"9.0"_qs, u"https://elsewhere.example.net/d"_qs), "1.0.0", false},
        {"markup in version", document(u"9.0<img src=x>"_qs, kDownload), "1.0.0", false},
    };
    for (const Case &c : cases) {
        const std::optional<VersionOffer> offer = VersionOffer::fromAnswer(
            c.answer, VersionNumber::fromText(QString::fromUtf8(c.running)), kHost);
        EXPECT_EQ(offer.has_value(), c.offered) << c.name;
        // The optional is read only when it holds a value; a mismatch with the expectation has
        // already been reported by the line before.
        if (offer && c.offered) {
            EXPECT_EQ(offer->downloadAddress, QUrl(kDownload)) << c.name;
        }
    }
}

TEST(VersionOffer, AlertShowsTheVersionAsTheDocumentWritesIt)
{
    const std::optional<VersionOffer> offer = VersionOffer::fromAnswer(
        document(u"2.1"_qs, kDownload), VersionNumber::fromText(u"2.0.5"_qs), kHost);
    // Stops the test here, since the lines below read the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(offer);
    // The text stays as written: "2.1" is not filled up to "2.1.0", although it compares as that.
    EXPECT_EQ(offer->versionText, u"2.1"_qs);

    ScriptedPrompter prompter;
    prompter.answerAlert(1);
    EXPECT_TRUE(offer->Ask());
    ASSERT_EQ(prompter.alerts().size(), 1);
    const AlertRequest &alert = prompter.alerts().first();
    EXPECT_EQ(alert.icon, 0);
    EXPECT_EQ(alert.message, u"New Version Available"_qs);
    EXPECT_EQ(alert.explanation,
              u"A new version (2.1) of Fundlark is now available. Do you want to download the new "
              "version?\rYou can disable automatic checking in the Preferences."_qs);
    EXPECT_EQ(alert.actionCaption, u"&OK"_qs);
    EXPECT_EQ(alert.cancelCaption, u"&Cancel"_qs);
    EXPECT_TRUE(alert.alternateCaption.isEmpty());
    EXPECT_EQ(alert.parentWindow, nullptr);
}

TEST(VersionOffer, OnlyTheActionButtonAccepts)
{
    // Built directly, without fromAnswer, because only the handling of the answer matters here.
    const VersionOffer offer {u"9.0"_qs, QUrl(kDownload)};
    // 2 is the cancel button and 0 an alert that ended without a choice. Both must count as a
    // refusal, so Ask may not simply test for non-zero.
    for (const int answer : {2, 0}) {
        ScriptedPrompter prompter;
        prompter.answerAlert(answer);
        EXPECT_FALSE(offer.Ask()) << answer;
    }
}

} // namespace
