#ifndef VCL_GRAPHICS_H
#define VCL_GRAPHICS_H

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTransform>

#include <cstdint>
#include <string>

class QPainter;
class QPalette;
class QWidget;

// Colours as 0x00BBGGRR, or a system colour when the top byte is 0xFF.
enum TColor : std::uint32_t {
    clBlack = 0x000000,
    clBlue = 0xFF0000,
    clWhite = 0xFFFFFF,
    clWindowText = 0xFF000008,
};

// Qt draws every script with per-glyph fallback, so a charset only records the designer's intent.
enum TFontCharset : std::uint8_t {
    DEFAULT_CHARSET = 1,
    EASTEUROPE_CHARSET = 238,
};

enum TFontStyle : std::uint8_t {
    fsBold = 1 << 0,
};

class TFontStyles {
public:
    TFontStyles() = default;
    TFontStyles(TFontStyle style)
        : bits_(style)
    {
    }
    TFontStyles operator<<(TFontStyle style) const { return TFontStyles(bits_ | style); }
    bool Contains(TFontStyle style) const { return bits_ & style; }

private:
    explicit TFontStyles(unsigned bits)
        : bits_(bits)
    {
    }
    unsigned bits_ = 0;
};

struct TPen {
    int Width = 1;
    TColor Color = clBlack;
};

struct TBrush {
    TColor Color = clWhite;
};

struct TFont {
    std::string Name = "MS Sans Serif";
    int Size = 8; // points
    TFontStyles Style;
    TColor Color = clWindowText;
};

// A system colour resolves through the palette. Window text must read on the window's ground, so
// clWindowText is the palette's window text where it contrasts with the ground by at least 4.5 : 1,
// and otherwise black or white, whichever contrasts more.
QColor toQColor(TColor color, const QPalette& palette);
bool isSystemColor(TColor color);
QColor readableOn(const QColor& ground, const QColor& preferred);

// Sizes are laid out at 96 pixels per inch, whatever the screen says.
constexpr int pixelsFromPoints(int points) { return points * 96 / 72; }

// A face the system lacks falls back to one of the same kind: monospaced for Courier and
// Fixedsys, sans-serif for the rest.
void setFontName(QFont& font, const QString& name);

// Draws on its owner: inside the owner's paint event with that event's painter; outside it the
// first call repaints the owner at once (which runs the paint handler, and so draws everything),
// and further calls draw nothing until the handler that made them has returned.
class TCanvas {
public:
    explicit TCanvas(QWidget& owner);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen* const Pen = &pen_;
    TBrush* const Brush = &brush_;
    TFont* const Font = &font_;
    // Where what is drawn from now on goes: the drawing's pixels to the owner's.
    QTransform Transform;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Top-left corner of the text at (x, y), on an opaque background of the brush colour.
    void TextOut(int x, int y, const std::string& text);
    // The picture with its top-left corner at (x, y), at its device pixel ratio.
    void Draw(int x, int y, const QImage& picture);

private:
    friend class TForm;

    // The painter to draw with now, or none when this call has nothing to draw.
    QPainter* painter();
    // A handler has returned: the next call outside a paint event repaints again.
    void handlerReturned() { repainted_ = false; }

    QWidget& owner_;
    // Set while the form paints, so that a whole paint shares one painter.
    QPainter* painting_ = nullptr;
    // Repainted from outside a paint event, and no handler has returned since.
    bool repainted_ = false;
    TPen pen_;
    TBrush brush_;
    TFont font_;
    QPoint penPos_;
};

#endif
