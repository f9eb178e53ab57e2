/*
 * KeepSelection replaces any earlier keeper on the field, found by its object name, with a new one
 * that applies the selection at once and then filters the field's events. The keeper applies the
 * selection again when focus returns from another window, and ends on a key, mouse or input-method
 * action or on a focus move within the window.
 */
#include "ui/KeptSelection.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace ui {
namespace {

// Lives on the field as its child for as long as the selection is kept.
class SelectionKeeper : public QObject {
public:
    SelectionKeeper(QLineEdit* edit, FieldSelection selection)
        : QObject(edit), edit_(edit), selection_(selection) {
        setObjectName(QString::fromLatin1(kName));
        edit->installEventFilter(this);
        Apply();
    }

    static constexpr const char* kName = "ui_SelectionKeeper";

protected:
    // Always returns false, so the field still handles every event the keeper watches.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (IsWindowChange(event))
                Apply();
            break;
        case QEvent::FocusOut:
            if (!IsWindowChange(event))
                End();
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::InputMethod:
            End();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Active-window and popup reasons mean that another window, such as a message box, took or
    // returned the focus, not that the user moved on.
    static bool IsWindowChange(const QEvent* event) {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    }

    void Apply() {
        if (selection_ == FieldSelection::WholeText) {
            edit_->selectAll();
        } else {
            edit_->deselect();
            edit_->setCursorPosition(0);
        }
    }

    void End() {
        edit_->removeEventFilter(this);
        // The keeper is deleted later because End runs from inside its own event filter.
        deleteLater();
    }

    QLineEdit* edit_;
    FieldSelection selection_;
};

} // namespace

void KeepSelection(QLineEdit* edit, FieldSelection selection) {
    delete edit->findChild<QObject*>(QString::fromLatin1(SelectionKeeper::kName),
                                     Qt::FindDirectChildrenOnly);
    new SelectionKeeper(edit, selection);
}

} // namespace ui
