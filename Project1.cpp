#include "cli/CommandLine.h"
#include "translations/Translations.h"
#include "vcl/Forms.h"
#include "window/Unit1.h"

int main(int argc, char** argv)
{
    // Files without a window, when asked for; Qt's own options alone still open the window.
    if (cli::wanted(argc, argv)) {
        return cli::run(argc, argv);
    }
    Application->Title = "Project1";
    Application->DesktopId = EAN13_APP_ID;
    Application->IconFile = ":/icons/" EAN13_APP_ID ".svg";
    Application->Initialize(argc, argv);
    translations::install();
    Application->CreateForm(&Form1);
    return Application->Run();
}
