// The form class on its own, apart from the program's window.
#include "vcl/Forms.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

class TestForms : public QObject {
    Q_OBJECT

private slots:
    void placed_data();
    void placed();
};

void TestForms::placed_data()
{
    QTest::addColumn<bool>("inside"); // placed inside another widget
    QTest::newRow("a window of its own") << false;
    QTest::newRow("inside another widget") << true;
}

// A form that is a window fits the desktop and has a window of its own, which a window manager is
// asked about; a form inside another widget is a plain part of it, with no window to ask about.
void TestForms::placed()
{
    QFETCH(bool, inside);

    QWidget outer;
    auto* form = new TForm(inside ? &outer : nullptr);
    const std::unique_ptr<TForm> own(inside ? nullptr : form);
    QWidget* window = inside ? &outer : form;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QVERIFY(form->isVisible());
    // Asking for the window's id makes one, even for a part.
    QCOMPARE(form->internalWinId() != 0, !inside);
    QCOMPARE(form->windowHandle() != nullptr, !inside);
    const QSize desktop = window->screen()->virtualSize();
    QCOMPARE(form->maximumSize(), inside ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : desktop);
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
