#include "vcl/Forms.h"
#include "window/Unit1.h"

int main()
{
    Application->Initialize();
    Application->CreateForm(&Form1);
    return Application->Run();
}
