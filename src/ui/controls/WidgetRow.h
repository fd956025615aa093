#pragma once

#include <QHBoxLayout>

#include <initializer_list>

// A dialog row: the widgets side by side from the left, after indent pixels,
// the rest of the row left empty.
QHBoxLayout *widgetRow(std::initializer_list<QWidget *> widgets, int indent = 0);
