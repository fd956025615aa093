/*
 * Parses a text data file line by line into a fresh document for each call, filing entries by tag.
 */
#include "ExportFixture.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ExportFixture {

DocumentProperties budget()
{
    DocumentProperties doc;
    const QString text = QString::fromUtf8(
        TestFiles::readAll(TestFiles::dataPath(u"importexport/export/entries.txt"_s)));
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const auto entry = EntryRecord::fromFileLine(line);
        if (!entry) {
            // Fails the running test but keeps loading; a fatal assertion cannot be used in a
            // function returning a value.
            ADD_FAILURE() << "unreadable fixture line: " << line.toStdString();
            continue;
        }
        // Any tag other than EXP or INC lands in the bank list unreported.
        EntryList &list = entry->tag == u"EXP" ? doc.ArrExpenses
            : entry->tag == u"INC"             ? doc.ArrIncome
                                               : doc.ArrBank;
        list.append(*entry);
    }
    return doc;
}

} // namespace ExportFixture
