#ifndef VCL_ACCESSIBLE_H
#define VCL_ACCESSIBLE_H

// Gives every line edit made from now on an accessible interface whose text reads whole.
//
// Qt 6.4's own interface for QLineEdit answers every text attribute query with an empty run,
// from the offset to the same offset, where AT-SPI asks for the run that holds the character at
// the offset. Orca 43 joins those runs into the line it speaks and ends it where the last run
// ends: one character short ("85838010102" for "858380101021"); atspi.py's "one run of
// attributes" check shows it. Here the run is the whole text, which a line edit draws in one
// face. Qt keeps the first interface it makes for an object, so this is called before the first
// line edit is made.
void makeLineEditsAccessible();

#endif
