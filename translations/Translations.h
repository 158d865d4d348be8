#ifndef TRANSLATIONS_H
#define TRANSLATIONS_H

// The program in the user's language: Qt's own texts (the input box's menu, the file and print
// dialogs) from Qt's translations folder, and the program's from the translations built into it.
// English, the texts as written, where the locale asks for it or there is no translation.
namespace translations {

// Installs both for the locale of the desktop (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); called once
// the application object is made, before the first text is shown.
void install();

} // namespace translations

#endif
