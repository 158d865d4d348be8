#ifndef VCL_CONTROLS_H
#define VCL_CONTROLS_H

#include "Graphics.h"

#include <QObject>
#include <QPalette>
#include <QString>

using TObject = QObject;

// What every control and form takes from the form description beyond Qt's own properties: a
// font given as face name, pixel height (negative, as designed) and charset.
template <class QtWidget> class TControl : public QtWidget {
public:
    using QtWidget::QtWidget;

    void setFontName(const QString& name)
    {
        QFont font = this->font();
        ::setFontName(font, name);
        this->setFont(font);
    }
    // A negative height is the glyph height in pixels, a positive one the cell height; Qt
    // sizes by the former, which is near enough for a cell.
    void setFontHeight(int height)
    {
        QFont font = this->font();
        font.setPixelSize(height < 0 ? -height : height);
        this->setFont(font);
    }
    void setFontColor(TColor color)
    {
        QPalette palette = this->palette();
        const QColor qcolor = toQColor(color, palette);
        for (QPalette::ColorRole role :
            { QPalette::WindowText, QPalette::Text, QPalette::ButtonText }) {
            palette.setColor(role, qcolor);
        }
        this->setPalette(palette);
    }
    void setFontCharset(TFontCharset charset) { charset_ = charset; }
    TFontCharset FontCharset() const { return charset_; }

private:
    TFontCharset charset_ = DEFAULT_CHARSET;
};

#endif
