// What a kill or a crash can leave half done in the data folder, and how the
// next start clears or finishes it. The create mark itself is kept by
// store/create_mark.h.
#pragma once

#include "store/create_mark.h"

// Finishes the creates the mark names: each database that was written is
// listed and the catalogue sorted, as the step would have done; one that was
// never written leaves the catalogue as it was. A name stays in the mark
// while its database cannot be listed, or the catalogue cannot be sorted.
void FinishInterruptedCreate();

// Everything a start (or a companion command that writes) clears before it
// reads the folder: temporary files of replacements whose process is gone,
// the odds' scratch file TEMP.ZBR, and a create left half done.
void CleanUpAfterInterruptions();
