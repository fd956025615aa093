#include "ui/controls/ChosenRows.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {

// A key or the wheel with which the closed popup steps through its rows.
bool passesOverRows(const QEvent *event)
{
    if (event->type() == QEvent::Wheel)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        // A typed letter selects the next row that begins with it.
        return !key->text().isEmpty() && key->text().at(0).isPrint()
            && !key->text().at(0).isSpace();
    }
}

bool isReturn(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

ChosenRows::ChosenRows(QComboBox *popup, std::function<bool(int row)> actsWhenChosen)
    : QObject(popup), m_popup(popup), m_actsWhenChosen(std::move(actsWhenChosen))
{
    popup->installEventFilter(this);
    connect(popup, &QComboBox::activated, this, &ChosenRows::activated);
}

bool ChosenRows::standsOnUnchosenRow() const
{
    return m_unchosen && m_actsWhenChosen(m_popup->currentIndex());
}

void ChosenRows::activated(int row)
{
    if (m_passing && m_actsWhenChosen(row)) {
        m_unchosen = true;
        return;
    }
    m_unchosen = false;
    emit chosen(row);
}

bool ChosenRows::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_popup)
        return QObject::eventFilter(watched, event);
    if (isReturn(event) && standsOnUnchosenRow()) {
        m_unchosen = false;
        emit chosen(m_popup->currentIndex());
        return true;
    }
    if (passesOverRows(event) && !m_passing) {
        // The popup moves its row and raises activated within this event:
        // handed to it here, the activation is known to be a passing one.
        if (!m_unchosen)
            m_before = m_popup->currentIndex();
        const QScopedValueRollback passing(m_passing, true);
        QCoreApplication::sendEvent(m_popup, event);
        return true;
    }
    // The popup's own list taking the keyboard is no leaving.
    if (event->type() == QEvent::FocusOut
        && static_cast<const QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        if (standsOnUnchosenRow()) {
            const QSignalBlocker quiet(m_popup);
            m_popup->setCurrentIndex(m_before);
        }
        m_unchosen = false;
    }
    return QObject::eventFilter(watched, event);
}
