#ifndef FORMFIXTURE_H
#define FORMFIXTURE_H

#include "testcodes.h"
#include "window/Unit1.h"

#include <QString>
#include <QTest>

#include <memory>

// A fresh Form1 for every test, shown as the program shows it, and the generate command given as
// a user gives it.
class FormFixture {
protected:
    void openForm()
    {
        // Program-wide state: every test starts as the program does.
        ean_bars.clear();
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void closeForm() { form.reset(); }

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

    std::unique_ptr<TForm1> form;
};

#endif
