#include "core/base/DateTextReader.h"

#include <QList>
#include <QLocale>
#include <QStringList>

#include <array>
#include <optional>

namespace DateTextReader {

namespace {

enum class Field { Day, Month, Year };

struct Number
{
    int value = 0;
    int digits = 0;
};

struct Token
{
    bool isNumber = false;
    Number number;
    QString word; // case-folded, for letter runs
};

// Case-folded, without dots and invisible format characters, so that "Mar."
// and "MAR" meet.
QString nameKey(const QString &name)
{
    QString key;
    for (const QChar c : name) {
        if (c != u'.' && c.category() != QChar::Other_Format)
            key.append(c);
    }
    return key.toCaseFolded();
}

// Splits the text into runs of digits (any script's decimal digits) and runs of
// letters (with their combining marks); everything else separates them.
std::optional<QList<Token>> tokenize(const QString &text)
{
    QList<Token> tokens;
    enum { None, InNumber, InWord } state = None;
    for (const QChar c : text) {
        if (c.isDigit()) {
            if (state != InNumber) {
                tokens.append(Token {true, {}, {}});
                state = InNumber;
            }
            Number &number = tokens.last().number;
            if (++number.digits > 8)
                return std::nullopt;
            number.value = number.value * 10 + c.digitValue();
        } else if (c.category() == QChar::Other_Format) {
            // Joiners and direction marks neither end a word nor separate numbers.
            continue;
        } else if (c.isLetter() || c.isMark()) {
            if (state != InWord) {
                tokens.append(Token {false, {}, {}});
                state = InWord;
            }
            tokens.last().word.append(c);
        } else {
            state = None;
        }
    }
    for (Token &token : tokens)
        token.word = nameKey(token.word);
    return tokens;
}

// The order of day, month and year in the locale's short-date format.
std::array<Field, 3> fieldOrder(const QString &format)
{
    std::array<Field, 3> order {};
    int found = 0;
    bool seen[3] = {false, false, false};
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        std::optional<Field> field;
        if (c == u'd')
            field = Field::Day;
        else if (c == u'M')
            field = Field::Month;
        else if (c == u'y')
            field = Field::Year;
        if (field && !seen[int(*field)]) {
            seen[int(*field)] = true;
            order[found++] = *field;
        }
    }
    if (found == 3)
        return order;
    return {Field::Day, Field::Month, Field::Year};
}

// The words a date text may hold besides numbers: month names and abbreviations
// (month 1-12), and weekday names and the literal words of the locale's date
// formats ("г" in a Bulgarian short date, 年 in a Japanese one; month 0), of the
// locale and of English. One word may be both a month and something passed
// over (the French weekday "mar." is the English "Mar"): it names its month
// where the date needs one.
class Vocabulary
{
public:
    explicit Vocabulary(const QLocale &locale)
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        for (const QLocale &l : {locale, english}) {
            for (int month = 1; month <= 12; ++month) {
                for (const QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
                    add(l.monthName(month, type), month);
                    add(l.standaloneMonthName(month, type), month);
                }
            }
            for (int day = 1; day <= 7; ++day) {
                for (const QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
                    add(l.dayName(day, type), 0);
                    add(l.standaloneDayName(day, type), 0);
                }
            }
        }
        for (const QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat})
            addLiterals(locale.dateFormat(type));
    }

    // The months a date text's words name.
    struct Months
    {
        int named = 0; // by a word that is only a month name
        int possible = 0; // by a word that may also be passed over, the last such
    };

    // Reads a run of letters as one or more known words (scripts without spaces
    // run them together: 日金曜日) into months; false for an unknown word or a
    // second word that can only be a month name.
    bool read(const QString &word, Months &months) const
    {
        qsizetype at = 0;
        while (at < word.size()) {
            const Word *best = nullptr;
            for (const Word &w : m_words) {
                if ((!best || w.key.size() > best->key.size())
                    && QStringView(word).sliced(at).startsWith(w.key)) {
                    best = &w;
                }
            }
            if (!best)
                return false;
            if (best->month != 0 && best->passedOver) {
                months.possible = best->month;
            } else if (best->month != 0) {
                if (months.named != 0)
                    return false;
                months.named = best->month;
            }
            at += best->key.size();
        }
        return true;
    }

