#include "Forms.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

TForm::TForm(QWidget* parent)
    : TControl(parent)
{
    // The paint event fills its whole area with Color, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setColor(color_);
}

void TForm::setColor(TColor color)
{
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(color, p));
    setPalette(p);
    update();
}

void TForm::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(color_, palette()));
    canvas_.painting_ = &painter;
    emit Paint(this);
    canvas_.painting_ = nullptr;
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the default button, as in a dialog; an edit box passes Enter on to its form.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isEnabled() && button->isVisible()) {
                button->click();
                return;
            }
        }
    }
    TControl::keyPressEvent(event);
}

// Never destroyed: when the display goes away Qt calls exit() from inside Run(), and destroying
// the forms after Qt's own globals are gone would crash.
TApplication* Application = new TApplication;

void TApplication::Initialize()
{
    if (QApplication::instance()) {
        return;
    }
    // The program takes no command-line arguments; Qt still wants a name.
    static int argc = 1;
    static char name[] = "Project1";
    static char* argv[] = { name, nullptr };
    app_ = std::make_unique<QApplication>(argc, argv);
}

int TApplication::Run()
{
    if (forms_.empty()) {
        return 0;
    }
    forms_.front().form->show();
    const int result = QApplication::exec();
    for (Created& created : forms_) {
        created.forget();
    }
    forms_.clear();
    app_.reset();
    return result;
}
