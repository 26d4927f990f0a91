/* Compiling this is the test: the public header stands alone as C, also behind <windows.h>. */
#ifdef _WIN32
#include <windows.h>
#endif

#include "compression/orqcomp.h"
