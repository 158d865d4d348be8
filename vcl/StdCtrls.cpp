#include "StdCtrls.h"

#include "Forms.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// Drops any half of a surrogate pair: what a maximum length cut in two, or a paste that came
// broken.
class WholeCharacters : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        for (qsizetype i = 0; i < input.size();) {
            const bool pair = input[i].isHighSurrogate() && i + 1 < input.size()
                && input[i + 1].isLowSurrogate();
            if (pair) {
                i += 2;
            } else if (input[i].isSurrogate()) {
                input.remove(i, 1);
                pos -= pos > i ? 1 : 0;
            } else {
                ++i;
            }
        }
        return Acceptable;
    }
};

} // namespace

TEdit::TEdit(QWidget* parent)
    : TControl(parent)
{
    setValidator(new WholeCharacters(this));
}

TButton::TButton(QWidget* parent)
    : TControl(parent)
{
    connect(this, &QPushButton::clicked, this, [this] {
        emit Click(this);
        if (auto* form = qobject_cast<TForm*>(window())) {
            form->handlerReturned();
        }
    });
}

void TButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // Some styles (Fusion among them) draw the default button and the focused one alike, so
    // focus gets the style's own focus frame, whichever way it came.
    QStyleOptionButton button;
    initStyleOption(&button);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
    focus.backgroundColor = palette().color(QPalette::Button);
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
