// The points where the program lets work from outside it run: work its host
// was asked for (the web page's uploads, imports and reports) waits until a
// screen that has nothing of its own under way says it may run.
#pragma once

// Called by a screen each time it waits for a key with nothing of its own
// half-done and no file of its own open (the main menu, the database
// picker): runs what the host has waiting, if anything. True when that work
// may have changed the data folder, so that the screen shows the folder as
// it now is. Does nothing, and gives false, under a host that has nothing to
// run.
bool AtSafePoint();
