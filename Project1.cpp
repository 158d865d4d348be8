#include "cli/CommandLine.h"
#include "vcl/Forms.h"
#include "window/Unit1.h"

int main(int argc, char** argv)
{
    // Files without a window, when asked for; Qt's own options alone still open the window.
    if (cli::wanted(argc, argv)) {
        return cli::run(argc, argv);
    }
    Application->Initialize(argc, argv);
    Application->CreateForm(&Form1);
    return Application->Run();
}
