/*
 * Fills the toolbar while its members are being initialized: each action comes from makeItem,
 * which appends it to the toolbar at once. Members are initialized in the order the class declares
 * them, so that order decides the items' positions, whatever the order of the initializer list.
 */
#include "ui/app/WindowToolbar.h"

#include "core/base/Pictures.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>

namespace {

QAction *makeItem(QToolBar *toolbar, const QString &name, const QString &caption,
                  const QImage &icon)
{
    // The toolbar as parent owns the action and deletes it; addAction only lists it and takes no
    // ownership.
    auto *item = new QAction(toolbar);
    item->setObjectName(name);
    item->setEnabled(true);
    // The caption keeps its mnemonic mark; tool buttons show the text without it.
    item->setText(caption);
    item->setIcon(QIcon(QPixmap::fromImage(icon)));
    toolbar->addAction(item);
    return item;
}

} // namespace

WindowToolbar::WindowToolbar(QWidget *parent)
    : QToolBar(parent), ToolItem_Add(makeItem(this, QStringLiteral("ToolItem_Add"),
                                              App_Locales::kToolbarAdd(), Pictures::NewFundlark())),
      ToolItem_Save(makeItem(this, QStringLiteral("ToolItem_Save"), Locales::kMenuFileSaveText(),
                             Pictures::Disk())),
      ToolItem_Edit(makeItem(this, QStringLiteral("ToolItem_Edit"), Locales::kMenuEditText(),
                             Pictures::EditIcon()))
      // Not a localised text: the caption stays "Delete" in every language.
      ,
      ToolItem_Delete(makeItem(this, QStringLiteral("ToolItem_Delete"), QStringLiteral("Delete"),
                               Pictures::Delete()))
{
    setMovable(false);
    setFloatable(false);
}
