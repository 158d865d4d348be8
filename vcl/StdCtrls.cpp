#include "StdCtrls.h"

#include "Forms.h"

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
