#ifndef VCL_CONTROLS_H
#define VCL_CONTROLS_H

#include "Graphics.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QString>

#include <optional>

using TObject = QObject;

// What every control and form takes from the form description beyond Qt's own properties: a
// font given as face name, pixel height (negative, as designed) and charset.
template <class QtWidget> class TControl : public QtWidget {
public:
    using QtWidget::QtWidget;

    // Face and height arrive one by one from the form description and are set together when the
    // widget is polished, so that no font is loaded for a face at the wrong height.
    void setFontName(const QString& name)
    {
        ::setFontName(pendingFont(), name);
        applyFontOncePolished();
    }
    // A negative height is the glyph height in pixels, a positive one the cell height; Qt
    // sizes by the former, which is near enough for a cell.
    void setFontHeight(int height)
    {
        pendingFont().setPixelSize(height < 0 ? -height : height);
        applyFontOncePolished();
    }
    void setFontColor(TColor color)
    {
        fontColor_ = color;
        applyFontColor();
    }
    void setFontCharset(TFontCharset charset) { charset_ = charset; }
    TFontCharset FontCharset() const { return charset_; }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Polish && pending_) {
            this->setFont(*pending_);
            pending_.reset();
        }
        // The desktop's colours or the ground under the text changed. Resolving again gives the
        // same palette the second time, so this ends.
        if (event->type() == QEvent::PaletteChange && fontColor_) {
            applyFontColor();
        }
        return QtWidget::event(event);
    }

private:
    // A fixed colour is every text's colour. A system colour only decides the text drawn on the
    // window's ground (a form's, a label's), which must read on it; controls with a ground of their
    // own, like an edit box or a button, keep the desktop's pairing of text and ground.
    void applyFontColor()
    {
        QPalette palette = this->palette();
        if (isSystemColor(*fontColor_)) {
            QPalette desktop = QApplication::palette(this);
            desktop.setColor(QPalette::Window, palette.color(QPalette::Window));
            palette.setColor(QPalette::WindowText, toQColor(*fontColor_, desktop));
        } else {
            for (QPalette::ColorRole role :
                { QPalette::WindowText, QPalette::Text, QPalette::ButtonText }) {
                palette.setColor(role, toQColor(*fontColor_, palette));
            }
        }
        this->setPalette(palette);
    }

    void applyFontOncePolished()
    {
        if (this->testAttribute(Qt::WA_WState_Polished)) {
            this->setFont(*pending_);
            pending_.reset();
        }
    }
    QFont& pendingFont()
    {
        if (!pending_) {
            pending_ = this->font();
        }
        return *pending_;
    }

    std::optional<QFont> pending_;
    std::optional<TColor> fontColor_;
    TFontCharset charset_ = DEFAULT_CHARSET;
};

#endif
