/*
 * Checks how the entry editor derives its purpose from its window title alone. A mode is built
 * from the title and answers yes-or-no questions by looking for command texts in it, ignoring
 * case, so additions such as a list name do no harm. The table runs one title per row through all
 * six questions.
 */
#include "core/entryeditor/EditorMode.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Brings a menu text into the form a title uses. One row skips this on purpose and passes the raw
// menu text.
QString menu(const QString &text)
{
    return Locales::RemoveSpecialChars(text);
}

struct ModeCase
{
    const char *name;
    // A function, so the text is fetched when the test runs and not when the table is built.
    std::function<QString()> title;
    // The rows fill these six flags by position. A flag inserted in the middle would shift the
    // rest without a compile error.
    bool entry;
    bool confirm;
    bool addsEntry;
    bool addsScheduled;
    bool namesScheduledCommand;
    bool opensRecord;
};

// GoogleTest finds this through the type's namespace and shows the name in failures instead of the
// struct's raw bytes.
void PrintTo(const ModeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ModeOfTitle : public testing::TestWithParam<ModeCase>
{
};

TEST_P(ModeOfTitle, DecidesWhatTheEditorIsFor)
{
    const ModeCase &c = GetParam();
    const EditorMode mode(c.title());
    EXPECT_EQ(mode.entry(), c.entry);
    EXPECT_EQ(mode.confirm(), c.confirm);
    EXPECT_EQ(mode.addsEntry(), c.addsEntry);
    EXPECT_EQ(mode.addsScheduled(), c.addsScheduled);
    EXPECT_EQ(mode.namesScheduledCommand(), c.namesScheduledCommand);
    EXPECT_EQ(mode.opensRecord(), c.opensRecord);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, ModeOfTitle,
    testing::Values(
        ModeCase {"AddEntryWithItsList",
                  [] { return menu(App_Locales::kMenuEditAddEntryText()) + u" (Expenses)"_s; },
                  true, false, true, false, false, false},
        ModeCase {"LetterCaseIgnored",
                  [] { return menu(App_Locales::kMenuEditAddEntryText()).toUpper(); }, true, false,
                  true, false, false, false},
        ModeCase {"EditEntry", [] { return menu(App_Locales::kMenuEditEditEntryText()); }, true,
                  false, false, false, false, true},
        ModeCase {"ConfirmIsEntryMode",
                  [] { return App_Locales::kLabelConfirmAutoItem() + u" (Income)"_s; }, true, true,
                  false, false, false, false},
        ModeCase {"AddScheduled", [] { return menu(App_Locales::kMenuEditAddAutoItemText()); },
                  false, false, false, true, true, false},
        ModeCase {"EditScheduled", [] { return menu(App_Locales::kMenuEditEditAutoItemText()); },
                  false, false, false, false, true, true},
        ModeCase {"MakeScheduled",
                  [] { return menu(App_Locales::kMenuToolsMakeEntryAutoItemText()); }, false, false,
                  false, false, true, true},
        // The add-scheduled text outweighs an entry command beside it.
        ModeCase {"AddScheduledBesideAddEntry",
                  [] {
                      return menu(App_Locales::kMenuEditAddEntryText()) + u" / "_s
                          + menu(App_Locales::kMenuEditAddAutoItemText());
                  },
                  false, false, false, true, true, false},
        // A title given with the menu's own dots still names its command.
        ModeCase {"MenuTextWithItsDots", [] { return App_Locales::kMenuEditAddEntryText(); }, true,
                  false, true, false, false, false},
        ModeCase {"NoCommand", [] { return u"Budget"_s; }, false, false, false, false, false,
                  false}),
    [](const testing::TestParamInfo<ModeCase> &param) { return std::string(param.param.name); });

// QString::contains finds an empty string in any text, so has() must rule it out itself; otherwise
// a command whose text is empty would match every title.
TEST(EditorModeTest, AnEmptyTextIsNeverHeld)
{
    const EditorMode mode(u"Add Entry"_s);
    EXPECT_FALSE(mode.has(QString()));
    EXPECT_TRUE(mode.has(u"add entry"_s));
    EXPECT_FALSE(mode.has(u"Income"_s));
}

} // namespace
