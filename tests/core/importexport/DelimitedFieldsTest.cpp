#include "core/importexport/DelimitedFields.h"
#include "core/importexport/ImportText.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// Writes a double quote as Q, as the cases below read more easily that way.
QString q(const char *text)
{
    return QString::fromUtf8(text).replace(u'Q', u'"');
}

// The fields of the text's first record, each as "text" with "!" after an
// unclosed one, joined by "|".
QString fieldsOf(const QString &text, const QString &separator)
{
    QStringList out;
    DelimitedFields walker(text, separator);
    for (DelimitedFields::Field field; walker.next(field);) {
        out << field.text() + (field.unclosed ? u"!"_s : QString());
        if (field.endsRecord)
            break;
    }
    return out.join(u'|');
}

struct FieldCase
{
    const char *label;
    const char *text;
    const char *separator;
    const char *fields; // with Q for a double quote
};

class DelimitedField : public ::testing::TestWithParam<FieldCase>
{
};

TEST_P(DelimitedField, BeginsEndsAndReadsItsQuotesOneWay)
{
    const FieldCase &c = GetParam();
    EXPECT_EQ(fieldsOf(q(c.text), q(c.separator)), q(c.fields));
}

INSTANTIATE_TEST_SUITE_P(
    Delimited, DelimitedField,
    ::testing::Values(FieldCase {"plain", "a,b,c", ",", "a|b|c"},
                      FieldCase {"empty_text", "", ",", ""},
                      FieldCase {"empty_last", "a,", ",", "a|"},
                      FieldCase {"quoted_separator", "a,Qb,cQ,d", ",", "a|b,c|d"},
                      FieldCase {"blank_before_the_quote", "a, Qb,cQ, d", ",", "a|b,c| d"},
                      FieldCase {"blanks_after_the_quote", "QbQ  ,c", ",", "b|c"},
                      FieldCase {"doubled_quote", "Q12QQ tyreQ,x", ",", "12Q tyre|x"},
                      FieldCase {"quote_inside_a_field", "12Q tyre,x", ",", "12Q tyre|x"},
                      FieldCase {"quote_at_a_fields_end", "a,bQ,Qc", ",", "a|bQ|c!"},
                      FieldCase {"text_after_the_quote", "QabcQdef,x", ",", "abcdef|x"},
                      FieldCase {"empty_quoted", "a,QQ", ",", "a|"},
                      FieldCase {"unclosed", "a,Qb,c", ",", "a|b,c!"},
                      FieldCase {"unclosed_keeps_doubled_quotes", "QbQQc", ",", "bQc!"},
                      FieldCase {"line_end_in_quotes", "Qa\nbQ,c\nd", ",", "a\nb|c"},
                      FieldCase {"line_end_ends_the_record", "a,b\nc", ",", "a|b"},
                      FieldCase {"closed_by_a_later_fields_quote", "Qa\nb,Qc", ",", "a\nb,Qc!"},
                      FieldCase {"tab", "a\tQb\tcQ\t d", "\t", "a|b\tc| d"},
                      FieldCase {"tab_is_no_blank_of_a_tab_file", "a\t\tQbQ", "\t", "a||b"},
                      FieldCase {"longer_separator", "a::Qb::cQ::d", "::", "a|b::c|d"},
                      FieldCase {"no_separator", "a,b", "", "a,b"}),
    [](const auto &testCase) { return std::string(testCase.param.label); });

TEST(DelimitedField, TextIsCutToWhatIsAsked)
{
    const QString text = q("QaQQbcdQ,e");
    DelimitedFields walker(text, u",");
    DelimitedFields::Field field;
    ASSERT_TRUE(walker.next(field));
    EXPECT_EQ(field.text(2), q("aQ"));
    EXPECT_EQ(field.text(0), QString());
    EXPECT_EQ(field.text(), q("aQbcd"));
}

// A record made of fields, as a bank writes one, and the texts its fields
// stand for.
struct Written
{
    QString text;
    QStringList fields;
};

