// Velmora: which artists lived at the same time as a chosen artist, or in a chosen year.
#include "VelmoraApplication.h"
#include "VelmoraMainForm.h"

int main(int argc, char *argv[])
{
    VelmoraApplication application(argc, argv);
    TfContemporaries fContemporaries;
    fContemporaries.show();
    return application.exec();
}
