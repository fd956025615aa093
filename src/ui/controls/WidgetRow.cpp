/*
 * Builds one parentless row layout, which the caller must install on a widget or nest.
 */
#include "ui/controls/WidgetRow.h"

QHBoxLayout *widgetRow(std::initializer_list<QWidget *> widgets, int indent)
{
    auto *layout = new QHBoxLayout;
    if (indent > 0)
        layout->addSpacing(indent);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    layout->addStretch(1);
    return layout;
}
