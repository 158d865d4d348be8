#ifndef ACCESSIBILITY_H
#define ACCESSIBILITY_H

class QMenu;
class QString;
class QWidget;
class TForm1;

// What a screen reader finds in the window and hears from it, through Qt's accessibility
// interfaces. The window is a frame named by its title; the controls take their names from the
// form description. The drawn bar code is an image, a child of the window's interface and no
// widget (the canvas takes any child widget for a control), named by its digits. Messages are
// heard as a notification in the window. A code is heard digit by digit wherever it is named or
// said: the image, the label, the messages.
//
// Over AT-SPI, Qt 6.4 sends a changed name or description without the new text, which is what Orca
// speaks of such a change, so it says nothing; announcements came with Qt 6.8, and Orca leaves tool
// tips unspoken. A notification that appears Orca speaks, with its name.

// Gives every TForm1 made from now on the window's interface; called before the form makes its
// controls, for Qt keeps the first interface it makes for an object.
void makeFormsAccessible();

// The bar code menu from the keyboard: the Menu key and Shift+F10 on the button or the window open
// it; in the input box they open the box's own menu, which, like its right-click menu, ends with
// Copy bar code. A menu a key opens starts at its first item, heard at once.
void addKeyboardMenus(TForm1& form);

// Qt keeps the accessible interface of a menu's item with the first menu that showed its action,
// and a screen reader finds it dead in every later menu; the bar code menu's actions outlive their
// menus, so each menu's items are forgotten with it. Called once the menu has its actions.
void forgetItemsWithMenu(QMenu& menu);

// The form shows a new bar code: its image takes the new name and the digits are heard.
void announceBarcode(TForm1& form);

// Makes text heard at once by a screen reader, as a notification in at's window; at is where the
// message is about.
void announce(QWidget& at, const QString& text);

#endif
