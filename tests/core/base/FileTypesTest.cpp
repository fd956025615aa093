
/*
 * Checks the program's set of file type records and what is built on them: named accessors, import
 * and export lists, dialog filter texts and recognition of files by extension. The lists and
 * accessors all refer to the same records, so several checks compare addresses or positions in
 * AllTypes() instead of contents. The last test reads the Linux MIME and desktop files from the
 * source tree and holds them against the document record.
 */
#include "core/base/FileTypes.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

TEST(FileTypes, TheEightRecordsInTheirOrder)
{
    FileTypes::makeRecords();
    // The order is part of what is tested, as the accessor test finds the same records by
    // position. Several extensions stand in one string, each with its dot and separated by
    // semicolons.
    const struct
    {
        const char *name;
        const char *extensions;
        const char *macType;
        const char *macCreator;
    } expected[] = {
        {"Preferences", ".prefs;.pref;.inf", "pref", "PLM!"},
        {"Fundlark Document", ".fdl", "Fdlk", "PLM!"},
        {"Tab delimited (TSV) files", ".tsv", "????", "????"},
        {"Comma delimited (CSV) files", ".csv", "????", "????"},
        {"OFX files", ".ofx", "????", "????"},
        {"OFC files", ".ofc", "????", "????"},
        {"Quicken (QIF) files", ".qif", "????", "????"},
        {"QFX files", ".qfx", "????", "????"},
    };
    const FileTypes::TypeList &all = FileTypes::AllTypes();
    // The loop below indexes expected by the size of the other list, so a difference in size has
    // to stop the test here.
    ASSERT_EQ(all.size(), std::size(expected));
    for (qsizetype i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(all[i]->name(), QString::fromUtf8(expected[i].name));
        EXPECT_EQ(all[i]->toString(), all[i]->name());
        EXPECT_EQ(all[i]->extensions(), QString::fromUtf8(expected[i].extensions));
        EXPECT_EQ(all[i]->macType(), QString::fromUtf8(expected[i].macType));
        EXPECT_EQ(all[i]->macCreator(), QString::fromUtf8(expected[i].macCreator));
    }
}

TEST(FileTypes, AccessorsGiveTheSharedRecords)
{
    const struct
    {
        // The accessors are plain functions that return a reference, so they can be called through
        // a pointer from this table. The index is the record's position in AllTypes(); position 0,
        // Preferences, is reached through the list instead.
        const FileType &(*accessor)();
        qsizetype index;
    } cases[] = {{FileTypes::FundlarkDocument, 1}, {FileTypes::TSVFiles, 2},
                 {FileTypes::CSVFiles, 3},         {FileTypes::OFXFiles, 4},
                 {FileTypes::OFCFiles, 5},         {FileTypes::QuickenFiles, 6},
                 {FileTypes::QFXFiles, 7}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        // Compares the addresses from two calls: an accessor must refer to one lasting record,
        // since code may keep or compare pointers to it.
        EXPECT_EQ(&c.accessor(), &c.accessor());
        EXPECT_EQ(&c.accessor(), FileTypes::AllTypes()[c.index]);
    }
    FileTypes::makeRecords(); // a second call makes nothing new
    EXPECT_EQ(&FileTypes::FundlarkDocument(), FileTypes::AllTypes()[1]);
}

TEST(FileTypes, ImportAndExportListsInTheirOrder)
{
    // The order here differs from AllTypes(): the document comes first, then QIF, CSV and TSV.
    // Preferences can't be imported, and the export list further leaves out the program's own
    // document and QFX.
    EXPECT_EQ(
        FileTypes::filters(FileTypes::ImportTypes()),
        (QStringList {QStringLiteral("Fundlark Document (*.fdl)"),
                      QStringLiteral("Quicken (QIF) files (*.qif)"),
                      QStringLiteral("Comma delimited (CSV) files (*.csv)"),
                      QStringLiteral("Tab delimited (TSV) files (*.tsv)"),
                      QStringLiteral("OFX files (*.ofx)"), QStringLiteral("OFC files (*.ofc)"),
                      QStringLiteral("QFX files (*.qfx)")}));
    EXPECT_EQ(
        FileTypes::filters(FileTypes::ExportTypes()),
        (QStringList {QStringLiteral("Quicken (QIF) files (*.qif)"),
                      QStringLiteral("Comma delimited (CSV) files (*.csv)"),
                      QStringLiteral("Tab delimited (TSV) files (*.tsv)"),
                      QStringLiteral("OFX files (*.ofx)"), QStringLiteral("OFC files (*.ofc)")}));
    EXPECT_EQ(FileTypes::FundlarkDocument().filter(), QStringLiteral("Fundlark Document (*.fdl)"));
    // With several extensions, the semicolons of the record become spaces and each extension gets
    // its own star.
    EXPECT_EQ(FileTypes::AllTypes()[0]->filter(),
              QStringLiteral("Preferences (*.prefs *.pref *.inf)"));
}

