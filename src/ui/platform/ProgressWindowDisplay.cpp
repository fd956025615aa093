#include "ui/platform/ProgressWindowDisplay.h"

#include "ui/app/ProgressWindow.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace {

void showBar(QProgressBar *bar, const ProgressState &state)
{
    // Qt ignores a value outside the range and draws a busy bar for an empty
    // range; the window shows plain proportions instead.
    const int maximum = std::max(state.maximum, 1);
    bar->setRange(0, maximum);
    bar->setValue(state.maximum <= 0 ? 0 : std::clamp(state.value, 0, maximum));
}

} // namespace

void ProgressWindowDisplay::refresh(const ProgressState &state)
{
    ProgressWindow *window = ProgressWindow::Instance();
    window->StaticText1(0)->setText(state.message);
    window->StaticText1(1)->setText(state.detail);
    showBar(window->ProgressBar1(), state);
    if (!window->isVisible())
        window->show();
    window->Refresh();
}

void ProgressWindowDisplay::updateNow(const ProgressState &state)
{
    ProgressWindow *window = ProgressWindow::current();
    if (window == nullptr)
        return;
    showBar(window->ProgressBar1(), state);
    window->UpdateNow();
}

void ProgressWindowDisplay::close()
{
    if (ProgressWindow *window = ProgressWindow::current())
        window->Close();
}
