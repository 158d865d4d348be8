#ifndef ACCESSIBILITY_H
#define ACCESSIBILITY_H

#include "symbol/Symbol.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What a screen reader finds in the window and hears from it, through Qt's accessibility
// interfaces. The window is a frame named by its title; the controls take their names from the
// form description. The drawn bar code is an image, a child of the window's interface and no
// widget (the canvas takes any child widget for a control), named by its digits. Messages are
// announced (before Qt 6.8, as a notification in the window). A code is heard digit by digit
// wherever it is named or said: the image, the label, the messages.

// The bar code as the window shows it; nothing before the first one.
using CurrentCode = std::function<std::optional<symbol::Code>()>;

// Gives form the window's interface, its drawn bar code read from current; called before the form
// makes its controls, for Qt keeps the first interface it makes for an object.
void makeAccessible(QWidget& form, CurrentCode current);

// The form shows a new bar code: its image takes the new name and the digits are heard, at the
// label at, and andThen after them where there is more to say of the code.
void announceBarcode(QWidget& at, const QString& andThen = QString());

// Text as a screen reader is to say it: every run of five digits or more digit by digit, and
// without the isolates that order it on screen.
QString digitByDigit(const QString& text);

// Makes text heard at once by a screen reader, as a notification in at's window; at is where the
// message is about.
void announce(QWidget& at, const QString& text);

#endif