TEST(FileTypes, FilesAreRecognisedByExtension)
{
    // The extension is compared without regard to case and a folder path before the name is
    // allowed. Just the end of the name counts, so budget.fdl.bak has no type, and neither has a
    // name without the dot or one with nothing before it.
    const struct
    {
        const char *fileName;
        const char *typeName; // nullptr: no type
    } cases[] = {
        {"Budget 2024.fdl", "Fundlark Document"},
        {"/home/me/Budget.FDL", "Fundlark Document"},
        {"statement.ofx", "OFX files"},
        {"statement.qfx", "QFX files"},
        {"STATEMENT.QIF", "Quicken (QIF) files"},
        {"bank.csv", "Comma delimited (CSV) files"},
        {"bank.tsv", "Tab delimited (TSV) files"},
        {"old.ofc", "OFC files"},
        {"Fundlark.prefs", "Preferences"},
        {"Fundlark.pref", "Preferences"},
        {"Fundlark.inf", "Preferences"},
        {"notes.txt", nullptr},
        {"fdl", nullptr},
        {".fdl", nullptr},
        {"budget.fdl.bak", nullptr},
        {"budgetfdl", nullptr},
        {"", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fileName);
        const FileType *type = FileTypes::TypeOfFile(QString::fromUtf8(c.fileName));
        // No type is reported as a null pointer, so the loop must move on before the name is read
        // from it.
        if (!c.typeName) {
            EXPECT_EQ(type, nullptr);
            continue;
        }
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->name(), QString::fromUtf8(c.typeName));
    }
    // Every type offered for import must recognise a file carrying its own first extension. The
    // list entry has to bring its dot along, as a name like budgetfdl is not matched.
    for (const FileType *type : FileTypes::ImportTypes())
        EXPECT_TRUE(type->matches(QStringLiteral("dropped") + type->extensionList().first()));
}

// The desktop's MIME type and desktop entry must name the same extension as the
// document record, or desktops would not hand documents to the program.
TEST(FileTypes, DesktopFilesAgreeWithTheDocumentType)
{
    // The build has to define FUNDLARK_SOURCE_DIR as a string literal, because it is joined to the
    // path at compile time.
    QFile mime(QStringLiteral(FUNDLARK_SOURCE_DIR "/data/linux/fundlark.xml"));
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&mime);
    QString type;
    QStringList globs;
    // atEnd() also becomes true when the XML is malformed, so the loop ends either way and
    // hasError() afterwards tells the two apart.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("mime-type"))
            type = xml.attributes().value(QLatin1String("type")).toString();
        else if (xml.name() == QLatin1String("glob"))
            globs.append(xml.attributes().value(QLatin1String("pattern")).toString());
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(type, QStringLiteral("application/x-fundlark-document"));
    // Putting one star before the whole extensions string works while the document has a single
    // extension: .fdl gives *.fdl. A second extension in the record would need one glob for each.
    EXPECT_EQ(globs, QStringList {u'*' + FileTypes::FundlarkDocument().extensions()});

    QFile desktop(QStringLiteral(FUNDLARK_SOURCE_DIR "/data/linux/fundlark.desktop"));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(desktop.readAll()).split(u'\n');
    EXPECT_EQ(lines.first(), QStringLiteral("[Desktop Entry]"));
    // Whole lines are compared, so an added MIME type or a changed Exec line fails here. The type
    // must be the one the XML file declares, and %F lets the desktop pass several files at once.
    EXPECT_TRUE(lines.contains(QStringLiteral("MimeType=application/x-fundlark-document;")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Exec=fundlark %F")));
}

} // namespace
