/*
 * Turns a page layout into one line of text and back. toBytes joins eight fields with ";" in a
 * fixed order, and fromBytes reads them by position, so the two must change together. Writing
 * never fails, while reading gives nullopt as soon as a field does not fit, and no partly read
 * layout gets out. Page mode and minimum margins are not written, so a layout read back has Qt's
 * defaults for them.
 */
#include "core/document/PageSetupText.h"

#include <QList>
#include <QMarginsF>
#include <QPageSize>
#include <QRect>
#include <QSizeF>
#include <QString>

namespace PageSetupText {

namespace {

const QByteArray kTag = QByteArrayLiteral("FundlarkPageLayout");
const QByteArray kVersion = QByteArrayLiteral("1");
const QByteArray kPointsPrefix = QByteArrayLiteral("pt:");

// Twelve significant digits, with "." as the point in any locale and no trailing zeros: 36.0 gives
// "36". The result never holds ";" or "x", which the readers split at.
QByteArray number(qreal value)
{
    return QByteArray::number(value, 'g', 12);
}

QByteArray sizeText(const QPageSize &size)
{
    // A standard size is kept by its key, such as "A4"; a custom one has no telling key, so its
    // sides are written, as in "pt:300x500.5".
    if (size.id() != QPageSize::Custom)
        return QPageSize::key(size.id()).toLatin1();
    const QSizeF points = size.size(QPageSize::Point);
    return kPointsPrefix + number(points.width()) + 'x' + number(points.height());
}

std::optional<qreal> readNumber(const QByteArray &text)
{
    bool ok = false;
    const qreal value = text.toDouble(&ok);
    if (!ok || !qIsFinite(value))
        return std::nullopt;
    return value;
}

std::optional<QPageSize> readSize(const QByteArray &text)
{
    if (text.startsWith(kPointsPrefix)) {
        const QList<QByteArray> sides = text.mid(kPointsPrefix.size()).split('x');
        if (sides.size() != 2)
            return std::nullopt;
        const auto width = readNumber(sides.at(0));
        const auto height = readNumber(sides.at(1));
        if (!width || !height || *width <= 0 || *height <= 0)
            return std::nullopt;
        // Qt matches loosely here: sides within a few points of a standard size give that standard
        // size.
        return QPageSize(QSizeF(*width, *height), QPageSize::Point);
    }
    const QString key = QString::fromLatin1(text);
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
        // Custom is passed over because its key says nothing about the sides. The comparison is
        // exact, letter case included.
        if (sizeId != QPageSize::Custom && QPageSize::key(sizeId) == key)
            return QPageSize(sizeId);
    }
    return std::nullopt;
}

} // namespace

QByteArray toBytes(const QPageLayout &layout)
{
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    const QList<QByteArray> fields {kTag,
                                    kVersion,
                                    sizeText(layout.pageSize()),
                                    layout.orientation() == QPageLayout::Landscape
                                        ? QByteArrayLiteral("Landscape")
                                        : QByteArrayLiteral("Portrait"),
                                    number(margins.left()),
                                    number(margins.top()),
                                    number(margins.right()),
                                    number(margins.bottom())};
    return fields.join(';');
}

std::optional<QPageLayout> fromBytes(const QByteArray &bytes)
{
    const QList<QByteArray> fields = bytes.split(';');
    // Empty bytes split into one empty field and end here; past this check positions 2 to 7 exist.
    if (fields.size() != 8 || fields.at(0) != kTag || fields.at(1) != kVersion)
        return std::nullopt;
    const auto size = readSize(fields.at(2));
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    if (fields.at(3) == "Landscape")
        orientation = QPageLayout::Landscape;
    else if (fields.at(3) != "Portrait")
        return std::nullopt;
    QList<qreal> margins;
    for (int k = 4; k < 8; ++k) {
        const auto margin = readNumber(fields.at(k));
        if (!margin || *margin < 0)
            return std::nullopt;
        margins.append(*margin);
    }
    if (!size)
        return std::nullopt;
    // Margins go in as written: left, top, right, bottom. On A4, 595 points wide, left and right
    // margins of 300 each leave no width and are refused below.
    const QPageLayout layout(*size, orientation,
                             QMarginsF(margins.at(0), margins.at(1), margins.at(2), margins.at(3)),
                             QPageLayout::Point);
    if (!layout.isValid())
        return std::nullopt;
    // Margins that leave no room for printing are not a page setup.
    if (layout.paintRectPoints().isEmpty())
        return std::nullopt;
    return layout;
}

} // namespace PageSetupText
