#pragma once

#include <QByteArray>
#include <QPageLayout>

#include <optional>

// A page setup as the document file keeps it: our own versioned text (one
// line, "FundlarkPageLayout;1;" then the paper, the orientation and the four
// margins in points), which the file line carries in Base64. Anything else
// there (another platform's setup, damage) is unreadable here and is left for
// the document to keep as it is.
namespace PageSetupText {

QByteArray toBytes(const QPageLayout &layout);
// nullopt for empty bytes and for bytes this version cannot read.
std::optional<QPageLayout> fromBytes(const QByteArray &bytes);

} // namespace PageSetupText
