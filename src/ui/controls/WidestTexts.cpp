#include "ui/controls/WidestTexts.h"

#include <QFontMetrics>
#include <QThread>

#include <algorithm>
#include <exception>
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

// Shaping is what a large set costs (100,000 groups give 500,000 total lines),
// so it is shared out over the cores. Qt keeps a font's engines per thread,
// and a copy of a font shares its engine cache, so each thread measures in a
// font of its own built from font's description. Where that is not equal to
// font, one thread measures.
int widestOf(const QStringList &texts, const QFont &font)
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