private:
    struct Word
    {
        QString key;
        int month;
        bool passedOver; // a weekday or literal word, even where it is also a month
    };

    // A month name keeps the first month its word was given (the locale's
    // before English).
    void add(const QString &name, int month)
    {
        const QString key = nameKey(name);
        if (key.isEmpty())
            return;
        for (Word &w : m_words) {
            if (w.key != key)
                continue;
            if (w.month == 0)
                w.month = month;
            w.passedOver = w.passedOver || month == 0;
            return;
        }
        m_words.append(Word {key, month, month == 0});
    }

    void addLiterals(const QString &format)
    {
        QString literal;
        bool quoted = false;
        for (const QChar c : format) {
            if (c == u'\'') {
                quoted = !quoted;
            } else if ((c.isLetter() || c.isMark())
                       && (quoted || (c != u'd' && c != u'M' && c != u'y'))) {
                literal.append(c);
                continue;
            }
            add(literal, 0);
            literal.clear();
        }
        add(literal, 0);
    }

    QList<Word> m_words;
};

int windowedYear(const Number &year)
{
    return year.digits > 2 ? year.value : twoDigitYear(year.value);
}

bool store(int year, int month, int day, QDate &date)
{
    if (!QDate::isValid(year, month, day))
        return false;
    date = QDate(year, month, day);
    return true;
}

} // namespace

class DateReader::Words : public Vocabulary
{
public:
    using Vocabulary::Vocabulary;
};

DateReader::DateReader() : m_shortFormat(m_locale.dateFormat(QLocale::ShortFormat)) { }

DateReader::~DateReader() = default;

bool ParseDate_Fix(const QString &text, QDate &date)
{
    return DateReader().read(text, date);
}

bool DateReader::read(const QString &text, QDate &date)
{
    const std::optional<QList<Token>> tokens = tokenize(text);
    if (!tokens)
        return false;

    QList<Number> numbers;
    Vocabulary::Months months;
    for (const Token &token : *tokens) {
        if (token.isNumber) {
            numbers.append(token.number);
            continue;
        }
        if (!m_words) // only texts with words pay for it
            m_words = std::make_unique<Words>(m_locale);
        if (!m_words->read(token.word, months))
            return false;
    }
    // A word that may be a month or a weekday is the month only where the
    // numbers leave one out.
    const int namedMonth = months.named != 0 ? months.named
        : numbers.size() == 2                ? months.possible
                                             : 0;

    if (namedMonth == 0 && numbers.size() == 1 && numbers[0].digits == 8) {
        const int v = numbers[0].value;
        return store(v / 10000, v / 100 % 100, v % 100, date);
    }
    for (const Number &n : numbers) {
        if (n.digits > 4)
            return false;
    }

    // The fields still to fill, in the locale's order; a lone number of three or
    // four digits is the year wherever it stands.
    QList<Field> order;
    for (const Field f : fieldOrder(m_shortFormat)) {
        if (!(namedMonth != 0 && f == Field::Month))
            order.append(f);
    }
    if (numbers.size() != order.size())
        return false;
    qsizetype longYear = -1;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (numbers[i].digits > 2) {
            if (longYear >= 0)
                return false;
            longYear = i;
        }
    }
    if (longYear == 0) {
        // A year written first is followed by month, then day (ISO order),
        // whatever the locale's order.
        order.removeOne(Field::Year);
        order.prepend(Field::Year);
        if (order.size() == 3)
            order = {Field::Year, Field::Month, Field::Day};
    } else if (longYear > 0) {
        order.removeOne(Field::Year);
        order.insert(longYear, Field::Year);
    }

    int day = 0;
    int month = namedMonth;
    int year = 0;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        switch (order[i]) {
        case Field::Day:
            day = numbers[i].value;
            break;
        case Field::Month:
            month = numbers[i].value;
            break;
        case Field::Year:
            year = windowedYear(numbers[i]);
            break;
        }
    }
    return store(year, month, day, date);
}

} // namespace DateTextReader
