#pragma once

#include "core/document/DocumentProperties.h"
#include "core/document/DocumentSettings.h"

#include <QObject>
#include <QString>
#include <QStringList>

// One open budget document, without any window: its entry lists, scheduled
// items, working database, layout and view state (DocumentProperties), and the
// operations of the document store. The document window owns one and shows
// it; tests and benchmarks use it directly. Operations report their own
// failures through App::HandleException and answer with their failure result.
class Document : public QObject, public DocumentProperties
{
    Q_OBJECT

public:
    explicit Document(QObject *parent = nullptr);
    ~Document() override;

    // The data half of the new-document set-up: no file, the preferred tax
    // rate, a fresh working database (group "Totals", its total labels, zero
    // rows for year 0), the four status choices, default column widths, the
    // registers sorted by their first column. Marks the document saved.
    void InitDocument(const DocumentSettings &settings);

    // Total labels: shown label <-> stored name, letter case ignored; any
    // other text comes back unchanged.
    QString Translate_Cat(const QString &text) const;
    QString TranslateReverse_Cat(const QString &text) const;
    QString Translate_Total(const QString &text) const;
    QString TranslateReverse_Total(const QString &text) const;

    // Adds (or with add false subtracts) the amount text ("." decimal point)
    // to the one yearly-summary cell of that key, in fixed point. Nothing
    // happens when there is no such cell or the type is not a known one. The
    // caller groups a whole entry's cells.
    void CalcItemYrSummary_db(const QString &group, const QString &category, const QString &type,
                              const QString &amount, int year, int month, bool add);
};
