#pragma once

#include "core/importexport/ImportData.h"
#include "core/importexport/ImportSettings.h"

#include <QString>

// Text forms of import results and settings for the golden cases under
// tests/data/importexport: one item per line, in the record's order.
namespace ImportDump {

QString dump(const ImportData &data);
QString reasonName(ImportRefusalReason reason);
// "Name=value" lines, Name an ImportSettings index name ("Destination",
// "DateColumn", …); the line "TaxRate=r" sets *taxRate.
ImportSettings settingsFrom(const QString &text, double *taxRate);

} // namespace ImportDump
