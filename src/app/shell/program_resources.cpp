/*
 * Passes the program's instance straight to registerRelivoResources and keeps nothing itself.
 */
#include "program_resources.h"

#include "registerRelivoResources.h"

void RegisterProgramResources(HINSTANCE hInstance)
{
    registerRelivoResources(hInstance);
}
