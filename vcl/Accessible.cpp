#include "Accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace {

// What Qt's own interface for a line edit reports, through the line edit's public functions; only
// the text attributes differ.
class LineEdit : public QAccessibleWidget,
                 public QAccessibleTextInterface,
                 public QAccessibleEditableTextInterface {
public:
    explicit LineEdit(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QString text(QAccessible::Text t) const override
    {
        QString text;
        if (t == QAccessible::Value) {
            if (edit()->echoMode() == QLineEdit::Normal) {
                text = edit()->text();
            } else if (edit()->echoMode() != QLineEdit::NoEcho) {
                text = QString(edit()->text().size(), QLatin1Char('*'));
            }
        }
        if (text.isEmpty()) {
            text = QAccessibleWidget::text(t);
        }
        if (text.isEmpty() && t == QAccessible::Description) {
            text = edit()->placeholderText();
        }
        return text;
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        QString newText = text;
        int at = 0;
        if (!edit()->validator()
            || edit()->validator()->validate(newText, at) == QValidator::Acceptable) {
            edit()->setText(newText);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = edit()->isReadOnly();
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (t == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    // The one run of attributes, none, over the whole text.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
        } else {
            *startOffset = 0;
            *endOffset = count;
        }
        return QString();
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    // From the cursor, which the line edit places, by the advance of the text in between: exact
    // for text set left to right in one face, as the box's digits are.
    QRect characterRect(int offset) const override
    {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty()) {
            return {};
        }
        const QFontMetrics metrics(edit()->font());
        const QString shown = edit()->displayText();
        const int cursor = cursorPosition();
        const QRect cursorRect = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int between = offset < cursor
            ? -metrics.horizontalAdvance(shown.mid(offset, cursor - offset))
            : metrics.horizontalAdvance(shown.mid(cursor, offset - cursor));
        const QRect r(cursorRect.center().x() + between, cursorRect.top(),
            metrics.horizontalAdvance(character), metrics.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0) {
            edit()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0) {
            edit()->setSelection(startOffset, endOffset - startOffset);
        }
    }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset || edit()->echoMode() != QLineEdit::Normal) {
            return {};
        }
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }

    // Offset -2 is the cursor's, as in Qt's own; a hidden text has no pieces.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override
    {
        return hidden(startOffset, endOffset) ? QString()
                                              : QAccessibleTextInterface::textBeforeOffset(
                                                  at(offset), boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override
    {
        return hidden(startOffset, endOffset) ? QString()
                                              : QAccessibleTextInterface::textAfterOffset(
                                                  at(offset), boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override
    {
        return hidden(startOffset, endOffset)
            ? QString()
            : QAccessibleTextInterface::textAtOffset(at(offset), boundary, startOffset, endOffset);
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override
    {
        edit()->setText(edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    int at(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    bool hidden(int* startOffset, int* endOffset) const
    {
        if (edit()->echoMode() == QLineEdit::Normal) {
            return false;
        }
        *startOffset = *endOffset = -1;
        return true;
    }
};

QAccessibleInterface* lineEditInterface(const QString& className, QObject* object)
{
    auto* edit = qobject_cast<QLineEdit*>(object);
    // A spin box's line edit is read through the spin box, as in Qt's own factory.
    if (className == QLatin1String("QLineEdit") && edit
        && edit->objectName() != QLatin1String("qt_spinbox_lineedit")) {
        return new LineEdit(edit);
    }
    return nullptr;
}

} // namespace

void makeLineEditsAccessible()
{
    static const bool installed = (QAccessible::installFactory(lineEditInterface), true);
    Q_UNUSED(installed);
}
