// The editor's type rows and the two words each list is kept under: a
// scheduled item's stored type, read back by the record and the editor, and
// the working database's category type, which the database knows.
#include "core/entryeditor/EditorType.h"
#include "core/document/ListKind.h"
#include "core/document/ScheduledRecord.h"
#include "core/document/WorkingQueries.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TypeCase
{
    int row;
    QString stored; // in a document file's scheduled item
    QString category; // in the working database
};

class EditorTypeWords : public testing::TestWithParam<TypeCase>
{
};

TEST_P(EditorTypeWords, EachReadsBackWhereItIsKept)
{
    const TypeCase &c = GetParam();
    EXPECT_EQ(EditorType::storedWord(c.row), c.stored);
    ScheduledRecord item;
    item.fields = QStringList(ScheduledRecord::kFieldCount);
    item.fields[0] = EditorType::storedWord(c.row);
    EXPECT_EQ(item.list(), c.row);
    EXPECT_EQ(ScheduledRecord::listOfType(EditorType::storedWord(c.row)), c.row);

    EXPECT_EQ(EditorType::entryWord(c.row), c.category);
    EXPECT_EQ(ListKinds::listOfCategoryType(EditorType::entryWord(c.row)), c.row);
    EXPECT_EQ(WorkingQueries::canonicalType(EditorType::entryWord(c.row)), c.category);
}

INSTANTIATE_TEST_SUITE_P(Rows, EditorTypeWords,
                         testing::Values(TypeCase {0, u"Expenses"_s, u"Expenses"_s},
                                         TypeCase {1, u"Income"_s, u"Income"_s},
                                         TypeCase {2, u"Bank Account"_s, u"Accounts"_s}));

TEST(EditorTypeWords, NoRowHasNoStoredTypeAndFilesItsCategoriesAsAccounts)
{
    EXPECT_EQ(EditorType::storedWord(-1), QString());
    EXPECT_EQ(ScheduledRecord::listOfType(u"Accounts"_s), -1) << "not a stored type";
    EXPECT_EQ(EditorType::entryWord(-1), u"Accounts"_s);
    EXPECT_EQ(ListKinds::listOfCategoryType(u"Totals"_s), -1);
}

} // namespace
