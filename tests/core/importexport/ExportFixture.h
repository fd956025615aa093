#pragma once

#include "core/document/DocumentProperties.h"

#include <QDate>

// The budget the export tests write out: the document file entry lines of
// tests/data/importexport/export/entries.txt, each in the list its tag names
// (expenses, income and bank accounts over January to March 2024, with a
// quoted item, a comma, markup characters and text outside Windows-1252).
namespace ExportFixture {

// The export's day in every test: the OFX server dates.
inline const QDate kToday {2024, 2, 10};

DocumentProperties budget();

} // namespace ExportFixture
