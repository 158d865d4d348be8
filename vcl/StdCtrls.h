#ifndef VCL_STDCTRLS_H
#define VCL_STDCTRLS_H

#include "Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

class TEdit : public TControl<QLineEdit> {
    Q_OBJECT
public:
    using TControl::TControl;
    std::string Text() const { return text().toStdString(); }
};

class TButton : public TControl<QPushButton> {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);

signals:
    void Click(TObject* Sender);
};

class TLabel : public TControl<QLabel> {
    Q_OBJECT
public:
    using TControl::TControl;
    std::string Caption() const { return text().toStdString(); }
    void setCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
};

#endif
