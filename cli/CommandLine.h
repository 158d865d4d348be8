#ifndef COMMANDLINE_H
#define COMMANDLINE_H

// The program without its window: bar codes written to files from codes given as arguments or
// read from a file, as Unix tools do, needing no display.
namespace cli {

// Whether the arguments ask for the command line: any argument that is not one of Qt's own
// options (-platform, -style, -reverse, ...), which open the window as ever.
bool wanted(int argc, char** argv);

// Runs the command line and gives the program's exit status: 0 done, 1 an error (a bad code, a file
// that cannot be written: nothing written), 2 a usage error.
int run(int argc, char** argv);

} // namespace cli

#endif
