#include "ui/controls/WidestTexts.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Texts a thread measures at least: below it, starting one costs more than it
// saves.
constexpr qsizetype kTextsPerThread = 4096;

int widestIn(const QStringList &texts, qsizetype from, qsizetype to, const QFont &font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (qsizetype i = from; i < to; ++i)
        widest = qMax(widest, metrics.horizontalAdvance(texts.at(i)));
    return widest;
}

// Shaping every text of a large set is what it costs (100,000 groups give
// 500,000 total lines), so it is shared out over the cores. Qt keeps a font's
// engines per thread, and a copy of a font shares its engine cache, so each
// thread measures in a font of its own built from font's description. Where
// that is not equal to font, one thread measures.
int widestShaped(const QStringList &texts, const QFont &font)
{
    const qsizetype count = texts.size();
    const qsizetype threads = std::clamp<qsizetype>(
        count / kTextsPerThread, 1, qsizetype(std::max(1, QThread::idealThreadCount())));
    std::vector<QFont> fonts {font};
    const QString description = font.toString();
    for (qsizetype part = 1; part < threads; ++part) {
        QFont own;
        if (!own.fromString(description) || own != font)
            return widestIn(texts, 0, count, font);
        fonts.push_back(own);
    }
    std::vector<int> widest(fonts.size(), 0);
    // A thread's failure (memory) is the measure's, raised where it was asked for.
    std::vector<std::exception_ptr> failures(fonts.size());
    {
        std::vector<std::jthread> workers;
        for (qsizetype part = 1; part < threads; ++part) {
            workers.emplace_back([&, part] {
                try {
                    widest[std::size_t(part)] =
                        widestIn(texts, count * part / threads, count * (part + 1) / threads,
                                 fonts[std::size_t(part)]);
                } catch (...) {
                    failures[std::size_t(part)] = std::current_exception();
                }
            });
        }
        widest[0] = widestIn(texts, 0, count / threads, font);
    }
    for (const std::exception_ptr &failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    return *std::max_element(widest.cbegin(), widest.cend());
}

// How wide a text of simple characters is at most, from its characters'
// advances and the kerning of its neighbouring pairs, each shaped once: a
// line of Latin, Greek or Cyrillic letters, digits and punctuation is its
// characters' advances with each pair's kerning, a ligature only narrowing
// it. Texts of other characters (marks, controls, other scripts, more kinds
// than kKinds) are left to be shaped.
class WidthBound
{
public:
    explicit WidthBound(const QFont &font) : m_metrics(font) { m_kinds.fill(-1); }

    // A text's bound with the kinds of its first and last characters (-1 when
    // it has none), where a text joined to it kerns.
    struct Piece
    {
        qreal bound = 0;
        int first = -1;
        int last = -1;
    };

    std::optional<Piece> of(QStringView text)
    {
        Piece piece;
        for (const QChar c : text) {
            const int kind = kindOf(c);
            if (kind < 0)
                return std::nullopt;
            piece.bound += m_advances[std::size_t(kind)];
            if (piece.last >= 0)
                piece.bound += kerning(piece.last, kind);
            else
                piece.first = kind;
            piece.last = kind;
        }
        return piece;
    }

    // The bound of a text followed by another: the sum of theirs and the
    // kerning of the pair where they meet, as of() sums the joined text.
    Piece joined(const Piece &a, const Piece &b)
    {
        if (a.last < 0)
            return b;
        if (b.first < 0)
            return a;
        return {a.bound + b.bound + kerning(a.last, b.first), a.first, b.last};
    }

private:
    static constexpr char16_t kLastSimple = 0x052f; // the end of Cyrillic
    static constexpr std::size_t kKinds = 256;

    static bool simple(QChar c)
    {
        if (c.unicode() < 0x20 || c.isMark() || c.isNonCharacter())
            return false;
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            break;
        }
        switch (c.script()) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
            return true;
        default:
            return false;
        }
    }

    int kindOf(QChar c)
    {
        if (c.unicode() > kLastSimple)
            return -1;
        qint16 &kind = m_kinds[c.unicode()];
        if (kind == -1) {
            if (!simple(c) || m_characters.size() == kKinds) {
                kind = -2;
            } else {
                kind = qint16(m_characters.size());
                m_characters.push_back(c);
                m_advances.push_back(m_metrics.horizontalAdvance(QString(c)));
            }
        }
        return kind;
    }

    qreal kerning(int before, int after)
    {
        qreal &kerns = m_kerning[std::size_t(before) * kKinds + std::size_t(after)];
        if (std::isnan(kerns)) {
            QString pair(2, m_characters[std::size_t(before)]);
            pair[1] = m_characters[std::size_t(after)];
            kerns = m_metrics.horizontalAdvance(pair) - m_advances[std::size_t(before)]
                - m_advances[std::size_t(after)];
        }
        return kerns;
    }

    const QFontMetricsF m_metrics;
    std::array<qint16, kLastSimple + 1> m_kinds;
    std::vector<QChar> m_characters;
    std::vector<qreal> m_advances;
    std::vector<qreal> m_kerning =
        std::vector<qreal>(kKinds * kKinds, std::numeric_limits<qreal>::quiet_NaN());
};

