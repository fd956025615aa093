/*
 * Checks that a page layout survives being turned into bytes, stored in a document and read back.
 * PageSetupText converts between a QPageLayout and a short text of fields split by semicolons; the
 * document keeps those bytes separately for each of four tabs and converts them when asked for a
 * layout. Bytes that cannot be read give no layout but stay in the document, so a save writes them
 * out again. The tests start with the conversion alone, go on to a document in memory and end with
 * a save and reload.
 */
#include "DocumentTestSupport.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/document/Document.h"
#include "core/document/PageSetupText.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>
#include <QSizeF>

namespace {

// Margins are in points, 72 to the inch, whatever unit the page size was given in.
QPageLayout layout(const QPageSize &size, QPageLayout::Orientation orientation,
                   const QMarginsF &margins)
{
    return QPageLayout(size, orientation, margins, QPageLayout::Point);
}

// Custom sizes all share one id, so the size in points is compared as well. Margins are asked for
// in points on both sides, so a difference in units alone would not count.
void expectSameLayout(const QPageLayout &read, const QPageLayout &written)
{
    EXPECT_EQ(read.pageSize().id(), written.pageSize().id());
    EXPECT_EQ(read.pageSize().sizePoints(), written.pageSize().sizePoints());
    EXPECT_EQ(read.orientation(), written.orientation());
    EXPECT_EQ(read.margins(QPageLayout::Point), written.margins(QPageLayout::Point));
}

TEST(PageSetupText, ALayoutReadsBackAsItWasWritten)
{
    // Four different margins in the first layout would show up two sides being swapped; the last
    // layout has a size with no standard name, which has to be written by its measurements.
    const QList<QPageLayout> layouts {
        layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12.5, 20, 30, 40)),
        layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)),
        layout(QPageSize(QSizeF(300.25, 420), QPageSize::Point), QPageLayout::Portrait,
               QMarginsF(18, 18, 18, 18))};
    for (const QPageLayout &written : layouts) {
        const QByteArray bytes = PageSetupText::toBytes(written);
        EXPECT_TRUE(bytes.startsWith("FundlarkPageLayout;1;")) << bytes.toStdString();
        const auto read = PageSetupText::fromBytes(bytes);
        ASSERT_TRUE(read.has_value()) << bytes.toStdString();
        expectSameLayout(*read, written);
    }
}

TEST(PageSetupText, AnythingElseIsUnreadable)
{
    // Each row from the fourth on spoils one thing in an otherwise well-formed text: the version,
    // the number of margins, the size name, the orientation, a negative margin, a margin that is
    // no number, a page of no width. In the last row each field is fine by itself, but 400 + 400
    // points of margin do not fit across A4, which is 595 points wide.
    const QList<QByteArray> unreadable {
        QByteArray(),
        QByteArrayLiteral("register page setup"),
        QByteArray::fromBase64("AAEC+v8="),
        QByteArrayLiteral("FundlarkPageLayout;2;A4;Portrait;10;10;10;10"),
        QByteArrayLiteral("FundlarkPageLayout;1;A4;Portrait;10;10;10"),
        QByteArrayLiteral("FundlarkPageLayout;1;Napkin;Portrait;10;10;10;10"),
        QByteArrayLiteral("FundlarkPageLayout;1;A4;Sideways;10;10;10;10"),
        QByteArrayLiteral("FundlarkPageLayout;1;A4;Portrait;10;-1;10;10"),
        QByteArrayLiteral("FundlarkPageLayout;1;A4;Portrait;10;ten;10;10"),
        QByteArrayLiteral("FundlarkPageLayout;1;pt:0x400;Portrait;10;10;10;10"),
        QByteArrayLiteral("FundlarkPageLayout;1;A4;Portrait;400;10;400;10")};
    for (const QByteArray &bytes : unreadable)
        EXPECT_FALSE(PageSetupText::fromBytes(bytes).has_value()) << bytes.toStdString();
}

TEST(DocumentPageSetup, EachTabKeepsItsOwnAndAConfirmedOneMarksTheDocumentChanged)
{
    Document doc;
    doc.InitDocument({});
    for (const DocumentTab tab : {DocumentTab::Register, DocumentTab::Graph,
                                  DocumentTab::YearlySummary, DocumentTab::ScheduledEntries})
        EXPECT_FALSE(doc.pageLayoutFor(tab).has_value());

    const QPageLayout landscape =
        layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(20, 20, 20, 20));
    doc.setPageSetup(DocumentTab::Graph, landscape);
    EXPECT_TRUE(doc.unsaved());
    // Stops the test here if there is no layout, since the next line dereferences the optional.
    ASSERT_TRUE(doc.pageLayoutFor(DocumentTab::Graph).has_value());
    expectSameLayout(*doc.pageLayoutFor(DocumentTab::Graph), landscape);
    // The document holds the converted bytes, not the QPageLayout, and setting one tab must leave
    // the fields of the other three empty.
    EXPECT_EQ(doc.pageSetupSettings_Graph, PageSetupText::toBytes(landscape));
    EXPECT_TRUE(doc.pageSetupSettings.isEmpty());
    EXPECT_TRUE(doc.pageSetupSettings_YrSum.isEmpty());
    EXPECT_TRUE(doc.pageSetupSettings_AutoItem.isEmpty());

    // Confirming the layout it already has still counts as a change.
    doc.setUnsaved(false);
    doc.setPageSetup(DocumentTab::Graph, landscape);
    EXPECT_TRUE(doc.unsaved());
}

TEST(DocumentPageSetup, AnUnreadableSetupIsKeptUntilANewOneIsConfirmed)
{
    ScriptedPrompter prompter;
    Document doc;
    ASSERT_TRUE(doc.LoadFile(TestFiles::dataPath(u"document/v1_10/input.fdl"_qs), {}));
    // No layout is given for a setup that cannot be read, just as for one never set, so a caller
    // handles both alike.
    EXPECT_FALSE(doc.pageLayoutFor(DocumentTab::Register).has_value());
    EXPECT_FALSE(doc.pageLayoutFor(DocumentTab::YearlySummary).has_value());

    const QPageLayout chosen =
        layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36));
    doc.setPageSetup(DocumentTab::Register, chosen);
    TempFolder folder;
    const QString saved = folder.filePath(u"saved.fdl"_qs);
    ASSERT_TRUE(doc.SaveDocument(saved));
    // Whole lines are compared, so a setup written under the wrong key or with anything added to
    // it would fail. The setup's bytes stand in the file as base64.
    const QStringList lines = QString::fromUtf8(TestFiles::readAll(saved)).split(u"\n"_qs);
    // The summary's setup, never replaced, goes back to the file as it came.
    EXPECT_TRUE(lines.contains(u"PGSET_YRSUM,AAEC+v8="_qs));
    EXPECT_TRUE(lines.contains(u"PGSET,"_qs
                               + QString::fromLatin1(PageSetupText::toBytes(chosen).toBase64())));

    // A second document has only the file to go by, so a layout found here must have come through
    // the save.
    Document reloaded;
    ASSERT_TRUE(reloaded.LoadFile(saved, {}));
    ASSERT_TRUE(reloaded.pageLayoutFor(DocumentTab::Register).has_value());
    expectSameLayout(*reloaded.pageLayoutFor(DocumentTab::Register), chosen);
    EXPECT_EQ(reloaded.pageSetupSettings_YrSum, doc.pageSetupSettings_YrSum);
}

} // namespace
