#ifndef VCL_STDCTRLS_H
#define VCL_STDCTRLS_H

#include "Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

// MaxLength counts UTF-16 units, as Qt does, but never keeps half of a character.
class TEdit : public TControl<QLineEdit> {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);
    std::string Text() const { return text().toStdString(); }
};

class TButton : public TControl<QPushButton> {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);

signals:
    void Click(TObject* Sender);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TLabel : public TControl<QLabel> {
    Q_OBJECT
public:
    using TControl::TControl;
    std::string Caption() const { return text().toStdString(); }
    void setCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
};

#endif
