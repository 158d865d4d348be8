#include "Gestures.h"

#include "Accessibility.h"
#include "Drawing.h"
#include "Symbol.h"
#include "Unit1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

#include <algorithm>

namespace {

bool isCopy(QEvent* event)
{
    return event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
}

} // namespace

BarcodeGestures::BarcodeGestures(TForm1& form)
    : QObject(&form)
    , form_(form)
    , box_(form.ean12in)
{
    auto* copyAction = new QAction(QStringLiteral("Copy bar code"), this);
    copyAction->setShortcut(QKeySequence::Copy);
    connect(copyAction, &QAction::triggered, this, [this] { copy(); });
    actions_ << copyAction;
    barcodeChanged();
    form.installEventFilter(this);
    form.ean12in->installEventFilter(this);
}

void BarcodeGestures::barcodeChanged()
{
    for (QAction* action : actions_) {
        action->setEnabled(!ean_bars.empty());
    }
}

QMimeData* BarcodeGestures::mimeData() const
{
    if (ean_bars.empty()) {
        return nullptr;
    }
    const int pngModule = qRound(drawing::moduleWidth * form_.devicePixelRatioF());
    return symbol::mimeData(ean_bars, form_.ean13l->Caption(), pngModule);
}

bool BarcodeGestures::copy() const
{
    QMimeData* data = mimeData();
    if (!data) {
        return false;
    }
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

bool BarcodeGestures::eventFilter(QObject* watched, QEvent* event)
{
    // Only the pointers are compared here: the form sends events while it is being destroyed.
    if (watched == box_) {
        // With a selection the box copies its text, as always.
        return isCopy(event) && !box_->hasSelectedText() && copy();
    }
    if (watched != &form_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        // Keys no control took, such as Ctrl+C on the button.
        return isCopy(event) && copy();
    case QEvent::ContextMenu: {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (form_.childAt(menuEvent->pos())) {
            return false;
        }
        showMenu(menuEvent->globalPos());
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        pressed_ = mouse->button() == Qt::LeftButton && !ean_bars.empty()
            && drawing::drawnBarcode().contains(mouse->position().toPoint());
        pressedAt_ = mouse->position().toPoint();
        return pressed_;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (pressed_ && (mouse->buttons() & Qt::LeftButton)
            && (mouse->position().toPoint() - pressedAt_).manhattanLength()
                >= QApplication::startDragDistance()) {
            pressed_ = false;
            drag();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        pressed_ = false;
        return false;
    default:
        return false;
    }
}

void BarcodeGestures::showMenu(QPoint globalAt)
{
    QMenu menu(&form_);
    menu.addActions(actions_);
    forgetItemsWithMenu(menu);
    menu.exec(globalAt);
}

void BarcodeGestures::drag()
{
    QMimeData* data = mimeData();
    if (!data) {
        return;
    }
    // A small picture of the symbol rides with the pointer: about a logical pixel a module, whole
    // device pixels a module, so that it is sharp at any scale.
    const qreal ratio = form_.devicePixelRatioF();
    const int module = std::max(1, qRound(ratio));
    QPixmap picture(symbol::size(module));
    {
        QPainter painter(&picture);
        symbol::draw(painter, module, ean_bars, form_.ean13l->Caption());
    }
    picture.setDevicePixelRatio(ratio);

    auto* drag = new QDrag(&form_);
    drag->setMimeData(data);
    drag->setPixmap(picture);
    drag->setHotSpot((QPointF(picture.width(), picture.height()) / (2 * ratio)).toPoint());
    drag->exec(Qt::CopyAction);
}
