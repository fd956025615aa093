#include "core/document/Document.h"

#include "core/app/App.h"
#include "core/document/FLK_Query.h"
#include "core/document/NumberText.h"
#include "core/document/TotalLabels.h"
#include "core/texts/App_Locales.h"

#include <exception>
#include <stdexcept>

namespace {

QStringList widths(int columns, const QString &first, const QString &rest)
{
    QStringList list(1);
    for (int i = 1; i <= columns; ++i)
        list.append(i == 1 ? first : rest);
    return list;
}

void setUp(DocumentProperties &doc, const DocumentSettings &settings)
{
    doc.file.clear();
    doc.TaxRate = settings.DefaultTaxRate;
    doc.db = std::make_unique<WorkingDatabase>();
    FLK_Query::SetupDB(doc.db->database());
    doc.ArrStatus << App_Locales::kDefaultStatus1() << App_Locales::kDefaultStatus2()
                  << App_Locales::kDefaultStatus3() << App_Locales::kDefaultStatus4();
    for (int i = 0; i < 3; ++i)
        doc.GridSortColumn[i] = 1;
    const QString standard = QStringLiteral("80");
    doc.ExpensesColWidths = widths(10, standard, standard);
    doc.IncomeColWidths = widths(9, standard, standard);
    doc.BankAccountColWidths = widths(5, standard, standard);
    doc.AutoItemsColWidths = widths(8, standard, standard);
    doc.YearlySummaryColWidths = widths(13, QStringLiteral("110"), QStringLiteral("65"));
    const QDate today = QDate::currentDate();
    doc.CurrentRec = {QStringLiteral("CURRENTREC"),
                      QString::number(today.month()),
                      QString::number(today.year()),
                      QString(),
                      QStringLiteral("0"),
                      QStringLiteral("0"),
                      QStringLiteral("0")};
    doc.unsaved = false;
}

template<typename Body>
auto reported(const QString &label, decltype(std::declval<Body>()()) fallback, Body body)
{
    try {
        return body();
    } catch (const std::exception &error) {
        App::HandleException(label, error, QString(), 1);
    } catch (...) {
        App::HandleException(label, QString(), QString(), 1);
    }
    return fallback;
}

} // namespace

Document::Document(QObject *parent) : QObject(parent) { }

Document::~Document() = default;

void Document::InitDocument(const DocumentSettings &settings)
{
    DocumentProperties fresh;
    setUp(fresh, settings);
    static_cast<DocumentProperties &>(*this) = std::move(fresh);
}

QString Document::Translate_Cat(const QString &text) const
{
    const int i = TotalLabels::indexOfShown(text);
    return i < 0 ? text : TotalLabels::storedName(i);
}

QString Document::TranslateReverse_Cat(const QString &text) const
{
    const int i = TotalLabels::indexOfStored(text);
    return i < 0 ? text : TotalLabels::shownLabel(i);
}

QString Document::Translate_Total(const QString &text) const
{
    return text.compare(TotalLabels::shownTotalsGroup(), Qt::CaseInsensitive) == 0
        ? TotalLabels::totalsGroup()
        : text;
}

QString Document::TranslateReverse_Total(const QString &text) const
{
    return text.compare(TotalLabels::totalsGroup(), Qt::CaseInsensitive) == 0
        ? TotalLabels::shownTotalsGroup()
        : text;
}

void Document::CalcItemYrSummary_db(const QString &group, const QString &category,
                                    const QString &type, const QString &amount, int year, int month,
                                    bool add)
{
    reported(QStringLiteral("CalcItemYrSummary_db Method"), false, [&] {
        const auto known = FLK_Query::CanonicalType(type);
        if (!db || !known)
            return false;
        const qint64 value = NumberText::leadingTenThousandths(amount).value_or(0);
        return FLK_Query::AddToYrSumRow(*db, group, category, *known, year, month,
                                        add ? value : -value);
    });
}
