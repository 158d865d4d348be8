#ifndef MENUS_H
#define MENUS_H

class QMenu;

// Qt keeps the accessible interface of a menu's item with the first menu that showed its action,
// and a screen reader finds it dead in every later menu (Qt 6.4; tst_accessibility's
// menuItemsLiveInEveryMenu): the bar code menu's actions outlive their menus, so each menu's items
// are forgotten with it. Called once the menu has its actions.
void forgetItemsWithMenu(QMenu& menu);

// A menu opened from the keyboard starts on its first item, heard at once; when it closes, the
// control it came from is heard again. Called before the menu shows.
void startOnFirstItem(QMenu& menu);

#endif