// The advance of the widest of bounded texts (bound, place; textOf gives
// the text at a place), shaping them widest bound first until no bound left
// passes the widest shaped; 0 for none.
template<typename TextOf>
int widestBounded(std::vector<std::pair<qreal, qsizetype>> &bounded, const QFont &font,
                  const TextOf &textOf)
{
    // A heap: only the few widest bounds are taken from it.
    const auto narrower = [](const auto &a, const auto &b) {
        return a.first < b.first;
    };
    std::make_heap(bounded.begin(), bounded.end(), narrower);
    const QFontMetricsF metrics(font);
    qreal widestWidth = -1;
    qsizetype widestAt = -1;
    while (!bounded.empty()) {
        std::pop_heap(bounded.begin(), bounded.end(), narrower);
        const auto [bound, at] = bounded.back();
        bounded.pop_back();
        // Rounding keeps the order, so nothing narrower can round wider.
        if (bound <= widestWidth)
            break;
        const qreal width = metrics.horizontalAdvance(textOf(at));
        if (width > widestWidth) {
            widestWidth = width;
            widestAt = at;
        }
    }
    return widestAt >= 0 ? QFontMetrics(font).horizontalAdvance(textOf(widestAt)) : 0;
}

// The widest of a large set shapes only the texts that may be it: those of
// simple characters in the order of their bounds, until no bound left passes
// the widest shaped, and all the others. A font that changes the letters
// (capitals, small capitals) shapes them all.
int widestOf(const QStringList &texts, const QFont &font)
{
    if (texts.size() < kTextsPerThread || font.capitalization() != QFont::MixedCase)
        return widestShaped(texts, font);
    WidthBound bounds(font);
    std::vector<std::pair<qreal, qsizetype>> bounded;
    QStringList others;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (const std::optional<WidthBound::Piece> piece = bounds.of(texts.at(i)))
            bounded.emplace_back(piece->bound, i);
        else
            others.append(texts.at(i));
    }
    const int widest = others.isEmpty() ? 0 : widestShaped(others, font);
    return std::max(widest,
                    widestBounded(bounded, font, [&texts](qsizetype at) { return texts.at(at); }));
}

// The same for texts held by their parts: each prefix and suffix is bounded
// once, and a text's bound is theirs joined, so no text is made but those
// shaped.
int widestOf(const JoinedTexts &texts, const QFont &font)
{
    if (texts.size() < kTextsPerThread || font.capitalization() != QFont::MixedCase) {
        QStringList all;
        all.reserve(texts.size());
        for (qsizetype i = 0; i < texts.size(); ++i)
            all.append(texts.text(i));
        return widestShaped(all, font);
    }
    WidthBound bounds(font);
    const std::optional<WidthBound::Piece> separator = bounds.of(texts.separator);
    std::vector<std::optional<WidthBound::Piece>> prefixes; // each with the separator
    prefixes.reserve(std::size_t(texts.prefixes.size()));
    for (const QString &prefix : texts.prefixes) {
        const std::optional<WidthBound::Piece> piece = bounds.of(prefix);
        prefixes.push_back(piece && separator ? std::optional(bounds.joined(*piece, *separator))
                                              : std::nullopt);
    }
    std::vector<std::optional<WidthBound::Piece>> suffixes;
    for (const QString &suffix : texts.suffixes)
        suffixes.push_back(bounds.of(suffix));
    std::vector<std::pair<qreal, qsizetype>> bounded;
    bounded.reserve(std::size_t(texts.size()));
    QStringList others;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const auto &[prefix, suffix] = texts.parts.at(i);
        const std::optional<WidthBound::Piece> &front = prefixes[std::size_t(prefix)];
        const std::optional<WidthBound::Piece> &back = suffixes[std::size_t(suffix)];
        if (front && back)
            bounded.emplace_back(bounds.joined(*front, *back).bound, i);
        else
            others.append(texts.text(i));
    }
    const int widest = others.isEmpty() ? 0 : widestShaped(others, font);
    return std::max(
        widest, widestBounded(bounded, font, [&texts](qsizetype at) { return texts.text(at); }));
}

} // namespace

int WidestTexts::of(const QStringList &texts, const QFont &font)
{
    auto measured = std::find_if(m_widest.begin(), m_widest.end(),
                                 [&font](const auto &entry) { return entry.first == font; });
    if (measured == m_widest.end()) {
        m_widest.append({font, {}});
        measured = m_widest.end() - 1;
    }
    QHash<QStringList, int> &ofFont = measured->second;
    const auto known = ofFont.constFind(texts);
    if (known != ofFont.cend())
        return known.value();
    const int widest = widestOf(texts, font);
    ofFont.insert(texts, widest);
    return widest;
}

int WidestTexts::ofJoined(const JoinedTexts &texts, const QFont &font)
{
    return widestOf(texts, font);
}