// padding: the most letters put around each field's text, so that long
// stretches without a quote, separator or line end stand between them.
Written writeRecord(std::mt19937 &random, const QString &separator, bool severalLines,
                    int padding = 0)
{
    const auto pick = [&random](const QString &from, int most) {
        QString text;
        for (int i = int(random() % (most + 1)); i > 0; --i)
            text += from.at(qsizetype(random() % from.size()));
        return text;
    };
    Written record;
    const int count = 1 + int(random() % 5);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            record.text += separator;
        if (random() % 2) {
            // A quote may stand inside an unquoted field, not where it begins.
            QString plain = pick(u"ab1."_s, 4) + pick(u"xy"_s, padding);
            plain += pick(u"ab \""_s, 3) + pick(u"xy"_s, padding);
            if (plain.trimmed().startsWith(u'"'))
                plain.prepend(u'x');
            record.text += plain;
            record.fields << plain;
        } else {
            QString content = pick(u"xy"_s, padding) + pick(u"ab ,;\t\""_s, 6);
            if (severalLines)
                content += u'\n' + pick(u"xy"_s, padding) + pick(u"ab ,\""_s, 3);
            content += pick(u"xy"_s, padding);
            QString written = content;
            written.replace(u"\""_s, u"\"\""_s);
            record.text += QString(int(random() % 3), u' ') + u'"' + written + u'"'
                + QString(int(random() % 3), u' ');
            record.fields << content;
        }
    }
    return record;
}

// Whether a memo spans one line or several, the walker ends the record where
// its fields end and the fields of the record it gives are the ones written:
// the walker and the splitter read the quotes alike.
// With long fields too, where the walker passes over whole stretches at once.
class DelimitedRecordsRead : public ::testing::TestWithParam<int>
{
};

TEST_P(DelimitedRecordsRead, RecordsAndTheirFieldsReadBackAsWritten)
{
    const int padding = GetParam();
    std::mt19937 random(75 + unsigned(padding));
    for (int round = 0; round < 3000; ++round) {
        const QString separator = round % 3 == 0 ? u"\t"_s : u","_s;
        QList<Written> written;
        QString text;
        for (int r = 0; r < 3; ++r) {
            written << writeRecord(random, separator, round % 2 == 1, padding);
            text += written.last().text + (round % 4 < 2 ? u"\n"_s : u"\r\n"_s);
        }
        SCOPED_TRACE(testing::Message() << "[" << text.toStdString() << "]");
        ImportText::DelimitedRecords records(text, separator);
        qsizetype line = 1;
        for (const Written &record : std::as_const(written)) {
            ImportText::DelimitedRecords::Record read;
            ASSERT_TRUE(records.next(read));
            EXPECT_FALSE(read.unclosed);
            EXPECT_EQ(read.line, line);
            EXPECT_EQ(read.text, record.text);
            line += record.text.count(u'\n') + 1;
            QStringList fields;
            DelimitedFields walker(read.text, separator);
            for (DelimitedFields::Field field; walker.next(field);)
                fields << field.text();
            EXPECT_EQ(fields, record.fields);
        }
        ImportText::DelimitedRecords::Record more;
        EXPECT_FALSE(records.next(more));
    }
}

INSTANTIATE_TEST_SUITE_P(Delimited, DelimitedRecordsRead, ::testing::Values(0, 40));

// Quotes, separators and line ends at every place of a long record: each
// stands where the walker may have passed over the characters before it.
TEST(DelimitedField, LongFieldsEndWhereTheirTextEnds)
{
    for (qsizetype k = 0; k <= 40; ++k) {
        const QString a(k, u'a'), b(k, u'b'), c(k, u'c'), d(k, u'd');
        for (const QString &end : {u"\n"_s, u"\r\n"_s, u"\r"_s}) {
            const QString text =
                a + u",\""_s + b + u"\"\""_s + c + u"\r\n"_s + b + u"\","_s + d + end + u"e"_s;
            SCOPED_TRACE(testing::Message() << k << " [" << text.toStdString() << "]");
            QStringList fields;
            DelimitedFields walker(text, u",");
            DelimitedFields::Field field;
            while (walker.next(field) && !field.endsRecord)
                fields << field.text();
            fields << field.text();
            EXPECT_EQ(fields, (QStringList {a, b + u'"' + c + u"\r\n"_s + b, d}));
            EXPECT_EQ(walker.position(), text.size() - 1);
            EXPECT_EQ(fieldsOf(u"\""_s + a + b, u","_s), a + b + u'!');
        }
    }
}

} // namespace
