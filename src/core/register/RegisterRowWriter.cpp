/*
 * Turns one entry into a row of cell texts by walking an array of cell kinds chosen by list.
 * cellOf reads the same arrays, so a column's meaning for sorting and its written text agree.
 * Dates and money pass through two caches that AddDataToTable_Populate fills on first use; their
 * texts depend on the look and locale, while the other cells are read from the entry by field
 * number.
 */
#include "core/register/RegisterRowWriter.h"

#include "core/base/ShortDate.h"
#include "core/document/EntryView.h"

#include <algorithm>
#include <span>

RegisterRowWriter::RegisterRowWriter(const RegisterLook &look, const CurrencyFormatter &currency)
    : m_look(look), m_currency(currency), m_marks(look.gridFont())
{
}

QString RegisterRowWriter::dateText(const QDate &date, int dateType, const QLocale &locale)
{
    switch (dateType) {
    case 0: {
        // Shortens the locale's own pattern, so its order and punctuation stay: "dddd, MMMM d,
        // yyyy" becomes "ddd, MMM d, yyyy".
        QString format = locale.dateFormat(QLocale::LongFormat);
        format.replace(QLatin1String("dddd"), QLatin1String("ddd"));
        format.replace(QLatin1String("MMMM"), QLatin1String("MMM"));
        return locale.toString(date, format);
    }
    case 1:
        return locale.toString(date, QLocale::LongFormat);
    case 2:
        return ShortDate(locale).text(date);
    case 3: {
        const QString longDate = locale.toString(date, QLocale::LongFormat);
        // Keeps what stands before the first comma, "Friday" of "Friday, March 1, 2024"; a long
        // form without a comma is kept whole.
        return longDate.section(QLatin1Char(','), 0, 0) + QStringLiteral(", ")
            + ShortDate(locale).text(date);
    }
    default:
        return {};
    }
}

namespace {

using Cell = RegisterRowWriter::Cell;

constexpr Cell kExpenseCells[] = {Cell::Date,    Cell::Group,  Cell::Category, Cell::Item,
                                  Cell::Amount,  Cell::Tax,    Cell::Payment,  Cell::Status,
                                  Cell::Custom1, Cell::Custom2};
constexpr Cell kIncomeCells[] = {Cell::Date,   Cell::Group,   Cell::Category,
                                 Cell::Item,   Cell::Amount,  Cell::Payment,
                                 Cell::Status, Cell::Custom1, Cell::Custom2};
constexpr Cell kBankCells[] = {Cell::Date, Cell::Group, Cell::Category, Cell::Item, Cell::Amount};

// The record field a text cell shows, by cell (the others are written).
constexpr int kFieldOf[] = {-1, 6, 2, 3, -1, -1, 7, 9, 10, 11};

std::span<const Cell> cellsOf(ListKind list)
{
    if (list == ListKind::Expenses)
        return kExpenseCells;
    if (list == ListKind::Income)
        return kIncomeCells;
    // Scheduled items would land here too and get the five bank columns.
    return kBankCells;
}

// Texts kept per writer before it starts afresh: a few years of dates, and
// amounts enough for several months of a large document.
constexpr qsizetype kKeptTexts = 8192;

// The reference points into the hash and holds only until the next call, which may insert or
// clear; callers copy it at once.
template<typename Make> const QString &kept(QHash<qint64, QString> &texts, qint64 key, Make make)
{
    auto at = texts.constFind(key);
    if (at == texts.cend()) {
        // Clearing comes before the insert, so the new text survives and its iterator stays valid.
        if (texts.size() >= kKeptTexts)
            texts.clear();
        at = texts.insert(key, make());
    }
    return *at;
}

} // namespace

const QString &RegisterRowWriter::date(const QDate &date)
{
    return kept(m_dates, date.toJulianDay(),
                [&] { return dateText(date, m_look.DateType, m_currency.locale()); });
}

std::optional<RegisterRowWriter::Cell> RegisterRowWriter::cellOf(ListKind list, int column)
{
    const std::span<const Cell> cells = cellsOf(list);
    // The test below 1 must come first: column 0 would wrap to a huge index once unsigned. For
    // expenses 10 gives Custom2, 11 nothing.
    if (column < 1 || std::size_t(column) > cells.size())
        return std::nullopt;
    return cells[std::size_t(column - 1)];
}

const QString &RegisterRowWriter::money(qint64 amount)
{
    return kept(m_amounts, amount, [&] {
        return amount == 0 ? QString() : m_currency.Format(Money::fromValue(amount));
    });
}

GridRow RegisterRowWriter::AddDataToTable_Populate(const EntryView &entry,
                                                   const QDate &previousDate, qint64 tag,
                                                   ListKind list, int columns)
{
    GridRow row;
    row.tag = tag;
    const std::span<const Cell> cells = cellsOf(list);
    // Bounds the row by both the grid and the list: 10 columns asked of bank accounts give 5
    // cells, a negative count none.
    const auto shown = std::size_t(std::clamp(columns, 0, int(cells.size())));
    row.cells.resize(qsizetype(shown));
    const QDate day = entry.date();
    // Two invalid dates compare equal, so without the validity test an undated first row would
    // count as a repeat.
    const bool sameDay = previousDate.isValid() && previousDate == day;
    for (std::size_t i = 0; i < shown; ++i) {
        QString &text = row.cells[qsizetype(i)].text;
        switch (cells[i]) {
        case Cell::Date:
            text = sameDay && !m_look.DateAllEntries ? QString() : date(day);
            break;
        case Cell::Amount:
            text = money(entry.amountValue());
            break;
        case Cell::Tax:
            text = money(entry.taxValue());
            break;
        default:
            // The table is indexed by the enum's value, so both must keep one order: Payment is 6
            // and reads field 7. The -1 slots belong to cells handled above.
            text = entry.text(kFieldOf[std::size_t(cells[i])]);
        }
    }
    // The item is the fourth cell in all three layouts; a narrower row has no cells[3] to mark.
    if (const QString &source = entry.text(8); shown >= 4 && !source.isEmpty()) {
        GridCell &item = row.cells[3];
        item.extended = true;
        item.image = m_marks.mark(source);
        // A source code without a picture still marks the cell extended but leaves its text
        // unindented.
        if (!item.image.isNull())
            item.leftIndent = item.image.width() + 5;
    }
    return row;
}
