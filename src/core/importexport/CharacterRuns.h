#pragma once

#include <QChar>
#include <QStringView>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Looking through long texts sixteen characters at a time, so that a field
// of megabytes costs about one pass over its memory: the readers' scans pass
// over every run in which nothing they look for stands.
namespace CharacterRuns {

constexpr qsizetype kRun = 16;

// Whether one of the kRun characters at run is at or below highest.
inline bool holdsAtMost(const QChar *run, char16_t highest)
{
#if defined(__SSE2__)
    const __m128i top = _mm_set1_epi16(static_cast<short>(highest));
    const __m128i zero = _mm_setzero_si128();
    const auto atMost = [&](const QChar *at) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        // The unsigned difference saturates to zero exactly where c <= highest.
        return _mm_cmpeq_epi16(_mm_subs_epu16(chars, top), zero);
    };
    return _mm_movemask_epi8(_mm_or_si128(atMost(run), atMost(run + 8))) != 0;
#else
    unsigned found = 0;
    for (qsizetype i = 0; i < kRun; ++i)
        found |= unsigned(run[i].unicode() <= highest);
    return found != 0;
#endif
}

// Whether one of the kRun characters at run is a or b.
inline bool holdsEither(const QChar *run, char16_t a, char16_t b)
{
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi16(static_cast<short>(a));
    const __m128i second = _mm_set1_epi16(static_cast<short>(b));
    const auto either = [&](const QChar *at) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        return _mm_or_si128(_mm_cmpeq_epi16(chars, first), _mm_cmpeq_epi16(chars, second));
    };
    return _mm_movemask_epi8(_mm_or_si128(either(run), either(run + 8))) != 0;
#else
    unsigned found = 0;
    for (qsizetype i = 0; i < kRun; ++i)
        found |= unsigned(run[i] == a) | unsigned(run[i] == b);
    return found != 0;
#endif
}

// From `from` past every whole run of the n characters at text whose
// characters are all above highest.
inline qsizetype skipRunsAbove(const QChar *text, qsizetype from, qsizetype n, char16_t highest)
{
    while (n - from >= kRun && !holdsAtMost(text + from, highest))
        from += kRun;
    return from;
}

// Whether the text holds a or b.
inline bool textHoldsEither(QStringView text, char16_t a, char16_t b)
{
    const QChar *const chars = text.data();
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; n - i >= kRun; i += kRun) {
        if (holdsEither(chars + i, a, b))
            return true;
    }
    for (; i < n; ++i) {
        if (chars[i] == a || chars[i] == b)
            return true;
    }
    return false;
}

} // namespace CharacterRuns
