#ifndef FORMFIXTURE_H
#define FORMFIXTURE_H

#include "testcodes.h"
#include "translations/Translations.h"
#include "window/Gestures.h"
#include "window/Saving.h"
#include "window/Unit1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// A fresh Form1 for every test, shown as the program shows it, and the generate command given as
// a user gives it.
class FormFixture {
protected:
    void openForm()
    {
        // Program-wide state: every test starts as the program does.
        installTranslations();
        ean_bars.clear();
        // What the window remembers, kept apart from the user's and forgotten between tests.
        static QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        saving::settings()->clear();
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void closeForm() { form.reset(); }

    // The kind chosen as a user chooses it, in the bar code menu; the add-on typed into the
    // dialog its item opens.
    void chooseKind(const QString& name) { menuAction(name)->trigger(); }
    void chooseAddOn(const QString& digits)
    {
        QTimer::singleShot(0, form.get(), [digits] {
            if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                dialog->setTextValue(digits);
                dialog->accept();
            }
        });
        menuAction(QStringLiteral("Add-on\u2026"))->trigger();
    }
    QAction* menuAction(const QString& text)
    {
        for (QAction* action : form->gestures()->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

    // The translations the program installs for the language of its environment (English, with
    // its plural forms, unless a test's entry says otherwise); once a run, as the program does.
    static void installTranslations()
    {
        static const bool installed = (translations::install(), true);
        Q_UNUSED(installed);
    }

    void generate(const QString& text)
    {
        form->ean12in->setText(text);
        QTest::mouseClick(form->enacngb, Qt::LeftButton);
    }

    // One row for each worked code: the twelve digits, the full code and its pattern.
    static void codeRows()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("bars");
        for (const TestCode& c : testCodes) {
            QTest::newRow(c.code) << c.code << c.full << c.bars;
        }
    }

    // The items of the menu that open() opens, "-" for a separator, handed to inspect while it is
    // open; empty when no menu opened. A menu that runs its own loop until it closes and one that
    // does not are both found open.
    QStringList openedMenu(
        const std::function<void()>& open, const std::function<void(QMenu*)>& inspect)
    {
        QStringList items;
        bool seen = false;
        QTimer::singleShot(0, form.get(), [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                return;
            }
            seen = true;
            for (const QAction* action : menu->actions()) {
                items << (action->isSeparator() ? QStringLiteral("-") : action->text());
            }
            inspect(menu);
        });
        open();
        // Without a menu the timer has not fired yet: let it, and find nothing.
        QCoreApplication::processEvents();
        return seen ? items : QStringList();
    }

    // What the message line says.
    QString message() const { return form->msgl->text(); }

    // Runs run, answering the message box it opens once the box is shown: with the button
    // answer, or Enter where none is given. The box's title and text; none when no box opened.
    static QStringList answerBox(const std::function<void()>& run,
        QMessageBox::StandardButton answer = QMessageBox::NoButton)
    {
        QStringList seen;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                return;
            }
            poll.stop();
            seen = QStringList { box->windowTitle(), box->text() };
            if (QAbstractButton* button = box->button(answer)) {
                button->click();
            } else {
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        poll.start();
        run();
        return seen;
    }

    std::unique_ptr<TForm1> form;
};

#endif
