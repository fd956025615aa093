#pragma once

#include <QString>

// An amount of money as an entry or a scheduled item holds it: the text it was
// given (kept, so a document file is written back exactly as it was read) and
// its value in fixed point, in ten-thousandths of the currency unit, so sums
// never drift. The text uses "." as the decimal point in every locale; a text
// that does not start with a number, or an empty one, is worth 0.
class Money
{
public:
    static constexpr qint64 kScale = 10000;

    Money() = default;
    static Money fromText(const QString &text);
    // A value with its shortest "." text ("12.5", "-3").
    static Money fromValue(qint64 tenThousandths);

    const QString &text() const { return m_text; }
    qint64 value() const { return m_value; }
    double toDouble() const { return double(m_value) / kScale; }
    bool isEmpty() const { return m_text.isEmpty(); }

    friend bool operator==(const Money &, const Money &) = default;

private:
    QString m_text;
    qint64 m_value = 0;
};

// Only a QString and a number: moves by copying its bytes.
Q_DECLARE_TYPEINFO(Money, Q_RELOCATABLE_TYPE);
