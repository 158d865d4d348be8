#include "StdCtrls.h"

TButton::TButton(QWidget* parent)
    : TControl(parent)
{
    connect(this, &QPushButton::clicked, this, [this] { emit Click(this); });
}
